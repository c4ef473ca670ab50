/*
 * Shows a text inside a loaded layout and takes it off the screen when the layout's timeline
 * completes. raiseOne does init first, which loads the layout and starts listening to its
 * timeline, and then raise, which fills the labels and runs that timeline.
 */
#include "scene/effects/CAnimatedTextEffect.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "data/text/TextConfigManager.h"
#include "ui/layout/SimpleCCBReader.h"

namespace
{

// Unlike TextInfo::applyTo, this leaves the size that the layout gave the font.
void fillOutlineLabel(engine::LabelTTF& label, const char* text, const TextInfo& style)
{
    // An empty font name, a missing colour or a scale of 0 keeps what the layout set. The text is
    // replaced in any case, and null becomes an empty string.
    if (!style.m_sFontFile.empty())
        label.setFontName(style.m_sFontFile);
    label.setString(text ? text : "");
    if (style.m_bHasColor)
        label.setColor(style.m_color.rgb());
    if (style.m_fScale > 0)
        label.setScale(style.m_fScale);
}

} // namespace

CAnimatedTextEffect* CAnimatedTextEffect::raiseOne(const char* layoutFile, const char* text, const TextInfo& style,
                                                   const engine::Point& /*position*/)
{
    auto* effect = engine::make<CAnimatedTextEffect>();
    effect->init(layoutFile);
    effect->raise(text, style);
    return effect;
}

void CAnimatedTextEffect::init(const char* layoutFile)
{
    m_root = layoutFile ? SimpleCCBReader().ReadCCBI(&engine::NodeLoaderLibrary::standard(), layoutFile) : nullptr;
    m_timeline = engine::TimelinePlayer::of(m_root);
    if (m_timeline)
        m_timeline->setListener(this);
    // m_root is only a weak reference, so being a child here is what keeps the layout alive.
    addChild(m_root);
}

void CAnimatedTextEffect::raise(const char* text, const TextInfo& style)
{
    if (m_root)
    {
        // The labels are filled before the layout is made visible, so its placeholder texts do not
        // show.
        walk(*m_root, text, style);
        m_root->setVisible(true);
    }
    // A layout without a "normal" timeline keeps its text raised until its layer is cleared.
    if (m_timeline)
        m_timeline->run("normal");
}

void CAnimatedTextEffect::walk(const Node& node, const char* text, const TextInfo& style)
{
    for (Node* child : node.getChildren())
    {
        // The search stops at a label: children of a label are not visited, while other nodes are
        // searched to any depth.
        if (auto* bitmapLabel = dynamic_cast<engine::LabelBMFont*>(child))
            style.applyTo(bitmapLabel, text);
        else if (auto* outlineLabel = dynamic_cast<engine::LabelTTF*>(child))
            fillOutlineLabel(*outlineLabel, text, style);
        else
            walk(*child, text, style);
    }
}

void CAnimatedTextEffect::onTimelineCompleted(const char*)
{
    // The name is not checked, so whichever timeline of this layout completes ends the text.
    removeFromParent();
}
