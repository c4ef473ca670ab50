/*
 * Listeners stay on one shared list for as long as they live, and a command is offered to them in
 * turn until one finds its name in its own m_commands.
 */
#include "core/IConsoleCommandListener.h"

#include "core/ChaSingleton.h"
#include "core/SSList.h"

namespace
{
SSList<IConsoleCommandListener*>& allListeners()
{
    // Made on first use, so a listener constructed during static initialisation finds the list
    // ready.
    return *ChaSingleton<SSList<IConsoleCommandListener*>>::singleton();
}
} // namespace

IConsoleCommandListener::IConsoleCommandListener()
{
    allListeners().push_back(this);
}

IConsoleCommandListener::~IConsoleCommandListener()
{
    allListeners().remove(this);
}

bool IConsoleCommandListener::processConsoleCommand(const SSString& name, const Arguments& arguments)
{
    const auto command = m_commands.find(name);
    if (command == m_commands.end())
        return false;
    command->second(arguments);
    return true;
}

bool IConsoleCommandListener::processAllConsoleCommand(const SSString& name, const Arguments& arguments)
{
    for (IConsoleCommandListener* listener : allListeners())
    {
        // The first listener with a handler ends the search; others that know the same name are
        // not called.
        if (listener->processConsoleCommand(name, arguments))
            return true;
    }
    return false;
}

void IConsoleCommandListener::doRegisterAllCommand()
{
    for (IConsoleCommandListener* listener : allListeners())
        getSharedConsole()->Register(listener);
}

NullConsoleManager* getSharedConsole()
{
    return ChaSingleton<NullConsoleManager>::singleton();
}
