/*
 * Collects the error stream while an action runs with verbose logging on, and counts matching
 * lines in the result.
 */
#include "support/LoggedLines.h"

#include "Engine/base/Log.h"

#include <gtest/gtest.h>

#include <sstream>

std::string logOf(const std::function<void()>& action)
{
    engine::setVerboseLogging(true);
    testing::internal::CaptureStderr();
    action();
    std::string log = testing::internal::GetCapturedStderr();
    engine::setVerboseLogging(false);
    return log;
}

int linesHolding(const std::string& log, std::string_view text)
{
    std::istringstream lines(log);
    int holding = 0;
    // A line counts once, however often it holds the text.
    for (std::string line; std::getline(lines, line);)
        holding += line.find(text) != std::string::npos;
    return holding;
}
