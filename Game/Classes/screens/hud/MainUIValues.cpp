// The HUD's labels and bars of the player's values. The pattern of each label is the text of its own key.
#include "Engine/nodes/labels/Label.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "city/CCityBuildManager.h"
#include "core/Helpers.h"
#include "data/city/BuildConfigManager.h"
#include "player/Player.h"
#include "screens/hud/MainUI.h"
#include "ui/actions/C9ScaleSpritePorgress.h"

#include <algorithm>

namespace
{

using Value = E_UpdatePlayerType;

constexpr float kFullSweepSeconds = 0.5f;
constexpr int kSecondsPerMinute = 60;

// Types missing from this table are ignored by onPlayerAttributeChanged. Force and MaxForce share
// a label because it shows both numbers at once.
const std::map<Value, const char*> kLabelOfValue = {
    {Value::Gold, "m_pText_gold_num"},
    {Value::MaxGold, "m_pText_max_gold_num"},
    {Value::Elixir, "m_pText_elixir_num"},
    {Value::MaxElixir, "m_pText_max_elixir_num"},
    {Value::Gems, "m_pText_gem_value"},
    {Value::BattlePower, "m_pTextFightNum"},
    {Value::BuildingQueue, "m_pText_worker_value"},
    {Value::Honour, "m_pTextHonernum"},
    {Value::Name, "m_pTextPlayerName"},
    {Value::Shield, "m_pText_shield_value"},
    {Value::Force, "m_pText_pvp_point_value"},
    {Value::MaxForce, "m_pText_pvp_point_value"},
    {Value::ForceCoolDown, "m_pText_pvp_point_cd"},
};

C9ScaleSpritePorgress* makeEmptyBar(const UIMembers& members, std::string_view fill)
{
    C9ScaleSpritePorgress* bar = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>(fill));
    if (bar)
        bar->setPercentage(0);
    return bar;
}

// The filled share runs from 0 to 1: 250 of 1000 gives 0.25, and 1200 of 1000 is held at 1.
// Without the casts the integer division would give 0 for a partly filled store. A capacity of 0
// or less gives an empty bar instead of a division by zero.
void sweepBar(C9ScaleSpritePorgress* bar, int amount, int capacity)
{
    const float fill = capacity > 0 ? static_cast<float>(amount) / static_cast<float>(capacity) : 0;
    if (bar)
        bar->progressToPercentage(kFullSweepSeconds, std::clamp(fill, 0.0f, 1.0f));
}

// Pads a single digit with a zero, so 7 becomes "07"; 12 and 125 stay as they are.
std::string twoDigits(int number)
{
    const std::string digits = std::to_string(number);
    return digits.size() < 2 ? '0' + digits : digits;
}

// Only the words: the name keeps the look that the layout gave it.
void showName(const Widget& label)
{
    label.as<engine::Label>()->setString(formatted(label.ownKey(), GetMainPlayer()->GetName()).m_sText.str());
}

// The time alone, in the style of the label's own key: red, as that key's text would be, when the table lacks it.
void showShield(const Widget& label, int seconds)
{
    // onPlayerAttributeChanged passes an empty widget when the label is not a bitmap-font one.
    if (!label)
        return;
    if (seconds > 0)
    {
        TextInfo time = localised(label.ownKey());
        time.m_sText = SSString(FormateTime(seconds, E_FormateTime_Hour));
        label.setText(time);
    }
    else
    {
        label.setTextKey(MainUI::SC_SHIELD_VALUE_NONE_TID);
    }
}

void showForceCoolDown(const Widget& value, const Widget& label, int seconds)
{
    // 125 seconds give "02" and "05". Minutes are not split into hours, so 3700 seconds give "61"
    // and "40".
    value.format(twoDigits(seconds / kSecondsPerMinute), twoDigits(seconds % kSecondsPerMinute));
    // Works on the label itself, not on the value, so that a label of another kind is hidden too
    // once the force is full.
    label.setVisible(GetMainPlayer()->getForce() < GetMainPlayer()->getMaxForce());
}

} // namespace

