// The tutorials that the player has finished.
#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"
#include "data/TableReader.h"
#include "data/settings/ClientGlobalManager.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/raid/Raids.h"

#include <tinyxml.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace standin
{
namespace
{
constexpr int kTutorialRaid = 10;
constexpr const char* kScriptPath = "resource/xml/tutorial.xml";

// The script as the client reads it, which names what is wrong with it: read here without a word, so that a script
// too large to be read is named once, and not again by the stand-in at each reading. One too large gives no tutorials.
class Script
{
public:
    Script()
    {
        if (const std::optional<std::string> text = engine::Files::read(kScriptPath, engine::Files::Kind::Text))
            engine::parseXml(m_document, *text);
    }
    TableRow root() const { return TableRow(m_document.Error() ? nullptr : m_document.RootElement()); }

private:
    TiXmlDocument m_document;
};

// The lessons of the script that lead the player into the tutorial's raid.
std::vector<int> lessonsOfTheTutorialRaid()
{
    std::vector<int> lessons;
    const Script script;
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
        const Script script;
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
