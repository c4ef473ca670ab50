// A label that takes keyboard input. While it is empty it shows its placeholder, in a colour of its own.
#pragma once

#include "Engine/input/Ime.h"
#include "ui/text/CUILabelTTF.h"

class CUITextFieldTTF;

// Asked before the field acts. Answering true keeps the field from doing so.
class CUITextFieldDelegate
{
public:
    virtual ~CUITextFieldDelegate() = default;

    virtual bool onTextFieldAttachWithIME(CUITextFieldTTF*) { return false; }
    virtual bool onTextFieldDetachWithIME(CUITextFieldTTF*) { return false; }
    // The Enter key comes on its own, as "\n", and would end the input.
    virtual bool onTextFieldInsertText(CUITextFieldTTF*, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(CUITextFieldTTF*, std::string_view /*deleted*/) { return false; }
    virtual bool onDraw(CUITextFieldTTF*) { return false; }
};

class CUITextFieldTTF : public CUILabelTTF, public engine::ImeDelegate
{
public:
    ~CUITextFieldTTF() override;

    static CUITextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize);
    static CUITextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const engine::Size& dimensions,
                                                     engine::TextAlignment alignment, const std::string& fontName,
                                                     float fontSize);

    // The input, which is not always what is shown.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_input; }
    std::string getContentText() const override { return m_input; }
    int getCharCount() const;

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setColorSpaceHolder(const engine::Color3& color) { m_placeholderColor = color; }
    const engine::Color3& getColorSpaceHolder() const { return m_placeholderColor; }
    // Shows a bullet for each byte of the input.
    void setSecureTextEntry(bool secure);
    bool isSecureTextEntry() const { return m_secure; }

    // Not owned.
    void setDelegate(CUITextFieldDelegate* delegate) { m_delegate = delegate; }
    CUITextFieldDelegate* getDelegate() const { return m_delegate; }

    // These two also open and close the keyboard.
    bool attachWithIME() override;
    bool detachWithIME() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    // What follows a line feed is dropped.
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    void draw() override;

protected:
    // The text without its last UTF-8 character.
    static std::string_view withoutLastCharacter(std::string_view text);

private:
    void _updateShownText();

    CUITextFieldDelegate* m_delegate = nullptr;
    std::string m_input;
    std::string m_placeholder;
    engine::Color3 m_placeholderColor{127, 127, 127};
    bool m_secure = false;
};
