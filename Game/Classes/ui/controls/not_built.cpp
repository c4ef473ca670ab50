/*
 * Gives the image, progress, button, slider, timer, text field and edit box controls bodies that
 * mostly invoke NOT_BUILT() and drop their arguments. The getters answer fixed values such as
 * black, zero, false or an empty string, so they do not reflect what the setters were given. Most
 * constructors still pass their kind to D_Control and set the content size, which keeps the box of
 * a control right for the layout around it. A few setters store their value, and the visibility,
 * enter and exit overrides hand on to the base class.
 */
#include "Engine/nodes/ControlButton.h"
#include "core/NotBuilt.h"
#include "ui/controls/D_Button.h"
#include "ui/controls/D_Canvas.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Progress.h"
#include "ui/controls/D_Scale9Sprite.h"
#include "ui/controls/D_Slider.h"
#include "ui/controls/D_TimerImage.h"
#include "ui/controls/input/D_EditBox.h"
#include "ui/controls/input/D_TextField.h"

namespace
{
// Needs static storage, because D_Image's colour getters return a reference to it, and a reference
// to a local would dangle.
const engine::Color3 kBlack{0, 0, 0};
} // namespace

// The size comes from the arguments and not from a picture, so it is known before SetImage and
// does not change with it.
D_Image::D_Image(float width, float height) : D_Control(D_CtrlType::Image)
{
    NOT_BUILT();
    setContentSize(engine::Size(width, height));
}
D_Image::~D_Image() = default;
void D_Image::SetImage(D_CtrlImgType, const char*)
{
    NOT_BUILT();
}
void D_Image::SetImage(const engine::Image*)
{
    NOT_BUILT();
}
void D_Image::ClearImage()
{
    NOT_BUILT();
}
void D_Image::SetSizeMode(D_ImgSizeMode)
{
    NOT_BUILT();
}
void D_Image::SetImageRect(const engine::Rect&)
{
    NOT_BUILT();
}
void D_Image::SetGray(bool)
{
    NOT_BUILT();
}
void D_Image::AppendAnimFrame(D_CtrlImgType, const char*)
{
    NOT_BUILT();
}
void D_Image::PlayAnim(D_EventTarget*, D_EventHandler, int)
{
    NOT_BUILT();
}
void D_Image::onExit()
{
    D_Control::onExit();
}
bool D_Image::onTouchBegan(engine::Touch*)
{
    NOT_BUILT();
    // False leaves the touch unclaimed, so the empty onTouchMoved and onTouchEnded have nothing to
    // finish.
    return false;
}
void D_Image::onTouchMoved(engine::Touch*) {}
void D_Image::onTouchEnded(engine::Touch*) {}
void D_Image::setColor(const engine::Color3&)
{
    NOT_BUILT();
}
const engine::Color3& D_Image::getColor() const
{
    return kBlack;
}
const engine::Color3& D_Image::getDisplayedColor() const
{
    return kBlack;
}
void D_Image::updateDisplayedColor(const engine::Color3&) {}
void D_Image::setCascadeColorEnabled(bool) {}
bool D_Image::isCascadeColorEnabled() const
{
    // Matches updateDisplayedColor, which ignores the colour handed to it.
    return false;
}
void D_Image::setOpacity(std::uint8_t)
{
    NOT_BUILT();
}
std::uint8_t D_Image::getOpacity() const
{
    // Code that reads the opacity in order to restore it later gets 0 here, whatever setOpacity
    // was given.
    return 0;
}
std::uint8_t D_Image::getDisplayedOpacity() const
{
    return 0;
}
void D_Image::updateDisplayedOpacity(std::uint8_t) {}
void D_Image::setCascadeOpacityEnabled(bool) {}
bool D_Image::isCascadeOpacityEnabled() const
{
    return false;
}
void D_Image::setOpacityModifyRGB(bool) {}
bool D_Image::isOpacityModifyRGB() const
{
    return false;
}

