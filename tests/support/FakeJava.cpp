/*
 * Handles the calls to Java while it lives: each is recorded as text and answered by its method
 * name alone, so two classes with a method of one name share the answer.
 */
#include "support/FakeJava.h"

#include <utility>

FakeJava::FakeJava()
{
    engine::JavaClass::setServices([this](const engine::JavaCall& call) {
        std::string text = call.classPath.substr(call.classPath.rfind('/') + 1) + '.' + call.method + '(';
        for (const engine::JavaArgument& argument : call.arguments)
            text += (&argument == call.arguments.data() ? "" : ",") + argument.text();
        m_calls.push_back(text + ')');
        // A method without a chosen answer gets a default-made result.
        return m_results[call.method];
    });
}

FakeJava::~FakeJava()
{
    engine::JavaClass::setServices(nullptr);
}

std::vector<std::string> FakeJava::takeCalls()
{
    return std::exchange(m_calls, {});
}
