// The overlay of a raid's deployment zone: a batch whose colour and opacity are those of its pieces, so that it fades
// as one node. MapAreaManager owns and fills it.
#pragma once

#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"

#include <functional>

class DefenseView : public engine::Tinted<engine::SpriteBatchNode>
{
public:
    // Without its picture it stays empty.
    static DefenseView* create(const char* textureFile);

    void Clear();
    // Brightens from `startOpacity` to full, fades out at the same speed (full opacity per `duration`) and calls back.
    void SetFadeOutCallback(float duration, std::function<void()> callback, int startOpacity);
    void update(float seconds) override;

    void setColor(const engine::Color3& color) override;
    const engine::Color3& getColor() const override;
    const engine::Color3& getDisplayedColor() const override { return getColor(); }
    void setOpacity(std::uint8_t opacity) override;
    // 0 without pieces.
    std::uint8_t getOpacity() const override;
    std::uint8_t getDisplayedOpacity() const override { return getOpacity(); }
    // The pieces are set outright, so nothing cascades to them as well.
    void setCascadeColorEnabled(bool /*enabled*/) override {}
    void setCascadeOpacityEnabled(bool /*enabled*/) override {}
    void setOpacityModifyRGB(bool /*modify*/) override {}

private:
    const engine::Tintable* _firstPiece() const;
    void _forEachPiece(const std::function<void(engine::Tintable&)>& change);

    float m_fadeOpacity = 0;
    // Opacity per second; 0 when no fade runs.
    float m_fadeRate = 0;
    std::function<void()> m_fadeCallback;
};
