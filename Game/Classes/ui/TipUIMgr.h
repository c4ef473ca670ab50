// Short lines of text above all screens. A new line pushes the earlier ones up; each fades after a few seconds.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Ref.h"
#include "core/ChaSingleton.h"

#include <string>
#include <vector>

namespace engine
{
class LabelBMFont;
class Node;
} // namespace engine

class CUILayer;
struct TextInfo;

class TipUIMgr : public ChaSingleton<TipUIMgr>
{
public:
    TipUIMgr();
    ~TipUIMgr();

    void showSystemTip(const std::string& textKey);
    void showSystemTip(const TextInfo& info);
    void showSystemTip(const char* text, const engine::Color4& color, float scale, const char* fontFile);
    void clearAllSystemTips();

    // The texts that stand, oldest first.
    std::vector<std::string> standingTips() const;

private:
    void _attachToRoot();
    engine::LabelBMFont* getSystemTipLabel(const TextInfo& info);
    void setSystemTipLabelFaceOut(engine::LabelBMFont* label);
    void onRemoveUsefulSystemTip(engine::Node* label);

    // Its children are the tips, oldest first. It moves up as far as each new line lies below the last.
    engine::Ref<CUILayer> m_tipsLayer;
    float m_lastTipY = 0;
};
