/*
 * Carries out the commands of a script against the running client: it launches the host when
 * needed, runs frames, and feeds touches to the renderer. Waiting rests on waitUntil, which looks
 * and runs a frame in turn, and locate uses it to let a target settle. The finger is one shared
 * state: press sets it, slideTo and rest need it set, and lift clears it. A failure of any kind
 * leaves as a ScriptFailure, to which execute adds the content that the line found missing.
 */
#include "Desktop/script/Script.h"

#include "Desktop/Host.h"
#include "Desktop/Termination.h"
#include "Desktop/script/Screen.h"
#include "Engine/base/Clock.h"
#include "Engine/base/Director.h"
#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/base/View.h"
#include "Engine/io/Files.h"
#include "platform/GameRenderer.h"

#include <algorithm>

namespace desktop
{
namespace
{
constexpr int kFinger = 0;
// Run after the finger goes down and again after it lifts, so a tap takes four frames.
constexpr int kFramesPerContact = 2;
// A target that bobs for ever, as a bubble does, is touched on the move after this long.
constexpr int kSettlingMs = 1500;

// Without a readable file there are no patterns, and every miss counts as a fault until a script
// allows it.
std::string readProbes()
{
    const std::string path = "resource/probes.txt";
    return engine::Files::exists(path) ? engine::Files::read(path, engine::Files::Kind::Text).value_or("") : "";
}

// Design points have y up from the bottom, pixels y down from the top. With a design height of 640
// and a scale of 2, the point (100, 40) becomes (200, 1200).
engine::Point toPixel(const engine::Point& point)
{
    const engine::View& view = engine::View::shared();
    return engine::Point(point.x, view.getDesignSize().height - point.y) * view.getScale();
}

std::int64_t now()
{
    return engine::Clock::steadyMilliseconds();
}

// A number starts a bare point, a known target word comes next, and whatever is left must be a
// dialog and a member. Braces make sure that x is read before y.
Spot findTarget(Script& script, Arguments& arguments)
{
    Spot spot;
    if (arguments.nextIsNumber())
        spot.point = engine::Point{arguments.number("x"), arguments.number("y")};
    else if (const ScriptTarget::Handler target = ScriptTarget::take(arguments))
        spot = target(script, arguments);
    else
        spot = touchSpot(MemberQuery(arguments));

    // Bare points and the targets' own handlers get their check against the screen here.
    if (spot.point && !isOnScreen(*spot.point))
        return {std::nullopt, "it is off the screen"};
    return spot;
}
} // namespace

Script::Script(Host& host) : m_host(host), m_probes(readProbes())
{
    engine::recordLog();
}

void Script::execute(ScriptCommand::Handler command, Arguments arguments)
{
    try
    {
        command(*this, arguments);
        // Comes after the command, because only the command knows how many words it takes. A line
        // with words left over therefore fails when it has already acted.
        arguments.expectEnd();
    }
    catch (const ScriptFailure& failure)
    {
        // What the game could not read is often why a line gave up, as on a first screen without its layout.
        const std::string misses = takeContentFaults();
        if (misses.empty())
            throw;
        throw ScriptFailure(failure.what() + ("; content is missing or faulty:" + misses));
    }
    // The record is emptied after a success too, or else the next line would be blamed for these
    // misses.
    if (const std::string misses = takeContentFaults(); !misses.empty())
        throw ScriptFailure("content is missing or faulty:" + misses);
}

std::string Script::takeContentFaults() const
{
    std::string misses;
    for (const std::string& miss : engine::MissingContent::take())
    {
        if (!m_probes.allow(miss))
            misses += "\n        " + miss;
    }
    return misses;
}

Host& Script::host()
{
    m_host.launch();
    return m_host;
}

PhoneServices& Script::phone()
{
    return m_host.services();
}

standin::StandIn& Script::standIn() const
{
    if (!m_host.standIn())
        throw ScriptFailure("there is no stand-in with --no-server");
    return *m_host.standIn();
}

// Every wait runs frames, so each one ends when the process is asked to.
void Script::runFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
    {
        if (terminationAsked())
            throw ScriptFailure("the run was asked to end by a signal");
        host().runFrame();
        for (const std::function<std::string()>& check : m_watches)
        {
            if (const std::string fault = check(); !fault.empty())
                throw ScriptFailure("watched: " + fault);
        }
    }
}

