// The one arrow that points at what the player is to touch, shared by the arrow steps. The arrow is the root node of
// an arrow layout, retained with its timeline player from the first layout read until it is replaced; between uses it
// is only detached from its parent.
#pragma once

#include <string>

namespace engine
{
class Node;
}

class TutorialArrow
{
public:
    // Reads the layout as the new arrow, dropping the old one. False, and no arrow, when it cannot be read.
    static bool load(const std::string& path);
    // Null before the first layout read.
    static engine::Node* node();
    static void detach();
    // Plays the layout's autoplay timeline from its start.
    static void restartAnimation();
};
