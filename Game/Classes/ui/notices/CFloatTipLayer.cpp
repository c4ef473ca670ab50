/*
 * Looks up a hint's text, hands it to the shared bubble and then has the bubble point at its
 * target. The text goes in before the binding, because the arrow is placed by the height that the
 * text gives the frame. An instance of the layer only dismisses the bubble, and does so on a touch
 * while its node and anchor both still exist.
 */
#include "ui/notices/CFloatTipLayer.h"

#include "core/TextSources.h"
#include "ui/notices/CFloatTipUI.h"
#include "ui/widgets/CUILayer.h"

void CFloatTipLayer::showHint(const std::string& textKey, engine::Node* node, CUILayer* anchor, bool live)
{
    const TextInfo info = localised(textKey);
    CFloatTipUI* bubble = CFloatTipUI::singleton();
    bubble->showText(FormatStringBySourceID(info.m_sText).c_str(), info);
    bubble->bindTo(node, anchor);
    if (live)
        CContinualRunner::RegisterRunner(bubble);
}

void CFloatTipLayer::onShowHint(engine::Node* node, CUILayer* anchor, bool live)
{
    const engine::LayoutValue* textKey = anchor ? anchor->getNodeParameter("tid") : nullptr;
    // An anchor without a "tid", or with one that is not a string, shows no hint.
    if (textKey && textKey->isString())
        showHint(textKey->getString(), node, anchor, live);
}

CFloatTipLayer* CFloatTipLayer::create(engine::Node* node, CUILayer* anchor)
{
    auto* layer = engine::create<CFloatTipLayer>();
    layer->m_node = node;
    layer->m_anchor = anchor;
    layer->setTouchEnabled(true);
    return layer;
}

void CFloatTipLayer::setParent(engine::Node* parent)
{
    if (parent)
        setContentSize(parent->getContentSize());
    Layer::setParent(parent);
}

bool CFloatTipLayer::onTouchBegan(engine::Touch*)
{
    if (isVisible() && m_node && m_anchor)
        CFloatTipUI::singleton()->remove();
    // The touch is not claimed, so it can go on to other controls.
    return false;
}

void CFloatTipLayer::onTouchCancelled(engine::Touch*)
{
    CFloatTipUI::singleton()->remove();
}
