// "wait" and "expect", which take any condition.

#include "Desktop/script/Script.h"

namespace desktop
{
namespace
{
// Parses the condition once and returns a function that evaluates it, so a wait can ask again and
// an expect can ask once.
std::function<Finding()> takeCondition(Script& script, Arguments& arguments)
{
    const bool negated = arguments.take("not");
    const ScriptCondition::Handler condition = ScriptCondition::take(arguments);
    if (!condition)
        throw ScriptFailure("unknown condition \"" + arguments.word("a condition") + '"');

    // Copied before rest() uses them up. Each evaluation then reads a copy of its own and starts
    // at the first operand again.
    const Arguments operands = arguments;
    arguments.rest();
    return [&script, negated, condition, operands] {
        Arguments unread = operands;
        const Finding finding = condition(script, unread);
        // Only the handler knows how many operands it takes, so leftovers can be looked for only
        // after it has run.
        unread.expectEnd();
        return Finding{finding.holds != negated, finding.seen};
    };
}

void wait(Script& script, Arguments& arguments)
{
    if (arguments.nextIsNumber())
        return script.runFor(arguments.count("milliseconds"));
    // Taken off first, since takeCondition() claims everything that is left as operands.
    const int patienceMs = arguments.takeClosing("within", Script::kDefaultPatienceMs);
    script.waitUntil(takeCondition(script, arguments), patienceMs);
}

void expect(Script& script, Arguments& arguments)
{
    script.host();
    if (const Finding finding = takeCondition(script, arguments)(); !finding.holds)
        throw ScriptFailure(finding.seen);
}

const ScriptCommand kWait("wait", wait);
const ScriptCommand kExpect("expect", expect);
} // namespace
} // namespace desktop
