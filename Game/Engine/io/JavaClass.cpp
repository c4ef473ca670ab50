/*
 * Turns typed calls on a Java class into a JavaCall and sends it by one of two routes, the virtual
 * machine or the host's services. Both routes answer with a JavaResult, which the callFor methods
 * narrow to the type they promise. The virtual machine and the services are shared by every
 * JavaClass.
 */
#include "Engine/io/JavaClass.h"

#include "Engine/io/Jni.h"

namespace engine
{
namespace
{
JavaVM* virtualMachine = nullptr;

JavaClass::Services& hostServices()
{
    static auto* services = new JavaClass::Services;
    return *services;
}

// The virtual machine wins when both are set; with neither, the result is empty.
JavaResult invoke(const JavaCall& call)
{
    if (virtualMachine)
        return jni::callStatic(*virtualMachine, call);
    return hostServices() ? hostServices()(call) : JavaResult();
}

// A result of another type than T counts as none, so a service that answers an int call with text
// yields nothing.
template <typename T>
std::optional<T> invokeFor(const JavaCall& call)
{
    const JavaResult result = invoke(call);
    const T* value = std::get_if<T>(&result);
    return value ? std::optional(*value) : std::nullopt;
}

const char* typeCode(JavaCall::Returns type)
{
    switch (type)
    {
    case JavaCall::Returns::Boolean:
        return "Z";
    case JavaCall::Returns::Int:
        return "I";
    case JavaCall::Returns::String:
        return "Ljava/lang/String;";
    case JavaCall::Returns::Bytes:
        return "[B";
    case JavaCall::Returns::Void:
        break;
    }
    return "V";
}
} // namespace

// A text and a number returning Bytes give "(Ljava/lang/String;I)[B".
std::string JavaCall::signature() const
{
    std::string text = "(";
    for (const JavaArgument& argument : arguments)
        text += typeCode(argument.isText() ? Returns::String : Returns::Int);
    return text + ')' + typeCode(returns);
}

void JavaClass::setVirtualMachine(JavaVM* machine)
{
    virtualMachine = machine;
}

void JavaClass::setServices(Services services)
{
    hostServices() = std::move(services);
}

void JavaClass::call(const char* method, std::vector<JavaArgument> arguments) const
{
    invoke({m_path, method, std::move(arguments), JavaCall::Returns::Void});
}

bool JavaClass::callForBoolean(const char* method) const
{
    // Booleans travel as int in a JavaResult; no result reads as false.
    return invokeFor<int>({m_path, method, {}, JavaCall::Returns::Boolean}).value_or(0) != 0;
}

int JavaClass::callForInt(const char* method) const
{
    return invokeFor<int>({m_path, method, {}, JavaCall::Returns::Int}).value_or(0);
}

std::optional<std::string> JavaClass::callForString(const char* method) const
{
    return invokeFor<std::string>({m_path, method, {}, JavaCall::Returns::String});
}

std::optional<std::string> JavaClass::callForBytes(const char* method) const
{
    return invokeFor<std::string>({m_path, method, {}, JavaCall::Returns::Bytes});
}
} // namespace engine
