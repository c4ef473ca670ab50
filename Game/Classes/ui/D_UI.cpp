#include "ui/D_UI.h"

#include "Engine/base/Director.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/input/MouseWheel.h"
#include "Engine/nodes/Scene.h"
#include "ui/widgets/CUILayer.h"
#include "ui/widgets/WheelRoute.h"

#include <algorithm>

namespace
{
constexpr engine::Size kDesignSize{1024, 768};
constexpr int kRootZOrder = 999;
constexpr int kRootTouchPriority = -10;
} // namespace

D_UI* D_UI::Instance()
{
    static auto* const instance = new D_UI;
    return instance;
}

D_UI::D_UI() : m_scale(ScaleFor(GetScreenSize())) {}

float D_UI::ScaleFor(const engine::Size& window)
{
    return std::min(window.height / kDesignSize.height, window.width / kDesignSize.width);
}

bool D_UI::Init(engine::Scene* scene)
{
    if (!scene)
        return false;
    m_rootLayer = CUILayer::create();
    m_rootLayer->setContentSize(GetScreenSize());
    scene->addChild(m_rootLayer, kRootZOrder);
    m_rootLayer->setTouchPriority(kRootTouchPriority);
    m_rootLayer->registerTouchDispatcher();
    // The wheel stands in for a pinch of the map, so it must not reach through a dialog any more than a finger does.
    engine::MouseWheelDispatcher::shared().setInterceptor([this](int x, int y, bool up, int notches) {
        return m_rootLayer && RouteWheel(*m_rootLayer, engine::Point(x, y), up, notches);
    });
    return true;
}

engine::Size D_UI::GetScreenSize()
{
    return engine::Director::shared().getWinSize();
}

void D_UI::AddSpriteFramesWithFile(const std::string& sheet)
{
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
}

void D_UI::SetGray(engine::Image& image)
{
    // Not the usual weights: red and blue have changed places.
    for (engine::Color4& pixel : image.pixels())
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(0.3 * pixel.b + 0.6 * pixel.g + 0.1 * pixel.r);
}
