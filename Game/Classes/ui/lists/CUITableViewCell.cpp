#include "ui/lists/CUITableViewCell.h"

void CUITableViewCell::reset()
{
    // Told, a button pressed in a row that goes for reuse does not stay pressed in the row it comes back as.
    m_route.cancel();
    m_index = kNoIndex;
}

bool CUITableViewCell::onTouchBegan(engine::Touch* touch)
{
    return isVisible() && m_route.begin(touch, TouchRoute::Order::LowestFirst);
}
