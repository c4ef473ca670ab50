/*
 * Small helpers that the battle screens share for labels, bars, nested layouts and tutorial
 * targets. They keep no state of their own.
 */
#include "session/screens/HudParts.h"

#include "Engine/layout/TimelinePlayer.h"
#include "data/settings/ClientGlobalManager.h"
#include "ui/layout/SimpleCCBReader.h"

#include <algorithm>

void showTimeLeft(const Widget& label, int seconds)
{
    // 135 seconds gives 2 and 15; exactly 60 already takes the minute form, as 1 and 0.
    constexpr int kMinute = 60;
    if (seconds >= kMinute)
        label.setTextKey("r_f_time_2", seconds / kMinute, seconds % kMinute);
    else
        label.setTextKey("r_f_time_1", seconds);
}

void showHeroQuality(const Widget& frame, int quality, int heroType, const Widget& starHolder)
{
    ClientGlobalManager::singleton()->setHeroQuality(
        {.quality = quality, .heroType = heroType, .icon = frame.node(), .effectContainer = starHolder.node()});
}

void scaleBar(const Widget& fill, float value, float maximum)
{
    // Only the lower end is limited: a negative value gives 0, but 3 out of 2 scales the fill to
    // 1.5.
    if (fill)
        fill.node()->setScaleX(maximum > 0 ? std::max(value / maximum, 0.0f) : 0);
}

Widget addLayoutTo(const Widget& holder, const std::string& path, const std::function<void(UIMembers&)>& bind)
{
    // The reader lives only for this call, so bind has to copy the widgets it wants to keep.
    SimpleCCBReader reader;
    engine::Node* root = reader.ReadCCBI(CUIExtensionLibrary::sharedLibrary(), path);
    if (!root || !holder)
        return {};
    holder.node()->addChild(root);
    if (bind)
        bind(reader.members());
    return root;
}

void playTimeline(const Widget& root, std::string_view name)
{
    if (engine::TimelinePlayer* player = root ? engine::TimelinePlayer::of(root.node()) : nullptr)
        player->run(name);
}

void pointAtCell(engine::Node& cell, engine::Node& holder, engine::Node*& node, engine::Node*& parent, float& x,
                 float& y)
{
    // Goes through world space, so it holds wherever the cell sits under the holder.
    const engine::Point centre = holder.convertToNodeSpace(cell.convertToWorldSpace(cell.getContentSize().centre()));
    node = &cell;
    parent = &holder;
    x = centre.x;
    y = centre.y;
}
