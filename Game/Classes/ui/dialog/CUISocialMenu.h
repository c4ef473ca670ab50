// The pop-up set of buttons beside a player in a list. Its maker adds and places it; it removes itself at the first
// touch outside, which goes on to what lies below.
#pragma once

#include "ui/layout/WithLayout.h"

#include <vector>

struct tSocialMenuInfo
{
    TextInfo text;
    std::function<void()> callback;
};

class CUISocialMenu : public LayoutLayer
{
public:
    using Entries = std::vector<tSocialMenuInfo>;

    // There is a layout for each number of entries, with and without a title. The title may be null.
    CUISocialMenu(const TextInfo* title, const Entries& entries);

    static CUISocialMenu* create(const Entries& entries) { return create(nullptr, entries); }
    static CUISocialMenu* create(const TextInfo* title, const Entries& entries);

    bool onTouchBegan(engine::Touch* touch) override;
};
