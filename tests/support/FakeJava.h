// Plays the Java side for one test: it records the calls and gives the results that the test chose.
#pragma once

#include "Engine/io/JavaClass.h"

#include <map>

class FakeJava
{
public:
    FakeJava();
    ~FakeJava();
    FakeJava(const FakeJava&) = delete;
    FakeJava& operator=(const FakeJava&) = delete;

    void answer(const std::string& method, engine::JavaResult result) { m_results[method] = std::move(result); }

    // The calls since the last time, as "payV2.pay(7,42)": the class without its package, the method, the arguments.
    std::vector<std::string> takeCalls();

private:
    std::map<std::string, engine::JavaResult> m_results;
    std::vector<std::string> m_calls;
};