D_ProgressEx::D_ProgressEx(float width, float height) : D_Control(D_CtrlType::ProgressEx)
{
    NOT_BUILT();
    setContentSize(engine::Size(width, height));
}
void D_ProgressEx::SetContentImage(D_CtrlImgType, const char*)
{
    NOT_BUILT();
}
void D_ProgressEx::SetProBackground(D_CtrlImgType, const char*)
{
    NOT_BUILT();
}
// Keeps the number as given, without a range check, so a negative one is stored too.
void D_ProgressEx::SetContentValue(int value)
{
    m_value = value;
}
// Changes the box alone; m_value stays as it was.
void D_ProgressEx::ResetSize(float width, float height)
{
    setContentSize(engine::Size(width, height));
}

D_Progress::D_Progress(float width, float height) : D_Control(D_CtrlType::Progress)
{
    NOT_BUILT();
    setContentSize(engine::Size(width, height));
}
D_Progress::~D_Progress() = default;
void D_Progress::AppendContent(D_CtrlImgType, const char*, int)
{
    NOT_BUILT();
}
void D_Progress::SetDirection(D_ProgressDir direction)
{
    m_direction = direction;
}
// Zero and negative numbers are stored as well, so whoever divides by m_maximum must test it
// first.
void D_Progress::SetMaximum(int maximum)
{
    m_maximum = maximum;
}
void D_Progress::SetContentValue(int, bool)
{
    NOT_BUILT();
}
void D_Progress::SetContentValue(int, int, bool)
{
    NOT_BUILT();
}
void D_Progress::ModifyContentValue(int, bool)
{
    NOT_BUILT();
}
// Answers 0 for every argument; neither SetContentValue nor ModifyContentValue changes that.
int D_Progress::GetCurrentValue(int) const
{
    return 0;
}
void D_Progress::ResetSize(float width, float height)
{
    setContentSize(engine::Size(width, height));
}
// Neither the target nor the handler is kept, so nothing may depend on this call to be told of the
// animation's end.
void D_Progress::AddListendAnimEndEvt(D_EventTarget*, D_EventHandler)
{
    NOT_BUILT();
}
void D_Progress::onEnter()
{
    D_Control::onEnter();
}
void D_Progress::onExit()
{
    D_Control::onExit();
}

// Made at the first call and never deleted, so the pointer stays valid until the process ends.
ProgressManager* ProgressManager::Instance()
{
    static auto* const instance = new ProgressManager;
    return instance;
}
// The manager keeps no record of what it hands out: the caller gets the one pointer that this
// method knows of.
D_Progress* ProgressManager::Create(float width, float height)
{
    NOT_BUILT();
    return engine::make<D_Progress>(width, height);
}
// Does not touch the control, so its lifetime does not end here.
void ProgressManager::Destory(D_Progress*)
{
    NOT_BUILT();
}
D_ProgressEx* ProgressManager::CreateEx(float width, float height)
{
    NOT_BUILT();
    return engine::make<D_ProgressEx>(width, height);
}
void ProgressManager::DestoryEx(D_ProgressEx*)
{
    NOT_BUILT();
}

// The last argument is ignored. The casts are needed because engine::Size is given floats while
// buttons are measured in whole units.
D_Button::D_Button(int width, int height, const char*) : D_Control(D_CtrlType::Button)
{
    NOT_BUILT();
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}
D_Button::~D_Button() = default;
void D_Button::SetNormalImg(const char*)
{
    NOT_BUILT();
}
void D_Button::SetHighlightedImg(const char*)
{
    NOT_BUILT();
}
void D_Button::SetDisabledImg(const char*)
{
    NOT_BUILT();
}
void D_Button::SetImage(const char*)
{
    NOT_BUILT();
}
void D_Button::SetText(const char*)
{
    NOT_BUILT();
}
std::string D_Button::GetText() const
{
    return {};
}
void D_Button::SetTextColor(const engine::Color3&)
{
    NOT_BUILT();
}
void D_Button::SetFontSize(int)
{
    NOT_BUILT();
}
void D_Button::SetZoomOnTouchDown(bool)
{
    NOT_BUILT();
}
void D_Button::SetEnabled(bool)
{
    NOT_BUILT();
}
void D_Button::setVisible(bool visible)
{
    D_Control::setVisible(visible);
}

// Passes None as its kind, so code that goes by the control type cannot tell a slider by it. It
// sets no content size either.
D_Slider::D_Slider(const char*, int, int) : D_Control(D_CtrlType::None)
{
    NOT_BUILT();
}

