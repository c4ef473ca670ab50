// The plain node of layouts. Its scale is measured against a base scale, so that a model's timelines and mirroring
// need not know the size it is shown at.
#pragma once

#include "ui/widgets/Untinted.h"

class CUINode : public Untinted<engine::Node>
{
public:
    static CUINode* create() { return engine::make<CUINode>(); }

    // Sets the base scale and shows the node at it.
    void initScale(float baseScale);

    void setScale(float scale) override { Node::setScale(scale * m_baseScale); }
    void setScaleX(float scale) override { Node::setScaleX(scale * m_baseScale); }
    void setScaleY(float scale) override { Node::setScaleY(scale * m_baseScale); }
    float getScale() const override { return _relative(Node::getScale()); }
    float getScaleX() const override { return _relative(Node::getScaleX()); }
    float getScaleY() const override { return _relative(Node::getScaleY()); }

private:
    float _relative(float scale) const;

    float m_baseScale = 1;
};
