#include "ui/lists/CUITableViewCell.h"

void CUITableViewCell::reset()
{
    m_route.cancel();
    m_index = kNoIndex;
}

bool CUITableViewCell::onTouchBegan(engine::Touch* touch)
{
    return isVisible() && m_route.begin(touch, TouchRoute::Order::LowestFirst);
}
