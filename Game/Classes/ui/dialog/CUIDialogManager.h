// The base of every screen and pop-up. A dialog lives as long as the process, but its node tree is read anew from its
// layout at every showUI and dropped when it closes. Most derive from it through UIDialog; docs/dialogs.md shows how.
#pragma once

#include "core/DelayCaller.h"
#include "core/GameReloadManager.h"
#include "ui/dialog/IUIEventListener.h"
#include "ui/layout/CBaseUIManager.h"

class CUILayer;
class CUILayerColor;

// What lies behind a dialog. Layouts give it as the integer "myMasking" of their root.
enum class eCOLOR_MASKING : int
{
    Black = 0,
    Shade = 1,
    White = 2
};

class CUIDialogManager : public engine::Object, public CBaseUIManager, public IGameReloaded
{
public:
    using Registry = std::map<std::string, CUIDialogManager*>;

    static constexpr int kDefaultUILevel = 10;

    ~CUIDialogManager() override;

    // Builds the tree and hangs it on the UI root. False when the layout is missing or its root is no CUILayer.
    virtual bool createUI();
    // Both play their animation unless told to act immediately. Showing an open dialog rebuilds it. A closed dialog
    // keeps its tree until the animation ends, or else until the next frame.
    virtual void showUI(bool immediately);
    virtual void closeUI(bool immediately);
    // The dialog stays open.
    virtual void hideUI();
    // Drops the tree at once, without leaving the registry or telling the listeners.
    virtual void removeUI();
    virtual bool isVisible() const;
    // From showUI to closeUI, hidden or not.
    bool isShown() const { return m_shown; }
    // Whether it has finished opening and has not begun to close.
    bool takesTouches() const;

    virtual const char* getCCBIPath() = 0;
    // Dialogs of a higher level lie above.
    virtual int getUILevel() { return kDefaultUILevel; }
    // The layout's file name without folder and extension, unless another was set.
    virtual const char* getUIName();
    void setUIName(const char* name);

    // A transparent dialog lets the touches through that none of its controls takes, and ignores the back key.
    void setTouchTransparent(bool transparent);
    void setAutoClosable(bool closable) { m_autoClosable = closable; }
    void setMasking(eCOLOR_MASKING kind);
    // Null while the dialog is closed or closing.
    CUILayer* getRootLayer() const { return m_rootLayer; }

    // Where the tutorial's arrow points: a node, the node that takes the tap, and a point in the first. The base
    // answers the centre of the member of that name; `index` is for dialogs that list several of a kind.
    virtual bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                               float& y);

    // Closes with the animation, if the dialog is shown.
    void onCloseBtnClicked();
    // What the back key does to the topmost dialog that it may close.
    virtual void closeByBackKey() { closeUI(false); }
    void OnGameReloaded() override;

    static void registerUIEvent(IUIEventListener* listener);
    static void unregisterUIEvent(IUIEventListener* listener);
    // A dialog is in the registry from showUI until its tree is gone. Of two with one name, the later is.
    static CUIDialogManager* getUIByName(const std::string& name);
    static const Registry& openDialogs();
    // The back key: closes the topmost dialog that blocks touches and may be closed. False when there is none.
    static bool closeTopLevelDialog();

protected:
    // Each showing calls bindController, initControls to set the fresh tree up, and initData to fill it.
    virtual void initControls() {}
    virtual void initData() {}
    // When the opening has ended. An override calls this one, which switches the touches on.
    virtual void onDialogShowed();
    // When closing starts, even if the dialog was not open, and when the tree really goes.
    virtual void onClose() {}
    virtual void onActualClosed() {}
    void onRootNodeRemoved() override;
    // Animates the root layer away, and ends with doRemoveRootNode.
    virtual void playCloseAnimation();

    // Makes the button close the dialog with its animation.
    Widget closeOnTap(std::string_view button);
    // The last step of every close.
    void doRemoveRootNode();

    DelayCallerPtr m_delayCaller; // For the derived dialog's own use.

private:
    void _abandonShowing();
    void _applyLayoutMasking();
    bool _addRandomBackground();
    void _playOpenAnimation();
    void _postForThisTree(const std::function<void()>& step);
    void _leaveRegistry();

    engine::WeakRef<CUILayer> m_rootLayer;
    engine::WeakRef<CUILayerColor> m_maskLayer;
    std::string m_uiName;
    unsigned m_treesBuilt = 0;
    bool m_shown = false;
    bool m_touchTransparent = false;
    bool m_autoClosable = true;
};
