// The stock menu: a layer that registers itself ahead of the scene and hands each touch to the topmost of its child
// controls that claims it.
#pragma once

#include "Engine/nodes/Control.h"

namespace engine
{

class Menu : public Tinted<Layer>
{
public:
    static constexpr int kTouchPriority = -128;

    Menu();

    static Menu* create() { return engine::create<Menu>(); }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    Ref<Control> m_pressed;
};

} // namespace engine
