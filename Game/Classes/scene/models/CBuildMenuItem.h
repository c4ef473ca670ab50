// One button of a CBuildMenuBar: an icon, a title and perhaps a cost.
#pragma once

#include "Engine/nodes/Control.h"
#include "ui/layout/Widget.h"
#include "ui/text/LabelBMFontPair.h"

struct tMenuBarInfo;

class CBuildMenuItem : public engine::Node
{
public:
    // A new, autoreleased item with its layout read.
    static CBuildMenuItem* getItem();

    using Node::init;
    void init(const tMenuBarInfo& entry);

    // The button; null when the layout's root is no control.
    engine::Control* getRoot() const { return m_root; }
    engine::LabelBMFont* getTitle() const;

    // An item without the exit flag leaves its place when it leaves the scene.
    virtual void setExit(bool exit) { m_exit = exit; }
    void onExit() override;

private:
    void _readLayout();

    engine::WeakRef<engine::Control> m_root;
    Widget m_title;
    Widget m_icon;
    Widget m_cost;
    Widget m_costIcon;
    bool m_exit = false;
};
