// A box that shows or hides its check mark (the filler) at every touch, over a background picture of its own. It
// raises no events: its owner reads the state when it needs it.
#pragma once

#include "ui/controls/D_Control.h"

#include <string>

namespace engine
{
class Sprite;
}

class D_CheckBox : public D_Control
{
public:
    D_CheckBox(int width, int height);

    void SetFiller(D_CtrlImgType kind, const char* name, int width, int height);
    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }

    D_CtrlImgType GetFillerType() const { return m_fillerKind; }
    const std::string& GetFillerFile() const { return m_fillerFile; }
    int GetFillerWidth() const { return m_fillerWidth; }
    int GetFillerHeight() const { return m_fillerHeight; }
    engine::Sprite* GetFillerSprite() const { return m_fillerSprite; }

    // A plain sprite stretched over the box, in place of the nine-slice background of other controls.
    void SetBackground(D_CtrlImgType kind, const char* name) override;
    D_CtrlImgType GetBackgoundImgType() const override { return m_boxBackgroundKind; }
    const std::string& GetBackgroundFile() const override { return m_boxBackgroundFile; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    bool m_checked = false;
    D_CtrlImgType m_fillerKind = D_CtrlImgType::None;
    std::string m_fillerFile;
    engine::Sprite* m_fillerSprite = nullptr;
    int m_fillerWidth = 0;
    int m_fillerHeight = 0;
    D_CtrlImgType m_boxBackgroundKind = D_CtrlImgType::None;
    std::string m_boxBackgroundFile;
    engine::Sprite* m_boxBackgroundSprite = nullptr;
};
