/*
 * Runs the tutorial overlay: it builds a layout, plays its timelines and types its texts. Once a
 * layout is built, initControls records which text entry each visible label stands for. A timeline
 * played later calls back with "type", which takes the text from that record or from a key of its
 * own and hands it to a CTypingAction. A weak reference to the label last typed lets a tap
 * complete the text, and the awaited timeline name decides which ending fires the one-shot
 * callback.
 */
#include "screens/tutorial/CTutorialUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "city/CCityBuildManager.h"
#include "core/CContinualRunner.h"
#include "core/Log.h"
#include "data/text/TextConfigManager.h"
#include "player/Player.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/CTypingAction.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/widgets/CUILayer.h"

#include <cstdlib>

namespace
{
// A number of a timeline's callback, or of a layout property; null when it holds none.
std::optional<float> numberIn(const std::string& text)
{
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof leaves end at the start when it reads no number: "abc" gives nothing, while "0.5s"
    // gives 0.5.
    return end != text.c_str() ? std::optional(value) : std::nullopt;
}
} // namespace

CTutorialUI::CTutorialUI()
{
    setAutoClosable(false);
}

void CTutorialUI::LoadCCBI(const char* path)
{
    if (getRootNode())
        doRemoveRootNode();
    m_layoutPath = path ? path : "";
    // Forgets what the previous layout was waiting for, so that a timeline of the same name in the
    // new one cannot fire the old callback. A completion function must therefore be set after the
    // load.
    m_awaitedTimeline.clear();
    m_onCompleted = nullptr;
    createUI();
}

void CTutorialUI::bindController(UIMembers& members)
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    if (members.probe("m_pBtnSkip"))
    {
        members.onTap("m_pBtnSkip", [] { CTutorialManager::singleton()->SkipStep(); });
        texts->initLabel(members.find<engine::LabelBMFont>("m_pTextSkip"));
    }
    if (members.probe("m_pBtnVillainSkip"))
    {
        members.onTap("m_pBtnVillainSkip", [this] { _skipAll(); });
        texts->initLabel(members.find<engine::LabelBMFont>("m_pTextmain_button_skin"));
    }
}

void CTutorialUI::_skipAll()
{
    CTutorialManager::singleton()->SkipAllStep();
    if (CCityBuildManager* city = GetMainPlayer()->GetBuildManager())
        city->showAllBuildNotice(true);
    // Posted, because this runs inside the tap callback of a button that belongs to the overlay
    // being closed.
    CContinualRunner::PostUserEvent([this] { closeUI(true); }, eEventPriority_Normal);
}

void CTutorialUI::initControls()
{
    // The keys are raw pointers to labels of the layout built before, so they go before the new
    // tree is walked.
    m_labelTexts.clear();
    _recordLabels(getRootNode());
    if (engine::TimelinePlayer* player = getTimelinePlayer())
        player->setListener(this);
    bindCCBEventCallback("type", [this](const std::vector<SSString>& arguments) { _type(arguments); });
}

void CTutorialUI::_recordLabels(engine::Node* node)
{
    // A hidden node ends the walk for its whole subtree: labels below it get no entry, and a
    // "type" that names one of them without a key does nothing.
    if (!node || !node->isVisible())
        return;
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(node))
    {
        // Looked up quietly: the skip captions, filled already, and other labels hold texts that are no key.
        const TextInfo* entry =
            label->getString().empty() ? nullptr : TextConfigManager::singleton()->findConfig(label->getString());
        m_labelTexts[label] = entry;
        if (entry)
            entry->applyTo(label);
    }
    for (engine::Node* child : node->getChildren())
        _recordLabels(child);
}

// "type:label[,text key[,seconds per character[,wrap width]]]"
void CTutorialUI::_type(const std::vector<SSString>& arguments)
{
    if (arguments.empty() || !getRootNode())
        return;
    auto* label = dynamic_cast<engine::LabelBMFont*>(members().probe(arguments[0].view()));
    if (!label)
        return;

    // With a key the text comes from the table; with the label alone it comes from the entry
    // recorded at build, since the label's own string no longer holds the key by then. A label
    // that was never recorded yields null here and is left as it is.
    const TextInfo* entry = nullptr;
    if (arguments.size() >= 2)
        entry = TextConfigManager::singleton()->tryGetConfig(arguments[1].str());
    else if (entry = m_labelTexts[label]; !entry)
        return;

    TextInfo::apply(entry, label, "");
    if (!entry)
        return;
    if (arguments.size() >= 4)
    {
        if (auto* wrapping = dynamic_cast<CUILabelBMFont*>(label))
            wrapping->setAutoWidth(numberIn(arguments[3].str()).value_or(0));
    }

    // The third argument wins, then the label's own "type" property; with neither, nothing is
    // typed. For example "type:label,key,0.5" types two characters a second, while an unreadable
    // third argument counts as 0 and shows the whole text at the first step.
    std::optional<float> interval;
    if (arguments.size() >= 3)
        interval = numberIn(arguments[2].str()).value_or(0);
    else if (const auto* container = dynamic_cast<CUIParameterContainer*>(label))
    {
        const engine::LayoutValue* property = container->getNodeParameter("type");
        if (property && property->isFloat())
            interval = property->getFloat();
    }
    if (!interval)
        return;

    CTypingAction* typing = CTypingAction::create(entry->m_sText.c_str(), *interval);
    typing->setTag(CTypingAction::kTag);
    // Stopped before the new action runs: both carry the same tag, so at most one types into a
    // label and a lookup by tag finds the current one.
    label->stopActionByTag(CTypingAction::kTag);
    label->runAction(typing);
    m_typingLabel = label;
}

void CTutorialUI::playAnimation(const char* name)
{
    engine::TimelinePlayer* player = getTimelinePlayer();
    if (!player || !name)
        return;
    // Set before the run, so that an ending reported from within it would already match.
    m_awaitedTimeline = name;
    getCallbackResolver().clear();
    m_typingLabel.reset();
    player->run(name);
    // Once a timeline has played, a reload closes the overlay.
    GameReloadManager::sharedManager()->Register(this);
}

void CTutorialUI::setTouchUpFunc(std::function<void()> function)
{
    if (CUILayer* root = getRootLayer())
        root->setTouchUpDelegate(function);
}

bool CTutorialUI::setCurLabelFinish()
{
    engine::LabelBMFont* label = m_typingLabel.get();
    if (!label)
        return false;
    // Dropped whatever follows, so a second tap gets false. Typing that ended by itself leaves no
    // action under the tag and gives false too.
    m_typingLabel.reset();
    auto* typing = dynamic_cast<CTypingAction*>(label->getActionByTag(CTypingAction::kTag));
    if (!typing)
        return false;
    typing->finish();
    return true;
}

void CTutorialUI::completedAnimationSequenceNamed(const char* name)
{
    // The ending of another timeline leaves the callback waiting.
    if (!m_onCompleted || !name || m_awaitedTimeline != name)
        return;
    // Taken out before the call, so that a function set by this one stays.
    const std::function<void()> completed = std::exchange(m_onCompleted, nullptr);
    m_typingLabel.reset();
    completed();
}

void CTutorialUI::setText(const char* ctrl, const char* tid)
{
    if (!getRootNode() || !ctrl || !tid)
        return;
    engine::Node* member = members().probe(ctrl);
    if (!member)
    {
        LOG_ERROR("Tutorial UI: controller '%s' not found", ctrl);
        return;
    }
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(member))
        TextConfigManager::singleton()->getAndSetToUI(tid, label);
}
