#include "ui/controls/D_LabelBMP.h"

#include "Engine/nodes/labels/LabelBMFont.h"

namespace
{
// The share of the control's height that one line of text fills.
constexpr float kLineShare = 0.9f;
} // namespace

D_LabelBMP::D_LabelBMP(int width, int height, const char* fontFile) : D_Control(D_CtrlType::LabelBMP)
{
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    m_fontFile = fontFile ? fontFile : "";
    m_label = engine::LabelBMFont::create("t", m_fontFile, static_cast<float>(width), engine::TextAlignment::Center);
    // A font that cannot be read leaves the control empty.
    if (!m_label)
        return;
    m_label->setAnchorPoint(engine::Point(0, 0));
    m_label->setAlignment(engine::TextAlignment::Center);
    const float lineHeight = m_label->getContentSize().height;
    if (lineHeight > 0)
        m_label->setScale(static_cast<float>(height) * kLineShare / lineHeight);
    addChild(m_label);
}

void D_LabelBMP::SetText(const char* text)
{
    if (m_label)
        m_label->setString(text ? text : "");
}

std::string D_LabelBMP::GetText() const
{
    return m_label ? m_label->getString() : std::string();
}

std::string D_LabelBMP::getFntFile() const
{
    return m_label ? m_label->getFntFile() : m_fontFile;
}
