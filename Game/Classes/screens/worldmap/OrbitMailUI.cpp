/*
 * Fills the mail dialog's table from the mail that OrbitMapManager keeps. Each binding of the
 * layout makes a fresh table in the holder node; a reload then has the table ask for its count and
 * its rows, and a row that scrolled away is reused where there is one. A row finds its mail by
 * index and the venue by the mail's venue id, and from both picks the icon, the sentence and the
 * age. A tap goes the other way, from the row's index to the venue, and closes the dialog before
 * the map moves.
 */
#include "screens/worldmap/OrbitMailUI.h"

#include "Engine/base/Clock.h"
#include "data/world/PveLevelConfigMgr.h"
#include "player/worldmap/OrbitMapManager.h"
#include "screens/worldmap/OrbitMapUI.h"

namespace
{
OrbitMapManager& orbitMap()
{
    return *OrbitMapManager::singleton();
}

constexpr const char* kIconWon = "resource/ui/icon/icon_mail_box_win.png";
constexpr const char* kIconLost = "resource/ui/icon/icon_mail_box_low.png";
// The mail's name field holds this many bytes and a terminating zero.
constexpr size_t kNameBytes = 31;

// A key that the table lacks shows as itself.
SSString lineOf(const char* key, const std::string& argument)
{
    return textOf(key).format(SSString(argument));
}
} // namespace

OrbitMailCellUI* OrbitMailCellUI::createCell(engine::Node* parent)
{
    auto* cell = engine::make<OrbitMailCellUI>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    if (parent)
        parent->addChild(cell);
    return cell;
}

void OrbitMailCellUI::showCell(int index)
{
    m_index = index;
    OrbitMailData* mail = orbitMap().getMailInfo(index);
    if (!mail)
        return;
    if (mail->opponentName.empty())
        mail->opponentName = textOf("i_player_nemo").str().substr(0, kNameBytes);
    const OrbitVenue* venue = orbitMap().getVenue(mail->venueId);
    if (!venue)
        return;

    const bool pve = venue->venueType == OrbitVenue::kPveStage;
    const char* icon = nullptr;
    const char* key = nullptr;
    bool namesStage = false;
    switch (mail->kind)
    {
    case OrbitMailData::Kind::Won:
        icon = kIconWon;
        key = pve ? "bo_mail_win_pve" : "bo_mail_win_pvp";
        namesStage = pve;
        break;
    case OrbitMailData::Kind::VenueTaken:
        icon = kIconLost;
        key = "bo_venue_take_up_info";
        break;
    case OrbitMailData::Kind::Lost:
        icon = kIconLost;
        // A lost fight names the stage only while the PvE venue is still open to attack. In every
        // other state, and for PvP, the sentence names the opponent, so key and argument are
        // chosen by the same flag.
        namesStage = pve && venue->state == OrbitVenue::State::OpenToAttack;
        key = namesStage ? "bo_mail_lost_pve" : "bo_mail_lost_pvp";
        break;
    }
    if (icon)
    {
        member("m_pImgIcom").setPicture(icon);
        std::string argument = mail->opponentName;
        if (namesStage)
        {
            const SubLevelConfig* stage = PveLevelConfigMgr::singleton()->getSubLevelConfig(venue->venueId);
            if (!stage)
                return;
            argument = textOf(stage->nameId).str();
        }
        // The words alone: the entry's label style is not this label's.
        member("m_pTextInfoTTF").setPlainText(lineOf(key, argument).str());
    }

    // By the device's clock, as the server's mail is stamped.
    const auto age = static_cast<int32_t>(engine::Clock::wallSeconds() - mail->time);
    // Only the two largest units are shown: an age of 93784 seconds gives 1 day and 2 hours, and
    // its 3 minutes and 4 seconds are dropped. An age under a minute ends in the "just" text, as
    // does a negative one when the device's clock is behind the stamp.
    const int days = age / 86400;
    const int hours = age % 86400 / 3600;
    const int minutes = age % 3600 / 60;
    const int seconds = age % 60;
    const Widget time = member("m_pTextTime");
    if (days >= 1)
        time.setTextKey("mail_box_time_day", days, hours);
    else if (hours >= 1)
        time.setTextKey("mail_box_time_hour", hours, minutes);
    else if (minutes >= 1)
        time.setTextKey("mail_box_time_min", minutes, seconds);
    else
        time.setTextKey("mail_box_time_just");
}

void OrbitMailUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.localise({"m_pTextTitle", "m_pText_tab_01"});
    // Dropped before the holder is looked up: if this layout has no holder, reload finds no list
    // and does nothing, instead of working on the table of an earlier layout.
    m_list.reset();
    engine::Node* holder = members.find("m_pListView");
    if (!holder)
        return;
    m_list = CUITableView::create(this, holder->getContentSize());
    m_list->setVerticalFillOrder(CUITableView::VerticalFillOrder::BottomUp);
    m_list->setDelegate(this);
    holder->addChild(m_list);
}

void OrbitMailUI::initControls()
{
    // This cell is made only to be measured and gets no parent. If its layout cannot be read, the
    // cell size keeps its former value.
    if (const OrbitMailCellUI* sample = OrbitMailCellUI::createCell())
        m_cellSize = sample->getContentSize();
}

void OrbitMailUI::initData()
{
    reload();
}

void OrbitMailUI::reload()
{
    if (m_list)
        m_list->reloadData();
}

unsigned OrbitMailUI::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned>(orbitMap().getMailCount());
}

CUITableViewCell* OrbitMailUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    // The cast gives null both when no used cell is waiting and when the waiting one is of another
    // kind, as the plain cell made below is.
    auto* cell = dynamic_cast<OrbitMailCellUI*>(table->dequeueCell());
    if (!cell)
        cell = OrbitMailCellUI::createCell();
    // The table still gets a cell, though an empty one, when the row's layout cannot be read.
    if (!cell)
        return CUITableViewCell::create();
    cell->showCell(static_cast<int>(index));
    return cell;
}

void OrbitMailUI::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const OrbitMailData* mail = cell ? orbitMap().getMailInfo(static_cast<int>(cell->getIdx())) : nullptr;
    if (!mail)
        return;
    // Copied out before the dialog closes, so that nothing after the close reads through the mail
    // pointer.
    const int venueId = mail->venueId;
    closeUI(false);
    OrbitMapUI::singleton()->movetoVenue(venueId);
}
