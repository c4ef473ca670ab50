// The lower half of the raid HUD: the strip of cards, the guild flags and the rage gauge.
#include "battle/units/CToy.h"
#include "battle/world/CConsortiaFlag.h"
#include "data/battle/StrategyConfigMgr.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/CBattleCell.h"
#include "session/screens/CBattleUI.h"
#include "session/screens/HudParts.h"
#include "ui/lists/CUITableViewEx.h"

#include <algorithm>

namespace
{

constexpr const char* kRageGaugeLayout = "ui/effect/e_u_battle_rage_tip.ccbi";
constexpr const char* kFlagButton = "m_pBtnFlag_";
constexpr const char* kFlagMark = "m_pImgFlagSelect_";

CBattleManager& session()
{
    return *CBattleManager::singleton();
}

// Null for kNone, for a spell's card, and for an empty entry in the hero list.
CToy* heroOfCard(int card)
{
    const ToyList& heroes = session().getAttackerInfo();
    return card >= 0 && card < std::ssize(heroes) ? heroes[card] : nullptr;
}

// The result points into the session's own vector, so use it at once and don't keep it. A negative
// index turns into a huge size_t and gives null too.
const CLIENT_STRATEGY_DATA* spellAt(size_t index)
{
    const std::vector<CLIENT_STRATEGY_DATA>& spells = session().getStragyInfo();
    return index < spells.size() ? &spells[index] : nullptr;
}

// The result may go straight into getCellByIndex, which answers kNone with null.
template <class Predicate>
int findHeroCard(Predicate matches)
{
    const ToyList& heroes = session().getAttackerInfo();
    const auto found = std::ranges::find_if(heroes, [&](const CToy* hero) { return hero && matches(*hero); });
    return found != heroes.end() ? static_cast<int>(found - heroes.begin()) : CBattleUI::kNone;
}

} // namespace

// Both counts must be set before the reload, as the strip asks numberOfCellsInTableView and
// tableCellAtIndex, which work from them. With 3 heroes and 2 spells, cards 0 to 2 are heroes, and
// cards 3 and 4 are spells 0 and 1.
void CBattleUI::initHeroCell()
{
    m_heroCardCount = static_cast<int>(session().getAttackerInfo().size());
    m_cardCount = m_heroCardCount + static_cast<int>(session().getStragyInfo().size());
    if (m_cardCount == 0)
        return;
    if (!m_strip)
        _makeStrip();
    if (m_strip)
        m_strip->reloadData();
    selectHero(0);
}

// The HUD stays open from one opponent to the next, and the cards point at the heroes.
void CBattleUI::onBattleReset()
{
    // The counts drop to zero before the reload, so the strip finds no cards to ask for. The flag
    // slots and the cool-downs are not touched here.
    m_cardCount = 0;
    m_heroCardCount = 0;
    m_selectedCard = kNone;
    if (m_strip)
        m_strip->reloadData();
}

void CBattleUI::_makeStrip()
{
    // The holder only gives the strip its size; the strip itself stands at the origin of the root layer.
    engine::Node* holder = members().find("m_pCClayerattview");
    if (!holder || !getRootLayer())
        return;
    // One cell is built just to be measured; cellSizeForTable then gives this size for each card.
    // m_strip is a weak reference, so it is the root layer that keeps the strip alive.
    m_cardSize = engine::make<CBattleCell>()->getContentSize();
    m_strip = CUITableViewEx::create(this, holder->getContentSize());
    m_strip->setDelegate(this);
    m_strip->setDirection(CUIScrollView::Direction::Horizontal);
    getRootLayer()->addChild(m_strip);
}

CUITableViewCell* CBattleUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    const auto card = static_cast<int>(index);
    auto* cell = table->reuseCell<CBattleCell>();
    if (const CLIENT_STRATEGY_DATA* spell = card >= m_heroCardCount ? spellAt(getStrageIndexByUiIndex(card)) : nullptr)
        cell->initInfo(*spell);
    else
        cell->initInfo(heroOfCard(card), session().isHeroLay(card));
    // Set in both directions, because a reused cell may still carry the mark of the card it showed
    // before.
    cell->setSelect(card == m_selectedCard);
    return cell;
}

CBattleCell* CBattleUI::getCellByIndex(int card) const
{
    // The cast holds because tableCellAtIndex hands out nothing but CBattleCell. Callers pass
    // kNone freely and rely on the test for a negative card.
    return m_strip && card >= 0 ? static_cast<CBattleCell*>(m_strip->cellAtIndex(card)) : nullptr;
}

