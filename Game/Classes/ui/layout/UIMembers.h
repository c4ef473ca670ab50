// The named nodes of a layout, and the functions bound to them. Asking for a member that the layout lacks, or that is
// of another class, records it as missing content and is otherwise harmless. Without a layout, nothing is found and
// nothing recorded.
#pragma once

#include "ui/layout/SimpleButtonListener.h"
#include "ui/layout/Widget.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

class CUILayer;

// The name of one of a row of members: numbered("m_pBtn_", 2) is "m_pBtn_2".
std::string numbered(std::string_view prefix, int number);

class UIMembers
{
public:
    using Action = std::function<void()>;
    using Names = std::initializer_list<std::string_view>;
    using Nodes = std::map<std::string, engine::WeakRef<engine::Node>, std::less<>>;

    explicit UIMembers(SimpleButtonListener::OwnTouch ownTouch = SimpleButtonListener::OwnTouch::SwitchedOff)
        : m_buttons(ownTouch)
    {
    }

    Widget operator[](std::string_view name) const { return find(name); }
    // Keep the result in an engine::WeakRef if it must outlast the call: the tree is rebuilt at every showing.
    template <class T = engine::Node>
    T* find(std::string_view name) const
    {
        T* node = dynamic_cast<T*>(probe(name));
        if (!node)
            _reportMissing(name);
        return node;
    }
    // For a member that some layouts are meant to lack.
    engine::Node* probe(std::string_view name) const;

    // Widget::localise() and Widget::localiseIfKnown() for each label.
    void localise(Names labels) const;
    void localiseIfKnown(Names labels) const;
    void setVisible(Names names, bool visible) const;
    void show(Names names) const { setVisible(names, true); }
    void hide(Names names) const { setVisible(names, false); }

    // A button keeps the first action bound to it. All give the node, so that setters can follow.
    Widget onTap(std::string_view button, const Action& action);
    Widget onTap(engine::Control* button, const Action& action);
    // For a layer, and a touch that none of its children takes: when it begins, and when it ends inside.
    Widget onTouchDown(std::string_view layer, const Action& action) const;
    Widget onTouchUp(std::string_view layer, const Action& action) const;
    void unbind(engine::Control* button) { m_buttons.unbindEvent(button); }
    void unbindAll() { m_buttons.clear(); }

    const Nodes& all() const { return m_nodes; }
    // Empty without a layout.
    const std::string& layoutPath() const { return m_layoutPath; }

    // For whoever reads the layout. reset() forgets the nodes but leaves their buttons bound.
    void reset(const std::string& layoutPath = {});
    void assign(const std::string& name, engine::Node* node) { m_nodes[name] = node; }

private:
    void _reportMissing(std::string_view name) const;

    std::string m_layoutPath;
    Nodes m_nodes;
    SimpleButtonListener m_buttons;
};
