#include "Engine/io/MessageBox.h"

#include "Engine/base/Log.h"

namespace engine
{
namespace
{
MessageBoxPresenter& currentPresenter()
{
    static auto* presenter = new MessageBoxPresenter;
    return *presenter;
}
} // namespace

void showMessageBox(const std::string& message, const std::string& title)
{
    logError("%s: %s", title.c_str(), message.c_str());
    if (currentPresenter())
        currentPresenter()(message, title);
}

void setMessageBoxPresenter(MessageBoxPresenter presenter)
{
    currentPresenter() = std::move(presenter);
}
} // namespace engine
