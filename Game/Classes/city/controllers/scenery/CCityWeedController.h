// A weed: it cannot be moved, only cleared away, which takes a builder and costs gold or elixir.
#pragma once

#include "city/controllers/CCityController.h"

class CCityWeedController : public CCityController
{
public:
    // Null for a type that is no weed.
    static std::unique_ptr<CCityController> create(int type);

    bool isMovable() override { return false; }
    void onUnselect() override;
    void onDisplayMenuBar(MenuEntries& entries) override;
    void showTitle() override;
    void doRemove();
};
