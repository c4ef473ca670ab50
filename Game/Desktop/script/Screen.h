// What a player can see and touch right now, for the commands of scripts. Lists are in reading order: from the top
// down, then from the left.
#pragma once

#include "Desktop/script/Vocabulary.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Image;
class Node;
} // namespace engine

namespace desktop
{
using Nodes = std::vector<engine::Node*>;

// The visible nodes at and below `root` that pass the test.
Nodes visibleNodes(engine::Node* root, const std::function<bool(engine::Node&)>& test);
// The visible labels whose text contains `text`; those that show nothing else come first.
Nodes visibleLabels(engine::Node* root, const std::string& text);
// The texts of the visible labels at and below the node, joined by blanks.
std::string visibleText(engine::Node* node);

// The texts of those labels whose pixels differ between two pictures of the screen, quoted and joined by commas;
// empty when none does.
std::string changedTexts(const Nodes& labels, const engine::Image& one, const engine::Image& other);

engine::Node* sceneRoot();
// Null unless a dialog of that UI name is open.
engine::Node* dialogRoot(const std::string& name);
bool isOnScreen(const engine::Point& point);
// The box that the tutorial's arrow's pictures fill on the screen; none while no arrow is shown.
std::optional<engine::Rect> tutorialArrowBox();

// A word of a script as a text: "@key" stands for the text of that key, or for its longest stretch between
// placeholders.
std::string takeText(Arguments& arguments);

// The words "DIALOG PATH [beside TEXT]", as docs/scripts.md explains them.
class MemberQuery
{
public:
    explicit MemberQuery(Arguments& arguments);

    // The visible members that fit.
    Nodes find() const;
    // Why there are none.
    std::string absence() const;

private:
    Nodes findBelow(engine::Node* root) const;

    std::string m_dialog;
    std::string m_path;
    std::optional<std::string> m_neighbourText;
};

// Why a touch cannot reach the node: it is clipped, covered by a dialog, or in one that takes no touches. Empty when
// nothing is in the way.
std::string obstacleTo(const engine::Node& node);
// The centre of the node, unless it is off the screen, clipped, covered by a dialog, or in one that takes no touches.
Spot touchSpot(engine::Node& node);
// That of the first node that has one.
Spot touchSpot(const Nodes& nodes, const std::string& absence);
Spot touchSpot(const MemberQuery& query);

// The open dialogs with their visible members and texts, and the texts outside them.
std::string describeScreen();
} // namespace desktop
