#include "Engine/layout/Layout.h"
#include "Engine/nodes/Tintable.h"
#include "data/settings/ClientGlobalManager.h"
#include "net/MessageReader.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildMemberCell.h"
#include "screens/guild/GuildTechCell.h"
#include "screens/guild/PreviewGuildCell.h"
#include "support/CityTest.h"
#include "ui/TipUIMgr.h"
#include "ui/widgets/CUIButton.h"

using namespace testing;
using namespace std::chrono_literals;

namespace
{
constexpr int kGuild = 77;

struct OwnGuild
{
    int job = 1;
    int level = 1;
    int funds = 12000;
    int buffId = 0;
    int buffLeft = 0;
};

class GuildRowsTest : public CityTest
{
protected:
    void join(const OwnGuild& guild)
    {
        MessageWriter record = serverFrame(2202, 424);
        record.i32(4, kGuild).i64(8, 0x1122334455).i64(16, 900).text(32, 32, "Hearth");
        record.i32(356, guild.funds).i16(364, 12).i16(366, 20).u8(368, 1);
        record.u8(369, static_cast<uint8_t>(guild.level - 1)).u8(370, static_cast<uint8_t>(guild.job));
        m_server->deliver(record);
        m_server->deliver(serverFrame(2212, 24).i32(16, guild.buffId).i32(20, guild.buffLeft));
        frame();
        m_server->takeFrames();
        TipUIMgr::singleton()->clearAllSystemTips();
    }

    void layout(const std::string& path, const std::string& content)
    {
        m_content.write(path, content);
        engine::Layout::forgetAll();
    }

    std::vector<MessageReader> sent()
    {
        m_frames = m_server->takeFrames();
        std::vector<MessageReader> frames;
        for (const std::string& frame : m_frames)
            frames.emplace_back(std::string_view(frame));
        return frames;
    }

    static std::vector<std::string> tips() { return TipUIMgr::singleton()->standingTips(); }
    static engine::Color3 colourOf(const Widget& label) { return label.as<engine::Tintable>()->getColor(); }

    std::vector<std::string> m_frames;
};

ServerCorpsInfo guildRecord(int id, const std::string& name, int fightLimit = 0, int members = 0, int places = 0,
                            int flag = 0)
{
    ServerCorpsInfo guild;
    guild.name = name;
    guild.guildId = id;
    guild.secondFigure = fightLimit;
    guild.memberCount = members;
    guild.memberMax = places;
    guild.flagId = flag;
    return guild;
}
} // namespace

// A figure goes only into a bitmap-font label and the name only into a TTF one: a label of the other kind keeps its
// layout's text, and its visibility.
TEST_F(GuildRowsTest, AMemberRowFillsOnlyLabelsOfTheirOwnKind)
{
    layout("resource/ui/guild_member_cell.ccbi", R"(<layout><CUILayer size="400,60">
        <label name="m_pTextPlayerName" text="g_member_name"/>
        <CCLabelTTF name="m_pTextDonateValue" text="g_member_donate" fontSize="20"/>
        <CCLabelTTF name="m_pTextFightValue" text="g_member_fight" fontSize="20"/>
        <CCLabelTTF name="m_pTextLastLoginTIme" text="g_member_away" fontSize="20"/>
        <CCLabelTTF name="m_pTextPost" text="g_member_post" fontSize="20"/>
    </CUILayer></layout>)");
    join({});
    GuildMemberCell* cell = GuildMemberCell::createCell(0, nullptr);
    ASSERT_TRUE(cell);
    for (const int timeOffline : {0, 3})
    {
        ServerGuildMemberInfo row{
            .name = "Ada", .battlePower = 1000, .donation = 40, .userId = 7, .timeOffline = timeOffline, .job = 3};
        cell->setGuildMemberInfo(1, &row);
        for (const auto& [name, key] : {std::pair{"m_pTextPlayerName", "g_member_name"},
                                        {"m_pTextDonateValue", "g_member_donate"},
                                        {"m_pTextFightValue", "g_member_fight"},
                                        {"m_pTextLastLoginTIme", "g_member_away"},
                                        {"m_pTextPost", "g_member_post"}})
            EXPECT_EQ(cell->member(name).text(), key) << name;
        EXPECT_TRUE(cell->member("m_pTextLastLoginTIme").isVisible()) << timeOffline;
        EXPECT_TRUE(cell->member("m_pTextPost").isVisible());
    }
}

// The price of a row is always coloured: too high in the warning colour, else in its entry's own colour, white for an
// entry without one, and red for a key that the table lacks.
TEST_F(GuildRowsTest, ATechnologyRowsPriceTakesItsEntrysColourOrTheWarning)
{
    const engine::Color3 warning = *ClientGlobalManager::singleton()->getUIStyle();
    // Level 1 costs 5000 to rise; "g_tech_row_cost" has no colour of its own.
    for (const auto& [funds, colour] : {std::pair{4999, warning}, {5000, engine::kWhite}})
    {
        join({.funds = funds});
        GuildTechCell* cell = GuildTechCell::createCell(0, 1, TechType_GuildLevel);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->member("m_pTextTechCost").text(), "5000");
        EXPECT_EQ(colourOf(cell->member("m_pTextTechCost")), colour) << funds;
    }

    layout("resource/ui/guild_tech_cell.ccbi", R"(<layout><CUILayer size="400,60">
        <label name="m_pTextTechCost" text="g_no_such_cost" color="#102030"/>
    </CUILayer></layout>)");
    join({.funds = 99999});
    GuildTechCell* cell = GuildTechCell::createCell(0, 1, TechType_GuildLevel);
    ASSERT_TRUE(cell);
    EXPECT_EQ(colourOf(cell->member("m_pTextTechCost")), engine::kRed);
}

