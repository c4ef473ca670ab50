// What the managers of server-fed data share. Each is one object for the whole process, made and initialised on first
// use; it handles its feature's messages, owns the records they describe, and tells the screens of every change. One
// that must forget the account at a new login is also an ISystemEvent. BagManager is the model to follow.
#pragma once

#include "net/MessageReader.h"
#include "net/NetMessage.h"

template <class Manager>
class DataManager
{
public:
    // Never null. The instance is in place before its init() runs, so whatever that calls may already ask for it.
    static Manager* singleton()
    {
        if (!s_instance)
        {
            s_instance = new Manager();
            s_instance->init();
        }
        return s_instance;
    }

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

protected:
    DataManager() = default;
    ~DataManager() = default;

    // Listening to an id again replaces its handler, so a manager never gets a message twice.
    void listen(MsgId id, void (Manager::*handler)(const MessageReader&))
    {
        auto* manager = static_cast<Manager*>(this);
        NetMessage::Instance()->RegisterListener(id, manager, [manager, handler](const char* frame) {
            if (frame)
                (manager->*handler)(MessageReader(frame));
        });
    }

private:
    static inline Manager* s_instance = nullptr;
};
