/*
 * Fills one hero card from the hero, skill and player tables and turns it over on a tap.
 * createCell loads the layout, and showCell can then be called again and again on the same card,
 * resetting it to its front each time. A tap on the info button runs _flip, which calls _flipSide
 * halfway to swap the two layers.
 */
#include "screens/hero/handbook/HeroPictorialCellUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/hero/HeroConfigManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/heroes/HeroDataManager.h"

namespace
{
constexpr int kZOrder = 200;
constexpr float kEaseRate = 3.0f;
constexpr engine::Color3 kUntinted{255, 255, 255};
} // namespace

HeroPictorialCellUI* HeroPictorialCellUI::createCell(engine::Node* parent)
{
    // When the layout fails to load, the new cell is not released by hand, because make() hands it
    // out autoreleased.
    HeroPictorialCellUI* cell = engine::make<HeroPictorialCellUI>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    if (parent)
        parent->addChild(cell, kZOrder);
    return cell;
}

void HeroPictorialCellUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnInfo", [this] { _flip(); });
}

// The side is reset before the lookup, so even an id that the table lacks turns the card to its
// front; its texts and picture then stay as they were.
void HeroPictorialCellUI::showCell(int heroId)
{
    m_nHeroID = heroId;
    m_bFrontShown = true;
    member("m_pLayerNormal").show();
    member("m_pLayerInfo").hide();
    const HeroConfig* hero = HeroConfigManager::singleton()->GetConfig(heroId);
    if (!hero)
        return;

    TextInfo name = localised(hero->nameId);
    // The name takes the colour of the hero's quality type, on both the front and the back. The
    // table colour has no alpha, so the opaque value is added.
    const engine::Color3 colour = ClientGlobalManager::singleton()->getHeroQualityType(hero->heroType).color;
    name.m_color = {colour.r, colour.g, colour.b, engine::kOpaque};
    name.m_bHasColor = true;
    member("m_pTextHeroName").ofKind<engine::LabelBMFont>().setText(name);
    member("m_pTextHeroNameNormal").ofKind<engine::LabelBMFont>().setText(name);

    if (const skillLvConfing* skill = CSkillConfingMgr::singleton()->getSkillLvConfig(heroId, 1))
        member("m_pTextHeroInfo").ofKind<engine::LabelBMFont>().setTextKey(skill->infoTid.str());

    // A hero that the player's hero data knows but that is not summoned yet shows greyed.
    const ClientHeroInfo* held = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    const bool calling = held && !held->isActive();
    // The tint is set in either case, since a reused card may still carry the grey of its last
    // hero.
    member("m_pImgHeroIcon")
        .ofKind<engine::Sprite>()
        .setPicture(hero->iconFileL)
        .setColor(calling ? *ClientGlobalManager::singleton()->getHeroCallingStyle() : kUntinted);

    // The back shows the values of the entry (1, 1), not those that the player's own hero has
    // reached.
    if (const HeroConfigStar* first = HeroConfigManager::singleton()->GetConfig(heroId, 1, 1))
    {
        member("m_pTextHeroAtk").format(first->atk);
        member("m_pTextHeroDef").format(first->def);
        member("m_pTextHeroHp").format(first->hp);
        member("m_pTextHeroGrade").format(hero->fraction);
    }
}

void HeroPictorialCellUI::_flip()
{
    using namespace engine::act;
    // The width shrinks to 0, the sides are swapped while nothing can be seen, and the width grows
    // back. With 0.3 seconds for each half, a whole turn takes 0.6 seconds.
    runAction(sequence({easeIn(scaleTo(kFlipSeconds, 0.0f, 1.0f), kEaseRate), call([this] { _flipSide(); }),
                        easeOut(scaleTo(kFlipSeconds, 1.0f, 1.0f), kEaseRate)}));
}

void HeroPictorialCellUI::_flipSide()
{
    // The flag changes first, as both layers take their visibility from it; exactly one of them
    // shows.
    m_bFrontShown = !m_bFrontShown;
    member("m_pLayerNormal").setVisible(m_bFrontShown);
    member("m_pLayerInfo").setVisible(!m_bFrontShown);
}
