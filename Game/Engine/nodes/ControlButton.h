// The stock button: a control that registers itself for touches and grows a little while it is pressed. Its children
// are its looks; it may also be given a title and a nine-slice background for each state, and then shows those of the
// state it is in, or the normal state's where the state has none.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"

#include <map>
#include <string>

namespace engine
{

class LabelTTF;

enum class ControlState
{
    Normal = 1,
    Highlighted = 2,
    Disabled = 4,
    Selected = 8
};

class ControlButton : public Control
{
public:
    ControlButton();

    static ControlButton* create() { return engine::create<ControlButton>(); }
    // A titled button, in that font and size for every state.
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    // Unlike other layers it starts without a size.
    bool init() override { return true; }

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    // Disabled, else highlighted, else selected, else normal.
    ControlState getState() const;

    void setTitleForState(const std::string& title, ControlState state);
    const std::string& getTitleForState(ControlState state) const;
    const std::string& getCurrentTitle() const { return getTitleForState(getState()); }
    void setTitleColorForState(const Color3& color, ControlState state);
    const Color3& getTitleColorForState(ControlState state) const;
    void setTitleTTFSizeForState(float size, ControlState state);
    float getTitleTTFSizeForState(ControlState state) const;
    // Held by the button, which shows it in that state; null takes it away.
    void setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    // The size of the backgrounds, and of the button; without one, the larger of the background and the title.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    // Whether it grows while pressed.
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    // Null until a title is given.
    LabelTTF* getTitleLabel() const { return m_titleLabel; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    struct Look
    {
        std::string title;
        Color3 titleColor{255, 255, 255};
        float titleSize = 0;
        Ref<Scale9Sprite> background;
        bool hasTitle = false;
        bool hasColor = false;
        bool hasSize = false;
    };

    // The state's own look, or the normal one.
    const Look& lookFor(ControlState state, bool Look::*has) const;
    Look& look(ControlState state) { return m_looks[state]; }
    void needsLayout();

    Point m_restingScale{1, 1};
    std::map<ControlState, Look> m_looks;
    std::string m_fontName = "Arial";
    float m_defaultFontSize = 12;
    Size m_preferredSize;
    LabelTTF* m_titleLabel = nullptr;
    bool m_zoomOnTouchDown = true;
    bool m_styled = false;
};

} // namespace engine
