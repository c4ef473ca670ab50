// A picture shown through a progress timer: a sweep can reveal it to a percentage, or run down from full to empty and
// then call a handler.
#pragma once

#include "Engine/nodes/sprites/ProgressTimer.h"
#include "ui/controls/D_Control.h"

#include <string>

class D_TimerImage : public D_Control
{
public:
    D_TimerImage(int width, int height, engine::ProgressTimerType type);

    void SetImage(D_CtrlImgType kind, const char* name);
    void ClearImage();
    D_CtrlImgType GetImageType() const { return m_imageKind; }
    const std::string& GetImageFile() const { return m_imageFile; }
    engine::ProgressTimerType GetTimerType() const { return m_timerType; }
    engine::ProgressTimer* GetTimer() const { return m_timer; }
    // 0 without a picture.
    float getPercentage() const;

    // Without a picture these do nothing.
    void setPercentage(float percentage);
    void setOpacity(unsigned char opacity);
    // Over `seconds`, or at once when that is not positive; it cancels a countdown in progress.
    void SetProgressValue(int percent, float seconds);
    // Sweeps from full to empty, then calls the handler with this picture.
    void RunCDTime(float seconds, D_EventTarget* target, D_EventHandler handler);
    template <class T>
    void RunCDTime(float seconds, T* target, void (T::*handler)(D_Control*))
    {
        RunCDTime(seconds, static_cast<D_EventTarget*>(target), static_cast<D_EventHandler>(handler));
    }

private:
    void _setSizeMode();
    void _callBack(engine::Node* node);

    D_CtrlImgType m_imageKind = D_CtrlImgType::None;
    engine::ProgressTimer* m_timer = nullptr;
    engine::ProgressTimerType m_timerType;
    std::string m_imageFile;
    float m_stretchX = 1.0f;
    float m_stretchY = 1.0f;
    D_EventPair m_handler;
};
