/*
 * Binds the player panel's labels, icons and bars, and shows the player's money, crystal, credit
 * and honor in them. Money and crystal can count up or down: _showAmount picks a step and
 * schedules a tick on the frame's canvas, and _countUp moves the label by that step until it
 * matches the player's amount. A step of 0 means that no count is running. The label's text is
 * itself the counter, so it must stay a number that atoi can read.
 */
#include "ui/frames/hud/PlayerInfoFrame.h"

#include "Engine/actions/Actions.h"
#include "player/Player.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/frames/FrameBinding.h"

#include <algorithm>
#include <cstdlib>

namespace act = engine::act;

namespace
{

constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseFactor = 1.3f;
constexpr float kSettleSeconds = 0.1f;

} // namespace

PlayerInfoFrame::~PlayerInfoFrame()
{
    // The scheduled ticks capture this, so they must not outlive the object.
    if (m_pFrame)
        m_pFrame->GetCanvas()->unscheduleAll();
}

void PlayerInfoFrame::_initUI()
{
    BaseFrame::_initUI();
    FrameBinding binding(m_pFrame.get());
    m_pPlayerCanvas = binding.find<D_Canvas>("PlayerBaseInfo");
    if (!m_pPlayerCanvas)
        return;
    // Paths are relative to the player canvas: "AttrCanvs.MoneyCanvs" gives
    // "AttrCanvs.MoneyCanvs.Label" and so on.
    const auto bindResource = [&](Resource& resource, const std::string& path) {
        resource.label = binding.find<D_Label>(path + ".Label", m_pPlayerCanvas);
        resource.icon = binding.find<D_Image>(path + ".Image", m_pPlayerCanvas);
        resource.maxLabel = binding.find<D_Label>(path + ".MaxLabel", m_pPlayerCanvas);
        resource.bar = binding.find<D_Image>(path + ".ProImg", m_pPlayerCanvas);
    };
    bindResource(m_money, "AttrCanvs.MoneyCanvs");
    bindResource(m_crystal, "AttrCanvs.CrystalCanvs");
    m_pCashBtn = binding.find("CashCanvs.BtnImg", m_pPlayerCanvas);
    m_money.canvas = binding.find<D_Canvas>("AttrCanvs.MoneyCanvs", m_pPlayerCanvas);
    m_crystal.canvas = binding.find<D_Canvas>("AttrCanvs.CrystalCanvs", m_pPlayerCanvas);
    m_pCashProgress = binding.find("CashProgress", m_pPlayerCanvas);
    m_pForceLabel = binding.find<D_Label>("ForceLabel", m_pPlayerCanvas);
}

void PlayerInfoFrame::_initData()
{
    m_money.step = 0;
    m_crystal.step = 0;
}

void PlayerInfoFrame::UpdatePlayerInfoData(E_UpdatePlayerType type, bool animate)
{
    const Player* player = GetMainPlayer();
    switch (type)
    {
    case E_UpdatePlayerType::Gold:
        _showAmount(m_money, player->GetMoney(), player->GetMaxMoney(), animate);
        break;
    case E_UpdatePlayerType::MaxGold:
        frame::setText(m_money.maxLabel, "Max:" + std::to_string(player->GetMaxMoney()));
        // The bar takes its new scale at once; a count still running redraws it from the counted
        // value on its next tick.
        _setBar(m_money, player->GetMoney(), player->GetMaxMoney());
        break;
    case E_UpdatePlayerType::Elixir:
        _showAmount(m_crystal, player->GetCrystal(), player->GetMaxCrystal(), animate);
        break;
    case E_UpdatePlayerType::MaxElixir:
        frame::setText(m_crystal.maxLabel, "Max:" + std::to_string(player->GetMaxCrystal()));
        _setBar(m_crystal, player->GetCrystal(), player->GetMaxCrystal());
        break;
    case E_UpdatePlayerType::Gems:
        if (m_pFrame)
            setNumber(m_pFrame->Get<D_Label>("PlayerBaseInfo.CashCanvs.Label"), player->GetCredit());
        break;
    case E_UpdatePlayerType::Honour:
        if (m_pFrame)
            setNumber(m_pFrame->Get<D_Label>("PlayerBaseInfo.HonorCanvs.Label"), player->GetHonorPoint());
        break;
    default:
        break;
    }
}

