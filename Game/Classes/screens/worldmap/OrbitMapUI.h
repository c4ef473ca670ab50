// The world map: one full-screen dialog over the areas and venues of the shared map, which a finger pans and a pinch or
// the wheel zooms, with its top bar, mail box, income gauge and unlock menu. The game opens it over the interlude when
// it enters the world-map state and leaves it when the state changes away. OrbitMapManager owns the map's data; this
// dialog names the layout's area layers and venue buttons to it, and it draws their tiles.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/base/WeakRef.h"
#include "Engine/input/MouseWheel.h"
#include "Engine/nodes/ScrollView.h"
#include "ui/dialog/UIDialog.h"
#include "ui/frames/FrameManager.h"
#include "ui/lists/CUIScrollView.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class LabelBMFont;
class Sprite;
} // namespace engine
class C9ScaleSpritePorgress;
class CBuildMenuBar;
class CUIButton;
class CUILabelBMFont;
class IScrollView;
struct OrbitVenue;
struct tMenuBarInfo;

class OrbitMapUI : public UIDialog<OrbitMapUI>,
                   public CUIScrollViewDelegate,
                   public engine::ScrollViewDelegate,
                   public engine::MouseWheelDelegate,
                   public IFrameListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_main.ccbi";

    // One label of the top bar, which shows a player value in its layout key's text.
    struct LabelStruct
    {
        int type = 0; // E_UpdatePlayerType
        std::string tid;
        engine::WeakRef<engine::Node> label;
    };

    OrbitMapUI();
    ~OrbitMapUI() override;

    void onGameStateChange() override;
    // Shows the dialog at once, unless the game has left the map meanwhile or it is already shown.
    void _delayShow(int);
    // Ends the loading interlude.
    void endLoading();
    void exit();

    // Scroll a point of the map layer to the centre of the window, without clamping.
    void moveto(const engine::Point& target, float duration);
    // Unknown ids do nothing. A venue with an elite copy is also opened as a tap would.
    void movetoVenue(int venueId);
    void movetoArea(int areaId);
    void movetoHome();

    // The open unlock menu, or null.
    CBuildMenuBar* getMenuBar() const { return m_pMenuBar; }
    void closeMenu();
    void showMenuUnlock(int areaId);
    void _onUnlockBuyRes(int result, int areaId);
    void _clkArea(int areaId);
    void _clkVenue(int venueId);
    // Free once the cool-down has run out, else for gems after a question.
    void showResetConfirm(OrbitVenue* venue);
    // A short text over a map node, for 3 seconds.
    void popBubble(engine::Node* anchor, const char* textKey);

    // The unread mail that onRecMail last reported.
    int getMailNum() const { return m_nMailNum; }
    void onRecMail(int unread);
    void onIncomeChange();
    void setBanneretIcon();
    // Back to the own city.
    void onBossdomButtonClicked();
    void _clkHome() {}

    // The player-data listener of the top bar; the old value is not used.
    void onPlayerAttributeChanged(int type, int oldValue, int newValue);

    // Where the manager puts the area tiles, and the lightning.
    engine::Node* getCellLayer();
    engine::Node* getAreaLayer();

    void onMouseWheel(int x, int y, bool up, int notches) override;
    void scrollViewDidScroll(CUIScrollView* view) override;
    void scrollViewDidZoom(CUIScrollView* view) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // For tests: the offset limits of the pan view at its zoom.
    int getMinOffsetX() const { return m_nMinOffsetX; }
    int getMinOffsetY() const { return m_nMinOffsetY; }
    CUIScrollView* getScrollView() const { return m_pScrollView; }
    IScrollView* getZoomView() const { return m_pZoomView; }

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;

    void _bindAreasAndVenues(UIMembers& members);
    void _bindLabels(UIMembers& members);
    void _bindBars(UIMembers& members);
    void _bindHints(UIMembers& members);
    void _fillTopBar();
    void _showForceHint();
    void _showMenu(std::vector<tMenuBarInfo>& entries, engine::Node* anchor);
    void _removeBubble(engine::Node* bubble);
    void _refreshMailBubble();
    void _clkMail();
    void _loadMapFile();
    void _createWater();
    void _clearLabels();
    // The centre of a node, in the map layer's space.
    engine::Point _centreInMap(engine::Node* node) const;

    // Bound from the layout
    engine::WeakRef<CUIButton> m_pBtnHome;
    engine::WeakRef<CUIButton> m_pBtnShark;
    engine::WeakRef<engine::Node> m_pLayerVenue;
    engine::WeakRef<engine::Node> m_pLayerArea;
    engine::WeakRef<engine::Node> m_pLayerScroll;
    engine::WeakRef<engine::Node> m_pLayerMap;
    engine::WeakRef<engine::Node> m_pLayerCell;
    engine::WeakRef<engine::Node> m_pNodeWaterEffect;
    engine::WeakRef<engine::Node> m_pLayerWater;
    engine::WeakRef<engine::Node> m_pLayerArrow;
    engine::WeakRef<engine::Sprite> m_pImgMailBoxBubble;
    engine::WeakRef<engine::LabelBMFont> m_pTextMailTipNum;
    engine::WeakRef<engine::Node> m_pImgMailBoxIcon_1;
    engine::WeakRef<engine::Node> m_pImgMailBoxIcon_2;
    engine::WeakRef<engine::Node> m_pImgBossdomShopBubble;
    engine::WeakRef<engine::LabelBMFont> m_pTextSharkPercent;
    engine::WeakRef<engine::Sprite> m_pImgSharkBubble;
    engine::WeakRef<engine::LabelBMFont> m_pTextSharkNum;
    std::array<engine::WeakRef<engine::Sprite>, 5> m_pImgloading; // The income marks, m_pImgloading_1 to _5
    engine::WeakRef<engine::Sprite> m_pImgMeritIcon;
    engine::WeakRef<engine::Sprite> m_sprite_frame;
    engine::WeakRef<engine::Node> m_pBtnHoveringPvpPoint;
    engine::WeakRef<engine::Node> m_pNodeHoveringPvpPoint;

    engine::WeakRef<CUIScrollView> m_pScrollView;
    engine::WeakRef<IScrollView> m_pZoomView; // On the UI root, outside the dialog.
    engine::WeakRef<engine::Node> m_pRiverNode;
    engine::Size m_winSize;
    int m_nMapWidth = 0;
    int m_nMapHeight = 0;
    int m_nMinOffsetX = 0;
    int m_nMinOffsetY = 0;
    float m_fStartZoom = 1.0f; // Of the map file; camera moves return to it.
    engine::WeakRef<CBuildMenuBar> m_pMenuBar;
    int m_nMailNum = 0;

    engine::Ref<C9ScaleSpritePorgress> m_pProgress_gold;
    engine::Ref<C9ScaleSpritePorgress> m_pProgress_elixir;
    std::map<int, LabelStruct> m_mapLabel; // By E_UpdatePlayerType
    bool m_playerListening = false;
};
