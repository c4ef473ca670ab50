// Short lines of text above all screens. A new line pushes the earlier ones up; each fades after a few seconds.
// A line is made when the tips are next drawn or looked at, so that a burst of them costs a label only for each of the
// last few, the ones that stand.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Ref.h"
#include "core/ChaSingleton.h"
#include "data/text/TextConfigManager.h"

#include <deque>
#include <string>
#include <vector>

namespace engine
{
class LabelBMFont;
class Node;
} // namespace engine

class CUILayer;

class TipUIMgr : public ChaSingleton<TipUIMgr>
{
public:
    TipUIMgr();
    ~TipUIMgr();

    void showSystemTip(const std::string& textKey);
    void showSystemTip(const TextInfo& info);
    void showSystemTip(const char* text, const engine::Color4& color, float scale, const char* fontFile);
    void clearAllSystemTips();

    // The texts that stand, oldest first. Makes the lines that wait.
    std::vector<std::string> standingTips();

private:
    // Makes the lines that wait, oldest first.
    void _showWaiting();
    void _attachToRoot();
    engine::LabelBMFont* getSystemTipLabel(const TextInfo& info);
    void setSystemTipLabelFaceOut(engine::LabelBMFont* label);
    void onRemoveUsefulSystemTip(engine::Node* label);

    // Its children are the tips, oldest first. It moves up as far as each new line lies below the last.
    engine::Ref<CUILayer> m_tipsLayer;
    float m_lastTipY = 0;
    // At most as many as stand at once: an older one would be pushed out before it was drawn.
    std::deque<TextInfo> m_waiting;
};
