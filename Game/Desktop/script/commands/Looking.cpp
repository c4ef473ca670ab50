// What the screen shows.

#include "Desktop/Host.h"
#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/base/Director.h"
#include "Engine/graphics/Image.h"
#include "Engine/graphics/Texture.h"
#include "Engine/graphics/fonts/BitmapFont.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/app/GameLogic.h"
#include "data/text/TextConfigManager.h"
#include "scene/models/CBuildMenuBar.h"
#include "ui/TipUIMgr.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/widgets/CUILayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

namespace desktop
{
namespace
{
Finding isInState(Script&, Arguments& arguments)
{
    const int state = static_cast<int>(GameLogic::singleton()->GetState());
    return {state == arguments.count("a game state"), "the game is in state " + std::to_string(state)};
}

Finding isDialogOpen(Script&, Arguments& arguments)
{
    const std::string name = arguments.word("a dialog's name");
    const auto* root = dynamic_cast<CUILayer*>(dialogRoot(name));
    if (!root || !root->isVisible())
        return {false, "the dialog " + name + " is not open"};
    if (!root->isTouchEnabled())
        return {false, "the dialog " + name + " is opening or closing"};
    return {true, "the dialog " + name + " is open"};
}

Finding isDialogGone(Script&, Arguments& arguments)
{
    const std::string name = arguments.word("a dialog's name");
    const engine::Node* root = dialogRoot(name);
    const bool gone = !root || !root->isVisible();
    return {gone, "the dialog " + name + (gone ? " is gone" : " is there")};
}

Finding hasMembers(Script&, Arguments& arguments)
{
    const MemberQuery query(arguments);
    const std::size_t count = query.find().size();
    const bool holds = arguments.empty() ? count > 0 : count == static_cast<std::size_t>(arguments.count("a count"));
    return {holds, count == 0 ? query.absence() : std::to_string(count) + " of it can be seen"};
}

Finding isEnabled(Script&, Arguments& arguments)
{
    const MemberQuery query(arguments);
    const Nodes members = query.find();
    const auto* control = members.empty() ? nullptr : dynamic_cast<engine::Control*>(members.front());
    if (!control)
        return {false, members.empty() ? query.absence() : "it is no control"};
    return {control->isEnabled(), control->isEnabled() ? "it is enabled" : "it is disabled"};
}

// In how many lines the first such label is laid out, counting those that wrapping made; none for no text.
Finding hasLines(Script&, Arguments& arguments)
{
    const MemberQuery query(arguments);
    const int wanted = arguments.count("a count of lines");
    const Nodes members = query.find();
    if (members.empty())
        return {false, query.absence()};
    std::u16string text;
    if (const auto* label = dynamic_cast<engine::LabelTTF*>(members.front()))
        text = label->getDisplayedText();
    else if (const auto* font = dynamic_cast<engine::LabelBMFont*>(members.front()))
        text = font->getDisplayedText();
    else
        return {false, "it is no label"};
    const int lines = text.empty() ? 0 : static_cast<int>(engine::splitLines(text).size());
    return {lines == wanted, "its text is laid out in " + std::to_string(lines) + " lines"};
}

Finding hasText(Script&, Arguments& arguments)
{
    const MemberQuery query(arguments);
    const bool exactly = arguments.take("exactly");
    const std::string wanted = takeText(arguments);

    std::string seen;
    for (engine::Node* member : query.find())
    {
        const std::string text = visibleText(member);
        if (exactly ? text == wanted : text.find(wanted) != std::string::npos)
            return {true, "it shows \"" + text + '"'};
        seen += " \"" + text + '"';
    }
    return {false, seen.empty() ? query.absence() : "it shows" + seen};
}

// A visible sprite among the members, or in them, draws the picture of that file, as a screen chose it.
Finding drawsPicture(Script&, Arguments& arguments)
{
    const MemberQuery query(arguments);
    const std::string wanted = arguments.word("a picture's file name");
    const Nodes members = query.find();
    if (members.empty())
        return {false, query.absence()};
    const auto fileOf = [](engine::Node& node) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        const engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
        return texture ? std::filesystem::path(texture->getSourceFile()).filename().string() : std::string();
    };
    std::string seen;
    for (engine::Node* member : members)
    {
        for (engine::Node* sprite : visibleNodes(member, [&](engine::Node& node) { return !fileOf(node).empty(); }))
        {
            if (fileOf(*sprite) == wanted)
                return {true, "it draws " + wanted};
            seen += " " + fileOf(*sprite);
        }
    }
    return {false, seen.empty() ? "it draws no picture of a file" : "it draws" + seen};
}

Finding showsLabel(Script&, Arguments& arguments)
{
    const std::string text = takeText(arguments);
    const std::size_t count = visibleLabels(sceneRoot(), text).size();
    const bool holds = arguments.empty() ? count > 0 : count == static_cast<std::size_t>(arguments.count("a count"));
    return {holds, std::to_string(count) + " labels show \"" + text + '"'};
}

// No standing system tip lies over any of the members: the tips stand where the screens below cannot move them.
Finding areTipsClear(Script&, Arguments& arguments)
{
    if (!arguments.take("of"))
        throw ScriptFailure("the line lacks \"of\"");
    const MemberQuery query(arguments);
    const Nodes members = query.find();
    if (members.empty())
        return {false, query.absence()};
    const std::vector<std::string> tips = TipUIMgr::singleton()->standingTips();
    for (const std::string& tip : tips)
    {
        for (engine::Node* label : visibleLabels(sceneRoot(), tip))
        {
            if (visibleText(label) != tip)
                continue;
            for (const engine::Node* member : members)
            {
                const engine::Rect overlap = label->worldBoundingBox().intersection(member->worldBoundingBox());
                if (overlap.size.width > 0 && overlap.size.height > 0)
                    return {false, "the tip \"" + tip + "\" lies over it"};
            }
        }
    }
    return {true, std::to_string(tips.size()) + " tips stand clear of it"};
}

// The screen as it is drawn with the nodes hidden; they show again after.
engine::Image drawnWithout(Script& script, const Nodes& nodes)
{
    for (engine::Node* node : nodes)
        node->setVisible(false);
    engine::Image bare = script.host().drawPicture();
    for (engine::Node* node : nodes)
        node->setVisible(true);
    return bare;
}

// A visible label that shows the text is drawn where it can be seen: hiding it changes the picture.
Finding isSeen(Script& script, Arguments& arguments)
{
    const std::string text = takeText(arguments);
    const Nodes labels = visibleLabels(sceneRoot(), text);
    if (labels.empty())
        return {false, "no label shows \"" + text + '"'};
    const engine::Image shown = script.host().drawPicture();
    const engine::Image bare = drawnWithout(script, labels);
    if (const std::string seen = changedTexts(labels, shown, bare); !seen.empty())
        return {true, seen + " can be seen"};
    return {false, "each label that shows \"" + text + "\" is covered"};
}

// Some pixel of the members shows: hiding them changes the picture, where a member that others cover changes none. A
// change of a few levels of a channel, as two soft edges laid one on the other give, shows nothing.
Finding isInSight(Script& script, Arguments& arguments)
{
    constexpr int kLeastVisibleChange = 8;
    const MemberQuery query(arguments);
    const Nodes members = query.find();
    if (members.empty())
        return {false, query.absence()};
    const engine::Image shown = script.host().drawPicture();
    const engine::Image bare = drawnWithout(script, members);
    const auto apart = [](std::uint8_t one, std::uint8_t other) { return std::abs(one - other) > kLeastVisibleChange; };
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y)
    {
        for (int x = 0; x < shown.width(); ++x)
        {
            const engine::Color4 one = shown.at(x, y);
            const engine::Color4 other = bare.at(x, y);
            changed += apart(one.r, other.r) || apart(one.g, other.g) || apart(one.b, other.b);
        }
    }
    return {changed > 0, changed > 0 ? std::to_string(changed) + " of its pixels show" : "it is covered whole"};
}

