// A running script, as its commands see it: frames, waiting, and a finger. Whatever does not hold throws ScriptFailure.
#pragma once

#include "Desktop/script/Probes.h"
#include "Desktop/script/Vocabulary.h"

#include <functional>

namespace standin
{
class StandIn;
}

namespace desktop
{
class Host;
class PhoneServices;

class Script
{
public:
    static constexpr int kDefaultPatienceMs = 60'000;

    explicit Script(Host& host);

    // Also fails for content that went missing meanwhile.
    void execute(ScriptCommand::Handler command, Arguments arguments);
    void allowMissing(const std::string& pattern) { m_probes.add(pattern); }

    // Launches the client if no line has needed it yet; until then a script can prepare the stand-in and the files.
    Host& host();
    standin::StandIn& standIn() const;
    // The phone, which may be prepared before the client starts.
    PhoneServices& phone();

    void runFrames(int count);
    void runFor(int milliseconds);
    // Runs frames until the finding holds, for at most that much game time.
    void waitUntil(const std::function<Finding()>& check, int patienceMs = kDefaultPatienceMs);

    // From now on, for the rest of this life, `check` looks after every frame; a text that it gives fails the line that
    // ran the frame.
    void watch(std::function<std::string()> check) { m_watches.push_back(std::move(check)); }

    // Takes a target from the arguments, and waits until it stands still and can be touched.
    engine::Point locate(Arguments& arguments);

    // Points are design points. Each of these runs the frames that it would take a player.
    void press(const engine::Point& point);
    void slideTo(const engine::Point& point, int milliseconds);
    void rest(int milliseconds);
    void lift();
    void tap(const engine::Point& point);

private:
    // One line for each miss that no probe allows, each on a line of its own; empties the record.
    std::string takeContentFaults() const;

    Host& m_host;
    Probes m_probes;
    std::optional<engine::Point> m_finger;
    std::vector<std::function<std::string()>> m_watches;
};
} // namespace desktop
