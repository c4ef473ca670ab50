// Types a text into a bitmap-font label, a character every interval; each change of the shown text plays the typing
// sound. The tutorial overlay runs it under kTag, so that a tap can find it and show the whole text at once.
#pragma once

#include "Engine/actions/Action.h"

#include <string>

namespace engine
{
class LabelBMFont;
}

class CTypingAction : public engine::Action
{
public:
    static constexpr int kTag = 121237247;
    static constexpr int kTypingSound = 159;

    // Autoreleased. `text` is UTF-8; `interval` in seconds per character.
    static CTypingAction* create(const char* text, float interval);
    bool init(const char* text, float interval);

    // Empties the label; a target that is no bitmap-font label types nowhere.
    void startWithTarget(engine::Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return m_done; }
    void stop() override;

    // Shows the whole text now; the engine then stops the action.
    void finish();
    engine::LabelBMFont* getLabel() const { return m_label; }

private:
    void _show(std::size_t characters);

    float m_interval = 0;
    float m_elapsed = 0;
    float m_lastAdvance = 0;
    engine::LabelBMFont* m_label = nullptr; // the target, while it runs
    std::u16string m_text;
    bool m_done = false;
};
