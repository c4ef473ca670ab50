#include "ui/controls/D_Progress.h"

#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"

#include <algorithm>

namespace
{
constexpr int kBackgroundZOrder = -1;
constexpr const char* kCompressedSuffix = ".pvr.ccz";
constexpr float kPoolInsideDist = 8;

// The oldest free bar of a pool, taken off its parent and resized, or else a new one from `make`.
template <class Bar, class Make>
Bar* takeFrom(std::vector<engine::Ref<Bar>>& free, std::set<engine::Ref<Bar>>& used, float width, float height,
              Make make)
{
    engine::Ref<Bar> bar;
    if (free.empty())
        bar = make();
    else
    {
        bar = free.front();
        free.erase(free.begin());
        bar->removeFromParentAndCleanup(true);
        bar->ResetSize(width, height);
    }
    used.insert(bar);
    return bar;
}

template <class Bar>
void giveBack(std::vector<engine::Ref<Bar>>& free, std::set<engine::Ref<Bar>>& used, Bar* bar)
{
    if (!bar)
        return;
    const engine::Ref<Bar> keep(bar);
    bar->removeFromParentAndCleanup(true);
    if (used.erase(keep))
        free.push_back(keep);
}

std::string existingName(const char* name)
{
    std::string stored = name;
    if (!engine::Files::exists(stored))
        stored += kCompressedSuffix;
    return stored;
}

engine::Sprite* makeSprite(D_CtrlImgType kind, const std::string& name)
{
    engine::Sprite* sprite = engine::Sprite::create();
    if (kind == D_CtrlImgType::File)
        sprite->initWithFile(name);
    else if (kind == D_CtrlImgType::SpriteFrame)
    {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(name))
            sprite->initWithSpriteFrame(frame);
    }
    return sprite;
}

// Stretches the sprite over the size; a sprite without a picture keeps scale 1, as no factor could stretch it.
void stretchOver(engine::Sprite& sprite, const engine::Size& size)
{
    const engine::Size& own = sprite.getContentSize();
    sprite.setScaleX(own.width > 0 ? size.width / own.width : 1.0f);
    sprite.setScaleY(own.height > 0 ? size.height / own.height : 1.0f);
}
} // namespace

D_ProgressEx::D_ProgressEx(float width, float height) : D_Control(D_CtrlType::ProgressEx)
{
    setContentSize(engine::Size(width, height));
}

void D_ProgressEx::SetContentImage(D_CtrlImgType kind, const char* name)
{
    if (!name || !*name)
        return;
    if (m_contentSprite)
        removeChild(m_contentSprite, true);
    m_contentFile = existingName(name);
    m_contentSprite = makeSprite(kind, m_contentFile);
    m_contentSprite->setAnchorPoint(engine::Point(0, 0));
    m_contentSprite->setPosition(engine::Point(0, 0));
    stretchOver(*m_contentSprite, getContentSize());
    addChild(m_contentSprite);
}

void D_ProgressEx::SetProBackground(D_CtrlImgType kind, const char* name)
{
    if (kind == D_CtrlImgType::None || !name || !*name)
        return;
    if (m_proBackgroundSprite)
        removeChild(m_proBackgroundSprite, true);
    m_backgroundFile = existingName(name);
    m_proBackgroundSprite = makeSprite(kind, m_backgroundFile);
    m_proBackgroundSprite->setAnchorPoint(engine::Point(0, 0));
    m_proBackgroundSprite->setPosition(engine::Point(0, 0));
    stretchOver(*m_proBackgroundSprite, getContentSize());
    addChild(m_proBackgroundSprite, kBackgroundZOrder);
}

void D_ProgressEx::SetContentValue(int value)
{
    m_value = std::min(value, m_maximum);
    if (!m_contentSprite || !m_contentSprite->getTexture())
        return;
    const engine::Texture& texture = *m_contentSprite->getTexture();
    // A bar without a maximum has nothing to show of its fill.
    const float share = value < 0 || m_maximum <= 0 ? 0.0f : static_cast<float>(m_value) / m_maximum;
    m_contentSprite->setTextureRect(engine::Rect(0, 0, share * static_cast<float>(texture.getPixelsWide()),
                                                 static_cast<float>(texture.getPixelsHigh())));
}

