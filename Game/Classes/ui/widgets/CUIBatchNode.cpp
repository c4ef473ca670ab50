/*
 * Adds children to a sprite batch; the two short forms ignore a null child and fill in what is
 * missing from the child's own order and tag.
 */
#include "ui/widgets/CUIBatchNode.h"

void CUIBatchNode::addChild(engine::Node* child)
{
    if (child)
        SpriteBatchNode::addChild(child, child->getZOrder(), child->getTag());
}

void CUIBatchNode::addChild(engine::Node* child, int zOrder)
{
    if (child)
        SpriteBatchNode::addChild(child, zOrder, child->getTag());
}

void CUIBatchNode::addChild(engine::Node* child, int zOrder, int tag)
{
    const bool hasTexture = getTexture() && getTexture()->hasImage();
    const auto* textured = dynamic_cast<engine::Textured*>(child);
    // Once the batch's texture has an image, later children no longer change it.
    if (!hasTexture && textured && textured->getTexture())
    {
        setTexture(textured->getTexture());
        setBlendFunc(textured->getBlendFunc());
    }
    SpriteBatchNode::addChild(child, zOrder, tag);
}
