// The phone's keys and its keyboard.

#include "Desktop/script/Script.h"
#include "Engine/input/Ime.h"
#include "Engine/input/Keypad.h"

namespace desktop
{
namespace
{
// Frames that run after each press, so that repeated presses do not fall into one frame.
constexpr int kFramesPerKey = 2;

void pressKey(const std::string& name)
{
    engine::ImeDispatcher& ime = engine::ImeDispatcher::shared();
    engine::KeypadDispatcher& keypad = engine::KeypadDispatcher::shared();
    // Enter goes to the text receiver as a line break while there is one, and to the keypad
    // otherwise, so the branch that asks for a receiver must come first.
    if (name == "back")
        keypad.dispatch(engine::Key::Back);
    else if (name == "menu")
        keypad.dispatch(engine::Key::Menu);
    else if (name == "enter" && ime.getReceiver())
        ime.insertText("\n");
    else if (name == "enter")
        keypad.dispatch(engine::Key::Enter);
    else if (name == "backspace")
        ime.deleteBackward();
    else
        throw ScriptFailure("there is no key \"" + name + '"');
}

void key(Script& script, Arguments& arguments)
{
    script.host();
    // The repeat count is taken before the key's name and is 1 when the line gives none.
    const int times = arguments.takeClosing("times", 1);
    const std::string name = arguments.word("a key");
    for (int count = 0; count < times; ++count)
    {
        pressKey(name);
        script.runFrames(kFramesPerKey);
    }
}

// In UTF-8 every byte after a character's first has the top bits 10. For é, the bytes C3 A9, the
// mask gives C0 and then 80, so only A9 continues.
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

void type(Script& script, Arguments& arguments)
{
    const std::string text = arguments.word("a text");
    engine::ImeDispatcher& ime = engine::ImeDispatcher::shared();
    // Text is sent only once a field is attached.
    script.waitUntil([&ime] { return Finding{ime.getAttached() != nullptr, "no text field is being edited"}; });

    for (std::size_t start = 0, end = 0; start < text.size(); start = end)
    {
        // Finds the end of one whole character, so that no insert splits its bytes; each character
        // gets its own frame.
        end = start + 1;
        while (end < text.size() && continuesCharacter(text[end]))
            ++end;
        ime.insertText(text.substr(start, end - start));
        script.runFrames(1);
    }
}

Finding keyboardIsOpen(Script&, Arguments&)
{
    const bool open = engine::ImeDispatcher::shared().isKeyboardOpen();
    return {open, open ? "the keyboard is open" : "the keyboard is closed"};
}

const ScriptCommand kKey("key", key);
const ScriptCommand kType("type", type);
const ScriptCondition kKeyboard("keyboard", keyboardIsOpen);
} // namespace
} // namespace desktop
