/*
 * Takes a dialog through its life. showUI builds the node tree, lets the derived class fill it,
 * enters the dialog in the registry and plays the opening, after which onDialogShowed switches
 * touches on and tells the listeners. closeUI goes the other way and ends in doRemoveRootNode.
 * Derived classes and listeners may show the dialog again from within these calls, so m_treesBuilt
 * numbers the trees, and a step that finds another number than it started with gives up. The
 * registry and the listener list are shared by all dialogs.
 */
#include "ui/dialog/CUIDialogManager.h"

#include "Engine/actions/Actions.h"
#include "core/CContinualRunner.h"
#include "core/Log.h"
#include "data/settings/ClientGlobalManager.h"
#include "ui/D_UI.h"
#include "ui/UIHelpers.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUILayer.h"
#include "ui/widgets/CUILayerColor.h"

#include <cstdlib>

using engine::Node;

namespace
{

constexpr int kTouchPriorityOffset = 10;
constexpr int kMaskZOrder = -1;
constexpr float kMaskScale = 2; // Still covers the window while the dialog is at its smallest.

constexpr float kOpeningScale = 0.8f;
constexpr float kSwollenScale = 1.1f;
constexpr float kLongStepSeconds = 0.25f;
constexpr float kShortStepSeconds = 0.15f;
constexpr float kFadeSeconds = 0.25f;

CUIDialogManager::Registry& registry()
{
    // Never deleted, because the destructor of a static dialog may still reach for the registry
    // while the process ends. The listener list is kept for the same reason.
    static auto* const dialogs = new CUIDialogManager::Registry;
    return *dialogs;
}

SSList<IUIEventListener*>& listeners()
{
    static auto* const list = new SSList<IUIEventListener*>;
    return *list;
}

// Shade is black at 150 of 255, about 59 percent. Any other number that a layout may hold ends up
// as opaque white.
engine::Color4 maskColor(eCOLOR_MASKING kind)
{
    switch (kind)
    {
    case eCOLOR_MASKING::Black:
        return {0, 0, 0, 255};
    case eCOLOR_MASKING::Shade:
        return {0, 0, 0, 150};
    default:
        return {255, 255, 255, 255};
    }
}

engine::IntervalAction* swell(float growSeconds, float settleSeconds, float finalScale, std::function<void()> onDone)
{
    using namespace engine::act;
    constexpr float kEaseRate = 2;
    return sequence({easeInOut(scaleTo(growSeconds, kSwollenScale), kEaseRate),
                     easeInOut(scaleTo(settleSeconds, finalScale), kEaseRate), call(std::move(onDone))});
}

} // namespace

// Without this the list would keep a pointer to a dead listener and call it at the next showing.
IUIEventListener::~IUIEventListener()
{
    CUIDialogManager::unregisterUIEvent(this);
}

CUIDialogManager::~CUIDialogManager()
{
    _leaveRegistry();
}

bool CUIDialogManager::createUI()
{
    // Counted before anything can fail, so that steps still waiting for the old tree are dropped
    // even when no new one comes.
    ++m_treesBuilt;
    m_maskLayer.reset();
    m_rootLayer.reset();
    m_shown = true; // Before the old tree goes, so that a rebuild does not count as a close.

    // The cast gives null both for a missing layout and for a root of another class, so one test
    // covers the two.
    auto* root = dynamic_cast<CUILayer*>(createFromCCBI(getCCBIPath()));
    CUILayer* uiRoot = D_UI::Instance()->getRootLayer();
    if (!root || !uiRoot)
    {
        _abandonShowing();
        return false;
    }

    const int level = getUILevel();
    m_rootLayer = root;
    uiRoot->addChild(root, level);
    root->setTouchTransparent(m_touchTransparent);
    // A higher dialog gets a lower number: level 10 gives -20, level 30 gives -40.
    root->setTouchPriority(-(level + kTouchPriorityOffset));
    initControls();
    return true;
}

void CUIDialogManager::_abandonShowing()
{
    // m_shown is still true here, so onRootNodeRemoved does not take a failed showing for a close.
    removeRootNode();
    m_shown = false;
    _leaveRegistry();
    GameReloadManager::sharedManager()->Unregister(this);
}

