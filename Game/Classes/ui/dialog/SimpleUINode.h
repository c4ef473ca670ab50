// A layer made from a layout and a function for each of its buttons. Unlike other layers it offers its children the
// touches outside its box too.
#pragma once

#include "ui/layout/WithLayout.h"

class SimpleUINode : public LayoutLayer
{
public:
    using Buttons = std::map<std::string, std::function<void()>>;

    SimpleUINode(const std::string& layout, const Buttons& buttons);

    static SimpleUINode* create(const std::string& layout, const Buttons& buttons);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override { m_route.end(touch); }
};
