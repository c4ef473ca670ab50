/*
 * Reads an effect's layout into a holder in one pass and stops at the first missing piece, before
 * the holder is touched.
 */
#include "screens/hero/HeroEffects.h"

#include "Engine/layout/TimelinePlayer.h"
#include "data/battle/EffectConfigManager.h"
#include "ui/layout/SimpleCCBReader.h"

namespace hero_effects
{
engine::TimelinePlayer* addEffect(engine::Node* holder, int effectId)
{
    const EffectConfig* effect = EffectConfigManager::singleton()->getEffectConfig(effectId);
    if (!holder || !effect)
        return nullptr;
    engine::TimelinePlayer* player = nullptr;
    engine::Node* root =
        SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(), effect->file, nullptr, &player);
    if (!root)
        return nullptr;
    holder->addChild(root);
    const engine::Size& size = holder->getContentSize();
    const engine::Point& anchor = root->getAnchorPoint();
    // An anchor of (0.5, 0.5) in a 200 by 100 holder gives (100, 50), the holder's centre.
    root->setPosition({size.width * anchor.x, size.height * anchor.y});
    if (player)
        player->run(kTimeline);
    return player;
}
} // namespace hero_effects
