// The library's load hook and the native methods of the Java class com.quv.android.GameRenderer.

#include "Engine/input/Ime.h"
#include "Engine/input/Keypad.h"
#include "Engine/io/Files.h"
#include "Engine/io/Jni.h"
#include "platform/GameRenderer.h"

namespace
{
// android.view.KeyEvent's codes.
constexpr jint kKeyCodeBack = 4;
constexpr jint kKeyCodeEnter = 66;
constexpr jint kKeyCodeMenu = 82;

// Any other code gives nullopt, which nativeKeyDown turns into false without dispatching anything.
// A further key needs its constant and a case here.
std::optional<engine::Key> keyOf(jint keyCode)
{
    switch (keyCode)
    {
    case kKeyCodeBack:
        return engine::Key::Back;
    case kKeyCodeEnter:
        return engine::Key::Enter;
    case kKeyCodeMenu:
        return engine::Key::Menu;
    default:
        return std::nullopt;
    }
}
} // namespace

// The virtual machine finds these functions by their exported names, built from the Java package,
// class and method. C linkage keeps C++ from mangling them; renaming either side alone makes the
// Java call fail with an UnsatisfiedLinkError.
extern "C"
{
    // Called by the virtual machine while the library loads, so the machine is stored before the
    // entries below can be called.
    JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*)
    {
        engine::JavaClass::setVirtualMachine(machine);
        // The JNI version that the library needs; loading fails if the virtual machine does not
        // support the number returned here.
        return JNI_VERSION_1_4;
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeSetFolders(JNIEnv* env, jclass, jstring content,
                                                                      jstring writable)
    {
        // A path that yields no text falls back to the current directory, here and for the
        // writable path.
        engine::Files::setContentRoots({engine::jni::toText(env, content).value_or(".")});
        engine::Files::setWritablePath(engine::jni::toText(env, writable).value_or("."));
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
    {
        GameRenderer::onSurfaceCreated(width, height);
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeRender(JNIEnv*, jclass)
    {
        GameRenderer::onDrawFrame();
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeOnPause(JNIEnv*, jclass)
    {
        GameRenderer::onPause();
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeOnResume(JNIEnv*, jclass)
    {
        GameRenderer::onResume();
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeTouchBegan(JNIEnv*, jclass, jint finger, jfloat x, jfloat y)
    {
        // The coordinates go on exactly as Java gives them, with no scaling or flipping here.
        GameRenderer::onTouchBegan(finger, {x, y});
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeTouchMoved(JNIEnv*, jclass, jint finger, jfloat x, jfloat y)
    {
        GameRenderer::onTouchMoved(finger, {x, y});
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeTouchEnded(JNIEnv*, jclass, jint finger, jfloat x, jfloat y)
    {
        GameRenderer::onTouchEnded(finger, {x, y});
    }

    // Unlike the other touch calls, a cancel carries no position.
    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeTouchCancelled(JNIEnv*, jclass, jint finger)
    {
        GameRenderer::onTouchCancelled(finger);
    }

    // Answers whether the key is one that the game takes.
    JNIEXPORT jboolean Java_com_quv_android_GameRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode)
    {
        const std::optional<engine::Key> key = keyOf(keyCode);
        if (key)
            engine::KeypadDispatcher::shared().dispatch(*key);
        // Depends on the key code alone, not on whether anything reacted to the dispatch: code 4
        // answers true, code 5 false.
        return key.has_value();
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text)
    {
        // Text that cannot be converted is inserted as an empty string.
        engine::ImeDispatcher::shared().insertText(engine::jni::toText(env, text).value_or(""));
    }

    JNIEXPORT void Java_com_quv_android_GameRenderer_nativeDeleteBackward(JNIEnv*, jclass)
    {
        engine::ImeDispatcher::shared().deleteBackward();
    }
}
