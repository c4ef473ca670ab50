// The older frame of message lines and the bulletin: each message takes the oldest of its lines, is shown at the
// bottom and fades out, while the older lines move up; a bulletin scrolls across its strip a given number of times.
// Nothing makes the frame on the game's road, so its pointer stays null there.
#pragma once

#include "Engine/base/Color.h"
#include "ui/frames/FormBase.h"

#include <deque>

class D_Canvas;
class D_Label;
class D_ListBox;

class MsgInfoFrame : public BaseFrame
{
public:
    static constexpr float kFadeSeconds = 3.0f;
    static constexpr float kBulletinPassSeconds = 30.0f;

    MsgInfoFrame();
    ~MsgInfoFrame() override;

    void ShowMsg(const char* text);
    // An empty text stops a running bulletin.
    void ShowBulletin(const char* text, int times);

    bool IsBulletinPlaying() const { return m_bulletinPlaying; }
    int GetBulletinTimes() const { return m_bulletinTimes; }

protected:
    void _initUI() override;
    void _initData() override;

private:
    void _bulletinPlay();
    bool _bulletinShown() const;

    // Oldest first.
    std::deque<D_Label*> m_labels;
    engine::Color3 m_lineColor{255, 255, 255};
    D_Canvas* m_pBulletinCanvas = nullptr;
    D_ListBox* m_pBulletinList = nullptr;
    D_Label* m_pBulletinLabel = nullptr;
    bool m_bulletinPlaying = false;
    int m_bulletinTimes = 0;
};

// Null unless a message frame has been made.
inline MsgInfoFrame* g_pMsgInfoFrame = nullptr;
