// The player's tasks and achievements: every quest of the table, under way at its first level.
#include "data/social/CQuestConfig.h"
#include "standin/Server.h"

namespace standin
{
namespace
{
class Quests : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { pushList(); });
    }

private:
    void pushList()
    {
        constexpr int kReplaceAndSort = 5;
        constexpr size_t kRecordSize = 16;
        const auto& quests = CQuestConfig::singleton()->getAllQuestCfg();

        MessageWriter list(MsgId::QuestList, 12 + kRecordSize * quests.size());
        list.i32(4, kReplaceAndSort).u32(8, quests.size());
        size_t record = 12;
        for (const auto& [id, quest] : quests)
        {
            list.u32(record, id).u32(record + 4, /*level*/ 1);
            record += kRecordSize;
        }
        server().push(list);
    }
};

const Feature::Registration<Quests> registration("quests");
} // namespace
} // namespace standin
