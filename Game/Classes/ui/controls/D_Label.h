// The text control of the older widget set. It shows its text with a TrueType label, or with a bitmap-font label once
// a bitmap font is set, aligned inside its own rectangle; single-line bitmap text shrinks until it fits the width.
#pragma once

#include "Engine/base/Color.h"
#include "ui/controls/D_Control.h"

#include <string>

namespace engine
{
class LabelBMFont;
class LabelTTF;
} // namespace engine

enum class D_TextAlignmentV : int
{
    Top = 0,
    Center = 1,
    Bottom = 2
};

enum class D_TextAlignmentH : int
{
    Left = 0,
    Center = 1,
    Right = 2
};

class D_Label : public D_Control
{
public:
    D_Label(float width, float height);

    void SetText(const char* text);
    // Empty while there is no text to show.
    std::string GetText() const;

    // Older devices keep TrueType text. A font that is in neither font folder changes nothing.
    void SetBmpFont(const char* file);
    void ReflashFont();
    const std::string& GetBmpFont() const { return m_fontName; }
    // The height of one line of the bitmap font at scale 1.
    float GetLineHeight() const { return m_lineHeight; }

    void SetFontSize(float size);
    float GetFontSize() const { return m_fontSize; }
    void SetColor(const engine::Color3& color);
    const engine::Color3& GetColor() const { return m_color; }
    // The alignments move the text at the next SetText.
    void SetHorizontalAlignment(D_TextAlignmentH alignment);
    D_TextAlignmentH GetHorizontalAlignment() const { return m_alignH; }
    void SetVerticalAlignment(D_TextAlignmentV alignment);
    D_TextAlignmentV GetVerticalAlignment() const { return m_alignV; }
    void SetMultline(bool multiline);
    bool IsMultline() const { return m_multiline; }

    engine::Size getFontContentSize() const;

    void FadeIn(float seconds);
    void StopFadeIn();
    void FadeOut(float seconds);
    void StopFadeOut();

    engine::LabelTTF* GetTTFLabel() const { return m_ttf; }
    engine::LabelBMFont* GetBMFontLabel() const { return m_bitmap; }

private:
    void placeTTF();
    void placeBitmap();
    void allowBreaksWithoutSpace();

    engine::LabelTTF* m_ttf = nullptr;
    engine::LabelBMFont* m_bitmap = nullptr;
    D_TextAlignmentV m_alignV = D_TextAlignmentV::Center;
    D_TextAlignmentH m_alignH = D_TextAlignmentH::Center;
    bool m_multiline = false;
    float m_lineHeight = 0;
    float m_fontSize;
    engine::Color3 m_color{0, 0, 0};
    std::string m_fontName;
};

// Labels for reuse.
class LabelManager
{
public:
    static LabelManager* Instance();
    virtual ~LabelManager() = default;

    D_Label* Create();
    // Null does nothing; a label that the pool did not hand out is only taken off its parent.
    void Destory(D_Label* label);

    std::size_t FreeCount() const { return m_free.size(); }

private:
    LabelManager() = default;

    std::vector<engine::Ref<D_Label>> m_free;
    std::vector<engine::Ref<D_Label>> m_used;
};
