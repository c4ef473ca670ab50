// A picture control: one picture from a file, a sprite frame or a decoded image, fitted into the control by a size
// mode. It can be cropped, shrinks while pressed, turns grey, and plays a list of pictures as a frame animation. Its
// colour and opacity are those of its picture.
#pragma once

#include "Engine/nodes/Tintable.h"
#include "ui/controls/D_Control.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Image;
class Sprite;
} // namespace engine

enum class D_ImgSizeMode : int
{
    // Inside the control, keeping proportions, centred.
    Fit = 0,
    Stretch = 1,
    // At its own size, centred.
    Original = 2
};

class D_Image : public D_Control, public engine::Tintable
{
public:
    D_Image(float width, float height);
    ~D_Image() override;

    void SetImage(D_CtrlImgType kind, const char* name);
    // Shows a decoded image; the picture kind and name stay as they were.
    void SetImage(const engine::Image* image);
    void ClearImage();
    D_CtrlImgType GetImageType() const { return m_imageKind; }
    const std::string& GetImageFile() const { return m_imageFile; }
    engine::Sprite* GetSprite() const { return m_sprite; }

    void SetSizeMode(D_ImgSizeMode mode);
    D_ImgSizeMode GetSizeMode() const { return m_sizeMode; }
    // In the control's own points.
    void SetImageRect(const engine::Rect& rect);

    void SetGray(bool gray);
    bool IsGray() const { return m_gray; }

    void AppendAnimFrame(D_CtrlImgType kind, const char* name);
    const std::vector<std::pair<D_CtrlImgType, std::string>>& GetAnimFrames() const { return m_animFrames; }
    void SetAnimInterval(float seconds) { m_animInterval = seconds; }
    float GetAnimInterval() const { return m_animInterval; }
    // Plays the frames `loops` times, then shows the picture again and calls the handler; 0 or less loops for ever.
    void PlayAnim(D_EventTarget* target, D_EventHandler handler, int loops);
    template <class T>
    void PlayAnim(T* target, void (T::*handler)(D_Control*), int loops)
    {
        PlayAnim(static_cast<D_EventTarget*>(target), static_cast<D_EventHandler>(handler), loops);
    }
    bool IsAnimPlaying() const { return m_animIndex != kAnimIdle; }

    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void setColor(const engine::Color3& color) override;
    const engine::Color3& getColor() const override;
    const engine::Color3& getDisplayedColor() const override;
    void updateDisplayedColor(const engine::Color3& parentColor) override;
    void setCascadeColorEnabled(bool enabled) override;
    bool isCascadeColorEnabled() const override;
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override;
    std::uint8_t getDisplayedOpacity() const override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void setCascadeOpacityEnabled(bool enabled) override;
    bool isCascadeOpacityEnabled() const override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override;

private:
    static constexpr std::uint8_t kAnimIdle = 255;

    void applySizeMode();
    void animTick();
    void replaceSprite(engine::Sprite* sprite);

    engine::Sprite* m_sprite = nullptr;
    D_CtrlImgType m_imageKind = D_CtrlImgType::None;
    std::string m_imageFile;
    engine::Point m_pressPoint{-1, -1};
    bool m_gray = false;
    D_ImgSizeMode m_sizeMode = D_ImgSizeMode::Stretch;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    std::vector<std::pair<D_CtrlImgType, std::string>> m_animFrames;
    float m_animInterval = 0;
    std::uint8_t m_animIndex = kAnimIdle;
    D_EventPair m_animEnd;
    D_CtrlImgType m_savedKind = D_CtrlImgType::None;
    std::string m_savedFile;
    int m_loops = 1;
    int m_loopsDone = 0;
};
