// The phone's store asking before it takes money: a sheet over the foot of the game with the product, its price, and
// Buy and Cancel. While it stands it takes every touch and key, as the store's own screen would; a touch above it,
// or the back key, cancels.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/WeakRef.h"
#include "Engine/input/Touch.h"

#include <functional>
#include <string>

namespace engine
{
class Node;
}

namespace desktop
{
class StoreSheet : public engine::TouchDelegate
{
public:
    using Answer = std::function<void(bool buy)>;

    StoreSheet() = default;
    ~StoreSheet() override;
    StoreSheet(const StoreSheet&) = delete;
    StoreSheet& operator=(const StoreSheet&) = delete;

    // Nothing shows while no scene is running; the answer then never comes.
    void ask(const std::string& product, const std::string& price, Answer answer);
    bool isAsking() const { return static_cast<bool>(m_answer); }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    void close(bool buy);

    engine::WeakRef<engine::Node> m_sheet;
    engine::Rect m_box;
    engine::Rect m_buy;
    engine::Rect m_cancel;
    Answer m_answer;
};
} // namespace desktop
