// Three small actions of the node system: a shared one that does nothing, a loop along an ellipse and a sequence that
// runs an action of its own when it ends.
#pragma once

#include "Engine/actions/CompositeActions.h"
#include "Engine/base/Geometry.h"

// Takes no time and does nothing. There is one of it, made on first use.
class ExtraAction : public engine::IntervalAction
{
public:
    static ExtraAction* create();

    engine::IntervalAction* clone() const override;
    engine::IntervalAction* reverse() const override { return const_cast<ExtraAction*>(this); }
};

// From (start x - a / 2, start y) over an arc of height b to (start x + a / 2, start y), and back below the line.
class EllipseMove : public engine::IntervalAction
{
public:
    EllipseMove(float duration, float width, float height);
    static EllipseMove* create(float duration, float width, float height);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    engine::IntervalAction* clone() const override;

private:
    float m_width;
    float m_height;
    float m_halfWidth;
    float m_peak; // 4 b
    engine::Point m_centre;
    // The centre is taken at the first start only, so that a repeat loops about the same place.
    bool m_started = false;
};

// An action followed by the shared ExtraAction; it runs `endAction` once when it reaches its end, and counts frames
// over its course.
class CustomCCSequence : public engine::Sequence
{
public:
    CustomCCSequence(engine::IntervalAction* action, engine::IntervalAction* endAction, int frameCount);
    static CustomCCSequence* create(engine::IntervalAction* action, engine::IntervalAction* endAction, int frameCount);

    void update(float progress) override;
    int GetFrameId() const { return m_frameId; }

private:
    engine::Ref<engine::IntervalAction> m_endAction;
    int m_frameId = 0;
    int m_frameCount;
};
