// The bases of the older frames: each is bound by file name to a layout of the older widget set and owns the layout
// once it has one. The frame manager builds no layout for them, so on the game's road a frame has nothing to show:
// showing and closing change nothing on the screen, and a frame never counts as shown. Every operation on controls
// acts only once a layout exists.
#pragma once

#include "Engine/base/Object.h"
#include "ui/controls/D_Control.h"

#include <memory>
#include <string>

class D_Frame;
class D_Label;

// The event target comes first: control events call their handlers through it.
class BaseFrame : public D_EventTarget, public engine::Object
{
public:
    explicit BaseFrame(std::string layoutFile = {});
    ~BaseFrame() override;

    virtual void Show();
    virtual void Close();
    // The layout exists and is visible.
    virtual bool IsShow() const;
    virtual bool IsMutex() const { return m_mutex; }
    virtual void LoadFrame() {}

    void Center();
    void SetEnabled(bool enabled);

    D_Frame* GetFrame() const { return m_pFrame.get(); }
    const std::string& GetLayoutFile() const { return m_layoutFile; }

protected:
    // Asks for the layout while the frame has none.
    virtual void _initUI();
    virtual void _initData() {}
    // Remembers the language that the texts are in.
    virtual void _setText();
    void _reflashFont();

    std::unique_ptr<D_Frame> m_pFrame;
    bool m_loaded = false;
    std::string m_layoutFile;
    bool m_center = false;
    bool m_mutex = false;
    char m_textLang;
};

// A frame with a title and a close control, that swells a little as it opens.
class FormBase : public BaseFrame
{
public:
    using BaseFrame::BaseFrame;

    void Show() override;
    void Close() override;
    // Brings a hidden frame back, as an owner frame comes back when the frame it opened closes.
    virtual void ShowFrame();
    // What a shown frame does every second; nothing by default.
    virtual void Update(float seconds);
    void SetTitle(const char* text);

protected:
    void _initUI() override;
    virtual void _closeClickEvt(D_Control* control);
    void _playBounce();

    D_Label* m_pTitleLabel = nullptr;
    D_Control* m_pCloseCtrl = nullptr;
};