void PlayerInfoFrame::_showAmount(Resource& resource, int amount, int maximum, bool animate)
{
    // Counting is pointless where nobody can see it, so a hidden frame or canvas gets the final
    // value directly. A count already running then finds its label at the target and stops itself.
    const bool direct = !animate || !IsShow() || (resource.canvas && !resource.canvas->isVisible()) ||
                        (m_pPlayerCanvas && !m_pPlayerCanvas->isVisible());
    if (direct)
    {
        setNumber(resource.label, amount);
        _setBar(resource, amount, maximum);
        return;
    }
    if (!resource.label)
        return;

    // A second change during a count only replaces the step below; the tick already scheduled
    // carries on.
    if (resource.step == 0)
    {
        // The tick reads the player's amount afresh each time, so it follows changes made during
        // the count. The resource must be one of the two members, since its address picks the
        // callback.
        const bool isMoney = &resource == &m_money;
        m_pFrame->GetCanvas()->schedule(resource.tick, kCountUpInterval, [this, isMoney](float seconds) {
            isMoney ? _playUpdateMoneyAnim(seconds) : _playUpdateCrystalAnim(seconds);
        });
    }
    if (D_Image* icon = resource.icon)
    {
        // The pulse runs once at a time; a pulse kept by an icon that left the stage is started again.
        engine::Action* pulse = icon->getActionByTag(kIconPulseTag);
        if (!pulse || !icon->isRunning())
        {
            icon->stopActionByTag(kIconPulseTag);
            engine::IntervalAction* swell = act::scaleBy(kPulseSeconds, kPulseFactor);
            icon->runAction(act::repeatForever(act::sequence({swell, swell->reverse()})))->setTag(kIconPulseTag);
        }
    }
    const int shown = std::atoi(resource.label->GetText().c_str());
    resource.step = (amount - shown) / kCountUpSteps;
    // Integer division gives 0 for a difference smaller than kCountUpSteps, but 0 is reserved for
    // idle. With equal values the step becomes -1, and the first tick ends the count without using
    // it.
    if (resource.step == 0)
        resource.step = amount > shown ? 1 : -1;
}

void PlayerInfoFrame::_playUpdateMoneyAnim(float)
{
    _countUp(m_money, GetMainPlayer()->GetMoney(), GetMainPlayer()->GetMaxMoney());
}

void PlayerInfoFrame::_playUpdateCrystalAnim(float)
{
    _countUp(m_crystal, GetMainPlayer()->GetCrystal(), GetMainPlayer()->GetMaxCrystal());
}

void PlayerInfoFrame::_countUp(Resource& resource, int amount, int maximum)
{
    if (!resource.label)
        return;
    int shown = std::atoi(resource.label->GetText().c_str());
    if (shown == amount)
    {
        resource.step = 0;
        if (m_pFrame)
            m_pFrame->GetCanvas()->unschedule(resource.tick);
        if (resource.icon)
        {
            resource.icon->stopActionByTag(kIconPulseTag);
            // The pulse may be cut off mid-swell, so the icon is eased back to its normal scale.
            resource.icon->runAction(act::scaleTo(kSettleSeconds, 1.0f));
        }
        return;
    }
    shown += resource.step;
    // Clamping prevents overshoot: from 98 with step 7 and target 100, 105 becomes 100, and the
    // next tick ends the count.
    shown = resource.step < 0 ? std::max(shown, amount) : std::min(shown, amount);
    _setBar(resource, shown, maximum);
    setNumber(resource.label, shown);
}

// Crops the bar's image in proportion to the amount: 250 of 1000 on a bar 200 wide shows 50.
void PlayerInfoFrame::_setBar(const Resource& resource, int amount, int maximum)
{
    if (!resource.bar)
        return;
    const engine::Size size = resource.bar->getContentSize();
    // An empty maximum shows an empty bar rather than dividing by zero.
    const float width = maximum > 0 ? size.width * static_cast<float>(amount) / static_cast<float>(maximum) : 0;
    resource.bar->SetImageRect({0, 0, width, size.height});
}
