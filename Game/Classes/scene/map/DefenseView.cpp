/*
 * Applies colour and opacity to each tintable child and reads them back from the child tagged 0. A
 * fade is driven by update(): m_fadeRate is positive while brightening, turns negative at full
 * opacity and becomes 0 at the end, when the callback runs.
 */
#include "scene/map/DefenseView.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{

constexpr float kFullOpacity = engine::kOpaque;

} // namespace

DefenseView* DefenseView::create(const char* textureFile)
{
    auto* view = engine::make<DefenseView>();
    view->initWithFile(textureFile);
    return view;
}

void DefenseView::Clear()
{
    removeAllChildren();
    // Ends a running fade without calling back.
    m_fadeRate = 0;
}

void DefenseView::SetFadeOutCallback(float duration, std::function<void()> callback, int startOpacity)
{
    m_fadeOpacity = static_cast<float>(startOpacity);
    // With a duration of 2 s, a start at half opacity takes 1 s to reach full and 2 s more to
    // vanish. The lower bound keeps a zero duration from dividing by zero.
    m_fadeRate = kFullOpacity / std::max(duration, std::numeric_limits<float>::epsilon());
    m_fadeCallback = std::move(callback);
    scheduleUpdate();
}

void DefenseView::update(float seconds)
{
    if (m_fadeRate == 0)
        return;

    m_fadeOpacity += seconds * m_fadeRate;
    if (m_fadeOpacity >= kFullOpacity)
    {
        m_fadeOpacity = kFullOpacity;
        m_fadeRate = -m_fadeRate;
    }
    else if (m_fadeOpacity <= 0)
    {
        m_fadeOpacity = 0;
        m_fadeRate = 0;
    }
    setOpacity(static_cast<std::uint8_t>(m_fadeOpacity));
    if (m_fadeRate == 0)
    {
        // Emptied before the call, so that a callback that starts another fade does not lose the
        // new one.
        if (const auto callback = std::exchange(m_fadeCallback, nullptr))
            callback();
    }
}

void DefenseView::setColor(const engine::Color3& color)
{
    _forEachPiece([&color](Tintable& piece) { piece.setColor(color); });
}

const engine::Color3& DefenseView::getColor() const
{
    return _firstPiece() ? _firstPiece()->getColor() : engine::kWhite;
}

void DefenseView::setOpacity(std::uint8_t opacity)
{
    _forEachPiece([opacity](Tintable& piece) { piece.setOpacity(opacity); });
}

std::uint8_t DefenseView::getOpacity() const
{
    return _firstPiece() ? _firstPiece()->getOpacity() : 0;
}

const engine::Tintable* DefenseView::_firstPiece() const
{
    return dynamic_cast<const Tintable*>(getChildByTag(0));
}

void DefenseView::_forEachPiece(const std::function<void(Tintable&)>& change)
{
    for (engine::Node* child : getChildren())
    {
        if (auto* piece = dynamic_cast<Tintable*>(child))
            change(*piece);
    }
}
