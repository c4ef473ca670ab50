#include "ui/frames/buildings/BuildingPages.h"

#include "ui/frames/FrameControls.h"

void BuildingPages::show(bool showInfo) const
{
    frame::setVisible(info, showInfo);
    frame::setVisible(main, !showInfo);
    frame::setVisible(back, showInfo);
    frame::setVisible(topLeft, !showInfo);
}

bool BuildingPages::isInfoShown() const
{
    return info && info->isVisible();
}
