/*
 * Carries out a JavaCall through JNI and copies what it returns into C++ values. callStatic()
 * finds the thread's environment, looks up the class and method, lets invoke() make the call, and
 * checks once at the end for a Java exception. Strings cross as byte arrays in real UTF-8, by
 * toJava() on the way in and toText() on the way out. Local references live in frames that are
 * popped before the functions return, so results must be copied out first.
 */
#include "Engine/io/Jni.h"

#include "Engine/base/Log.h"

namespace engine::jni
{
namespace
{
// Releases the local references made during its life.
class LocalFrame
{
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) { m_env->PushLocalFrame(kCapacity); }
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kCapacity = 32;
    JNIEnv* m_env;
};

JNIEnv* currentEnvironment(JavaVM& machine)
{
    void* env = nullptr;
    // A thread that the virtual machine does not know yet is attached as a daemon, so that it does
    // not hold up the machine's shutdown.
    if (machine.GetEnv(&env, JNI_VERSION_1_4) != JNI_OK && machine.AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

// Most JNI functions may not be called while an exception is pending, so it is cleared as well as
// reported.
bool clearException(JNIEnv* env)
{
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

// The object must be a byte array and not null.
std::string copyBytes(JNIEnv* env, jobject object)
{
    const auto array = static_cast<jbyteArray>(object);
    std::string bytes(env->GetArrayLength(array), '\0');
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

// The strings made here are local references, valid until the frame opened by callStatic() is
// popped.
std::vector<jvalue> toValues(JNIEnv* env, const std::vector<JavaArgument>& arguments)
{
    std::vector<jvalue> values;
    for (const JavaArgument& argument : arguments)
    {
        if (argument.isText())
            values.push_back({.l = toJava(env, argument.text())});
        else
            values.push_back({.i = argument.number()});
    }
    return values;
}

JavaResult invoke(JNIEnv* env, jclass type, jmethodID method, const JavaCall& call)
{
    const std::vector<jvalue> values = toValues(env, call.arguments);
    switch (call.returns)
    {
    case JavaCall::Returns::Void:
        env->CallStaticVoidMethodA(type, method, values.data());
        return {};
    case JavaCall::Returns::Boolean:
        return static_cast<int>(env->CallStaticBooleanMethodA(type, method, values.data()));
    case JavaCall::Returns::Int:
        return env->CallStaticIntMethodA(type, method, values.data());
    case JavaCall::Returns::String:
    case JavaCall::Returns::Bytes:
        break;
    }

    const jobject object = env->CallStaticObjectMethodA(type, method, values.data());
    // Must come before the object is used; the exception is left pending for callStatic() to clear
    // and log.
    if (env->ExceptionCheck() || !object)
        return {};
    if (call.returns == JavaCall::Returns::Bytes)
        return copyBytes(env, object);
    return toText(env, static_cast<jstring>(object)).value_or("");
}
} // namespace

std::optional<std::string> toText(JNIEnv* env, jstring string)
{
    if (!string)
        return std::nullopt;
    const LocalFrame frame(env);
    // JNI's own string functions use a modified UTF-8, in which a character beyond U+FFFF takes
    // six bytes instead of four, so Java does the encoding.
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const jobject bytes = env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8"));
    if (clearException(env))
        return std::nullopt;
    return copyBytes(env, bytes);
}

jstring toJava(JNIEnv* env, const std::string& text)
{
    // One each for the byte array, the class, the charset name and the new string.
    constexpr jint kReferences = 4;
    env->PushLocalFrame(kReferences);
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jobject string = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    // Frees the frame's references but carries the string over into the caller's frame as a new
    // one.
    return static_cast<jstring>(env->PopLocalFrame(string));
}

JavaResult callStatic(JavaVM& machine, const JavaCall& call)
{
    JNIEnv* env = currentEnvironment(machine);
    if (!env)
        return {};

    const LocalFrame frame(env);
    const jclass type = env->FindClass(call.classPath.c_str());
    const jmethodID method =
        type ? env->GetStaticMethodID(type, call.method.c_str(), call.signature().c_str()) : nullptr;
    JavaResult result = method ? invoke(env, type, method, call) : JavaResult();
    // Covers a failed lookup as well as a method that threw; in the latter case the value returned
    // means nothing and is dropped.
    if (!clearException(env))
        return result;

    log("The Java method %s.%s is missing or failed", call.classPath.c_str(), call.method.c_str());
    return {};
}
} // namespace engine::jni
