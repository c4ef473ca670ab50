/*
 * Builds a box with a centred label and lays it over the running scene. The scene owns the nodes
 * and the panel holds weak references, so later calls do nothing once the box is gone.
 */
#include "Desktop/Panel.h"

#include "Engine/base/Director.h"
#include "Engine/nodes/Scene.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/layers/LayerColor.h"

#include <limits>

namespace desktop
{
namespace
{
constexpr engine::Color4 kPaper{246, 243, 236, engine::kOpaque};
constexpr engine::Color3 kInk{84, 80, 74};
constexpr float kFontSize = 20;
constexpr float kTextShare = 0.9f;
} // namespace

void Panel::show(const engine::Rect& box, const std::string& text)
{
    // Comes before the scene check, so an old box goes even if no new one can be shown.
    hide();
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene)
        return;

    m_label = engine::LabelTTF::create();
    // A box of 400 by 100 gives the text 360 by 90.
    m_label->initWithString(text, /*fontName*/ "", kFontSize, box.size * kTextShare, engine::TextAlignment::Center,
                            engine::VerticalTextAlignment::Center);
    m_label->setColor(kInk);
    m_label->setPosition(box.size.centre());

    m_box = engine::LayerColor::create(kPaper, box.size);
    m_box->setPosition(box.origin);
    m_box->addChild(m_label);
    scene->addChild(m_box, std::numeric_limits<int>::max());
}

void Panel::setText(const std::string& text)
{
    if (m_label)
        m_label->setString(text);
}

void Panel::hideAfter(float seconds)
{
    // Captures this box and not m_box, so an earlier timer cannot hide a later box.
    if (engine::Node* box = m_box)
        box->scheduleOnce("hide", seconds, [box] { box->removeFromParent(); });
}

void Panel::hide()
{
    if (m_box)
        m_box->removeFromParent();
    m_box.reset();
}
} // namespace desktop
