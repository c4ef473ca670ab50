// Stands in the scene for the web view that the Java side lays over the game. It draws nothing and takes no touches.
// The Java calls carry no handle, so there is one web view at a time; it goes when this node is destroyed.
#pragma once

#include "Engine/nodes/Control.h"

class CCControlWebView : public engine::Control
{
public:
    // The rectangle is in the parent's space, or in world space without one. The caller adds the node to its screen.
    static CCControlWebView* create(const engine::Rect& rect, engine::Node* parent);
    ~CCControlWebView() override;

    bool initWithRect(const engine::Rect& rect, engine::Node* parent);
    void updateURL(const char* url);
    void removeWebView();

    bool onTouchBegan(engine::Touch* /*touch*/) override { return false; }
};
