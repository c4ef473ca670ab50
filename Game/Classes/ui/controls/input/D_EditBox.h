// The text box of layouts: a text field inset by a padding inside an optional nine-slice background. The field takes
// the touches; the box itself takes none.
#pragma once

#include "Engine/base/Color.h"
#include "ui/controls/D_Control.h"

#include <string>

class D_Scale9Sprite;
class D_TextField;

class D_EditBox : public D_Control
{
public:
    D_EditBox(int width, int height, int paddingX, int paddingY, int fontSize);
    ~D_EditBox() override;

    // A nine-slice picture file behind the text; the control's own background stays as well.
    void SetBackground(const char* file);
    using D_Control::SetBackground;
    const std::string& GetBackgroundPicture() const { return m_backgroundPicture; }
    D_Scale9Sprite* GetBackground9() const { return m_background; }
    // The new field is single-line and starts empty.
    void ReSetSize(const engine::Size& size);

    std::string GetText() const;
    void SetText(const char* text);
    engine::Color3 GetColor() const;
    void SetColor(const engine::Color3& color);
    void setInputMaxLength(unsigned length);
    void SetEditEnable(bool enabled);

    float GetPaddingX() const { return m_paddingX; }
    float GetPaddingY() const { return m_paddingY; }
    float GetFontSize() const { return m_fontSize; }
    D_TextField* GetTextField() const { return m_field; }

    void setVisible(bool visible) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    D_TextField* m_field = nullptr;
    std::string m_backgroundPicture;
    engine::Ref<D_Scale9Sprite> m_background;
    float m_paddingX;
    float m_paddingY;
    float m_fontSize;
};