// No pixel that the first members draw is drawn by the others too: with the first hidden, hiding the others changes
// none of the pixels that hiding the first changes.
Finding areApart(Script& script, Arguments& arguments)
{
    const MemberQuery first(arguments);
    if (!arguments.take("from"))
        throw ScriptFailure("the line lacks \"from\"");
    const MemberQuery second(arguments);
    const Nodes ones = first.find();
    const Nodes others = second.find();
    if (ones.empty() || others.empty())
        return {false, ones.empty() ? first.absence() : second.absence()};

    const auto show = [](const Nodes& nodes, bool visible) {
        for (engine::Node* node : nodes)
            node->setVisible(visible);
    };
    const engine::Image shown = script.host().drawPicture();
    show(ones, false);
    const engine::Image withoutOnes = script.host().drawPicture();
    show(others, false);
    const engine::Image withNeither = script.host().drawPicture();
    show(others, true);
    show(ones, true);

    // With a margin, the second's pixels reach that many points further in every direction: a square grown first
    // along the rows, then along the columns, each by a running count of the pixels within reach.
    const int width = shown.width();
    const int height = shown.height();
    const int reach = arguments.take("by")
                          ? static_cast<int>(std::lround(arguments.count("a margin in points") * width /
                                                         engine::Director::shared().getWinSize().width))
                          : 0;
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    std::vector<bool> drawn(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            drawn[at(x, y)] = withoutOnes.at(x, y) != withNeither.at(x, y);
    }
    const auto grow = [&](int lines, int length, auto place) {
        std::vector<bool> grown(drawn.size());
        for (int line = 0; line < lines; ++line)
        {
            int within = 0;
            for (int step = 0; step < length + reach; ++step)
            {
                if (step < length)
                    within += drawn[place(step, line)];
                if (step - 2 * reach - 1 >= 0)
                    within -= drawn[place(step - 2 * reach - 1, line)];
                if (step - reach >= 0)
                    grown[place(step - reach, line)] = within > 0;
            }
        }
        drawn = std::move(grown);
    };
    grow(height, width, [&](int step, int line) { return at(step, line); });
    grow(width, height, [&](int step, int line) { return at(line, step); });
    int shared = 0;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            shared += shown.at(x, y) != withoutOnes.at(x, y) && drawn[at(x, y)];
    }
    return {shared == 0,
            std::to_string(shared) + (reach == 0 ? " pixels are drawn by both" : " pixels come that near")};
}