void CUIDialogManager::showUI(bool immediately)
{
    const bool built = createUI();
    // The layer decides, not the result: if an override of createUI answers false though a tree
    // stands, the dialog is shown without animation.
    if (!m_rootLayer)
    {
        const char* path = getCCBIPath();
        LOG_ERROR("ui:%s fail", path ? path : "");
        return;
    }
    m_shown = true;
    m_rootLayer->setVisible(true);
    // Comes before initData, so that a closeUI called from there can take it back.
    GameReloadManager::sharedManager()->Register(this);

    const unsigned tree = m_treesBuilt;
    initData();
    if (!m_rootLayer || tree != m_treesBuilt)
        return; // It closed or rebuilt the dialog.

    _applyLayoutMasking();
    registry()[getUIName()] = this;
    // Taps must not reach the buttons while the dialog is still opening; onDialogShowed lifts
    // this.
    m_rootLayer->setTouchEnabled(false);
    if (built && !immediately)
        _playOpenAnimation();
    else
        onDialogShowed();
}

void CUIDialogManager::_playOpenAnimation()
{
    // Read before the scale is overwritten, as the animation must end on it. A layout at scale 1
    // goes from 0.8 to 1.1 in 0.25 seconds and back to 1 in 0.15.
    const float ownScale = m_rootLayer->getScale();
    m_rootLayer->setScale(kOpeningScale);
    applyFadeInTraverse(m_rootLayer, kFadeSeconds);
    m_rootLayer->runAction(swell(kLongStepSeconds, kShortStepSeconds, ownScale, [this] {
        _postForThisTree([this] {
            // Closing clears m_rootLayer without counting a new tree, so the number alone would
            // not show that the dialog was closed meanwhile.
            if (m_rootLayer)
                onDialogShowed();
        });
    }));
}

void CUIDialogManager::onDialogShowed()
{
    if (m_rootLayer)
        m_rootLayer->setTouchEnabled(true);
    // A copy, since the base getUIName points into m_uiName, which a listener could change during
    // the loop.
    const std::string name = getUIName();
    for (IUIEventListener* listener : listeners())
        listener->onUIShowed(name);
}

void CUIDialogManager::closeUI(bool immediately)
{
    const unsigned tree = m_treesBuilt;
    m_shown = false;
    onClose();
    if (tree != m_treesBuilt)
        return; // It showed the dialog again.

    // A second call during the closing finds m_rootLayer empty and starts no second removal.
    if (getRootNode() && m_rootLayer)
    {
        m_rootLayer->setTouchEnabled(false);
        if (!immediately && m_rootLayer->isVisible())
            playCloseAnimation();
        else
            _postForThisTree([this] { doRemoveRootNode(); });
    }
    m_rootLayer.reset();
    GameReloadManager::sharedManager()->Unregister(this);
}

void CUIDialogManager::playCloseAnimation()
{
    m_rootLayer->cleanup();
    applyFadeOutTraverse(m_rootLayer, kFadeSeconds);
    m_rootLayer->runAction(
        swell(kShortStepSeconds, kLongStepSeconds, m_rootLayer->getScale(), [this] { doRemoveRootNode(); }));
}

// Runs the step in a later frame, unless the dialog has been rebuilt by then.
void CUIDialogManager::_postForThisTree(const std::function<void()>& step)
{
    // The step may hold a bare pointer to the dialog, so it must not run before the weak reference
    // has been tested.
    CContinualRunner::PostUserEvent([self = engine::WeakRef(this), tree = m_treesBuilt, step] {
        if (self && self->m_treesBuilt == tree)
            step();
    });
}

void CUIDialogManager::doRemoveRootNode()
{
    const unsigned tree = m_treesBuilt;
    const std::string name = getUIName();
    // Done before the listeners are told, so that getUIByName no longer finds this dialog when
    // they ask.
    _leaveRegistry();
    for (IUIEventListener* listener : listeners())
        listener->onUIClosed(name);

    if (tree != m_treesBuilt)
        return; // A listener showed the dialog again.
    if (getRootNode())
        removeRootNode();
    else
        onRootNodeRemoved();
}

void CUIDialogManager::onRootNodeRemoved()
{
    m_rootLayer.reset();
    // True while createUI replaces the tree: the old one goes, but the dialog has not closed.
    if (m_shown)
        return;
    m_maskLayer.reset();
    onActualClosed();
}

void CUIDialogManager::hideUI()
{
    if (m_rootLayer)
        m_rootLayer->setVisible(false);
}

void CUIDialogManager::removeUI()
{
    m_shown = false;
    onClose();
    if (m_rootLayer)
        m_rootLayer->setTouchEnabled(false);
    GameReloadManager::sharedManager()->Unregister(this);
    removeRootNode();
}

bool CUIDialogManager::isVisible() const
{
    return m_shown && getRootNode() && getRootNode()->isVisible();
}

bool CUIDialogManager::takesTouches() const
{
    return m_rootLayer && m_rootLayer->isTouchEnabled();
}