void Script::runFor(int milliseconds)
{
    // The launch comes before the end is worked out, so that a slow start does not use up the
    // time.
    m_host.launch();
    for (const std::int64_t end = now() + milliseconds; now() < end;)
        runFrames(1);
}

void Script::waitUntil(const std::function<Finding()>& check, int patienceMs)
{
    m_host.launch();
    const std::int64_t end = now() + patienceMs;
    // The first look comes before any frame, so a finding that holds already costs no time. After
    // the last frame there is one more look before the wait gives up.
    for (Finding finding = check(); !finding.holds; finding = check())
    {
        if (m_host.hasExited())
            throw ScriptFailure("the game has exited; " + finding.seen);
        if (now() >= end)
            throw ScriptFailure("gave up after " + std::to_string(patienceMs) + " ms: " + finding.seen);
        runFrames(1);
    }
}

engine::Point Script::locate(Arguments& arguments)
{
    // Looking for the target uses up its words, so each look starts from this copy. After the last
    // one, the caller's arguments stand just behind the target.
    const Arguments target = arguments;
    Spot last;
    std::int64_t foundAt = 0;
    waitUntil([&] {
        arguments = target;
        const Spot spot = findTarget(*this, arguments);
        // The time starts when the target is first found and starts again whenever it was lost in
        // between.
        foundAt = last.point ? foundAt : now();
        const auto still = [](const Spot& one) { return one.rest ? one.rest : one.point; };
        // A target that names its place of rest is compared by that rather than by where it is
        // now. The first find never equals the empty last one, so at least one frame passes
        // between two looks.
        const bool settled = still(spot) == still(last) || now() - foundAt >= kSettlingMs;
        last = spot;
        return Finding{spot.point && settled, spot.obstacle};
    });
    // There is a point here, since the wait returns only for a finding that had one.
    return *last.point;
}

void Script::press(const engine::Point& point)
{
    if (m_finger)
        throw ScriptFailure("the finger is already down");
    m_finger = point;
    GameRenderer::onTouchBegan(kFinger, toPixel(point));
    runFrames(kFramesPerContact);
}

void Script::slideTo(const engine::Point& point, int milliseconds)
{
    if (!m_finger)
        throw ScriptFailure("the finger is not down");
    const engine::Point start = *m_finger;
    const double frameMs = engine::Director::shared().getAnimationInterval() * 1000;
    // At 20 ms a frame, 50 ms make two steps: half way, then the end. At least one step is taken,
    // so a slide of no length in time still arrives and nothing is divided by zero.
    const int steps = std::max(1, static_cast<int>(milliseconds / frameMs));
    for (int step = 1; step <= steps; ++step)
    {
        m_finger = engine::lerp(start, point, static_cast<float>(step) / static_cast<float>(steps));
        GameRenderer::onTouchMoved(kFinger, toPixel(*m_finger));
        runFrames(1);
    }
}

void Script::rest(int milliseconds)
{
    // Keeps sending moves to the same place. Without a finger down the substitute point is never
    // used, as slideTo throws first.
    slideTo(m_finger.value_or(engine::Point()), milliseconds);
}

void Script::lift()
{
    if (!m_finger)
        throw ScriptFailure("the finger is not down");
    GameRenderer::onTouchEnded(kFinger, toPixel(*m_finger));
    // Cleared before the frames run, so that a failure in them does not leave the finger down.
    m_finger.reset();
    runFrames(kFramesPerContact);
}

void Script::tap(const engine::Point& point)
{
    press(point);
    lift();
}
} // namespace desktop