void D_ProgressEx::ResetSize(float width, float height)
{
    setContentSize(engine::Size(width, height));
    if (!m_contentSprite)
        return;
    const engine::Size& own = m_contentSprite->getContentSize();
    const int ownWidth = static_cast<int>(own.width);
    const int ownHeight = static_cast<int>(own.height);
    m_contentSprite->setScaleX(ownWidth > 0 ? width / static_cast<float>(ownWidth) : 1.0f);
    m_contentSprite->setScaleY(ownHeight > 0 ? height / static_cast<float>(ownHeight) : 1.0f);
}

D_Progress::D_Progress(float width, float height) : D_Control(D_CtrlType::Progress)
{
    setContentSize(engine::Size(width, height));
}

D_Progress::~D_Progress() = default;

engine::Size D_Progress::innerSize() const
{
    const engine::Size& size = getContentSize();
    return engine::Size(size.width - m_insideDist, size.height - m_insideDist);
}

void D_Progress::AppendContent(D_CtrlImgType kind, const char* name, int index)
{
    if (!name)
        return;
    D_ProgressContent* layer = nullptr;
    if (index >= 0 && index < static_cast<int>(m_contents.size()))
    {
        layer = m_contents[index].get();
        if (layer->m_sprite)
            removeChild(layer->m_sprite, true);
    }
    else
    {
        m_contents.push_back(std::make_unique<D_ProgressContent>());
        layer = m_contents.back().get();
        index = static_cast<int>(m_contents.size()) - 1;
    }
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create();
    if (kind == D_CtrlImgType::File)
        sprite->initWithFile(name);
    else if (kind == D_CtrlImgType::SpriteFrame)
    {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(name))
            sprite->initWithSpriteFrame(frame);
    }
    layer->m_sprite = sprite;
    layer->m_kind = kind;
    layer->m_file = name;
    layer->m_value = 0;
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setContentSize(innerSize());
    sprite->setScaleX(0);
    addChild(sprite, index);
}

void D_Progress::showLayer(int index, int value)
{
    D_ProgressContent& layer = *m_contents[index];
    if (!layer.m_sprite)
        return;
    const float share = m_maximum == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(m_maximum);
    layer.m_sprite->setScaleX(share);
    const float margin = m_insideDist / 2;
    if (m_direction == D_ProgressDir::FromLeft)
        layer.m_sprite->setPosition(engine::Point(margin, margin));
    else if (m_direction == D_ProgressDir::FromRight)
    {
        const float inner = innerSize().width;
        layer.m_sprite->setPosition(engine::Point(margin + inner - share * inner, margin));
    }
}

void D_Progress::SetDirection(D_ProgressDir direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    for (int index = 0; index < static_cast<int>(m_contents.size()); ++index)
    {
        if (!m_contents[index]->m_sprite)
            continue;
        if (direction == D_ProgressDir::FromLeft)
            m_contents[index]->m_sprite->setPosition(engine::Point(0, 0));
        else if (direction == D_ProgressDir::FromRight)
            showLayer(index, m_contents[index]->m_value);
    }
}

void D_Progress::SetMaximum(int maximum)
{
    m_maximum = maximum;
    for (int index = 0; index < static_cast<int>(m_contents.size()); ++index)
    {
        D_ProgressContent& layer = *m_contents[index];
        layer.m_value = std::min(layer.m_value, maximum);
        showLayer(index, layer.m_value);
    }
}

