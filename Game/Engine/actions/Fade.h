// Changes the opacity of a Tintable node. Actions.h makes the usual fades; the class is here to be derived from.
#pragma once

#include "Engine/actions/Action.h"

#include <cstdint>
#include <optional>

namespace engine
{

class Tintable;

class Fade : public IntervalAction
{
public:
    // Without `from` it starts at the opacity that the node has.
    Fade(float duration, std::optional<std::uint8_t> from, std::uint8_t to);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    IntervalAction* clone() const override;
    IntervalAction* reverse() const override;

protected:
    std::uint8_t opacityAt(float progress) const;

private:
    Tintable* m_tintable = nullptr;
    std::optional<std::uint8_t> m_from;
    std::uint8_t m_start = 0;
    std::uint8_t m_to;
};

} // namespace engine
