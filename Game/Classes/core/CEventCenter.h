// A bus of named events, without an argument or with one integer; the two kinds do not hear each other. An owner has
// one callback per name, and callbacks run in the order of their owners' addresses. Under multiple inheritance,
// register and leave with the same pointer.
#pragma once

#include <functional>
#include <string>

class CEventCenter
{
public:
    static void Register(const std::string& name, const void* owner, std::function<void()> callback);
    static void Register(const std::string& name, const void* owner, std::function<void(const int&)> callback);

    static void Dispatch(const std::string& name);
    static void Dispatch(const std::string& name, int argument);

    // Both reach events of either kind.
    static void UnRegister(const void* owner);
    static void UnRegister(const std::string& name, const void* owner);
};
