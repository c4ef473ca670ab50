// A plain box of text above the whole game, in place of what a phone would lay over it: a web view or a message box.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/WeakRef.h"

#include <string>

namespace engine
{
class LabelTTF;
class Node;
} // namespace engine

namespace desktop
{
class Panel
{
public:
    // In design points. Nothing shows while no scene is running.
    void show(const engine::Rect& box, const std::string& text);
    void setText(const std::string& text);
    void hideAfter(float seconds);
    void hide();

private:
    engine::WeakRef<engine::Node> m_box;
    engine::WeakRef<engine::LabelTTF> m_label;
};
} // namespace desktop
