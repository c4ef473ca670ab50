/*
 * Fills a bar by scaling its node along x, relative to the scale found at construction.
 */
#include "scene/models/ModelBar.h"

#include "Engine/actions/Actions.h"

#include <algorithm>

ModelBar::ModelBar(engine::Node* node) : m_bar(node), m_fullScale(node ? node->getScaleX() : 1) {}

void ModelBar::setRatio(float ratio) const
{
    if (m_bar)
        m_bar.node()->setScaleX(std::min(std::max(0.0f, ratio), 1.0f) * m_fullScale);
}

void ModelBar::animate(float from, float to, float seconds) const
{
    engine::Node* bar = m_bar.node();
    if (!bar)
        return;
    // A scaling still under way would overwrite the starting scale. This ends the node's other
    // actions too.
    bar->stopAllActions();
    setRatio(from);
    bar->runAction(engine::act::scaleTo(seconds, to * m_fullScale, bar->getScaleY()));
}

void ModelBar::setPackedColour(int colour) const
{
    // 0x332211 gives red 0x11, green 0x22 and blue 0x33.
    const auto channel = [colour](int index) { return static_cast<std::uint8_t>(colour >> (8 * index)); };
    m_bar.setColor({channel(0), channel(1), channel(2)});
}
