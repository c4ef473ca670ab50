#include "city/dialogs/BuildingPicture.h"

#include "scene/models/CBuildModel.h"
#include "ui/layout/Widget.h"

void showBuildingPicture(const Widget& holder, const BuildConfigLV* level)
{
    if (!holder)
        return;
    holder.node()->removeAllChildren();
    if (engine::Node* picture = CBuildModel::createNodeFromConfig(level))
        holder.node()->addChild(picture);
}
