// The tutorials that the player has finished.
#include "data/TableReader.h"
#include "data/settings/ClientGlobalManager.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/raid/Raids.h"

#include <algorithm>
#include <iterator>

namespace standin
{
namespace
{
constexpr int kTutorialRaid = 10;
constexpr const char* kScriptPath = "resource/xml/tutorial.xml";

// The lessons of the script that lead the player into the tutorial's raid.
std::vector<int> lessonsOfTheTutorialRaid()
{
    std::vector<int> lessons;
    const TableFile script(kScriptPath);
    for (const auto& [id, tutorial] : script.root().childrenByKey("id"))
    {
        const std::vector<TableRow> steps = tutorial.children("Step");
        if (std::ranges::any_of(steps, [](const TableRow& step) { return step.text("func") == "EnterRaid"; }))
            lessons.push_back(id);
    }
    return lessons;
}

class Tutorials : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Tutorials, [this] { pushFinished(); });
        server().onRequest(MsgId::FinishTutorial,
                           [this](const MessageReader& request) { m_finished.insert(request.i32(8)); });
        // The tutorial's raid is its lesson's task: its win finishes the lesson, so that a connection lost on the
        // Victory brings the player back to the next lesson, not to the lesson's start and a second fight, which
        // pays nothing.
        server().feature<Raids>()->onLevelFinished([this](const RaidReport& raid) {
            if (raid.battleType == kTutorialRaid && raid.stars > 0)
                std::ranges::copy(lessonsOfTheTutorialRaid(), std::inserter(m_finished, m_finished.end()));
        });
    }

    // The veteran has finished every tutorial of the script. The client shows no pop-up and no marquee until the
    // flagged one is done.
    void loadScenario(Scenario scenario) override
    {
        if (scenario != Scenario::Veteran)
            return;
        m_finished.insert(ClientGlobalManager::singleton()->getTutorialFlag());
        const TableFile script(kScriptPath);
        for (const auto& [id, tutorial] : script.root().childrenByKey("id"))
            m_finished.insert(id);
    }

    void keep(Archive& archive) override { archive("finished", m_finished); }

private:
    // As many as a frame holds in each; the client adds each frame's to those it has.
    void pushFinished()
    {
        constexpr size_t kFirst = 16;
        constexpr size_t kPerFrame = (MsgHead::kMaxFrameSize - kFirst) / 4;
        auto next = m_finished.begin();
        do
        {
            const size_t count = std::min<size_t>(kPerFrame, std::distance(next, m_finished.end()));
            MessageWriter message(MsgId::FinishedTutorials, kFirst + 4 * count);
            message.i32(4, static_cast<int>(count));
            for (size_t index = 0; index < count; ++index)
                message.i32(kFirst + 4 * index, *next++);
            server().push(message);
        } while (next != m_finished.end());
    }

    std::set<int> m_finished;
};

const Feature::Registration<Tutorials> registration("tutorials");
} // namespace
} // namespace standin
