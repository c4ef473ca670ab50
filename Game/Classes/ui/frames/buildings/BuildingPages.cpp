/*
 * Looks up the four page controls by name and switches them in opposite pairs: the information
 * canvas goes with the back control, the main canvas with the corner picture, so a single flag
 * decides the page.
 */
#include "ui/frames/buildings/BuildingPages.h"

#include "ui/frames/FrameBinding.h"
#include "ui/frames/FrameControls.h"

void BuildingPages::bind(FrameBinding& binding)
{
    back = binding.find("BackImg");
    topLeft = binding.find("ImgTopLeft");
    main = binding.find<D_Canvas>("CanvasMain");
    info = binding.find<D_Canvas>("CanvasInfo");
}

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