// Some system tip stands, and every standing one is drawn on a plate, whatever lies below it.
Finding areTipsPlated(Script&, Arguments&)
{
    const std::vector<std::string> tips = TipUIMgr::singleton()->standingTips();
    if (tips.empty())
        return {false, "no tip stands"};
    for (const std::string& tip : tips)
    {
        const Nodes labels = visibleLabels(sceneRoot(), tip);
        const bool plated = std::ranges::any_of(labels, [&tip](engine::Node* node) {
            const auto* label = dynamic_cast<engine::LabelBMFont*>(node);
            const engine::BitmapFont* font = label ? engine::BitmapFont::load(label->getFntFile()) : nullptr;
            return label && label->getString() == tip && font && font->plate();
        });
        if (!plated)
            return {false, "the tip \"" + tip + "\" stands on no plate"};
    }
    return {true, std::to_string(tips.size()) + " tips stand on plates"};
}

// What a label is drawn on, such as the box of a building's sign: its nearest ancestor of a size of its own, a few
// levels up at most; the label itself when there is none. A sign half under a bar is covered even where its text
// is not.
engine::Node* backingOf(engine::Node* label)
{
    constexpr int kLevels = 3;
    engine::Node* node = label->getParent();
    for (int level = 0; node && level < kLevels; ++level, node = node->getParent())
    {
        const engine::Size size = node->getContentSize();
        if (size.width > 0 && size.height > 0)
            return node;
    }
    return label;
}

// Each visible label outside the dialogs that shows the text, such as a building's sign, is drawn whole with what it
// is drawn on: hiding the open dialogs changes none of their pixels.
Finding isUncovered(Script& script, Arguments& arguments)
{
    const std::string text = takeText(arguments);
    std::vector<engine::Node*> dialogs;
    for (const auto& [name, dialog] : CUIDialogManager::openDialogs())
    {
        if (engine::Node* root = dialog->getRootNode(); root && root->isVisible())
            dialogs.push_back(root);
    }
    const auto inDialog = [&dialogs](const engine::Node* node) {
        for (; node; node = node->getParent())
        {
            if (std::ranges::find(dialogs, node) != dialogs.end())
                return true;
        }
        return false;
    };
    Nodes labels = visibleLabels(sceneRoot(), text);
    std::erase_if(labels, inDialog);
    if (labels.empty())
        return {false, "no label outside the dialogs shows \"" + text + '"'};
    std::ranges::transform(labels, labels.begin(), backingOf);

    const engine::Image shown = script.host().drawPicture();
    for (engine::Node* root : dialogs)
        root->setVisible(false);
    const engine::Image bare = script.host().drawPicture();
    for (engine::Node* root : dialogs)
        root->setVisible(true);
    if (const std::string covered = changedTexts(labels, shown, bare); !covered.empty())
        return {false, "a dialog lies over " + covered};
    return {true, "no dialog lies over it"};
}

// Two screenshots of this run, by the names that `shot` gave them.
Finding isSamePicture(Script&, Arguments& arguments)
{
    const std::string first = arguments.word("a file name");
    if (!arguments.take("like"))
        throw ScriptFailure("the line lacks \"like\"");
    const std::string second = arguments.word("a file name");
    const auto read = [](const std::string& name) {
        return engine::Image::fromFile(std::filesystem::absolute(name).string());
    };
    const std::optional<engine::Image> one = read(first);
    const std::optional<engine::Image> other = read(second);
    if (!one || !other)
        return {false, "there is no such picture"};
    if (one->width() != other->width() || one->height() != other->height())
        return {false, "the pictures differ in size"};
    const std::span<const engine::Color4> pixels = std::as_const(*one).pixels();
    const std::span<const engine::Color4> others = std::as_const(*other).pixels();
    std::size_t count = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        count += pixels[i] != others[i];
    return {count == 0, std::to_string(count) + " pixels differ"};
}

