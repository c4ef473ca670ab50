/*
 * Plays shakes, borders and single nodes, and clears them away afterwards. The effect table is
 * read once, when the instance is made; Play looks up an id there and picks the method by the
 * effect's type. Borders stay in m_borders until RemoveEffect fades them out or Clear drops them,
 * while a node shown by PlayOnce takes itself off when it stops. The static methods need no
 * instance.
 */
#include "scene/EffectPlayer.h"

#include "Engine/actions/Actions.h"
#include "Engine/base/Director.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/NumberPattern.h"
#include "data/TableReader.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"

#include <algorithm>
#include <cstdlib>

using engine::Node;
using engine::Point;
namespace act = engine::act;

namespace
{

constexpr int kShakeTag = static_cast<int>(0xEFF58A9E);
constexpr float kShakeMoveSeconds = 0.06f;

// The parameters of a border effect, in the order of its attributes. Each sprite takes its own random values.
struct BorderStyle
{
    // The number of the picture's folder, held as a float like all parameters and cast to int when
    // the path is built.
    float sheet;
    float spacing;
    float maxOffset;
    float minScale;
    float maxScale;
    float minOpacity;
    float maxOpacity;
    float maxRotation;
    float fadeSeconds;
};

NormalMap* currentMap()
{
    return SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Current);
}

float randomBetween(float low, float high)
{
    return low + (high - low) * static_cast<float>(drand48());
}

// Along the four edges of the window, measured from its centre.
std::vector<Point> borderPoints(float spacing)
{
    const Point corner = engine::Director::shared().getWinSize().centre();
    std::vector<Point> points;
    // Each step adds a point on the top edge and its mirror image on the bottom one; the second
    // loop does the same for the sides. The far end is left out, so no corner comes twice: a
    // window of 100 by 100 with spacing 50 gives 8 points. The spacing must be positive, or the
    // loops never end.
    for (float x = -corner.x; x < corner.x; x += spacing)
        points.insert(points.end(), {{x, corner.y}, {-x, -corner.y}});
    for (float y = -corner.y; y < corner.y; y += spacing)
        points.insert(points.end(), {{-corner.x, y}, {corner.x, -y}});
    return points;
}

void scatterAndFadeIn(engine::Sprite& sprite, const Point& point, const BorderStyle& style)
{
    const auto within = [](float limit) { return randomBetween(-limit, limit); };
    sprite.setPosition(point + Point{within(style.maxOffset), within(style.maxOffset)});
    sprite.setScale(randomBetween(style.minScale, style.maxScale));
    sprite.setRotation(within(style.maxRotation));

    // The table may hold any number, so the opacity is clamped before the cast to eight bits.
    const float opacity = std::clamp<float>(randomBetween(style.minOpacity, style.maxOpacity), 0, engine::kOpaque);
    sprite.setOpacity(0);
    sprite.runAction(act::fadeTo(style.fadeSeconds, static_cast<std::uint8_t>(opacity)));
}

} // namespace

void EffectPlayer::Shake(Node* node, int amplitude, float decay)
{
    if (!node)
        return;

    std::vector<engine::IntervalAction*> moves;
    // Amplitude 8 with decay 2 gives squares of side 8, 4 and 2, which is 12 moves or 0.72
    // seconds.
    for (auto side = static_cast<float>(amplitude); side > 1; side /= decay)
    {
        // The four steps add up to zero, so a shake that runs to its end leaves the node where it
        // began.
        for (const Point step : {Point(0, side), Point(side, 0), Point(0, -side), Point(-side, 0)})
            moves.push_back(act::moveBy(kShakeMoveSeconds, step));
        // Squares that do not shrink would go on for ever.
        if (decay <= 1)
            break;
    }

    // Done even when there are no new moves: an amplitude of 1 or less simply stops the running
    // shake.
    node->stopActionByTag(kShakeTag);
    if (!moves.empty())
        node->runAction(act::sequence(moves))->setTag(kShakeTag);
}

void EffectPlayer::PlayOnce(INode& node, Node& parent)
{
    parent.addChild(&node);
    // Set before Play, so that the handler is in place whenever the node stops.
    node.SetPlayStopEvent([](INode* played) {
        played->removeFromParent();
        return true;
    });
    node.Play(/*state*/ 0, /*duration*/ 0, /*loop*/ false);
    node.PlayWithoutMap();
}

