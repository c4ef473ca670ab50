/*
 * Fills the rows for battle and arena reports from the mail at the row's index. Both showMail
 * methods stop at adopt when there is no such mail, then use showOpponent and showAge for the part
 * they share. A battle row also has a replay button, whose tap looks the report up again before it
 * asks CRecordRaidManager for the replay.
 */
#include "screens/mail/ReportCells.h"

#include "Engine/base/Clock.h"
#include "player/mail/EmailDataManager.h"
#include "session/replay/CRecordRaidManager.h"

#include <algorithm>
#include <chrono>

namespace
{
constexpr int kMaxStars = 3;

// Mended: empty when the table lacks the key, where a reused row would go on showing another mail's age.
template <class... Arguments>
SSString textOrBlank(const char* key, const Arguments&... arguments)
{
    const TextInfo* text = TextConfigManager::singleton()->tryGetConfig(key);
    return text ? text->m_sText.format(arguments...) : SSString();
}

// In its two largest units.
SSString describeAge(std::chrono::seconds age)
{
    // Whole days come off first, so rest stays under 24 hours: 93,784 s is 1 day, 2 hours, 3
    // minutes and 4 seconds, and the day text gets 1 and 2.
    const auto days = std::chrono::floor<std::chrono::days>(age);
    const std::chrono::hh_mm_ss rest(age - days);
    if (days.count() > 0)
        return textOrBlank("mail_box_time_day", days.count(), rest.hours().count());
    if (rest.hours().count() > 0)
        return textOrBlank("mail_box_time_hour", rest.hours().count(), rest.minutes().count());
    if (rest.minutes().count() > 0)
        return textOrBlank("mail_box_time_min", rest.minutes().count(), rest.seconds().count());
    return textOrBlank("mail_box_time_just");
}
} // namespace

void ReportCellUI::showOpponent(const std::string& name, int power)
{
    ttfMember("m_pTextPlayerName").setText(plainText(name));
    bitmapMember("m_pTextPower").format(power);
}

void ReportCellUI::showAge(std::int64_t battleTime)
{
    // Only the low half of the field counts.
    const std::int64_t age = engine::Clock::wallSeconds() - static_cast<std::uint32_t>(battleTime);
    // A battle time ahead of the device's clock would give a negative age; raised to 0, it gets
    // the "just" text.
    bitmapMember("m_pTextBattleTime").setText(describeAge(std::chrono::seconds(std::max<std::int64_t>(age, 0))));
}

void BattleEmailCellUI::bindController(UIMembers& members)
{
    bindButton(members, kPlayButton, [this] { onRePlayBtnClicked(); });
    // The layout has these in common with the arena's row.
    for (const char* picture : {"m_pImgWarResultWin", "m_pImgWarResultFail", "m_pImgCup"})
        spriteMember(picture).hide();
    bitmapMember("m_pTextCup").hide();
    _showStars(0);
}

void BattleEmailCellUI::showMail()
{
    const BattleReportData* report = EmailDataManager::singleton()->getBattleEmailDataByIdx(mailIndex());
    // The id is noted before the row is filled, so a later tap can tell which mail it shows.
    if (!adopt(report))
        return;
    showOpponent(report->attackerName, report->attackerPower);
    showAge(report->time);
    bitmapMember("m_pTextDamagePer").format(std::to_string(report->destroyedPercent) + "%");
    // Negated to read as a loss: 500 gold lost shows as -500.
    bitmapMember("m_pTextMoney").format(-report->goldLost);
    bitmapMember("m_pTextMagic").format(-report->elixirLost);
    _showStars(report->stars);
    // One star is enough to count the defence as failed.
    bitmapMember("m_pTextMailDefResult")
        .setTextKey(report->stars > 0 ? "mail_box_def_result_fail" : "mail_box_def_result_win");
}

void BattleEmailCellUI::_showStars(int stars)
{
    // With 2 stars the first two pictures show and the third hides, which also clears the old
    // stars of a reused row.
    for (int star = 1; star <= kMaxStars; ++star)
        spriteMember(numbered("m_pImgStarIcon", star)).setVisible(star <= stars);
}

void BattleEmailCellUI::onRePlayBtnClicked()
{
    const BattleReportData* report = EmailDataManager::singleton()->getBattleEmailDataByIdx(mailIndex());
    // The mails may have changed since the fill: when another one, or none, is now at this index,
    // the tap does nothing.
    if (!shows(report))
        return;
    // A kept replay starts within the call and closes the box, which drops this row.
    const engine::Ref<BattleEmailCellUI> kept = this;
    CRecordRaidManager::singleton()->requestReport(report->replayId);
}

void ArenaEmailCellUI::showMail()
{
    const ArenaReportInfo* report = EmailDataManager::singleton()->getArenaEmailDataByIdx(mailIndex());
    if (!adopt(report))
        return;
    showOpponent(report->opponentName, report->opponentPower);
    showAge(report->time);
    bitmapMember("m_pTextMoney").format(report->gold);
    bitmapMember("m_pTextMagic").format(report->elixir);
    bitmapMember("m_pTextCup").format(report->cups);
    // Both pictures are set each time, since a reused row may still carry the other result.
    spriteMember("m_pImgWarResultWin").setVisible(report->won);
    spriteMember("m_pImgWarResultFail").setVisible(!report->won);
}