// A label that shows a text key in place of its text; every key has an underscore, and no text is a key.
std::string rawTextKeys()
{
    std::string keys;
    for (engine::Node* label : visibleLabels(sceneRoot(), ""))
    {
        const std::string text = visibleText(label);
        if (text.find('_') != std::string::npos && TextConfigManager::singleton()->findConfig(text))
            keys += (keys.empty() ? "" : ", ") + text;
    }
    return keys;
}

void shot(Script& script, Arguments& arguments)
{
    const std::string path = arguments.word("a file name");
    if (!script.host().saveScreenshot(path))
        throw ScriptFailure("cannot write " + path);
    if (const std::string keys = rawTextKeys(); !keys.empty())
        throw ScriptFailure("the screen shows text keys: " + keys);
}

// With "by N", no button of an open menu comes within N points of such a label or of the box it is drawn on, such
// as a building's bubble.
Finding isClearOfMenusBy(const Nodes& labels, const Nodes& menus, float margin)
{
    for (engine::Node* node : menus)
    {
        for (const engine::Rect& button : static_cast<CBuildMenuBar*>(node)->openedButtons())
        {
            const engine::Rect near(button.origin.x - margin, button.origin.y - margin, button.size.width + 2 * margin,
                                    button.size.height + 2 * margin);
            for (engine::Node* label : labels)
            {
                for (const engine::Node* part : {label, backingOf(label)})
                {
                    const engine::Rect overlap = part->worldBoundingBox().intersection(near);
                    if (overlap.size.width > 0 && overlap.size.height > 0)
                        return {false, "a building's menu comes near \"" + visibleText(label) + '"'};
                }
            }
        }
    }
    return {true, std::to_string(menus.size()) + " menus stand clear of it"};
}

// No button of a building's open menu lies over a visible label that shows the text, such as the building's name.
Finding isClearOfMenus(Script&, Arguments& arguments)
{
    const std::string text = takeText(arguments);
    const Nodes labels = visibleLabels(sceneRoot(), text);
    if (labels.empty())
        return {false, "no label shows \"" + text + '"'};
    const Nodes menus =
        visibleNodes(sceneRoot(), [](engine::Node& node) { return dynamic_cast<CBuildMenuBar*>(&node) != nullptr; });
    if (arguments.take("by"))
        return isClearOfMenusBy(labels, menus, static_cast<float>(arguments.count("a margin in points")));
    for (engine::Node* node : menus)
    {
        const engine::Rect buttons = static_cast<CBuildMenuBar*>(node)->openedBox();
        for (engine::Node* label : labels)
        {
            const engine::Rect overlap = label->worldBoundingBox().intersection(buttons);
            if (overlap.size.width > 0 && overlap.size.height > 0)
                return {false, "a building's menu lies over \"" + visibleText(label) + '"'};
        }
    }
    return {true, std::to_string(menus.size()) + " menus stand clear of it"};
}

void dump(Script& script, Arguments&)
{
    script.host();
    std::fputs(describeScreen().c_str(), stdout);
}

const ScriptCondition kState("state", isInState);
const ScriptCondition kDialog("dialog", isDialogOpen);
const ScriptCondition kGone("gone", isDialogGone);
const ScriptCondition kVisible("visible", hasMembers);
const ScriptCondition kEnabled("enabled", isEnabled);
const ScriptCondition kText("text", hasText);
const ScriptCondition kLines("lines", hasLines);
const ScriptCondition kLabel("label", showsLabel);
const ScriptCondition kPicture("picture", isSamePicture);
const ScriptCondition kDrawn("drawn", drawsPicture);
const ScriptCondition kTipsClear("tips clear", areTipsClear);
const ScriptCondition kTipsPlated("tips plated", areTipsPlated);
const ScriptCondition kSeen("seen", isSeen);
const ScriptCondition kInSight("in sight", isInSight);
const ScriptCondition kApart("apart", areApart);
const ScriptCondition kUncovered("uncovered", isUncovered);
const ScriptCondition kClearOfMenus("menus clear of", isClearOfMenus);
const ScriptCommand kShot("shot", shot);
const ScriptCommand kDump("dump", dump);
} // namespace
} // namespace desktop
