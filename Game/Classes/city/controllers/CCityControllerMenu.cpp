// What a selected building offers: its title, its menu bar with the actions behind it, and the rows of its dialogs.
#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "city/dialogs/BuildInfoUI.h"
#include "data/city/BuildConfigManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "scene/models/CBuildMenuBar.h"
#include "scene/models/CBuildModel.h"
#include "screens/shop/ShopUI.h"
#include "ui/boxes/CMessageBoxMgr.h"

namespace
{

constexpr const char* kHitPointsKey = "b_buildinfo_att_hp";
constexpr const char* kDefenceKey = "b_buildinfo_defend";

} // namespace

void CCityController::showTitle()
{
    if (!m_model)
        return;
    const SSString name = textOf(getBuildConfig()->nameId);
    // A building whose highest level is 1 shows its name alone, without a level number.
    const bool hasLevels = getBuildConfig()->maxLevel != 1;
    m_model->showTitle((hasLevels ? textOf("b_buildinfo_title").format(name, getLevel()) : name).c_str());
}

void CCityController::showMenu()
{
    if (!m_model)
        return;
    // Collected afresh on every call through the virtual onDisplayMenuBar(), so calling this again
    // is how the menu follows a change of state.
    MenuEntries entries;
    onDisplayMenuBar(entries);
    if (entries.empty())
        return;
    m_model->showMenuBar(entries, static_cast<float>(getArea().w), 0);
    // A menu under the HUD or past the window's edge could not be tapped.
    if (const CBuildMenuBar* bar = m_model->getMenuBar(); bar && m_manager)
        m_manager->keepClearOfHud(bar->openedBox());
}

void CCityController::hideMenu()
{
    if (m_model)
        m_model->hideMenuBar();
}

void CCityController::_refreshMenu()
{
    // Called after changes that may also happen to an unselected building, which must not open a
    // menu by them.
    if (m_selected)
        showMenu();
}

tMenuBarInfo CCityController::menuEntry(const std::string& icon, const char* textKey, std::function<void()> onClick)
{
    tMenuBarInfo entry;
    entry.iconPath = "building/img/build_menu_button_icon.plist>icon_menu_button_" + icon + ".png";
    entry.textKey = textKey;
    entry.onClick = std::move(onClick);
    return entry;
}

tMenuBarInfo CCityController::withPrice(tMenuBarInfo entry, E_PayInfoType currency, int price)
{
    entry.extraIconPath = "ui/icon/icon_currency_" + std::to_string(currency) + ".png";
    entry.extraText = std::to_string(price);
    // Judged when the entry is made, not when it is tapped. With 300 gold a price of 500 warns,
    // while exactly 500 gold is enough. Gems never warn here.
    entry.isWarning = currency != E_Pay_Gems && GetMainPlayer()->getPlayerResourceByType(currency) < price;
    return entry;
}

tMenuBarInfo CCityController::withPriceOf(tMenuBarInfo entry, const BuildConfigLV& level)
{
    // Gold goes first if a level has both prices. A level with neither shows 0 elixir.
    if (level.upgradeGold > 0)
        return withPrice(std::move(entry), E_Pay_Gold, level.upgradeGold);
    return withPrice(std::move(entry), E_Pay_Elixir, level.upgradeCrystal);
}

void CCityController::onDisplayMenuBar(MenuEntries& entries)
{
    // The actions keep a plain pointer to this controller, so the entries must not outlive it.
    entries.push_back(menuEntry("info", "b_btn_info", [this] { _showInfo(); }));
    if (m_busy)
    {
        entries.push_back(menuEntry("cancel", "b_btn_cancel", [this] { doCancelUpgrade(); }));
        // The price is that of the moment when the menu was built; doFinishUpgrade() works it out
        // again from the time then left.
        entries.push_back(withPrice(menuEntry("boost", "b_btn_speed", [this] { doFinishUpgrade(); }), E_Pay_Gems,
                                    Player::TimeExchange(getSecondsLeft())));
    }
    else if (const BuildConfigLV* next = getNextLevelConfig())
    {
        // At the highest level there is no such entry, and an idle building offers only its
        // information.
        entries.push_back(withPriceOf(menuEntry("upgrade", "b_btn_up", [this] { doUpgrade(); }), *next));
    }
}

