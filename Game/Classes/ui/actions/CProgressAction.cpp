/*
 * Sets the sprite's horizontal scale in proportion to the progress: from 0.2 to 1, half way gives
 * 0.6.
 */
#include "ui/actions/CProgressAction.h"

CProgressAction::~CProgressAction()
{
    if (m_sprite)
        m_sprite->setTextureRect(m_textureRect);
}

CProgressAction* CProgressAction::create(float from, float to, float duration)
{
    return engine::make<CProgressAction>(from, to, duration);
}

void CProgressAction::startWithTarget(engine::Node* target)
{
    IntervalAction::startWithTarget(target);
    // Any other kind of node leaves this null, and then update and the destructor do nothing.
    m_sprite = dynamic_cast<engine::Sprite*>(target);
    if (m_sprite)
        m_textureRect = m_sprite->getTextureRect();
}

void CProgressAction::update(float progress)
{
    if (m_sprite)
        m_sprite->setScaleX(m_from + (m_to - m_from) * progress);
}
