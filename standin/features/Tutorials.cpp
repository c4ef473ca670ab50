// The tutorials that the player has finished.
#include "data/TableReader.h"
#include "data/settings/ClientGlobalManager.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"

namespace standin
{
namespace
{
class Tutorials : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Tutorials, [this] { pushFinished(); });
        server().onRequest(MsgId::FinishTutorial,
                           [this](const MessageReader& request) { m_finished.insert(request.i32(8)); });
    }

    // The veteran has finished every tutorial of the script. The client shows no pop-up and no marquee until the
    // flagged one is done.
    void loadScenario(Scenario scenario) override
    {
        if (scenario != Scenario::Veteran)
            return;
        m_finished.insert(ClientGlobalManager::singleton()->getTutorialFlag());
        const TableFile script("resource/xml/tutorial.xml");
        for (const auto& [id, tutorial] : script.root().childrenByKey("id"))
            m_finished.insert(id);
    }

    void keep(Archive& archive) override { archive("finished", m_finished); }

private:
    void pushFinished()
    {
        size_t offset = 16;
        MessageWriter message(MsgId::FinishedTutorials, offset + 4 * m_finished.size());
        message.i32(4, static_cast<int>(m_finished.size()));
        for (const int id : m_finished)
        {
            message.i32(offset, id);
            offset += 4;
        }
        server().push(message);
    }

    std::set<int> m_finished;
};

const Feature::Registration<Tutorials> registration("tutorials");
} // namespace
} // namespace standin
