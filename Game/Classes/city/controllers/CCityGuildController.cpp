/*
 * Adds the way into the guild screens to the building's menu, and a troop space row to its info
 * and upgrade panels. Each override lets the base class fill the list first and then appends, so
 * the guild's own part comes last. The menu entry runs openGuildScreen, which picks the screen by
 * whether the player already has a guild, and then closes the menu.
 */
#include "city/controllers/CCityGuildController.h"

#include "city/CCityBuildManager.h"
#include "data/city/BuildConfigManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildCreateUI.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/hud/MainUI.h"

namespace
{

const BuildControllerAutoRegister registration(building_type::kGuild, makeController<CCityGuildController>);

constexpr const char* kTroopSpaceKey = "b_buildinfo_att_space";
constexpr int kListAllGuilds = 2;

void openGuildScreen()
{
    if (MainUI::singleton()->isUserNameEmpty())
        return;
    if (GuildDataManager::singleton()->playerHaveGuild())
        return GuildMainUI::singleton()->showUI(false);

    // Only a player without a guild gets here, so members cause no request for the list.
    MessageWriter(MsgId::GetGuildList, 56).i64(8, GetMainPlayer()->GetUserId()).i32(16, kListAllGuilds).send();
    GuildCreateUI::singleton()->showUI(false);
}

} // namespace

void CCityGuildController::onDisplayMenuBar(MenuEntries& entries)
{
    CCityController::onDisplayMenuBar(entries);
    if (getLevel() <= 0)
        return;
    entries.push_back(menuEntry("alliance", "b_btn_alliance", [this] {
        openGuildScreen();
        hideMenu();
    }));
}

void CCityGuildController::onDisplayInfoUI(InfoRows& rows)
{
    CCityController::onDisplayInfoUI(rows);
    if (m_level)
        addNormalInfoUIVector(rows, kTroopSpaceKey, m_level->soldiersTotalNumber);
}

void CCityGuildController::onDisplayUpgradeUI(UpgradeRows& rows)
{
    CCityController::onDisplayUpgradeUI(rows);
    // At the last level there is no next record to compare with, and the row is left out.
    if (const BuildConfigLV* next = getNextLevelConfig())
        addNormalUpgradeUIVector(rows, kTroopSpaceKey, m_level->soldiersTotalNumber, next->soldiersTotalNumber);
}