EffectPlayer* EffectPlayer::GetInstance()
{
    static auto* const instance = new EffectPlayer();
    return instance;
}

// Attributes count by their position: the id, the type, and then the parameters.
void EffectPlayer::InitEffect()
{
    const TableFile file("xml/act/effect.xml");
    for (const TableRow& row : file.root().children())
    {
        const std::vector<std::string> texts = row.attributeValues();
        // A row needs at least an id and a type; shorter ones are skipped.
        if (texts.size() < 2)
            continue;

        Effect effect{.type = static_cast<Type>(std::atoi(texts[1].c_str()))};
        // Missing parameters stay 0 and surplus ones are ignored. A later row with the same id
        // replaces the earlier one.
        for (std::size_t index = 2; index < texts.size() && index - 2 < effect.parameters.size(); ++index)
            effect.parameters[index - 2] = static_cast<float>(std::atof(texts[index].c_str()));
        m_effects[std::atoi(texts[0].c_str())] = effect;
    }
}

void EffectPlayer::Play(INode* /*node*/, int id)
{
    const auto found = m_effects.find(id);
    // ShowSceneNode and the shake use the current map without a check of their own and depend on
    // this one.
    if (found == m_effects.end() || !currentMap())
        return;

    const Parameters& parameters = found->second.parameters;
    switch (found->second.type)
    {
    case Type::Shake:
        return Shake(currentMap()->GetContentNode(), static_cast<int>(parameters[0]), parameters[1]);
    case Type::SceneNode:
        return ShowSceneNode(id, parameters);
    case Type::FullSceneNode:
        return PlayFullSceneNode(static_cast<int>(parameters[0]), parameters[1], parameters[2]);
    case Type::Eject:
        return;
    }
}

void EffectPlayer::PlayFullSceneNode(int nodeId, float width, float height)
{
    INode* node = NodeManager::GetInstance()->GetNode(nodeId, 1);
    if (!node || !currentMap() || width <= 0 || height <= 0)
        return;

    const engine::Size window = engine::Director::shared().getWinSize();
    node->setPosition(window.centre());
    // The larger ratio covers the whole window: a node drawn for 960 by 640 in a window of 1200 by
    // 640 is scaled by 1.25 and spills over at top and bottom. The smaller one would leave bars.
    node->setScale(node->getScale() * std::max(window.width / width, window.height / height));
    PlayOnce(*node, *currentMap());
}

void EffectPlayer::ShowSceneNode(int id, const Parameters& parameters)
{
    const auto& p = parameters;
    const BorderStyle style{p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]};
    const std::string picture = fillNumberPattern("animation/%d/1.png.pvr.ccz", {static_cast<int>(style.sheet)});
    // Has to come before the new entry is stored, which would overwrite the old border and leave
    // nothing to fade it out by. The old one fades while the new one appears.
    RemoveEffect(id);

    Node* centre = Node::create();
    centre->setPosition(engine::Director::shared().getWinSize().centre());
    // A spacing of 0 from the table would keep borderPoints looping, hence the minimum of 1.
    for (const Point& point : borderPoints(std::max(style.spacing, 1.0f)))
    {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        // Without the picture no border is added or recorded.
        if (!sprite)
            return;
        scatterAndFadeIn(*sprite, point, style);
        centre->addChild(sprite);
    }
    currentMap()->addChild(centre);
    m_borders[id] = {centre, style.fadeSeconds};
}

void EffectPlayer::RemoveEffect(int id)
{
    // Taking the entry out at once frees the id for a new border during the fade; from then on
    // Clear no longer reaches the old one.
    const auto entry = m_borders.extract(id);
    if (!entry)
        return;

    const auto& [node, fadeSeconds] = entry.mapped();
    for (Node* sprite : node->getChildren())
    {
        // A fade-in may still be running and would work against the fade-out.
        sprite->stopAllActions();
        sprite->runAction(act::fadeTo(fadeSeconds, 0));
    }
    // The sprites fade one by one, so their parent waits for the same time before it leaves with
    // them.
    node->runAction(act::sequence({act::delay(fadeSeconds), act::callWithNode(&Node::removeFromParent)}));
}

void EffectPlayer::Clear()
{
    // Unlike RemoveEffect, this drops the borders at once, without a fade.
    for (const auto& [id, border] : std::exchange(m_borders, {}))
        border.node->removeFromParent();
}
