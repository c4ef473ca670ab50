/*
 * Divides the base scale out again: 1.5 shown over a base of 0.5 reads as 3, and a base of 0 reads
 * as 0.
 */
#include "ui/widgets/CUINode.h"

void CUINode::initScale(float baseScale)
{
    m_baseScale = baseScale;
    Node::setScale(baseScale);
}

float CUINode::_relative(float scale) const
{
    return m_baseScale != 0 ? scale / m_baseScale : 0;
}
