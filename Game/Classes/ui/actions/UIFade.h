// The fades of opening and closing dialogs. Unlike the engine's, they respect a node's own opacity.
#pragma once

#include "Engine/actions/Fade.h"
#include "Engine/base/WeakRef.h"

// From nothing to the given opacity, which the node gets even if the fade is stopped early.
class UIFadeInTo : public engine::Fade
{
public:
    UIFadeInTo(float duration, int toOpacity);
    ~UIFadeInTo() override;

    static UIFadeInTo* create(float duration, int toOpacity) { return engine::make<UIFadeInTo>(duration, toOpacity); }

    void startWithTarget(engine::Node* target) override;
    UIFadeInTo* clone() const override { return create(getDuration(), m_toOpacity); }

private:
    std::uint8_t m_toOpacity;
    engine::WeakRef<engine::Node> m_node;
};

// From the opacity that the node has to nothing.
class UIFadeOut : public engine::Fade
{
public:
    explicit UIFadeOut(float duration) : Fade(duration, std::nullopt, 0) {}

    static UIFadeOut* create(float duration) { return engine::make<UIFadeOut>(duration); }
};