// A flag that has sold out offers the start again, to every job alike; for one who may not start it the button does
// nothing, and says nothing.
TEST_F(GuildRowsTest, ASoldOutFlagStartsSilentlyOrNotAtAll)
{
    // The war banner's second level (stock 8) has sold out.
    join({.job = 3, .level = 1, .funds = 0, .buffId = 2, .buffLeft = 0});
    GuildTechCell* cell = GuildTechCell::createCell(1, 2, TechType_Skill);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->member("m_pTextBtn_1").text(), "Start");
    EXPECT_EQ(cell->member("m_pTextTechNum").text(), "On offer: 8");
    cell->onBuyBuffBtnClicked();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(tips(), IsEmpty());
}

// The checks of a start come in order, the job first; the level's tip names the level that the technology needs.
TEST_F(GuildRowsTest, StartingAFlagChecksTheJobTheOfferTheLevelAndTheWealthInTurn)
{
    const auto textOf = [](const char* key) {
        return std::string(TextConfigManager::singleton()->getConfig(key)->m_sText.view());
    };
    // Another flag is on offer, and the player is an elder: the job is told of first.
    join({.job = 3, .buffId = 4, .buffLeft = 2});
    GuildTechCell::createCell(1, 1, TechType_Skill)->onBuyBuffBtnClicked();
    EXPECT_THAT(tips(), ElementsAre(textOf("g_sc_hint_powerless")));

    // The banner's third level needs level 2, the second 400 of wealth.
    join({.job = 1, .level = 1, .funds = 10});
    GuildTechCell::createCell(1, 3, TechType_Skill)->onBuyBuffBtnClicked();
    EXPECT_THAT(tips(), ElementsAre("The guild must first rise to the rank of " + textOf("guild_level_2") + "."));
    TipUIMgr::singleton()->clearAllSystemTips();
    GuildTechCell::createCell(1, 2, TechType_Skill)->onBuyBuffBtnClicked();
    EXPECT_THAT(tips(), ElementsAre(textOf("g_sc_hint_moneyless")));
    EXPECT_THAT(sent(), IsEmpty());

    join({.job = 2, .level = 2, .funds = 400});
    GuildTechCell::createCell(1, 2, TechType_Skill)->onBuyBuffBtnClicked();
    const std::vector<MessageReader> frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(std::tuple(frames[0].u16(0), frames[0].u16(2), frames[0].i64(8)), std::tuple(32, 2229, 0x1122334455));
    EXPECT_EQ(std::tuple(frames[0].i32(16), frames[0].i32(20), frames[0].i32(24), frames[0].i32(28)),
              std::tuple(0, 2, 8, 0));
}

// A row keeps the guild that it shows: the same guild on another line changes nothing, not even the background, and
// a record of guild 0 on a fresh row is taken for the one it already holds.
TEST_F(GuildRowsTest, APreviewRowIgnoresTheGuildThatItAlreadyShows)
{
    join({});
    PreviewGuildCell* cell = PreviewGuildCell::createCell(0, nullptr);
    ASSERT_TRUE(cell);
    const std::string laidOut = cell->member("m_pTextPlayerName").text();
    const ServerCorpsInfo zero = guildRecord(0, "Zero");
    cell->setGuildInfo(&zero, 1);
    EXPECT_EQ(cell->member("m_pTextPlayerName").text(), laidOut);
    cell->onJoinButtonClicked();
    std::vector<MessageReader> frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(std::tuple(frames[0].u16(0), frames[0].u16(2), frames[0].i32(16)), std::tuple(24, 2219, 0));

    const ServerCorpsInfo guild = guildRecord(12, "Oak", 700, 3, 20, 2);
    cell->setGuildInfo(&guild, 1);
    EXPECT_EQ(cell->member("m_pTextMemberNum").text(), "3/20");
    EXPECT_EQ(cell->member("m_pTextFightLimint").text(), "700");
    cell->setGuildInfo(&guild, 2);
    EXPECT_TRUE(cell->member("m_pImgBg_01").isVisible());
    EXPECT_FALSE(cell->member("m_pImgBg_02").isVisible());
}

// Whatever its layout says, a row's layout stands with its lower left corner on the row's.
TEST_F(GuildRowsTest, EachRowsLayoutStandsAtTheRowsCorner)
{
    const std::string layout =
        R"(<layout><CCNode size="300,64" pos="30,40" ignoreAnchor="false" anchor="0.5,0.5"/></layout>)";
    for (const char* path :
         {GuildMemberCell::SC_CCB_FILE_PATH, GuildTechCell::SC_CCB_FILE_PATH, PreviewGuildCell::SC_CCB_FILE_PATH})
        m_content.write(path, layout);
    engine::Layout::forgetAll();
    join({});
    const std::pair<const char*, CBaseUIManager*> rows[] = {
        {"member", GuildMemberCell::createCell(0, nullptr)},
        {"technology", GuildTechCell::createCell(0, 0, TechType_Skill)},
        {"preview", PreviewGuildCell::createCell(0, nullptr)},
    };
    for (const auto& [kind, row] : rows)
    {
        ASSERT_TRUE(row && row->getRootNode()) << kind;
        EXPECT_EQ(row->getRootNode()->getPosition(), engine::Point(0, 0)) << kind;
        EXPECT_EQ(row->getRootNode()->getAnchorPoint(), engine::Point(0, 0)) << kind;
    }
}
