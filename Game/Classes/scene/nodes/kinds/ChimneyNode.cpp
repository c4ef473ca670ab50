#include "scene/nodes/kinds/ChimneyNode.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "core/Log.h"
#include "core/OncePerKey.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{

constexpr const char* kTimer = "smoke";
// A chimney's puffs, rising or faded, are held to twice what its record keeps standing: a pop's puffs for each pop
// within one fade, and the pop's own. Ten puffs every 50 ms fading over 2 s keep some 400 standing.
constexpr double kRoomOverTheRecord = 2;
// Pops come once a frame at the most, however short the record's interval.
constexpr float kShortestPop = 1.0f / 120;
// And to this, whatever the record, so that one that asks for millions makes no sprite for each: the first pop of as
// many makes them in some 0.3 s, and they take 9 MB.
constexpr std::size_t kMostPuffsOfAnyChimney = 8192;

// The records that asked for more, each named once.
std::set<int>& told()
{
    static std::set<int> ids;
    return ids;
}

// Low 8 bits of the value, as an unsigned integer; a value beyond any integer is 0.
std::uint8_t lowByte(float value)
{
    constexpr float kBeyond = 0x1p62f;
    if (!(std::fabs(value) < kBeyond))
        return 0;
    return static_cast<std::uint8_t>(static_cast<long long>(value) & 0xFF);
}

} // namespace

ChimneyNode::~ChimneyNode()
{
    stop();
    unschedule(kTimer);
}

void ChimneyNode::Play(int id)
{
    stop();
    m_smoke = GetKindRecord<SmokeInfo>(id);
    // Smoke that takes no time would rise and fade at an infinite speed.
    if (!m_smoke || !(m_smoke->duration > 0))
    {
        static auto& named = *new OncePerKey<>;
        if (named.first(id))
            LOG_ERROR("chimney node has no smoke %d that takes time", id);
        m_smoke = nullptr;
        return;
    }
    state = id;
    m_nextDepth = INT_MAX;
    m_riseSpeed = m_smoke->moveLength / m_smoke->duration;
    m_alphaSpeed = (m_smoke->endAlpha - m_smoke->beginAlpha) / m_smoke->duration;
    m_scaleSpeed = (m_smoke->endScale - m_smoke->beginScale) / m_smoke->duration;
    m_popTimer = 0;
    m_driftRange = m_smoke->rightX - m_smoke->leftX;
    m_picture = m_smoke->picture;
    const float interval = m_smoke->popInterval > kShortestPop ? m_smoke->popInterval : kShortestPop;
    const double standing = std::max(m_smoke->smokeCount, 0) * (std::ceil(m_smoke->duration / interval) + 1.0);
    m_mostPuffs =
        static_cast<std::size_t>(std::min(kRoomOverTheRecord * standing, static_cast<double>(kMostPuffsOfAnyChimney)));

    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(m_picture);
    m_batch = batch ? batch : engine::SpriteBatchNode::create();
    if (engine::Sprite* still = engine::Sprite::create(m_picture))
    {
        InitSmoke(still);
        addChild(still, INT_MAX);
    }
    addChild(m_batch);
}

void ChimneyNode::stop()
{
    m_drifts.clear();
    removeAllChildren();
    m_batch = nullptr;
}

void ChimneyNode::InitSmoke(engine::Sprite* smoke) const
{
    smoke->setScale(m_smoke->beginScale);
    smoke->setOpacity(lowByte(m_smoke->beginAlpha));
    if (m_smoke->randomDx > 0)
    {
        const long x = lrand48() % m_smoke->randomDx;
        const long y = lrand48() % m_smoke->randomDx;
        smoke->setPosition(static_cast<float>(x), static_cast<float>(y));
    }
    else
    {
        smoke->setPosition(0, 0);
    }
}

engine::Sprite* ChimneyNode::CreateSmoke()
{
    engine::Sprite* smoke = engine::Sprite::create(m_picture);
    if (!smoke)
        smoke = engine::Sprite::create();
    auto drift = std::make_unique<Drift>();
    const float u = static_cast<float>(lrand48()) * 0x1p-31f;
    drift->x = (m_smoke->leftX + u * m_driftRange) / m_smoke->duration;
    drift->y = m_riseSpeed;
    smoke->setUserData(drift.get());
    m_drifts.push_back(std::move(drift));
    smoke->setTag(kInUse);
    m_batch->addChild(smoke, m_nextDepth);
    --m_nextDepth;
    return smoke;
}

void ChimneyNode::OnFrame(float seconds)
{
    if (!m_batch || !m_smoke)
        return;
    const engine::Node::Children counted = m_batch->getChildren();
    for (engine::Node* node : counted)
    {
        auto* smoke = dynamic_cast<engine::Sprite*>(node);
        const auto* drift = static_cast<const Drift*>(node->getUserData());
        if (!smoke || !drift || smoke->getTag() != kInUse)
            continue;
        const float alpha = static_cast<float>(smoke->getOpacity()) + seconds * m_alphaSpeed;
        if (alpha <= m_smoke->endAlpha)
        {
            smoke->setTag(kFree);
            continue;
        }
        smoke->setPosition(smoke->getPosition() + engine::Point(seconds * drift->x, seconds * m_riseSpeed));
        smoke->setScale(smoke->getScale() + seconds * m_scaleSpeed);
        smoke->setOpacity(lowByte(alpha));
    }

    m_popTimer += seconds;
    if (m_popTimer < m_smoke->popInterval)
        return;
    m_popTimer = 0;
    // The faded sprites are taken in their order, each once, and new ones made up to the most this chimney shows: a
    // record that asked for millions of puffs made a sprite for each, and searched them all again for each puff.
    auto free = counted.begin();
    for (int puff = 0; puff < m_smoke->smokeCount; ++puff)
    {
        free = std::find_if(free, counted.end(), [](const engine::Ref<engine::Node>& node) {
            return node->getTag() == kFree && node->getUserData();
        });
        engine::Sprite* reused = nullptr;
        if (free != counted.end())
        {
            reused = static_cast<engine::Sprite*>(free++->get());
            reused->setTag(kInUse);
        }
        else if (static_cast<std::size_t>(m_batch->getChildrenCount()) <
                 m_mostPuffs) // getChildren() sorts: at each puff
        {
            reused = CreateSmoke();
        }
        else
        {
            if (told().insert(state).second)
                LOG_ERROR("chimney smoke %d asks for more than the %zu puffs that it shows at once", state,
                          m_mostPuffs);
            break;
        }
        InitSmoke(reused);
    }
}

void ChimneyNode::onEnter()
{
    INode::onEnter();
    schedule(kTimer, 0, [this](float seconds) { OnFrame(seconds); });
}

void ChimneyNode::onExit()
{
    INode::onExit();
    unschedule(kTimer);
}
