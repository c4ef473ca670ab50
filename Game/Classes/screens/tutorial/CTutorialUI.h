// The tutorial's overlay: shows the layout that the script names, plays its timelines, types its texts and offers the
// skip buttons. The script drives it through the steps "LoadCCBI", "PlayCCBI", "CloseCCBI" and "SetCCBIText". It is
// not entered among the dialogs by UI name and tells nobody when it opens, only when it closes. One instance.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "core/ChaSingleton.h"
#include "ui/dialog/CUIDialogManager.h"

#include <functional>
#include <map>

namespace engine
{
class LabelBMFont;
}
struct TextInfo;

class CTutorialUI : public CUIDialogManager, public engine::TimelineListener, public ChaSingleton<CTutorialUI>
{
public:
    static constexpr int kUILevel = 30;

    const char* getCCBIPath() override { return m_layoutPath.c_str(); }
    int getUILevel() override { return kUILevel; }

    // Builds the overlay from the layout, removing the one that was built.
    void LoadCCBI(const char* path);
    // Runs the timeline, if the layout has any.
    void playAnimation(const char* name);
    // Called once, when the timeline last played ends.
    void setAnimationCompleteFunc(std::function<void()> function) { m_onCompleted = std::move(function); }
    // For a tap that no control of the overlay takes.
    void setTouchUpFunc(std::function<void()> function);
    // Shows the whole text that is typing. False when nothing types.
    bool setCurLabelFinish();
    void setText(const char* ctrl, const char* tid);

    void onTimelineCompleted(const char* name) override { completedAnimationSequenceNamed(name); }
    void completedAnimationSequenceNamed(const char* name);

private:
    friend class ChaSingleton<CTutorialUI>;

    CTutorialUI();

    void bindController(UIMembers& members) override;
    void initControls() override;
    void _recordLabels(engine::Node* node);
    void _type(const std::vector<SSString>& arguments);
    void _skipAll();

    std::string m_layoutPath;
    std::string m_awaitedTimeline;
    std::function<void()> m_onCompleted;
    // The text entry that each label of the layout was given when the layout was built; null for none.
    std::map<engine::LabelBMFont*, const TextInfo*> m_labelTexts;
    engine::WeakRef<engine::LabelBMFont> m_typingLabel;
};
