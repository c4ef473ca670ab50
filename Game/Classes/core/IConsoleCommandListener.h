// Named debugging commands. This build has no console to type them into, so the shared console accepts listeners and
// does nothing with them.
#pragma once

#include "core/SSString.h"

#include <map>

class IConsoleCommandListener
{
public:
    using Arguments = std::vector<SSString>;
    using Handler = std::function<void(const Arguments&)>;

    IConsoleCommandListener();
    IConsoleCommandListener(const IConsoleCommandListener&) = delete;
    IConsoleCommandListener& operator=(const IConsoleCommandListener&) = delete;
    virtual ~IConsoleCommandListener();

    // Both return whether a handler took the command.
    bool processConsoleCommand(const SSString& name, const Arguments& arguments);
    static bool processAllConsoleCommand(const SSString& name, const Arguments& arguments);

    static void doRegisterAllCommand();

protected:
    std::map<SSString, Handler> m_commands;
};

class NullConsoleManager
{
public:
    void Register(IConsoleCommandListener*) {}
    void UnRegister(IConsoleCommandListener*) {}
};

NullConsoleManager* getSharedConsole();
