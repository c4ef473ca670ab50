// Fades every visible node of a tree from its own opacity to a common one, and can give them theirs back.
#pragma once

#include "Engine/actions/Action.h"
#include "Engine/base/WeakRef.h"
#include "Engine/nodes/Tintable.h"

class CFadeToRecur : public engine::IntervalAction
{
public:
    CFadeToRecur(float duration, std::uint8_t opacity) : IntervalAction(duration), m_opacity(opacity) {}

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    CFadeToRecur* clone() const override { return engine::make<CFadeToRecur>(getDuration(), m_opacity); }

    void restore() { update(0); }

private:
    struct Faded
    {
        engine::WeakRef<engine::Node> node;
        engine::Tintable* tint;
        std::uint8_t startOpacity;
    };

    std::vector<Faded> m_faded;
    std::uint8_t m_opacity;
};
