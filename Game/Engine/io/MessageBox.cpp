/*
 * Sends a message first to the log, then to MissingContent::fault, and last to the process's one
 * presenter, which is an empty function until a host sets one.
 */
#include "Engine/io/MessageBox.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"

namespace engine
{
namespace
{
MessageBoxPresenter& currentPresenter()
{
    // Never deleted, so it stays usable while statics are destroyed.
    static auto* presenter = new MessageBoxPresenter;
    return *presenter;
}
} // namespace

void showMessageBox(const std::string& message, const std::string& title)
{
    logError("%s: %s", title.c_str(), message.c_str());
    MissingContent::fault(title, message);
    if (currentPresenter())
        currentPresenter()(message, title);
}

void setMessageBoxPresenter(MessageBoxPresenter presenter)
{
    currentPresenter() = std::move(presenter);
}
} // namespace engine