void MainUI::_bindValues(UIMembers& members)
{
    m_goldBar = makeEmptyBar(members, "m_pProgress_gold");
    m_elixirBar = makeEmptyBar(members, "m_pProgress_elixir");
}

void MainUI::_fillValues()
{
    // Each maximum follows its amount, which ends the sweep that the amount began: the bars open filled.
    const Player& player = *GetMainPlayer();
    // The 0 of BuildingQueue and Name is not used, as their cases read the player themselves.
    // MaxForce needs no entry, since Force writes both numbers.
    const std::pair<Value, int> values[] = {
        {Value::BuildingQueue, 0},
        {Value::Name, 0},
        {Value::Shield, player.GetProtectEndTime()},
        {Value::Gold, player.GetMoney()},
        {Value::MaxGold, player.GetMaxMoney()},
        {Value::Elixir, player.GetCrystal()},
        {Value::MaxElixir, player.GetMaxCrystal()},
        {Value::Gems, player.GetCredit()},
        {Value::BattlePower, player.GetBattlePower()},
        {Value::Honour, player.GetHonorPoint()},
        {Value::Force, player.getForce()},
        {Value::ForceCoolDown, 0},
    };
    for (const auto& [type, value] : values)
        onPlayerAttributeChanged(type, 0, value);
}

void MainUI::onPlayerAttributeChanged(E_UpdatePlayerType type, int /*oldValue*/, int newValue)
{
    const auto labelName = kLabelOfValue.find(type);
    // A change that comes while the HUD is hidden is dropped, so _fillValues has an effect only
    // once the HUD is visible.
    if (!isVisible() || labelName == kLabelOfValue.end())
        return;
    const Widget label = member(labelName->second);
    // This return comes before the bars, so gold or elixir without its label leaves its bar
    // unswept too.
    if (!label.as<engine::Label>())
        return;
    // Values are written on bitmap-font labels only: a label of another kind keeps its layout's text.
    const Widget value = label.as<engine::LabelBMFont>() ? label : Widget();

    const Player& player = *GetMainPlayer();
    switch (type)
    {
    case Value::Gold:
    case Value::MaxGold:
        value.format(newValue);
        // Amount and maximum both come from the player, since newValue holds just one of them; the
        // player must already have the new values here.
        sweepBar(m_goldBar, player.GetMoney(), player.GetMaxMoney());
        break;
    case Value::Elixir:
    case Value::MaxElixir:
        value.format(newValue);
        sweepBar(m_elixirBar, player.GetCrystal(), player.GetMaxCrystal());
        break;
    case Value::BuildingQueue:
        _showBuilders(value);
        break;
    case Value::Name:
        // Takes the label itself, as a name may be on any kind of engine::Label.
        showName(label);
        break;
    case Value::Shield:
        showShield(value, newValue);
        break;
    case Value::Force:
    case Value::MaxForce:
        value.format(player.getForce(), player.getMaxForce());
        break;
    case Value::ForceCoolDown:
        showForceCoolDown(value, label, newValue);
        break;
    default:
        value.format(newValue);
        break;
    }
}

void MainUI::_showBuilders(const Widget& label)
{
    const CCityBuildManager* buildings = GetMainPlayer()->GetBuildManager();
    const int total = GetMainPlayer()->GetBuildingQueueMax();
    // Each entry of the queue takes one builder: with 5 in all and 2 entries, the label gets 3 and
    // 5. Without a build manager all count as free.
    const int busy = buildings ? static_cast<int>(buildings->getBuildingQueue().size()) : 0;
    label.format(total - busy, total);

    // The button is switched off once the total reaches the length of the cost list. std::ssize
    // gives that length as a signed number, to compare with an int.
    if (total >= std::ssize(BuildConfigManager::singleton()->getBuildQueueCost()))
        member("m_pAddWorker").setEnabled(false);
    updateShopTip();
}