// The timer type is fixed at construction, as a member, before the body runs.
D_TimerImage::D_TimerImage(int width, int height, engine::ProgressTimerType type)
    : D_Control(D_CtrlType::TimerImage), m_timerType(type)
{
    NOT_BUILT();
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}
void D_TimerImage::SetImage(D_CtrlImgType, const char*)
{
    NOT_BUILT();
}
void D_TimerImage::ClearImage()
{
    NOT_BUILT();
}
float D_TimerImage::getPercentage() const
{
    return 0;
}
void D_TimerImage::setPercentage(float)
{
    NOT_BUILT();
}
void D_TimerImage::setOpacity(unsigned char)
{
    NOT_BUILT();
}
void D_TimerImage::SetProgressValue(int, float)
{
    NOT_BUILT();
}
// The handler is not stored, so the end of a countdown is not reported through it.
void D_TimerImage::RunCDTime(float, D_EventTarget*, D_EventHandler)
{
    NOT_BUILT();
}

// Whether the field is multiline follows from the font size: 0 or less gives false, 1 or more,
// such as 24, gives true. Width and height are kept as members and not set as the content size
// here.
D_TextField::D_TextField(int width, int height, int fontSize)
    : m_width(width), m_height(height), m_multiline(fontSize >= 1)
{
    NOT_BUILT();
}
void D_TextField::SetText(const char* text)
{
    // A null text becomes an empty one, because a string must not be built from a null pointer.
    m_text = text ? text : "";
}
void D_TextField::SetEditEnable(bool enabled)
{
    m_editEnabled = enabled;
}
bool D_TextField::onTextFieldAttachWithIME(engine::TextFieldTTF*)
{
    return false;
}
bool D_TextField::onTextFieldDetachWithIME(engine::TextFieldTTF*)
{
    return false;
}
bool D_TextField::onTextFieldInsertText(engine::TextFieldTTF*, const char*, int)
{
    NOT_BUILT();
    return true;
}
bool D_TextField::onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int)
{
    NOT_BUILT();
    return true;
}
void D_TextField::onEnter()
{
    // This control derives from TextFieldTTF, so the event goes there and not to D_Control.
    TextFieldTTF::onEnter();
}
void D_TextField::onExit()
{
    TextFieldTTF::onExit();
}
bool D_TextField::onTouchBegan(engine::Touch*)
{
    NOT_BUILT();
    return false;
}
void D_TextField::onTouchEnded(engine::Touch*) {}
// The output buffer is not written, so callers must look for the -1 before they read it.
int D_TextField::Utf82Unicode(unsigned short*, int, const char*, int)
{
    NOT_BUILT();
    return -1;
}

// Padding and font size are converted to float once, here; ReSetSize later changes the box and
// leaves them alone.
D_EditBox::D_EditBox(int width, int height, int paddingX, int paddingY, int fontSize)
    : D_Control(D_CtrlType::EditBox), m_paddingX(static_cast<float>(paddingX)),
      m_paddingY(static_cast<float>(paddingY)), m_fontSize(static_cast<float>(fontSize))
{
    NOT_BUILT();
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}
D_EditBox::~D_EditBox() = default;
void D_EditBox::SetBackground(const char*)
{
    NOT_BUILT();
}
void D_EditBox::ReSetSize(const engine::Size& size)
{
    setContentSize(size);
}
std::string D_EditBox::GetText() const
{
    return {};
}
void D_EditBox::SetText(const char*)
{
    NOT_BUILT();
}
engine::Color3 D_EditBox::GetColor() const
{
    return kBlack;
}
void D_EditBox::SetColor(const engine::Color3&)
{
    NOT_BUILT();
}
void D_EditBox::setInputMaxLength(unsigned)
{
    NOT_BUILT();
}
void D_EditBox::SetEditEnable(bool)
{
    NOT_BUILT();
}
void D_EditBox::setVisible(bool visible)
{
    D_Control::setVisible(visible);
}
bool D_EditBox::onTouchBegan(engine::Touch*)
{
    return false;
}
void D_EditBox::onTouchEnded(engine::Touch*) {}