bool CBattleUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                              float& y)
{
    // The null test comes first, since a string_view must not be built from a null pointer. A card
    // that is out of view falls through to the base class, like an unknown name.
    CBattleCell* card = name && std::string_view(name) == "cell" ? getCellByIndex(index) : nullptr;
    if (!card)
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    pointAtCell(*card, *card->getParent(), node, parent, x, y);
    return true;
}

// The selection changes first, so the callback already reads the new card from getCurSel. A second
// tap on the selected card changes no selection but still reaches onClick and the callback.
void CBattleUI::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const auto card = static_cast<int>(cell->getIdx());
    selectHero(card);
    static_cast<CBattleCell*>(cell)->onClick();
    // A copy, as the callback may replace itself.
    if (const std::function<void(int)> callback = m_onCellClicked)
        callback(card);
}

// Works as a pair with selectFlag: choosing in one clears the other by passing kNone. The kNone
// call returns before it would call back, which ends the recursion. If card 1 is selected and flag
// slot 0 is tapped, selectFlag(0) calls selectHero(kNone), which unmarks card 1 and stops.
void CBattleUI::selectHero(int card)
{
    if (card == m_selectedCard)
        return;
    if (CBattleCell* previous = getCellByIndex(m_selectedCard))
        previous->setSelect(false);
    m_selectedCard = card;
    if (card == kNone)
        return;
    selectFlag(kNone);
    if (CBattleCell* selected = getCellByIndex(card))
        selected->setSelect(true);
}

void CBattleUI::onPushHero()
{
    member("m_pBtn_next").hide();
    if (m_strip && m_selectedCard == kNone)
        return;

    // For a spell's card heroOfCard gives null, so only the move to the next hero is left to do.
    CBattleCell* card = getCellByIndex(m_selectedCard);
    if (CToy* hero = card ? heroOfCard(m_selectedCard) : nullptr)
    {
        m_coolDowns[hero->getID()] = 0;
        card->initInfo(hero, session().isHeroLay(m_selectedCard));
    }
    autoSelectCell();
}

// Moves on to the next hero that is still to be deployed, if there is one.
void CBattleUI::autoSelectCell()
{
    // The search wraps round and leaves out the current card. With 3 heroes, 2 spells and card 2
    // selected, it visits 3, 4, 0 and 1, skips the two spells and takes card 0 if that hero is not
    // deployed. With no cards the loop does not run, so the remainder never divides by zero. If
    // nothing fits, the selection stays.
    for (int step = 1; step < m_cardCount; ++step)
    {
        const int card = (m_selectedCard + step) % m_cardCount;
        if (card < m_heroCardCount && !session().isHeroLay(card))
            return selectHero(card);
    }
}

void CBattleUI::onHpChange(int oldHp, const CToy* toy)
{
    if (!isVisible() || !toy || toy->getCamp() != CAMP_TYPE::Attacker || toy->getClass() != TOY_CLASS_TYPE::Hero)
        return;
    // The hero is matched by address, not by id, as heroes that have not joined share an id.
    CBattleCell* card = getCellByIndex(findHeroCard([toy](const CToy& hero) { return &hero == toy; }));
    if (!card)
        return;

    card->updateHp();
    if (toy->isDead())
        card->onHeroDead();
    else if (oldHp == 0)
    {
        // Health was 0 and the hero is not dead now, so it has been revived.
        card->onReliveHero();
        card->updateCoolDown();
    }
}

// The event counts spells from 0, so spell 1 behind 3 heroes is card 4. Events other than CoolDown
// refresh the casts left: an upTime of 3 with 1 cast used shows 2.
void CBattleUI::onUpdateStrategy(eSTRATEGY_EVENT event, unsigned spellIndex)
{
    const CLIENT_STRATEGY_DATA* spell = spellAt(spellIndex);
    CBattleCell* card = spell ? getCellByIndex(getUIIndexByStrageIndex(static_cast<int>(spellIndex))) : nullptr;
    if (!card)
        return;
    if (event == eSTRATEGY_EVENT::CoolDown)
        card->setCd(session().getStrageCd(*spell));
    else if (spell->upgrade)
        card->setTimes(spell->upgrade->upTime - spell->castsUsed);
}

