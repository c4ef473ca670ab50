// The web page of a notice dialog, which the host lays over a node of its layout.
#pragma once

#include "Engine/base/WeakRef.h"
#include "Engine/nodes/Node.h"

class WebArea
{
public:
    // The area's position is the page's lower left corner. Nothing is shown without an area or an address.
    void show(engine::Node* area, const char* address);
    // The host's view cannot follow a closing animation, so it goes before that starts.
    void close();

private:
    engine::WeakRef<engine::Node> m_webView;
};
