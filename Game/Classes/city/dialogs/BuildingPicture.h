// A building's still picture in a dialog.
#pragma once

class Widget;
struct BuildConfigLV;

// It replaces whatever the holder held, and stands at the holder's origin. A null level leaves the holder empty.
void showBuildingPicture(const Widget& holder, const BuildConfigLV* level);
