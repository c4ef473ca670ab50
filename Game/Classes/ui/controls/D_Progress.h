// The two progress bars of the older widget set, and a pool for both. D_ProgressEx crops one fill picture over a
// background; D_Progress stacks nine-slice layers, each with a value of its own, filling from one edge inside a margin
// and optionally moving towards a new value frame by frame.
#pragma once

#include "ui/controls/D_Control.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine
{
class Scale9Sprite;
class Sprite;
} // namespace engine

class D_ProgressEx : public D_Control
{
public:
    D_ProgressEx(float width, float height);

    void SetContentImage(D_CtrlImgType kind, const char* name);
    virtual void SetProBackground(D_CtrlImgType kind, const char* name);
    const std::string& GetContentImage() const { return m_contentFile; }
    const std::string& GetProBackground() const { return m_backgroundFile; }

    void SetMaximum(int maximum) { m_maximum = maximum; }
    int GetMaximum() const { return m_maximum; }
    // Above the maximum it is lowered to it; below 0 nothing of the fill shows, and the value is kept as given.
    void SetContentValue(int value);
    void ModifyContentValue(int delta) { SetContentValue(m_value + delta); }
    int GetCurrentValue() const { return m_value; }
    void ResetSize(float width, float height);

    engine::Sprite* GetContentSprite() const { return m_contentSprite; }
    engine::Sprite* GetBackgroundSpriteEx() const { return m_proBackgroundSprite; }

private:
    int m_maximum = 100;
    int m_value = 0;
    std::string m_contentFile;
    engine::Sprite* m_contentSprite = nullptr;
    std::string m_backgroundFile;
    engine::Sprite* m_proBackgroundSprite = nullptr;
};

enum class D_ProgressDir : int
{
    // Grows from the right edge towards the left.
    FromRight = 1,
    FromLeft = 3
};

// One layer of a layered bar.
class D_ProgressContent
{
public:
    virtual ~D_ProgressContent() = default;

    int m_value = 0;
    D_CtrlImgType m_kind = D_CtrlImgType::None;
    std::string m_file;
    engine::Scale9Sprite* m_sprite = nullptr;
};

class D_Progress : public D_Control
{
public:
    D_Progress(float width, float height);
    ~D_Progress() override;

    // A missing index (for example -1) appends a layer; an existing one gets the new picture.
    void AppendContent(D_CtrlImgType kind, const char* name, int index);
    void SetDirection(D_ProgressDir direction);
    D_ProgressDir GetDirection() const { return m_direction; }
    // The margin around the layers, half of it on each side.
    void SetInsideDist(float distance) { m_insideDist = distance; }
    float GetInsideDist() const { return m_insideDist; }
    void SetMaximum(int maximum);
    int GetMaximum() const { return m_maximum; }

    // Every layer.
    void SetContentValue(int value, bool animate);
    // One layer, at once.
    void SetContentValue(int value, int index, bool animate);
    // The first layer, at once.
    void ModifyContentValue(int delta, bool animate);
    int GetCurrentValue(int index) const;
    void ResetSize(float width, float height);
    void AddListendAnimEndEvt(D_EventTarget* target, D_EventHandler handler);

    const std::vector<std::unique_ptr<D_ProgressContent>>& GetContents() const { return m_contents; }
    bool IsAnimating() const { return m_animating; }

    void onEnter() override;
    void onExit() override;

private:
    static constexpr const char* kAnimTick = "progress tick";
    // A full bar moves in this many frames.
    static constexpr float kAnimFrames = 80.0f;

    engine::Size innerSize() const;
    void showLayer(int index, int value);
    void animTick();

    int m_maximum = 0;
    std::map<int, float> m_animations;
    bool m_animating = false;
    D_ProgressDir m_direction = D_ProgressDir::FromLeft;
    std::vector<std::unique_ptr<D_ProgressContent>> m_contents;
    std::vector<D_EventPair> m_endListeners;
    float m_insideDist = 0;
};

// Bars for reuse. A bar given back keeps its pictures and values until its next user sets new ones.
class ProgressManager
{
public:
    static ProgressManager* Instance();
    virtual ~ProgressManager() = default;

    D_Progress* Create(float width, float height);
    // Null does nothing; a bar that the pool did not hand out is only taken off its parent.
    void Destory(D_Progress* bar);
    D_ProgressEx* CreateEx(float width, float height);
    void DestoryEx(D_ProgressEx* bar);

    std::size_t FreeCount() const { return m_free.size(); }
    std::size_t FreeCountEx() const { return m_freeEx.size(); }

private:
    ProgressManager() = default;

    std::vector<engine::Ref<D_Progress>> m_free;
    std::set<engine::Ref<D_Progress>> m_used;
    std::vector<engine::Ref<D_ProgressEx>> m_freeEx;
    std::set<engine::Ref<D_ProgressEx>> m_usedEx;
};
