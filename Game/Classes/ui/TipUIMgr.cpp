#include "ui/TipUIMgr.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutReader.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/text/TextConfigManager.h"
#include "ui/D_UI.h"
#include "ui/widgets/CUILayer.h"

namespace
{
constexpr const char* kFont = "resource/ui/font/font_0.fnt";
constexpr int kZOrder = 10000;
constexpr int kMostTips = 6;
constexpr float kShareOfWindowWidth = 0.75f;
constexpr float kLineGap = 3;
constexpr float kStandingSeconds = 3.5f;
constexpr float kFadeSeconds = 1.5f;

// Makes the lines that wait before it is drawn.
class TipsLayer final : public CUILayer
{
public:
    std::function<void()> beforeDrawing;

    void visit() override
    {
        if (beforeDrawing)
            beforeDrawing();
        CUILayer::visit();
    }
};
} // namespace

TipUIMgr::TipUIMgr()
{
    const engine::Ref<TipsLayer> layer = engine::makeRef<TipsLayer>();
    layer->beforeDrawing = [this] { _showWaiting(); };
    m_tipsLayer = layer;
    const engine::Size window = D_UI::GetScreenSize();
    m_tipsLayer->setPosition(window.width / 2, window.height * 2 / 3 - 20);
}

TipUIMgr::~TipUIMgr()
{
    static_cast<TipsLayer*>(m_tipsLayer.get())->beforeDrawing = nullptr;
    m_tipsLayer->removeFromParent();
}

void TipUIMgr::showSystemTip(const std::string& textKey)
{
    showSystemTip(*TextConfigManager::singleton()->getConfig(textKey));
}

void TipUIMgr::showSystemTip(const TextInfo& info)
{
    _attachToRoot();
    // Departs from making the line at once: it is made before the tips are next drawn, and a line that six later
    // ones push out first is never made, where a burst of tips made and took down a label for each.
    if (m_waiting.size() >= kMostTips)
        m_waiting.pop_front();
    m_waiting.push_back(info);
}

void TipUIMgr::showSystemTip(const char* text, const engine::Color4& color, float scale, const char* fontFile)
{
    TextInfo info;
    info.m_sText = text;
    info.m_sFontFile = fontFile ? fontFile : "";
    info.m_fScale = scale;
    info.m_color = {color.r, color.g, color.b, color.a};
    info.m_bHasColor = true;
    showSystemTip(info);
}

void TipUIMgr::clearAllSystemTips()
{
    m_waiting.clear();
    m_tipsLayer->removeAllChildren();
}

std::vector<std::string> TipUIMgr::standingTips()
{
    _showWaiting();
    std::vector<std::string> texts;
    for (engine::Node* tip : m_tipsLayer->getChildren())
        texts.push_back(static_cast<engine::LabelBMFont*>(tip)->getString());
    return texts;
}

void TipUIMgr::_showWaiting()
{
    // A line dropped from the queue moves nothing that stays: each line stands as far above the newest one as the
    // lines between them are high.
    for (; !m_waiting.empty(); m_waiting.pop_front())
    {
        if (m_tipsLayer->getChildrenCount() >= kMostTips)
            onRemoveUsefulSystemTip(m_tipsLayer->getChildren().front());
        if (engine::LabelBMFont* label = getSystemTipLabel(m_waiting.front()))
            setSystemTipLabelFaceOut(label);
    }
}

void TipUIMgr::_attachToRoot()
{
    CUILayer* root = D_UI::Instance()->getRootLayer();
    if (root && !m_tipsLayer->getParent())
        root->addChild(m_tipsLayer, kZOrder);
}

engine::LabelBMFont* TipUIMgr::getSystemTipLabel(const TextInfo& info)
{
    const float width = D_UI::GetScreenSize().width * kShareOfWindowWidth;
    auto* label = engine::LabelBMFont::create("", kFont, width, engine::TextAlignment::Center);
    if (!label)
        return nullptr;
    info.applyTo(label);

    const float step = (kLineGap + label->getContentSize().height) * engine::LayoutReader::getResolutionScale();
    m_lastTipY -= step;
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(0, m_lastTipY);
    m_tipsLayer->addChild(label);
    m_tipsLayer->setPositionY(m_tipsLayer->getPositionY() + step);
    return label;
}

void TipUIMgr::setSystemTipLabelFaceOut(engine::LabelBMFont* label)
{
    using namespace engine::act;
    label->runAction(sequence(
        {delay(kStandingSeconds), fadeOut(kFadeSeconds), call([this, label] { onRemoveUsefulSystemTip(label); })}));
}

void TipUIMgr::onRemoveUsefulSystemTip(engine::Node* label)
{
    m_tipsLayer->removeChild(label);
}
