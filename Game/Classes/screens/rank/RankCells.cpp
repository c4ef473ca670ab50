/*
 * Fills one row of a ranking from the record at an index: showCell looks the record up, hides the
 * row if there is none, and sets the texts, the guild's flag and the background with the help of
 * the base class. A row is used again for other records, so whatever one record shows has to be
 * set anew or hidden for the next. The records stay with RankUI and the data managers; a row keeps
 * an index, not a pointer to them.
 */
#include "screens/rank/RankCells.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "data/social/CorpsConfig.h"
#include "player/arena/CArenaDataManager.h"
#include "player/guild/GuildDataManager.h"
#include "screens/rank/RankUI.h"

#include <cstdlib>

void RankCellUI::showBackground(int index) const
{
    // Rows count from 0, so rows 0 and 2 show m_pImgBg_02 and row 1 shows m_pImgBg_01. kOwnRow is
    // a number with a parity too, hence the test for it in both lines.
    member("m_pImgBg_01").setVisible(index != RankUI::kOwnRow && index % 2 != 0);
    member("m_pImgBg_02").setVisible(index != RankUI::kOwnRow && index % 2 == 0);
}

void RankCellUI::showPlayerName(const std::string& name) const
{
    member("m_pTextPlayerName").setText(name.empty() ? textOf("i_player_nemo") : SSString(name));
}

void RankCellUI::showGuild(int guildId, int flagId, const std::string& guildName)
{
    const bool inGuild = guildId > 0;
    member("m_pTextGuildName").setVisible(inGuild);
    member("m_pImgPlayerGuildIcon").setVisible(inGuild);
    // The name and flag of an earlier record stay in the hidden members until a player with a
    // guild replaces them.
    if (!inGuild)
        return;
    member("m_pTextGuildName").setText(SSString(guildName));
    showFlag("m_pImgPlayerGuildIcon", flagId);
}

void RankCellUI::showFlag(std::string_view picture, int flagId)
{
    const Widget icon = member(picture);
    auto* sprite = icon.as<engine::Sprite>();
    if (!sprite)
        return;
    // Taken before any row changes it.
    if (!m_layoutFlag)
        m_layoutFlag = sprite->displayFrame();
    if (const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(flagId))
        icon.setPicture(flag->imageIcon);
    else
        // The layout's own picture rather than left alone: a reused row would show the flag of the guild before.
        sprite->setDisplayFrame(m_layoutFlag);
}

void ArenaRankCellUI::bindController(UIMembers& members)
{
    members["m_pTextVictory"].setTextKey("a_r_win_txt");
    members["m_pTextFail"].setTextKey("a_r_fail_txt");
}

void ArenaRankCellUI::showCell(int index)
{
    // Stored even when there is no record. RankUI::clkTab tells by an index other than 0 that the
    // own row has been through showCell.
    m_nIndex = index;
    const MSG_ARENAUSERINFO* row = CArenaDataManager::singleton()->getRankInfo(index);
    // A row of the table is visible exactly when it has a record. The own row is hidden without
    // one, but with one its visibility is left alone, as RankUI shows it only on its own tab.
    if (index != RankUI::kOwnRow || !row)
        setVisible(row != nullptr);
    if (!row)
        return;

    member("m_pTextPlayerRankValue").setTextKey("a_r_rank", row->rank);
    // A previous rank of 0 counts as none, so neither arrow nor number shows for it.
    const bool moved = row->previousRank != 0 && row->previousRank != row->rank;
    member("m_pImgIResultIcon").setVisible(moved);
    member("m_pITextIResultValue").setVisible(moved);
    if (moved)
    {
        // A higher number is a worse rank: from 5 to 8 gives the fall arrow and the number 3, from
        // 8 to 5 the rise arrow and again 3.
        member("m_pImgIResultIcon").setPicture(row->rank > row->previousRank ? kFallArrow : kRiseArrow);
        member("m_pITextIResultValue").setTextKey("a_r_rank_change", std::abs(row->rank - row->previousRank));
    }
    showPlayerName(row->name);
    showGuild(row->guildId, row->guildFlagId, row->guildName);
    member("m_pTextVictoryValue").setTextKey("a_r_win", row->wins);
    member("m_pTextFailValue").setTextKey("a_r_fail", row->losses);
    member("m_pTextPlayCup").setTextKey("a_r_score", row->cups);
    showBackground(index);
}

void FightPowerRankCellUI::bindController(UIMembers& members)
{
    // This ranking tells no change of rank.
    members.hide({"m_pImgIResultIcon", "m_pITextIResultValue"});
    members["m_pTextightrank_refreshtime"].localise();
}

void FightPowerRankCellUI::showCell(int index)
{
    m_nIndex = index;
    const RankUI& ranks = *RankUI::singleton();
    const MSG_RANKUSERINFO* row = ranks.getFightPowerRankInfo(index);
    if (index != RankUI::kOwnRow || !row)
        setVisible(row != nullptr);
    if (!row)
        return;

    // The record holds no rank. A table row derives it from its place, so index 0 is rank 1, while
    // the own rank came in a separate message.
    const int rank = index == RankUI::kOwnRow ? ranks.getSelfFightPowerRank() : index + 1;
    member("m_pTextPlayerRankValue").setTextKey("o_fightrank_ranking", rank);
    member("m_pITextIResultValue").setTextKey("o_fightrank_change", row->rankChange);
    showPlayerName(row->name);
    member("m_pTextPlayFight").setTextKey("o_fightrank_fight", row->battlePower);
    showGuild(row->guildId, row->guildFlagId, row->guildName);
    showBackground(index);
    member("m_pTextightrank_refreshtime").setVisible(index == RankUI::kOwnRow);
}

void GuildRankCellUI::showCell(int index, int list)
{
    if (index == RankUI::kOwnRow)
    {
        const MySelfGuildInfo& own = GuildDataManager::singleton()->getPlayerGuildInfo();
        // A new record has the id 0 and a guild that was left -1: neither is a guild to show.
        if (own.guildId <= 0)
        {
            setVisible(false);
            return;
        }
        // The own guild is copied into the record type of the table rows so that both go through
        // _show. Only the fields that _show reads are filled.
        ServerCorpsInfo guild;
        guild.name = own.name;
        guild.funds = own.funds;
        guild.battlePower = static_cast<int>(own.battlePower);
        guild.flagId = own.flagId;
        _show(guild, own.ranking, index, list);
        return;
    }

    const ServerCorpsInfo* row = RankUI::singleton()->getGuildRankInfo(index, list);
    setVisible(row != nullptr);
    if (!row)
        return;
    m_nIndex = index;
    _show(*row, index + 1, index, list);
}

void GuildRankCellUI::_show(const ServerCorpsInfo& guild, int rank, int index, int list)
{
    // Needed for the own row, which an earlier call may have hidden while the player was in no
    // guild.
    setVisible(true);
    member("m_pTextRank").setTextKey("o_clanrank_ranking", rank);
    member("m_pTextGuildName").setText(SSString(guild.name));
    member("m_pTextFightPower").setTextKey("o_clanrank_fight", guild.battlePower);
    member("m_pTextWealth").setTextKey("o_clanrank_money", guild.funds);
    showFlag("m_pImgGuildFlag", guild.flagId);
    // Both values have been filled in above; the list decides which of the two is seen with its
    // picture.
    members().setVisible({"m_pImgFightPower", "m_pTextFightPower"}, list == RankUI::kGuildsByFightPower);
    members().setVisible({"m_pImgWealth", "m_pTextWealth"}, list == RankUI::kGuildsByWealth);
    showBackground(index);
}
