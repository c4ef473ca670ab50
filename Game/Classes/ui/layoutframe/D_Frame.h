// A screen of the older widget set, described by an XML layout file: a root canvas of controls on the UI root layer,
// with an optional background and sprite sheet. A layout may inherit another one, include style files into a canvas
// and custom controls from files of their own; the frame remembers which controls it inherited, so that writing it
// back gives only its own.
#pragma once

#include "Engine/base/Geometry.h"
#include "ui/controls/D_Control.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class D_Canvas;
class D_Scale9Sprite;

// One inherited layout file and the controls it gave.
struct T_Inherit
{
    std::string file;
    std::unique_ptr<T_Inherit> next;
    std::set<const D_Control*> controls;
};

class D_Frame
{
public:
    static constexpr std::uint8_t kRelativeWidth = 1 << 0;
    static constexpr std::uint8_t kRelativeHeight = 1 << 1;

    explicit D_Frame(const std::string& name, int width = 0, int height = 0);
    virtual ~D_Frame();
    D_Frame(const D_Frame&) = delete;
    D_Frame& operator=(const D_Frame&) = delete;

    // Null, with a line in the log naming the file, when the file is missing or is not a layout.
    static D_Frame* createWithFile(const std::string& path);
    // An empty path writes to the file the frame was read from. False when the file cannot be written.
    bool Export(const std::string& path, bool allRelative) const;

    bool Append(D_Control* control, const std::string& name);
    D_Control* GetControl(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const
    {
        return dynamic_cast<T*>(GetControl(path));
    }
    void RemoveControl(const std::string& name);
    void RemoveControl(D_Control* control);
    bool IsInheritCtrl(const std::string& name) const;
    bool IsInheritCtrl(const D_Control* control) const;

    void SetSize(int width, int height);
    void SetPosition(float x, float y) { SetPosition(engine::Point(x, y)); }
    void SetPosition(const engine::Point& position);
    // In the middle of the window.
    void Center();
    void ZOrder(int z);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetBackground(D_CtrlImgType kind, const char* name, bool inherited);
    void ShowBackground(bool show);
    // The controls of the root canvas in the order in which they were appended.
    std::vector<D_Control*>::const_iterator ControlBegin() const;
    std::vector<D_Control*>::const_iterator ControlEnd() const;

    const std::string& GetName() const { return m_name; }
    D_Canvas* GetCanvas() const { return m_canvas; }
    const std::string& GetFile() const { return m_file; }
    const std::string& GetFolder() const { return m_folder; }
    bool IsVisible() const { return m_visible; }
    bool IsEnabled() const { return m_enabled; }
    const engine::Point& GetPosition() const { return m_position; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    std::uint8_t GetRelativeFlags() const { return m_relativeFlags; }
    D_CtrlImgType GetBackgroundType() const { return m_backgroundKind; }
    const std::string& GetBackgroundFile() const { return m_backgroundFile; }
    bool IsBackgroundInherited() const { return m_backgroundInherited; }
    D_Scale9Sprite* GetBackgroundSprite() const { return m_backgroundSprite; }
    const std::string& GetSpriteSheet() const { return m_spriteSheet; }
    const T_Inherit* GetInherit() const { return m_inherit.get(); }

private:
    friend class FrameReader;
    friend class FrameWriter;

    std::string m_name;
    engine::Ref<D_Canvas> m_canvas;
    std::string m_file;
    std::string m_folder;
    bool m_visible = true;
    engine::Point m_position;
    int m_width = 0;
    int m_height = 0;
    std::uint8_t m_relativeFlags = 0;
    bool m_backgroundInherited = false;
    D_CtrlImgType m_backgroundKind = D_CtrlImgType::None;
    std::string m_backgroundFile;
    engine::Ref<D_Scale9Sprite> m_backgroundSprite;
    bool m_showBackground = true;
    std::string m_spriteSheet;
    std::unique_ptr<T_Inherit> m_inherit;
    bool m_enabled = true;
};
