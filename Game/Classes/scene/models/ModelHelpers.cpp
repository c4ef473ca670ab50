/*
 * Independent helpers for placing nodes, reading layouts and parsing the text of timeline names
 * and effect times. The two effect lookups each ask a lasting OncePerKey before logging, so that
 * repeated calls for one id do not fill the log.
 */
#include "scene/models/ModelHelpers.h"

#include "core/Log.h"
#include "data/battle/EffectConfigManager.h"
#include "scene/effects/CSceneEffectManager.h"
#include "ui/layout/SimpleCCBReader.h"

#include <charconv>
#include <cstdlib>

using engine::Node;
using engine::Point;

Point randomFractions()
{
    // 4095 is twelve set bits, so the mask gives 0 to 4095 and the quotient reaches both 0 and 1.
    constexpr long kSteps = 4095;
    const float x = static_cast<float>(lrand48() & kSteps) / kSteps;
    const float y = static_cast<float>(lrand48() & kSteps) / kSteps;
    return {x, y};
}

Point positionIn(const Node& space, const Node& node)
{
    // A position is relative to the parent. Without a parent it is taken as a world position.
    const Node* parent = node.getParent();
    return space.convertToNodeSpace(parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition());
}

void stretchBetween(Node& node, Point from, Point to)
{
    const Point span = to - from;
    node.setPosition(from);
    node.setRotation(-engine::toDegrees(span.angle()));
    // A width of 100 and a span of 250 give a scale of 2.5. Without a width the scale stays as it
    // was.
    if (const float width = node.getContentSize().width; width > 0)
        node.setScaleX(span.length() / width);
}

Node* readWidgets(const std::string& file, const std::function<void(UIMembers&)>& bind)
{
    return SimpleCCBReader().ReadCCBI2(CUIExtensionLibrary::sharedLibrary(), file, bind);
}

FaceTimelineName::FaceTimelineName(const std::string& name) : face(name)
{
    // The last underscore splits the name: "walk_left_3" gives "walk_left" and 3, while "_3" stays
    // whole.
    const std::size_t separator = name.rfind('_');
    if (separator == std::string::npos || separator == 0)
        return;
    face.resize(separator);
    std::from_chars(name.data() + separator + 1, name.data() + name.size(), number);
}

ISceneEffectPtr findEffect(int effectId)
{
    static auto& named = *new OncePerKey<>;
    ISceneEffectPtr effect = CSceneEffectManager::sharedManager()->GetEffectByID(effectId);
    if (!effect && named.first(effectId))
        LOG_ERROR("effect id=%d not found.", effectId);
    return effect;
}

std::optional<EffectTiming> timingOf(const ISceneEffect& effect)
{
    const engine::LayoutValue* property = effect.getProperty("time");
    if (!property)
    {
        static auto& named = *new OncePerKey<>;
        if (named.first(effect.getConfig()->id))
            LOG_ERROR("effect id=%d has no 'time' property.", effect.getConfig()->id);
        return std::nullopt;
    }

    const std::string text = property->getString();
    EffectTiming timing;
    // strtof stops at the comma, so "0.5,1.2" gives a delay of 0.5 and a duration of 1.2.
    timing.delay = std::strtof(text.c_str(), nullptr);
    if (const std::size_t comma = text.find(','); comma != std::string::npos)
        timing.duration = std::strtof(text.c_str() + comma + 1, nullptr);
    return timing;
}
