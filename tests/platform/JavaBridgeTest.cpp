// Loads the client into a real Java VM, beside the classes of java/, and lets calls cross in both directions.

#include "Engine/base/Clock.h"
#include "core/SSTimer.h"
#include "platform/CCControlWebView.h"
#include "platform/DeviceID.h"
#include "platform/PlatformImpl.h"
#include "platform/account/AuthManager.h"
#include "support/FakeWebService.h"
#include "support/Paths.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <dlfcn.h>

namespace
{
// Set just before the VM is created and read by the leak checker's hook at the end, so leak
// checking stays on in a process that never gets that far.
bool virtualMachineStarted = false;

// SetUp creates a VM for each test, and a process can hold only one, so each test needs a process
// of its own.
class JavaBridge : public testing::Test
{
protected:
    void SetUp() override
    {
        void* library = dlopen(BRINDLE_JVM_LIBRARY, RTLD_NOW);
        ASSERT_NE(library, nullptr) << dlerror();
        const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));

        // The VM options point into these strings, so the array has to outlive the call that
        // creates the VM.
        std::string texts[] = {"-Djava.class.path=" + buildFolder() + "tests/java",
                               "-Dgame=" + buildFolder() + "libgame.so", "-Xcheck:jni", "-Xint", "-Xmx32m"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts)
            options.push_back({text.data(), nullptr});
        // The final JNI_FALSE makes creation fail on an option the VM does not know, instead of
        // skipping it.
        JavaVMInitArgs arguments = {JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

        JavaVM* machine = nullptr;
        void* env = nullptr;
        virtualMachineStarted = true;
        ASSERT_EQ(create(&machine, &env, &arguments), JNI_OK);
        ASSERT_NE(static_cast<JNIEnv*>(env)->FindClass("com/InvokeHelper"), nullptr);
    }

    // Crosses the border twice: BuyItem carries the name to Java, which then makes the call of
    // that name back into the client.
    static void callFromJava(const char* method, const std::string& text = "")
    {
        PlatformImpl::getInstance()->BuyItem(method, text.c_str());
    }

    static std::string heardByJava() { return android_GetKey(); }
};

TEST_F(JavaBridge, TheClientCallsJava)
{
    PlatformImpl* platform = PlatformImpl::getInstance();
    EXPECT_EQ(platform->MobileInfo(), "Castle 🏰");
    EXPECT_EQ(platform->MobileKernelVersion(), 19);
    EXPECT_TRUE(platform->IsRegisterGCM());
    EXPECT_STREQ(DeviceID::getDeviceInfo(), "modelGT-S5830");
    EXPECT_FALSE(DeviceID::isSupportCurrentDevice());
    // The fraction of x is cut off, not rounded, so 10.9 arrives as 10; y is converted on the way,
    // and 0 arrives as 568.
    CCControlWebView::create({10.9f, 0, 300, 200}, nullptr);
    EXPECT_EQ(heardByJava(), "10 568 300 200");

    // Failures on the Java side reach the caller as a value, not an exception: an empty text from
    // PlatformImpl, but a null pointer from DeviceID.
    EXPECT_EQ(platform->MobileVersion(), "") << "it throws";
    EXPECT_EQ(platform->GMailAccount(), "") << "it answers null";
    EXPECT_EQ(platform->GameVersion(), "") << "no such method";
    EXPECT_EQ(DeviceID::getDeviceID(), nullptr) << "no such class";
}

TEST_F(JavaBridge, JavaCallsTheClient)
{
    engine::Clock::useVirtualTime();
    AuthManager* auth = AuthManager::singleton();
    // The castle is one code point but two UTF-16 units, so the four characters are 3 + 1 code
    // points; counting units would give 5.
    auth->SetAccessKey("key🏰");
    callFromJava("AccountAccessKey");
    EXPECT_EQ(heardByJava(), "4 characters");

    callFromJava("AccountOpError");
    EXPECT_EQ(auth->GetAccountOp(), E_AccountOp::Error);

    // The Error set above has to survive the first two answers and fall to None at the third. The
    // timer runs before each check, so an answer that waits for a tick has been handled by then.
    callFromJava("facebookLogin", "no JSON");
    engine::Clock::advance(std::chrono::milliseconds(25));
    SSTimer::sharedInstance()->update();
    EXPECT_EQ(auth->GetAccountOp(), E_AccountOp::Error) << "a user that does not parse is ignored";

    callFromJava("facebookLogin", R"({"id": 12})");
    engine::Clock::advance(std::chrono::milliseconds(25));
    SSTimer::sharedInstance()->update();
    EXPECT_EQ(auth->GetAccountOp(), E_AccountOp::Error) << "a numeric id is read as its digits, with nothing pending";

    callFromJava("facebookLogin", R"({"id": [1]})");
    engine::Clock::advance(std::chrono::milliseconds(25));
    SSTimer::sharedInstance()->update();
    EXPECT_EQ(auth->GetAccountOp(), E_AccountOp::None) << "an unusable answer ends the operation";

    // The text counts as bound when its leading number is 1: "01" and "1 and more" pass, while "2"
    // and texts without a number do not.
    for (const auto& [bound, isBound] : {std::pair("1", true),
                                         {"1 and more", true},
                                         {"01", true},
                                         {"true", false},
                                         {"2", false},
                                         {"", false},
                                         {"yes", false}})
    {
        // Starting from the opposite state makes a call that changes nothing fail the check.
        auth->SetBound(!isBound);
        callFromJava("LoginGame", bound);
        EXPECT_EQ(auth->IsBound(), isBound) << bound;
        EXPECT_EQ(auth->GetQUVID(), -12);
        EXPECT_STREQ(auth->GetAccessKey(), "key");
    }

    FakeWebService web;
    callFromJava("BindAccount", web.host() + "/bind");
    web.exchange();
    ASSERT_EQ(web.requests().size(), 1u);
    EXPECT_EQ(web.requests().front().path, "/bind");
}
} // namespace

// The leak checker cannot follow a Java VM's pointers.
extern "C" int __lsan_is_turned_off()
{
    return virtualMachineStarted;
}
