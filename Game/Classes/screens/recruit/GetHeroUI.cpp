/*
 * Plays the reveal timeline, fills in the drawn hero, and arms the closing touch once that
 * timeline ends. The caller's callback waits in m_done between the fill and the touch, unless the
 * drop yields no hero and it runs at once.
 */
#include "screens/recruit/GetHeroUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "player/heroes/HeroDataManager.h"
#include "ui/widgets/CUILayer.h"

void GetHeroUI::initData()
{
    playUIAnimation(kShowTimeline, this);
}

void GetHeroUI::onSetRecruiteInfo(const MSG_GEMTEN_DROP_DATA* drop, const std::function<void()>& done)
{
    const ClientHeroInfo* hero =
        drop && drop->heroID != 0 ? HeroDataManager::singleton()->getHeroInfoByID(drop->heroID) : nullptr;
    if (!hero)
    {
        if (done)
            done();
        closeUI(false);
        return;
    }
    const char* key = drop->dropType == MSG_GEMTEN_DROP_DATA::Item ? m_strInfoLabelTID_2 : m_strInfoLabelTID_1;
    member("m_pImgIcon").setPicture(hero->getHeroBodyPaht());
    if (const Widget info = member("m_pTextItemInfo"); info.as<engine::LabelBMFont>())
        info.setTextKey(key, hero->getHeroName(), drop->itemNum);
    m_done = done;
}

void GetHeroUI::onTimelineCompleted(const char* name)
{
    auto* layer = members().find<CUILayer>("m_pLayerShow");
    if (!layer || !name || std::string_view(name) != kShowTimeline)
        return;
    layer->setTouchDownDelegate([this] {
        // The local copy keeps the function alive while it runs, even if the callback leads to
        // m_done being replaced.
        if (const std::function<void()> done = m_done)
            done();
        closeUI(true);
    });
}
