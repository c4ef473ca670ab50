#include "platform/CrashHandler.h"

#include "Engine/io/Files.h"
#include "Engine/io/JavaClass.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <mutex>

namespace
{
void crash(const std::string& dumpFolder)
{
    engine::JavaClass::setServices([](const engine::JavaCall& call) {
        std::fprintf(stderr, "%s.%s", call.classPath.c_str(), call.method.c_str());
        return engine::JavaResult();
    });
    CrashHandler::setDumpFolder(dumpFolder);
    CrashHandler::install();
    std::raise(SIGILL);
}

// As when the heap finds itself damaged and aborts while it holds its lock, which the Java call needs.
void crashHoldingWhatJavaNeeds(const std::string& dumpFolder)
{
    static std::mutex needed;
    engine::JavaClass::setServices([](const engine::JavaCall&) {
        const std::lock_guard lock(needed);
        return engine::JavaResult();
    });
    CrashHandler::setDumpFolder(dumpFolder);
    CrashHandler::install();
    needed.lock();
    std::raise(SIGABRT);
}

TEST(CrashHandler, LeavesAReportTellsJavaAndDiesOfTheSignal)
{
    const ScratchFolder folder;
    EXPECT_EXIT(crash(folder.path()), testing::KilledBySignal(SIGILL), "com/Tool.autoSendLog");

    const std::filesystem::directory_iterator report(folder.path());
    ASSERT_NE(report, std::filesystem::directory_iterator());
    EXPECT_THAT(engine::Files::read(report->path()).value_or(""),
                testing::AllOf(testing::StartsWith("Crashed with SIGILL\n"), testing::HasSubstr("platform_tests")));
}

TEST(CrashHandler, DiesOfTheSignalAlsoWhenJavaCannotAnswer)
{
    const ScratchFolder folder;
    EXPECT_EXIT(crashHoldingWhatJavaNeeds(folder.path()), testing::KilledBySignal(SIGABRT), "Crashed with SIGABRT");
}
} // namespace
