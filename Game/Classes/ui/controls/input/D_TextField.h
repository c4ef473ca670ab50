// The text-entry label of the older widget set. It keeps the whole text itself and shows the part that fits from a
// display start; a single-line field draws a blinking cursor. It takes no more input once the text holds the maximum
// number of characters.
#pragma once

#include "Engine/input/Touch.h"
#include "Engine/nodes/labels/TextFieldTTF.h"

#include <string>

namespace engine
{
class Action;
class Sprite;
} // namespace engine

class D_TextField : public engine::TextFieldTTF, public engine::TextFieldDelegate, public engine::TouchDelegate
{
public:
    static constexpr int kTouchPriority = -9;
    static constexpr int kDefaultMaxLength = 512;

    // A font size below 1 makes a single-line field with a cursor; 1 or more a multi-line one.
    D_TextField(int width, int height, int fontSize);

    const std::string& GetText() const { return m_text; }
    void SetText(const char* text);
    void setInputMaxLength(int length) { m_maxLength = length; }
    int getInputMaxLength() const { return m_maxLength; }
    void SetEditEnable(bool enabled);
    bool IsEditEnable() const { return m_editEnabled; }
    bool IsMultiline() const { return m_multiline; }
    engine::Sprite* GetCursor() const { return m_cursor; }
    // The byte of the text from which the label shows it.
    int GetDisplayStart() const { return m_displayStart; }

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deleted, int length) override;

    // Deletes from the whole text, not from the part on show.
    void deleteBackward() override;
    std::string getContentText() const override { return m_text; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // The number of characters of a zero-terminated UTF-8 text, each also written to `out` as a 16-bit value; -1 for
    // a null argument, a negative length, or more characters than `outMax`.
    static int Utf82Unicode(unsigned short* out, int outMax, const char* in, int inLen);

private:
    void _initCursorSprite(int height);
    bool _isInTextField(engine::Touch* touch) const;
    void _openIME();
    void _closeIME();
    void _reSetText();
    void showFromDisplayStart();
    void placeCursor();

    engine::Point m_touchPoint;
    engine::Sprite* m_cursor = nullptr;
    std::string m_text;
    int m_maxLength = kDefaultMaxLength;
    int m_displayStart = 0;
    int m_cursorX = 0;
    int m_width;
    int m_height;
    bool m_multiline;
    bool m_editEnabled = true;
    bool m_registered = false;
};
