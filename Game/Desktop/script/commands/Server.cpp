// Orders to the stand-in, and what it received.

#include "Desktop/script/Script.h"
#include "standin/StandIn.h"

#include <algorithm>

namespace desktop
{
namespace
{
constexpr int kAnyCount = -1;

std::string describeReceived(const standin::StandIn::Words& received)
{
    std::string text = "the server received:";
    for (const std::string& request : received)
        text += ' ' + request;
    return received.empty() ? text + " nothing" : text;
}

void order(Script& script, Arguments& arguments)
{
    if (const std::string error = script.standIn().order(arguments.rest()); !error.empty())
        throw ScriptFailure(error);
}

void forgetReceived(Script& script, Arguments&)
{
    script.standIn().forgetReceived();
}

Finding hasReceived(Script& script, Arguments& arguments)
{
    // The closing count is taken first, since the rest of the words go to the matcher whole.
    const int wanted = arguments.takeClosing("times", kAnyCount);
    if (arguments.empty())
        throw ScriptFailure("the line lacks a message id or a path");
    const int count = script.standIn().countReceived(arguments.rest());
    // Without a count one fit is enough; a count must match exactly, so "0 times" holds only when
    // nothing fits.
    return {wanted == kAnyCount ? count > 0 : count == wanted,
            std::to_string(count) + " fit; " + describeReceived(script.standIn().received())};
}

// Other requests may come between.
Finding hasReceivedInOrder(Script& script, Arguments& arguments)
{
    const standin::StandIn::Words received = script.standIn().received();
    // Each search starts just past the last match, so a request named twice needs two entries: A B
    // A satisfies "A A" but not "B B".
    auto next = received.begin();
    for (const std::string& request : arguments.rest())
    {
        next = std::find(next, received.end(), request);
        if (next == received.end())
            return {false, request + " is not in its place; " + describeReceived(received)};
        ++next;
    }
    return {true, describeReceived(received)};
}

const ScriptCommand kOrder("server", order);
const ScriptCommand kForget("forget received", forgetReceived);
const ScriptCondition kReceived("received", hasReceived);
const ScriptCondition kReceivedInOrder("received in order", hasReceivedInOrder);
} // namespace
} // namespace desktop
