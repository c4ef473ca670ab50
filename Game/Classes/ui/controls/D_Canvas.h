// A control that holds named controls, and owns them. A path "a.b.c" finds a control inside nested canvases.
#pragma once

#include "ui/controls/D_Control.h"

#include <map>
#include <string>
#include <vector>

class D_Canvas : public D_Control
{
public:
    D_Canvas(float width, float height);
    ~D_Canvas() override;

    // False when the control is null or the name is taken; the control then stays with its creator.
    bool Append(D_Control* control, const std::string& name);
    D_Control* GetControl(const std::string& path) const;
    void RemoveControl(const std::string& name);
    void RemoveControl(D_Control* control);
    void RemoveAll();
    // In the order in which they were appended.
    const std::vector<D_Control*>& GetControls() const { return m_list; }

    // A canvas of the same size with copies of the children that can be copied; nothing else of this canvas.
    D_Canvas* Clone() const;
    static void _appendSub(D_Canvas* target, const D_Control* control);

    void ReflashFont();

    bool IsOffStage() const { return m_offStage; }

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    void SetEnabled(bool enabled) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    explicit D_Canvas(float width, float height, D_CtrlType kind);

private:
    static constexpr float kPressedScale = 0.85f;
    static constexpr float kHoldInterval = 0.15f;

    std::map<std::string, engine::Ref<D_Control>> m_controls;
    std::vector<D_Control*> m_list;
    bool m_offStage = true;
};

// A canvas filled from a layout file of its own.
class D_Custom : public D_Canvas
{
public:
    D_Custom(float width, float height, std::string file);

    const std::string& GetFile() const { return m_file; }

private:
    std::string m_file;
};
