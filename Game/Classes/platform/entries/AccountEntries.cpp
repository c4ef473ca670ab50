// The native methods of the Java classes com.InvokeHelper and com.jniCallback. They take no lock, so Java must call
// them on the thread that runs the frames.

#include "Engine/io/Jni.h"
#include "core/Log.h"
#include "core/app/GameLogic.h"
#include "platform/JsonReply.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/settings/GoogleAccountUI.h"

#include <cstdlib>

namespace
{
std::string textOf(JNIEnv* env, jstring string)
{
    return engine::jni::toText(env, string).value_or("");
}
} // namespace

extern "C"
{
    JNIEXPORT void Java_com_InvokeHelper_GMailToken(JNIEnv* env, jclass, jstring token)
    {
        AuthManager::singleton()->GMailToken_CallBack(textOf(env, token));
    }

    JNIEXPORT void Java_com_InvokeHelper_GMailTokenImpower(JNIEnv*, jclass)
    {
        AuthManager::singleton()->GMailImpowerTip();
    }

    JNIEXPORT void Java_com_InvokeHelper_ThirdLogin(JNIEnv* env, jclass, jstring url)
    {
        AuthManager::singleton()->ThirdLogin(textOf(env, url));
    }

    JNIEXPORT void Java_com_InvokeHelper_LoginGame(JNIEnv* env, jclass, jstring userId, jstring accessKey,
                                                   jstring bound)
    {
        const bool isBound = std::strtol(textOf(env, bound).c_str(), nullptr, 10) == 1;
        GameLogic::singleton()->DirectLogin(textOf(env, userId).c_str(), textOf(env, accessKey).c_str(), isBound);
    }

    JNIEXPORT jstring Java_com_InvokeHelper_MainPlayerName(JNIEnv* env, jclass)
    {
        return engine::jni::toJava(env, GetMainPlayer()->GetName());
    }

    JNIEXPORT void Java_com_InvokeHelper_BindAccount(JNIEnv* env, jclass, jstring url)
    {
        AuthManager::singleton()->BindAccount(textOf(env, url));
    }

    JNIEXPORT void Java_com_InvokeHelper_SwitchAccount(JNIEnv* env, jclass, jstring url)
    {
        AuthManager::singleton()->SwitchAccount(textOf(env, url));
    }

    JNIEXPORT jstring Java_com_InvokeHelper_AccountAccessKey(JNIEnv* env, jclass)
    {
        return engine::jni::toJava(env, AuthManager::singleton()->GetAccessKey());
    }

    JNIEXPORT void Java_com_InvokeHelper_AccountOpError(JNIEnv* env, jclass, jstring text)
    {
        AuthManager::singleton()->SetAccountOpError(textOf(env, text));
    }

    JNIEXPORT void Java_com_jniCallback_getDeviceInfo(JNIEnv* env, jclass, jstring first, jstring second, jstring third)
    {
        LinkExtensionUI::singleton()->setDeviceInfo(textOf(env, first), textOf(env, second), textOf(env, third));
    }

    JNIEXPORT void Java_com_jniCallback_checkApkExist(JNIEnv*, jclass, jboolean exists)
    {
        LinkExtensionUI::singleton()->checkApkExist(exists == JNI_TRUE);
    }

    JNIEXPORT void Java_com_jniCallback_setGoogleAccountsInfo(JNIEnv* env, jclass, jstring accounts)
    {
        GoogleAccountUI::singleton()->setAccountInfos(textOf(env, accounts));
    }

    JNIEXPORT void Java_com_jniCallback_setGoogleToken(JNIEnv* env, jclass type, jstring token)
    {
        Java_com_InvokeHelper_GMailToken(env, type, token);
    }

    JNIEXPORT void Java_com_jniCallback_setGoogleTokenErrMsg(JNIEnv*, jclass, jstring /*message*/)
    {
        AuthManager::singleton()->GMailTokenFail_CallBack();
    }

    JNIEXPORT void Java_com_jniCallback_facebookLogin(JNIEnv* env, jclass, jstring token, jstring userJson)
    {
        if (!token || !userJson)
        {
            LOG_ERROR("facebookLogin response fail: NULL");
            return;
        }
        const JsonReply user(textOf(env, userJson));
        if (user.isNull())
        {
            AuthManager::singleton()->FbToken_CallBack("", textOf(env, token));
            return;
        }
        // A user of another kind than an object is ignored, where reading its member would abort the JSON library.
        if (!user.isObject())
            return;
        // So is an id that is an array or an object: that ends the login as failed.
        if (const std::optional<std::string> userId = user.scalarText({"id"}))
            AuthManager::singleton()->FbToken_CallBack(*userId, textOf(env, token));
        else
            AuthManager::singleton()->FbFail_CallBack();
    }

    JNIEXPORT void Java_com_jniCallback_facebookLoginFail(JNIEnv*, jclass)
    {
        AuthManager::singleton()->FbFail_CallBack();
    }

    // Java calls these two, and the client has no use for either.
    JNIEXPORT void Java_com_jniCallback_facebookSwitch(JNIEnv*, jclass) {}

    JNIEXPORT void Java_com_jniCallback_facebookFriends(JNIEnv*, jclass) {}
}
