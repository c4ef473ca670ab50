/*
 * Lays a shade over the whole window with a sheet at its foot, and turns one touch or the back key
 * into a single yes or no. The stored callback doubles as the state: while it is set, the sheet
 * counts as asking, swallows touches and holds the keypad. Both ways of answering end in close(),
 * which takes everything down before it calls back. The scene owns the nodes and the sheet keeps
 * just a weak reference, so a scene may vanish under an open question, which the next touch then
 * answers with no.
 */
#include "Desktop/StoreSheet.h"

#include "Engine/base/Director.h"
#include "Engine/input/Keypad.h"
#include "Engine/input/TouchDispatcher.h"
#include "Engine/nodes/Scene.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/layers/LayerColor.h"

#include <limits>

namespace desktop
{
namespace
{
constexpr engine::Color4 kSheet{250, 250, 248, engine::kOpaque};
constexpr engine::Color4 kShade{0, 0, 0, 110};
constexpr engine::Color4 kBuyColour{26, 115, 72, engine::kOpaque};
constexpr engine::Color4 kCancelColour{226, 226, 222, engine::kOpaque};
constexpr engine::Color3 kInk{40, 40, 40};
constexpr engine::Color3 kPaper{255, 255, 255};

constexpr float kHeight = 210;
constexpr float kMargin = 32;
constexpr float kButtonWidth = 180;
constexpr float kButtonHeight = 52;
constexpr float kTitleSize = 26;
constexpr float kTextSize = 20;
constexpr float kButtonTextSize = 22;

// Before every other delegate, the game's own included.
constexpr int kFirstOfAll = std::numeric_limits<int>::min();

engine::LabelTTF* labelOf(const std::string& text, float size, const engine::Color3& colour)
{
    engine::LabelTTF* label = engine::LabelTTF::create();
    label->initWithString(text, /*fontName*/ "", size);
    label->setColor(colour);
    return label;
}

// In design points, as the sheet lies at the scene's origin.
engine::Node* buttonOf(const std::string& text, const engine::Rect& box, const engine::Color4& colour,
                       const engine::Color3& ink)
{
    engine::LayerColor* button = engine::LayerColor::create(colour, box.size);
    button->setPosition(box.origin);
    engine::LabelTTF* label = labelOf(text, kButtonTextSize, ink);
    label->setPosition(box.size.centre());
    button->addChild(label);
    return button;
}
} // namespace

StoreSheet::~StoreSheet()
{
    // The key holder captures this object, so it must not outlive it. The pending answer is
    // dropped without being called.
    if (isAsking())
        engine::KeypadDispatcher::shared().setHolder(nullptr);
    if (m_sheet)
        m_sheet->removeFromParent();
}

void StoreSheet::ask(const std::string& product, const std::string& price, Answer answer)
{
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    // A second question while one stands is dropped like one without a scene, and its answer never
    // comes either.
    if (!scene || isAsking())
        return;
    m_answer = std::move(answer);

    const engine::Size window = engine::Director::shared().getWinSize();
    m_box = {0, 0, window.width, kHeight};
    const float buttonY = kMargin;
    // Laid out from the right edge: in a window 960 wide, Buy starts at 960 - 32 - 180 = 748 and
    // Cancel at 748 - 32 - 180 = 536. The same rectangles place the buttons and test the touches,
    // so the two cannot drift apart.
    m_buy = {window.width - kMargin - kButtonWidth, buttonY, kButtonWidth, kButtonHeight};
    m_cancel = {m_buy.minX() - kMargin - kButtonWidth, buttonY, kButtonWidth, kButtonHeight};

    engine::Node* shade = engine::LayerColor::create(kShade, window);
    engine::Node* sheet = engine::LayerColor::create(kSheet, m_box.size);
    shade->addChild(sheet);

    engine::LabelTTF* title = labelOf(product, kTitleSize, kInk);
    title->setAnchorPoint({0, 0.5f});
    // Text is measured down from the sheet's top, at 210 - 48 = 162 and 210 - 84 = 126, which
    // clears the buttons that end at 32 + 52 = 84.
    title->setPosition(kMargin, kHeight - 48);
    sheet->addChild(title);
    engine::LabelTTF* store = labelOf("Brindle Keeps, paid through the store", kTextSize, kInk);
    store->setAnchorPoint({0, 0.5f});
    store->setPosition(kMargin, kHeight - 84);
    sheet->addChild(store);
    engine::LabelTTF* cost = labelOf(price, kTitleSize, kInk);
    cost->setAnchorPoint({1, 0.5f});
    cost->setPosition(window.width - kMargin, kHeight - 48);
    sheet->addChild(cost);
    sheet->addChild(buttonOf("Cancel", m_cancel, kCancelColour, kInk));
    sheet->addChild(buttonOf("Buy", m_buy, kBuyColour, kPaper));

    // The shade is the one remembered, as removing it takes the sheet and its buttons along.
    m_sheet = shade;
    scene->addChild(shade, std::numeric_limits<int>::max());
    engine::TouchDispatcher::shared().addDelegate(this, kFirstOfAll, /*swallows*/ true);
    engine::KeypadDispatcher::shared().setHolder([this](engine::Key key) {
        if (key == engine::Key::Back)
            close(/*buy*/ false);
    });
}

bool StoreSheet::onTouchBegan(engine::Touch*)
{
    // A scene that went took the sheet with it.
    if (isAsking() && !m_sheet)
        close(/*buy*/ false);
    // Asked again after the close above: the touch that finds the sheet gone is not claimed,
    // unless the answer opened a new question.
    return isAsking();
}

// The release decides, not the press, so a finger can slide off a button. Lifted on the sheet but
// on neither button, it changes nothing.
void StoreSheet::onTouchEnded(engine::Touch* touch)
{
    const engine::Point& point = touch->getLocation();
    if (m_buy.contains(point))
        close(/*buy*/ true);
    else if (m_cancel.contains(point) || !m_box.contains(point))
        close(/*buy*/ false);
}

void StoreSheet::close(bool buy)
{
    engine::TouchDispatcher::shared().removeDelegate(this);
    engine::KeypadDispatcher::shared().setHolder(nullptr);
    if (m_sheet)
        m_sheet->removeFromParent();
    m_sheet.reset();
    // The callback is emptied before it runs, so the answer may ask the next question at once and
    // isAsking() will not refuse it.
    if (Answer answer = std::exchange(m_answer, nullptr))
        answer(buy);
}
} // namespace desktop
