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
} // namespace

TipUIMgr::TipUIMgr() : m_tipsLayer(CUILayer::create())
{
    const engine::Size window = D_UI::GetScreenSize();
    m_tipsLayer->setPosition(window.width / 2, window.height * 2 / 3 - 20);
}

TipUIMgr::~TipUIMgr()
{
    m_tipsLayer->removeFromParent();
}

void TipUIMgr::showSystemTip(const std::string& textKey)
{
    showSystemTip(*TextConfigManager::singleton()->getConfig(textKey));
}

void TipUIMgr::showSystemTip(const TextInfo& info)
{
    _attachToRoot();
    if (m_tipsLayer->getChildrenCount() >= kMostTips)
        onRemoveUsefulSystemTip(m_tipsLayer->getChildren().front());
    if (engine::LabelBMFont* label = getSystemTipLabel(info))
        setSystemTipLabelFaceOut(label);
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
    m_tipsLayer->removeAllChildren();
}

std::vector<std::string> TipUIMgr::standingTips() const
{
    std::vector<std::string> texts;
    for (engine::Node* tip : m_tipsLayer->getChildren())
        texts.push_back(static_cast<engine::LabelBMFont*>(tip)->getString());
    return texts;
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
