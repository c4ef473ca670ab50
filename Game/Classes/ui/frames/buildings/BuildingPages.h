// The page pattern of the older building frames: a main canvas with a picture in its top left corner, and an
// information canvas that takes its place with a back control shown instead of the picture.
#pragma once

class D_Control;
class FrameBinding;

struct BuildingPages
{
    D_Control* main = nullptr;
    D_Control* info = nullptr;
    D_Control* back = nullptr;
    D_Control* topLeft = nullptr;

    // Finds the four by their names in the frame's layout.
    void bind(FrameBinding& binding);
    void showMain() const { show(false); }
    void showInfo() const { show(true); }
    bool isInfoShown() const;

private:
    void show(bool info) const;
};