void CCityController::_showInfo()
{
    // Filled through a virtual call, so a special kind can add its own rows to the same dialog.
    InfoRows rows;
    onDisplayInfoUI(rows);
    BuildInfoUI::singleton()->showInfoUI(m_level, rows);
}

void CCityController::doUpgrade()
{
    const BuildConfigLV* next = getNextLevelConfig();
    // Also refuses while the model is held over cells where it cannot stand.
    if (!next || !_standsFree())
        return;
    UpgradeRows rows;
    onDisplayUpgradeUI(rows);
    // Only opens the dialog with the next level and its gains; the building does not become busy
    // here.
    BuildInfoUI::singleton()->showUpgradeUI(m_index, next, rows);
}

void CCityController::doFinishUpgrade()
{
    if (!_standsFree())
        return;
    hideMenu();
    // Holds the index alone, so that it stays valid if the building is gone before the player
    // confirms.
    const auto request = [index = m_index] { MessageWriter(MsgId::SpeedUpBuild, 12).i32(8, index).send(); };
    ShopUI::showBuyGemUI(Player::TimeExchange(getSecondsLeft()), localised("b_box_speed_title"),
                         localised("b_box_speed_text"), ShopUI::whenConfirmed(request));
}

void CCityController::doCancelUpgrade()
{
    if (!_standsFree())
        return;
    // The menu closes before the question appears, whatever the answer will be.
    hideMenu();
    const oneButtonParam question{.title = localised("b_box_cancel_title"),
                                  .info = localised("b_box_cancel_text"),
                                  .confirm = localised("b_box_cancel_btn")};
    // By its index, as the building may be gone by the time of the answer.
    CMessageBoxMgr::singleton()->showOneButton(question, [city = m_manager, index = m_index](eMessageBoxEvent answer) {
        if (answer != eMessageBoxEvent::Confirm)
            return;
        // The building stays busy for now: its flags and timers are reset in onUpgradeDone(), with
        // levelUp false. Only the builder leaves at once.
        MessageWriter(MsgId::CancelBuild, 12).i32(8, index).send();
        if (CCityController* building = city->getBuilding(index))
            building->_sendBuilderHome();
    });
}

void CCityController::onDisplayInfoUI(InfoRows& rows)
{
    if (!m_level)
        return;
    // A value of 0 gets no row, so a building without hit points or defence shows neither caption.
    if (m_level->defenseHp != 0)
        addNormalInfoUIVector(rows, kHitPointsKey, m_level->defenseHp);
    if (m_level->defenseNumerical != 0)
        addNormalInfoUIVector(rows, kDefenceKey, m_level->defenseNumerical);
}

void CCityController::onDisplayUpgradeUI(UpgradeRows& rows)
{
    const BuildConfigLV* next = getNextLevelConfig();
    if (!next)
        return;
    // The tests are those of onDisplayInfoUI(), on the present level, so both dialogs list the
    // same rows.
    if (m_level->defenseHp != 0)
        addNormalUpgradeUIVector(rows, kHitPointsKey, m_level->defenseHp, next->defenseHp);
    if (m_level->defenseNumerical != 0)
        addNormalUpgradeUIVector(rows, kDefenceKey, m_level->defenseNumerical, next->defenseNumerical);
}

void CCityController::addNormalInfoUIVector(InfoRows& rows, const char* key, int value)
{
    rows.emplace_back(textOf(key), std::to_string(value));
}

void CCityController::addNormalInfoUIVector(InfoRows& rows, const char* key, const char* value)
{
    // A null value gives an empty text, as a std::string must not be made from a null pointer.
    rows.emplace_back(textOf(key), value ? value : "");
}

void CCityController::addNormalUpgradeUIVector(UpgradeRows& rows, const char* key, int current, int next)
{
    // Shows the gain and not the new value: from 100 to 150 gives "100" and "+50". Without a gain
    // the last column stays empty.
    rows.emplace_back(textOf(key), std::to_string(current), next > current ? "+" + std::to_string(next - current) : "");
}
