// Calls static methods of a class on the host's Java side: through JNI once a Java VM is known, else through the
// services of a host that has none. A missing class or method does nothing and gives no result.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct JavaVM_;

namespace engine
{
// An int, or a String given as UTF-8. A null text is passed as the empty one.
class JavaArgument
{
public:
    JavaArgument(int number) : m_value(number) {}
    JavaArgument(std::string text) : m_value(std::move(text)) {}
    JavaArgument(const char* text) : m_value(std::string(text ? text : "")) {}

    bool isText() const { return std::holds_alternative<std::string>(m_value); }
    // 0 for a text.
    int number() const { return isText() ? 0 : std::get<int>(m_value); }
    // A number in decimal.
    std::string text() const { return isText() ? std::get<std::string>(m_value) : std::to_string(number()); }

private:
    std::variant<int, std::string> m_value;
};

struct JavaCall
{
    enum class Returns
    {
        Void,
        Boolean,
        Int,
        String,
        Bytes
    };

    std::string classPath;
    std::string method;
    std::vector<JavaArgument> arguments;
    Returns returns = Returns::Void;

    // As JNI spells it: "(Ljava/lang/String;I)V".
    std::string signature() const;
};

// Nothing, a boolean or int, or the contents of a String or byte array.
using JavaResult = std::variant<std::monostate, int, std::string>;

class JavaClass
{
public:
    using Services = std::function<JavaResult(const JavaCall&)>;

    static void setVirtualMachine(JavaVM_* machine);
    static void setServices(Services services);

    // The path has slashes: "com/Tool".
    explicit JavaClass(std::string path) : m_path(std::move(path)) {}

    void call(const char* method, std::vector<JavaArgument> arguments = {}) const;
    bool callForBoolean(const char* method) const;
    int callForInt(const char* method) const;
    std::optional<std::string> callForString(const char* method) const;
    std::optional<std::string> callForBytes(const char* method) const;

private:
    std::string m_path;
};
} // namespace engine
