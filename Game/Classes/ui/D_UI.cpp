/*
 * Puts one layer on top of the scene, through which touches and the mouse wheel reach the UI, and
 * keeps a registry of layout frames by name. Init must come first: it makes the layer and unlocks
 * the making and loading of frames. The registry owns its frames, so the pointers it gives out are
 * borrowed and end with DestoryFrame.
 */
#include "ui/D_UI.h"

#include "Engine/base/Director.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/input/MouseWheel.h"
#include "Engine/nodes/Scene.h"
#include "ui/layoutframe/D_Frame.h"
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

// Defined here, where D_Frame is a complete type, as the map's unique_ptrs need in order to delete
// their frames.
D_UI::~D_UI() = default;

float D_UI::ScaleFor(const engine::Size& window)
{
    // The smaller ratio wins, so that the whole design fits. A window of 1280 x 720 gives
    // min(0.9375, 1.25) = 0.9375.
    return std::min(window.height / kDesignSize.height, window.width / kDesignSize.width);
}

bool D_UI::Init(engine::Scene* scene)
{
    if (!scene)
        return false;
    m_initialised = true;
    m_rootLayer = CUILayer::create();
    m_rootLayer->setContentSize(GetScreenSize());
    // The scene keeps the layer alive, while m_rootLayer is only a weak reference to it.
    scene->addChild(m_rootLayer, kRootZOrder);
    m_rootLayer->setTouchPriority(kRootTouchPriority);
    m_rootLayer->registerTouchDispatcher();
    // The wheel stands in for a pinch of the map, so it must not reach through a dialog any more than a finger does.
    engine::MouseWheelDispatcher::shared().setInterceptor([this](int x, int y, bool up, int notches) {
        // Once the scene has gone, the weak reference is null and the wheel is answered with false
        // instead of reaching a dead layer.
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

// The sum is taken from the old channels before any is written, and its fraction is cut off: pure
// red becomes 25, pure blue 76. Alpha is kept.
void D_UI::SetGray(engine::Image& image)
{
    // Not the usual weights: red and blue have changed places.
    for (engine::Color4& pixel : image.pixels())
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(0.3 * pixel.b + 0.6 * pixel.g + 0.1 * pixel.r);
}

D_Frame* D_UI::CreateFrame(const std::string& name, int width, int height)
{
    if (!m_initialised || m_frames.count(name))
        return nullptr;
    auto& frame = m_frames[name];
    frame = std::make_unique<D_Frame>(name, width, height);
    return frame.get();
}

D_Frame* D_UI::LoadFrame(const std::string& file, const std::string& name)
{
    if (!m_initialised || m_frames.count(name))
        return nullptr;
    std::unique_ptr<D_Frame> frame(D_Frame::createWithFile(file));
    if (!frame)
        return nullptr;
    const std::string key = name.empty() ? frame->GetName() : name;
    // The layout's own name may be taken even when the one asked for was empty.
    if (m_frames.count(key))
        return nullptr;
    // Taken before the move, which leaves `frame` empty.
    D_Frame* loaded = frame.get();
    m_frames.emplace(key, std::move(frame));
    return loaded;
}

D_Frame* D_UI::GetFrame(const std::string& name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

bool D_UI::DestoryFrame(D_Frame* frame)
{
    if (!frame)
        return false;
    // The frame must still be alive, as its name is read. The pointers are compared too, because
    // LoadFrame may have registered this frame under another name while a different frame holds
    // its own.
    const auto found = m_frames.find(frame->GetName());
    if (found != m_frames.end() && found->second.get() == frame)
    {
        m_frames.erase(found);
        return true;
    }
    // Registered under another name, or not at all: it is still destroyed.
    for (auto entry = m_frames.begin(); entry != m_frames.end(); ++entry)
        if (entry->second.get() == frame)
        {
            m_frames.erase(entry);
            return true;
        }
    delete frame;
    return true;
}

bool D_UI::DestoryFrame(const std::string& name)
{
    const auto found = m_frames.find(name);
    if (found == m_frames.end())
        return false;
    m_frames.erase(found);
    return true;
}

bool D_UI::ExportFrame(const std::string& name, const std::string& file, bool allRelative) const
{
    const D_Frame* frame = GetFrame(name);
    if (!frame)
        return false;
    frame->Export(file, allRelative);
    return true;
}