int CBattleUI::getToyCoolDown(int toyId) const
{
    const auto found = m_coolDowns.find(toyId);
    return found != m_coolDowns.end() ? found->second : 0;
}

void CBattleUI::onCoolDownLeftNotice(int toyId, int frames)
{
    // Stored even if the card is out of view, so getToyCoolDown stays current.
    m_coolDowns[toyId] = frames;
    if (toyId == 0)
        return; // The id of every hero that has not joined yet.
    if (CBattleCell* card = getCellByIndex(findHeroCard([toyId](const CToy& hero) { return hero.getID() == toyId; })))
        card->updateCoolDown();
}

// Offers those of the session's first two flags that are not on the map yet.
void CBattleUI::resetConsortiaFlag()
{
    // Flags are packed into the slots from the left. If flag 0 is on the map and flag 1 is not,
    // slot 0 offers flag 1, m_flagInSlot becomes {1, kNone} and slot 1 stays hidden.
    _clearFlagSlots();
    int slot = 0;
    for (int index = 0; index < kFlagSlots; ++index)
    {
        const CConsortiaFlag* flag = session().getConsortiaFlag(index);
        if (!flag)
            break;
        if (flag->isInMap())
            continue;
        _flagMember(kFlagButton, slot).show();
        _flagMember(kFlagMark, slot).hide();
        if (const char* icon = flag->getIcon())
            _flagMember("m_pImgFlagIcon_", slot).setPicture(icon);
        m_flagInSlot[slot++] = index;
    }
}

void CBattleUI::_clearFlagSlots()
{
    // The select marks are not hidden here; resetConsortiaFlag hides each one as it shows its
    // button again.
    m_selectedFlagSlot = kNone;
    m_flagInSlot.fill(kNone);
    for (int slot = 0; slot < kFlagSlots; ++slot)
        _flagMember(kFlagButton, slot).hide();
}

void CBattleUI::_bindFlagButtons(UIMembers& members)
{
    for (int slot = 0; slot < kFlagSlots; ++slot)
        members.onTap(numbered(kFlagButton, slot + 1), [this, slot] { selectFlag(slot); });
}

void CBattleUI::selectFlag(int slot)
{
    if (slot == m_selectedFlagSlot)
        return;
    if (m_selectedFlagSlot != kNone)
        _flagMember(kFlagMark, m_selectedFlagSlot).hide();
    m_selectedFlagSlot = slot;
    if (slot == kNone)
        return;
    selectHero(kNone);
    _flagMember(kFlagMark, slot).show();
}

int CBattleUI::getCurSelConsortiaFlag() const
{
    // A slot is not a flag index: with {1, kNone} in the slots, slot 0 gives flag 1.
    return m_selectedFlagSlot != kNone ? m_flagInSlot[m_selectedFlagSlot] : kNone;
}

void CBattleUI::readRageUI()
{
    const Widget holder = members().probe("m_pLayerRage");
    // The label and the bar are members of the gauge's own layout. They must be fetched inside the
    // callback, since the reader that holds those members is gone once addLayoutTo returns.
    m_rageGauge = addLayoutTo(holder.setContent(nullptr), kRageGaugeLayout, [this](UIMembers& gauge) {
        m_rageLabel = gauge["m_pTextRegeValue"];
        m_rageBar = gauge["m_pImgRegePro"];
    });
}

void CBattleUI::onRageUpdate(int rage)
{
    if (isVisible())
        updateRage(rage);
}

// The label counts the whole points, and the bar fills toward the next.
void CBattleUI::updateRage(int rage)
{
    // Drawn before the comparison below, so a first call with 0, which equals the initial m_rage,
    // still sets the label and the bar. At 10000 per point, a rage of 34000 shows 3 and a bar
    // filled to 0.4.
    m_rageLabel.format(rage / kRagePerPoint);
    scaleBar(m_rageBar, static_cast<float>(rage % kRagePerPoint), kRagePerPoint);
    if (rage == m_rage)
        return;

    // Plays only when a whole point is gained: 29000 to 34000 goes from 2 to 3, while spending
    // rage plays nothing.
    if (rage / kRagePerPoint > m_rage / kRagePerPoint)
        playTimeline(m_rageGauge, "rage_effect");
    // Stored before the cards are refreshed, so getCurRage gives them the new value.
    m_rage = rage;
    for (int index = 0; index < m_heroCardCount; ++index)
    {
        if (CBattleCell* card = getCellByIndex(index))
            card->updateSkill();
    }
}
