// The push button of layouts; its children are its looks. It shrinks and clicks when pressed, and reports a tap as the
// touch-up-inside event. It gets its touches from the CUILayer that holds it.
#pragma once

#include "Engine/nodes/Control.h"
#include "core/DelayCaller.h"
#include "ui/widgets/TouchRoute.h"

#include <string>

namespace engine
{
class Sprite;
}

class CUIButton : public engine::Control
{
public:
    static CUIButton* create() { return engine::make<CUIButton>(); }
    // Anchored at the centre, with that background.
    static CUIButton* createWithSprite(engine::Sprite* sprite);
    static CUIButton* createWithImage(const std::string& path);
    bool init() override { return true; }

    // These set the scale that the button has while it is not pressed.
    void setScale(float scale) override { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;

    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    void setZoomScale(float factor) { m_zoomScale = factor; }
    // Shows the pressed or the released size now.
    void setZoomEnabled(bool zoomed);

    // Only the look: a grey button still takes taps. Pictures that are invisible at the time are left alone.
    void setGray(bool gray);
    bool isGray() const { return m_gray; }
    static void setGray(bool gray, engine::Node* root);

    using Control::setEnabled;
    virtual void setEnabled(bool enabled, bool grayWhenDisabled);

    // Repeats the tap for as long as the button is held.
    void setTimeHit(bool enabled, int intervalMs, int firstDelayMs);

    // Replaces the background, and gives the button its size.
    void addBackground(engine::Sprite* sprite);
    engine::Sprite* getBackground() const { return m_background; }
    // Lets touches through where the picture is fully clear.
    void setTouchByTransparency(bool enabled, const std::string& picture);

    // A button is never known to the dispatcher; use setEnabled to switch it off.
    void setTouchEnabled(bool) override {}
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onExit() override;

private:
    bool _isOnClearPixel(const engine::Touch* touch) const;
    void _press();
    void _release(engine::ControlEvent event);
    void _repeatAfter(int delayMs);

    TouchRoute m_route{*this};
    engine::Point m_baseScale{1, 1};
    float m_zoomScale = 0.96f;
    bool m_zoomOnTouchDown = true;
    bool m_pressed = false;
    bool m_gray = false;

    bool m_repeats = false;
    int m_repeatIntervalMs = 0;
    int m_firstRepeatMs = 0;
    DelayCallerPtr m_repeatTimer;

    std::string m_transparencyPicture; // Empty while the whole box counts.
    engine::WeakRef<engine::Sprite> m_background;
};
