/*
 * Builds a row of buttons from a list of entries, using a layout chosen by their number, and
 * passes touches on to the button that took them. The layout's places own the items, while the bar
 * keeps weak references, so each use checks for null. Closing first stops new touches, then plays
 * the end animation if there is one, and finally posts the bar's removal.
 */
#include "scene/models/CBuildMenuBar.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "core/CContinualRunner.h"
#include "core/Log.h"

using engine::Control;
using engine::Touch;

CBuildMenuBar::CBuildMenuBar(const std::vector<tMenuBarInfo>& entries) : m_entries(entries)
{
    const std::string path = numbered("resource/building/build_menu_bar_", static_cast<int>(entries.size())) + ".ccbi";
    if (!loadLayout(path))
        LOG_ERROR("fail to load %s", path.c_str());
    if (!dynamic_cast<engine::Layer*>(getRootNode()))
    {
        LOG_ERROR("%s: root must be layer!", path.c_str());
        removeRootNode();
        m_items.clear();
    }
}

void CBuildMenuBar::bindController(UIMembers& members)
{
    // The layout counts its members from 1, the entries from 0.
    for (unsigned index = 0; index < m_entries.size(); ++index)
    {
        const int number = static_cast<int>(index) + 1;
        if (Node* place = members.find(numbered("button_", number)))
            _addItem(members, *place, m_entries[index]);

        Node* title = members.probe(numbered("text_", number));
        // getTextLabel gives null from index kMaxEntries on, so later entries have no outside
        // title.
        if (LabelBMFontPair* slot = getTextLabel(index); slot && title)
        {
            slot->initFromNode(title);
            Widget(title).setTextKey(m_entries[index].textKey);
        }
    }
}

void CBuildMenuBar::_addItem(UIMembers& members, Node& place, const tMenuBarInfo& entry)
{
    CBuildMenuItem* item = CBuildMenuItem::getItem();
    item->init(entry);
    // Keeps the item in its place when it leaves the scene; close() takes this back.
    item->setExit(true);
    item->setPosition(place.getAnchorPointInPoints());
    if (Control* button = item->getRoot(); button && entry.onClick)
        members.onTap(button, entry.onClick);

    place.addChild(item);
    // Lets the item fade together with its place.
    if (auto* tint = dynamic_cast<engine::Tintable*>(&place))
        tint->setCascadeOpacityEnabled(true);
    m_items.emplace_back(item);
}

CBuildMenuItem* CBuildMenuBar::getMenuItem(unsigned index) const
{
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

tMenuBarInfo* CBuildMenuBar::getMenuInfo(unsigned index)
{
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

LabelBMFontPair* CBuildMenuBar::getTextLabel(unsigned index)
{
    return index < m_textLabels.size() ? &m_textLabels[index] : nullptr;
}

engine::Rect CBuildMenuBar::openedBox() const
{
    engine::Rect box;
    // An empty box means that none has been taken yet. Uniting with it would stretch the result to
    // the world's origin.
    for (const engine::Rect& own : openedButtons())
        box = box.size == engine::Size() ? own : box.united(own);
    return box;
}

std::vector<engine::Rect> CBuildMenuBar::openedButtons() const
{
    std::vector<engine::Rect> boxes;
    for (const CBuildMenuItem* item : m_items)
    {
        const engine::Node* place = item ? item->getParent() : nullptr;
        const engine::Node* holder = place ? place->getParent() : nullptr;
        const Control* button = item ? item->getRoot() : nullptr;
        if (!holder || !button)
            continue;
        // The places scale in as the bar opens, so take them at their full size.
        const engine::Point centre = holder->convertToWorldSpace(place->getPosition());
        // The length of one holder unit in world space, which leaves out the place's own scale. At
        // 0.5, an unscaled button of 100 x 60 gets a box of 50 x 30.
        const float scale = holder->convertToWorldSpace(place->getPosition() + engine::Point(1, 0)).distanceTo(centre);
        const engine::Size size = button->getContentSize() * (scale * button->getScale());
        boxes.emplace_back(centre - engine::Point(size.width, size.height) / 2, size);
    }
    return boxes;
}

void CBuildMenuBar::close()
{
    for (CBuildMenuItem* item : m_items)
    {
        if (item)
            item->setExit(false);
    }
    m_active = false;

    if (getTimelinePlayer() && getTimelinePlayer()->findTimeline("end"))
        playUIAnimation("end", this);
    else // No closing animation would report its end, and the dead bar would stay.
        _removeLater();
}

// The name is not looked at, since close() names the bar as listener for the closing animation
// alone.
void CBuildMenuBar::onTimelineCompleted(const char*)
{
    _removeLater();
}

void CBuildMenuBar::_removeLater()
{
    // The captured reference keeps the bar alive until the event runs. Posting keeps the removal
    // out of the timeline callback that may have led here.
    CContinualRunner::PostUserEvent([bar = engine::Ref(this)] { bar->removeFromParent(); });
}

engine::Ref<Control> CBuildMenuBar::_takeCaptured()
{
    // Cleared before the button is called, so a handler that comes back here finds nothing
    // captured. The strong reference keeps the button alive during that call.
    return std::exchange(m_captured, nullptr).get();
}

bool CBuildMenuBar::onTouchBegan(Touch* touch)
{
    // A button's handler may drop the last other reference to the bar.
    const engine::Ref self(this);
    // A touch left over from before is finished first: as a tap on an open bar, as a cancel on a
    // closing one.
    if (m_active)
        onTouchEnded(touch);
    else
        onTouchCancelled(touch);
    // Tested again, as the handler just run may have closed the bar.
    if (!m_active)
        return false;

    for (const CBuildMenuItem* item : m_items)
    {
        Control* button = item ? item->getRoot() : nullptr;
        if (button && button->onTouchBegan(touch))
        {
            m_captured = button;
            return true;
        }
    }
    return false;
}

void CBuildMenuBar::onTouchMoved(Touch* touch)
{
    if (m_captured)
        m_captured->onTouchMoved(touch);
}

void CBuildMenuBar::onTouchEnded(Touch* touch)
{
    if (const engine::Ref<Control> button = _takeCaptured())
        button->onTouchEnded(touch);
}

void CBuildMenuBar::onTouchCancelled(Touch* touch)
{
    if (const engine::Ref<Control> button = _takeCaptured())
        button->onTouchCancelled(touch);
}
