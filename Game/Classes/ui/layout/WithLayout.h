// A node whose content is a layout: a row of a list, a card, a pop-up. Derive from it and override bindController, or
// use it as it is and fill its members from outside.
#pragma once

#include "ui/layout/CBaseUIManager.h"
#include "ui/widgets/CUILayer.h"

template <class Base>
class WithLayout : public Base, public CBaseUIManager
{
public:
    ~WithLayout() override { removeRootNode(); }

    // Makes the layout's root a child, in place of an earlier one, and takes its size. Call it from the most derived
    // constructor or later, so that bindController is the right one. False when the layout cannot be read.
    bool loadLayout(const std::string& path)
    {
        engine::Node* root = createFromCCBI(path.c_str());
        if (!root)
            return false;
        this->addChild(root);
        this->setContentSize(root->getContentSize());
        return true;
    }

    // The same for a node that is placed by its lower left corner: the layout's root stands there too, with its own
    // anchor at that corner, wherever the layout put it.
    bool loadLayoutAtCorner(const std::string& path)
    {
        if (!loadLayout(path))
            return false;
        engine::Node* root = getRootNode();
        root->setAnchorPoint({0, 0});
        root->setPosition(0, 0);
        return true;
    }
};

using LayoutLayer = WithLayout<CUILayer>;
