#include "city/dialogs/BuildingPicture.h"

#include "scene/models/CBuildModel.h"
#include "ui/layout/Widget.h"

void showBuildingPicture(const Widget& holder, const BuildConfigLV* level)
{
    if (!holder)
        return;
    // Emptied first: kept, the last picture would stand under each new one, a model more at every refresh.
    holder.node()->removeAllChildren();
    if (engine::Node* picture = CBuildModel::createNodeFromConfig(level))
        holder.node()->addChild(picture);
}
