#include "ui/controls/input/D_EditBox.h"

#include "ui/controls/D_Scale9Sprite.h"
#include "ui/controls/input/D_TextField.h"

namespace
{
constexpr int kBackgroundZOrder = -1;
} // namespace

D_EditBox::D_EditBox(int width, int height, int paddingX, int paddingY, int fontSize)
    : D_Control(D_CtrlType::EditBox), m_paddingX(static_cast<float>(paddingX)),
      m_paddingY(static_cast<float>(paddingY)), m_fontSize(static_cast<float>(fontSize))
{
    m_field = engine::make<D_TextField>(width - 2 * paddingX, height - 2 * paddingY, fontSize);
    m_field->setAnchorPoint(engine::Point(0, 0));
    m_field->setPosition(engine::Point(m_paddingX, m_paddingY));
    addChild(m_field);
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    setPosition(0, 0);
}

D_EditBox::~D_EditBox() = default;

void D_EditBox::SetBackground(const char* file)
{
    if (m_background)
        m_background->removeFromParentAndCleanup(true);
    m_background = nullptr;
    m_backgroundPicture = file ? file : "";
    m_background = engine::make<D_Scale9Sprite>();
    m_background->initWithFile(m_backgroundPicture);
    m_background->setAnchorPoint(engine::Point(0, 0));
    m_background->setPosition(engine::Point(0, 0));
    m_background->setContentSize(getContentSize());
    if (isVisible())
        addChild(m_background, kBackgroundZOrder);
}

void D_EditBox::setVisible(bool visible)
{
    m_field->setVisible(visible);
    if (m_background)
    {
        m_background->setVisible(visible);
        if (visible && !m_background->getParent())
            addChild(m_background, kBackgroundZOrder);
        else if (!visible && m_background->getParent())
            removeChild(m_background, true);
    }
    D_Control::setVisible(visible);
}

void D_EditBox::ReSetSize(const engine::Size& size)
{
    setContentSize(size);
    removeChild(m_field, true);
    m_field = engine::make<D_TextField>(static_cast<int>(size.width - 2 * m_paddingX),
                                        static_cast<int>(size.height - 2 * m_paddingY), 0);
    m_field->setAnchorPoint(engine::Point(0, 0));
    m_field->setPosition(engine::Point(m_paddingX, m_paddingY));
    addChild(m_field);
}

std::string D_EditBox::GetText() const
{
    return m_field->GetText();
}

void D_EditBox::SetText(const char* text)
{
    m_field->SetText(text);
}

engine::Color3 D_EditBox::GetColor() const
{
    return m_field->getColor();
}

void D_EditBox::SetColor(const engine::Color3& color)
{
    m_field->setColor(color);
}

void D_EditBox::setInputMaxLength(unsigned length)
{
    m_field->setInputMaxLength(static_cast<int>(length));
}

void D_EditBox::SetEditEnable(bool enabled)
{
    m_field->SetEditEnable(enabled);
}

bool D_EditBox::onTouchBegan(engine::Touch* /*touch*/)
{
    return false;
}

void D_EditBox::onTouchEnded(engine::Touch* /*touch*/) {}