void CUIDialogManager::onCloseBtnClicked()
{
    if (m_shown)
        closeUI(false);
}

Widget CUIDialogManager::closeOnTap(std::string_view button)
{
    return members().onTap(button, [this] { onCloseBtnClicked(); });
}

void CUIDialogManager::OnGameReloaded()
{
    if (m_shown)
        closeUI(true);
}

// Worked out once and kept: "ui/shop/main.ccbi" gives "main". A path without the extension keeps
// its whole file name, and a null path gives an empty name.
const char* CUIDialogManager::getUIName()
{
    if (const char* path = m_uiName.empty() ? getCCBIPath() : nullptr)
    {
        std::string_view file = path;
        if (const size_t slash = file.rfind('/'); slash != std::string_view::npos)
            file.remove_prefix(slash + 1);
        m_uiName = file.substr(0, file.find(".ccbi"));
    }
    return m_uiName.c_str();
}

void CUIDialogManager::setUIName(const char* name)
{
    if (name)
        m_uiName = name;
}

void CUIDialogManager::setTouchTransparent(bool transparent)
{
    m_touchTransparent = transparent;
    if (m_rootLayer)
        m_rootLayer->setTouchTransparent(transparent);
}

void CUIDialogManager::_applyLayoutMasking()
{
    const engine::LayoutValue* masking = m_rootLayer->getNodeParameter("myMasking");
    if (masking && masking->isInt())
        setMasking(static_cast<eCOLOR_MASKING>(masking->getInt()));
}

void CUIDialogManager::setMasking(eCOLOR_MASKING kind)
{
    // Except for White, a random background takes the place of the coloured mask whenever the list
    // has entries.
    if (!getRootNode() || (kind != eCOLOR_MASKING::White && _addRandomBackground()))
        return;

    // The strong reference keeps a reused mask alive while it has no parent. Reusing it also means
    // that a second call recolours the mask instead of stacking another.
    const engine::Ref<CUILayerColor> mask = m_maskLayer ? m_maskLayer.get() : CUILayerColor::create({});
    mask->removeFromParent();
    mask->setColorAndOpacity(maskColor(kind));
    mask->setScale(kMaskScale);
    getRootNode()->addChild(mask, kMaskZOrder);
    m_maskLayer = mask.get();
}

bool CUIDialogManager::_addRandomBackground()
{
    const std::vector<std::string>& layouts = ClientGlobalManager::singleton()->dialogBackgrounds;
    if (layouts.empty())
        return false;
    // lrand48 is never negative, so the remainder is a valid index: 7 with three layouts picks
    // index 1.
    const std::string& layout = layouts[static_cast<size_t>(lrand48()) % layouts.size()];
    if (Node* background = SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(), layout))
        getRootNode()->addChild(background, kMaskZOrder);
    return true;
}

// The outputs are untouched on false. A member of 200 by 80 gives the point 100, 40.
bool CUIDialogManager::getController(Node*& node, Node*& parent, const char* name, int, float& x, float& y)
{
    Node* found = name ? members().probe(name) : nullptr;
    if (!found)
        return false;
    node = parent = found;
    x = found->getContentSize().width / 2;
    y = found->getContentSize().height / 2;
    return true;
}

void CUIDialogManager::registerUIEvent(IUIEventListener* listener)
{
    if (listener)
        listeners().addUnique(listener);
}

void CUIDialogManager::unregisterUIEvent(IUIEventListener* listener)
{
    listeners().remove(listener);
}

CUIDialogManager* CUIDialogManager::getUIByName(const std::string& name)
{
    const auto found = registry().find(name);
    return found != registry().end() ? found->second : nullptr;
}

const CUIDialogManager::Registry& CUIDialogManager::openDialogs()
{
    return registry();
}

void CUIDialogManager::_leaveRegistry()
{
    // Searches by pointer, because the name may have changed since the entry was made, and a later
    // dialog of the same name must keep its entry.
    std::erase_if(registry(), [this](const auto& entry) { return entry.second == this; });
}

bool CUIDialogManager::closeTopLevelDialog()
{
    const CUILayer* uiRoot = D_UI::Instance()->getRootLayer();
    if (!uiRoot)
        return false;
    const Node::Children& children = uiRoot->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        for (const auto& [name, dialog] : registry())
        {
            const bool closable = dialog->m_shown && dialog->m_autoClosable && !dialog->m_touchTransparent;
            // A dialog that is already closing has no root layer and so matches no child.
            if (closable && dialog->m_rootLayer.get() == child->get())
            {
                dialog->closeByBackKey();
                // Leaves at once, since closing may change the registry that this loop walks.
                return true;
            }
        }
    }
    return false;
}
