// The one hint bubble: a framed text whose arrow points at a control. The next touch anywhere takes it away, and still
// reaches what it was aimed at. Screens show it through CFloatTipLayer.
#pragma once

#include "Engine/input/Touch.h"
#include "core/CContinualRunner.h"
#include "core/ChaSingleton.h"
#include "core/GameReloadManager.h"
#include "ui/layout/CBaseUIManager.h"

class CFloatTipUI : public CBaseUIManager,
                    public IGameReloaded,
                    public IContinualRunner,
                    public ChaSingleton<CFloatTipUI>
{
public:
    CFloatTipUI();

    // Shows the text in the style of `info`, and makes the frame as tall as it needs.
    void showText(const char* text, const TextInfo& info);
    // Points at the node, from the side on which the anchor lies. Does nothing without both.
    void bindTo(engine::Node* node, CUILayer* anchor);
    void remove();
    bool isShown() const { return getRootNode() && getRootNode()->getParent(); }

    void OnGameReloaded() override { remove(); }
    // Fills the named placeholders of the text again, once a second.
    void onContinualRun() override;

private:
    class FloatTipTouchCatcher : public engine::TouchDelegate
    {
        bool onTouchBegan(engine::Touch* touch) override;
    };

    bool _load();
    void _pullInFromRightEdge(const CUILayer& uiRoot) const;
    engine::Node* _showArrow(const engine::Point& direction) const;

    TextInfo m_textInfo;
    std::uint32_t m_lastSecond;
    FloatTipTouchCatcher m_touchCatcher;
};