void D_Progress::SetContentValue(int value, bool animate)
{
    const bool wasAnimating = m_animating;
    for (int index = 0; index < static_cast<int>(m_contents.size()); ++index)
    {
        D_ProgressContent& layer = *m_contents[index];
        const int old = layer.m_value;
        layer.m_value = std::min(value, m_maximum);
        if (!animate)
        {
            m_animations.erase(index);
            showLayer(index, layer.m_value);
            continue;
        }
        m_animations.try_emplace(index, static_cast<float>(old));
        m_animating = true;
    }
    if (m_animating && !wasAnimating)
        schedule(kAnimTick, 0, [this](float) { animTick(); });
}

void D_Progress::animTick()
{
    const float step = static_cast<float>(m_maximum) / kAnimFrames;
    for (auto entry = m_animations.begin(); entry != m_animations.end();)
    {
        const auto& [index, shownRef] = *entry;
        float shown = shownRef;
        if (index >= static_cast<int>(m_contents.size()))
        {
            entry = m_animations.erase(entry);
            continue;
        }
        const int target = m_contents[index]->m_value;
        if (static_cast<int>(shown + 0.5f) == target)
        {
            entry = m_animations.erase(entry);
            continue;
        }
        if (shown < target)
        {
            shown += step;
            if (static_cast<int>(shown + 0.5f) > target)
                shown = static_cast<float>(target);
        }
        else
        {
            shown -= step;
            if (static_cast<int>(shown + 0.5f) < target)
                shown = static_cast<float>(target);
        }
        entry->second = shown;
        showLayer(index, static_cast<int>(shown));
        ++entry;
    }
    if (m_animations.empty())
    {
        m_animating = false;
        unschedule(kAnimTick);
    }
}

void D_Progress::SetContentValue(int value, int index, bool /*animate*/)
{
    if (index < 0 || index >= static_cast<int>(m_contents.size()))
        return;
    m_contents[index]->m_value = std::min(value, m_maximum);
    showLayer(index, m_contents[index]->m_value);
}

void D_Progress::ModifyContentValue(int delta, bool animate)
{
    if (!m_contents.empty())
        SetContentValue(m_contents.front()->m_value + delta, 0, animate);
}

int D_Progress::GetCurrentValue(int index) const
{
    return index >= 0 && index < static_cast<int>(m_contents.size()) ? m_contents[index]->m_value : 0;
}

void D_Progress::ResetSize(float width, float height)
{
    setContentSize(engine::Size(width, height));
    for (const auto& layer : m_contents)
    {
        if (!layer->m_sprite)
            continue;
        layer->m_sprite->setAnchorPoint(engine::Point(0, 0));
        layer->m_sprite->setContentSize(getContentSize());
        layer->m_sprite->setScaleX(1.0f);
    }
}

void D_Progress::AddListendAnimEndEvt(D_EventTarget* target, D_EventHandler handler)
{
    m_endListeners.push_back(D_EventPair{target, handler});
}

void D_Progress::onEnter()
{
    D_Control::onEnter();
    if (m_animating)
        schedule(kAnimTick, 0, [this](float) { animTick(); });
}

void D_Progress::onExit()
{
    unschedule(kAnimTick);
    D_Control::onExit();
}

ProgressManager* ProgressManager::Instance()
{
    static auto* const instance = new ProgressManager;
    return instance;
}

D_Progress* ProgressManager::Create(float width, float height)
{
    return takeFrom(m_free, m_used, width, height, [width, height] {
        auto* bar = engine::make<D_Progress>(width, height);
        bar->SetDirection(D_ProgressDir::FromLeft);
        bar->SetInsideDist(kPoolInsideDist);
        return bar;
    });
}

void ProgressManager::Destory(D_Progress* bar)
{
    giveBack(m_free, m_used, bar);
}

D_ProgressEx* ProgressManager::CreateEx(float width, float height)
{
    return takeFrom(m_freeEx, m_usedEx, width, height,
                    [width, height] { return engine::make<D_ProgressEx>(width, height); });
}

void ProgressManager::DestoryEx(D_ProgressEx* bar)
{
    giveBack(m_freeEx, m_usedEx, bar);
}
