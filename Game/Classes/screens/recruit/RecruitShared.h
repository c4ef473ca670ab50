// What the recruit dialog and its two result dialogs share: the draw requests, the fate bar and the look of a drawn
// hero.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "net/MsgId.h"
#include "ui/layout/Widget.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CBaseUIManager;
class ClientHeroInfo;
class UIMembers;
struct MSG_GEMTEN_DROP_DATA;

namespace recruit
{
// The draw, then the fate state, which every draw changes.
void sendDraw(MsgId draw);

// Whether the player has the gems. If not, the purchase box is shown, and `onGemPage` runs when it has opened the shop.
bool canPayGems(int price, const std::function<void()>& onGemPage);

// Scales the background so that it covers the window.
void coverWindow(const Widget& background);

// The fate value as a share of a full bar: 0 when the table gives no bar.
float fateShare(int fateValue);

// A share as a per cent with two decimals, as "37.50".
std::string percentText(float share);

// The fate bar "m_pImgDrawPre", its per cent "m_pDrawPreTxt" and the spins held "m_pDrawTimeValue".
void showFate(const CBaseUIManager& dialog, int fateNumber, int fateValue);

// A touch on the hover layer shows the hint whose key the hint layer holds as its "tid".
void bindHoverTip(const UIMembers& members, std::string_view hoverLayer, std::string_view hintLayer);

// What a hover tip says of a drop that the bag or the heroes know: its name and description, or the hero's name and
// what its skill does. Otherwise the tip's text as it stands.
SSString describeDrop(const MSG_GEMTEN_DROP_DATA& drop);

// The system tip that announces a drawn hero, or a hero turned into an item. Whether a sound should follow.
bool announceDrop(const MSG_GEMTEN_DROP_DATA& drop);

void playSound(int id);

// Both pictures show the hero; the second, the lights and the particles take the colour of its type.
struct HeroLook
{
    Widget picture;
    Widget tintedPicture;
    Widget light1;
    Widget light2;
    Widget particles;
};
void dressHero(const ClientHeroInfo& hero, const HeroLook& look);

// The labels show their keys' texts with the item's name and the count. False, with nothing changed, when the bag
// lacks the item.
struct ItemLook
{
    Widget name;
    Widget count;
    Widget icon;
    Widget frame;
};
bool dressItem(const MSG_GEMTEN_DROP_DATA& drop, const ItemLook& look);

// Adds the pictures of the hero and the item that dressing the drop shows.
void addPicturesOf(const MSG_GEMTEN_DROP_DATA& drop, std::vector<std::string>& pictures);

// The callbacks of a draw's reveal timeline, "onBegin" and "onCallback1" to "onCallback4", as the screen's steps of
// those names; nothing for another name.
template <class Screen>
engine::TimelineCallbackResolver::Callback revealStep(Screen* screen, std::string_view name)
{
    using Step = void (Screen::*)();
    static const std::map<std::string, Step, std::less<>> kSteps = {{"onBegin", &Screen::onBegin},
                                                                    {"onCallback1", &Screen::onCallback1},
                                                                    {"onCallback2", &Screen::onCallback2},
                                                                    {"onCallback3", &Screen::onCallback3},
                                                                    {"onCallback4", &Screen::onCallback4}};
    const auto found = kSteps.find(name);
    if (found == kSteps.end())
        return {};
    return [screen, step = found->second](engine::Node*) { (screen->*step)(); };
}
} // namespace recruit
