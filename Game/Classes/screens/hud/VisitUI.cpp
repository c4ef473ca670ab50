#include "screens/hud/VisitUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "city/CVisitCityManager.h"
#include "net/MessageReader.h"
#include "player/Player.h"
#include "screens/hud/PeerageMedal.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/HudParts.h"

namespace
{

constexpr size_t kNameSize = 44;

// A number is shown in the style that the label's layout text names; a label without one keeps its text.
void showNumber(const Widget& label, long long number)
{
    auto* bitmap = label.as<engine::LabelBMFont>();
    if (const TextInfo* style = bitmap ? TextConfigManager::singleton()->tryGetConfig(label.ownKey()) : nullptr)
        style->applyTo(bitmap, std::to_string(number).c_str());
}

// A name is text alone, on a TTF label, in the style that the layout gives it.
void showName(const Widget& label, const std::string& name)
{
    if (auto* ttf = label.as<engine::LabelTTF>())
        ttf->setString(name);
}

// The peerage pictures are sprites; one of another kind keeps what the layout draws, and so does the frame of an
// icon that is not a sprite.
void showMedal(const Widget& icon, const Widget& frame, int battlePower)
{
    if (icon.as<engine::Sprite>())
        showPeerage(icon, frame.as<engine::Sprite>() ? frame : Widget(), battlePower);
}

} // namespace

void VisitUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnvisitreturn", [this] { _goHome(); });
    members.onTap("m_pBtnAttack", [this] { _raidVenue(); }).hide();
}

void VisitUI::initControls()
{
    members().localiseIfKnown({"m_pVisitBackTxt", "m_pTextAttack"});
    setTouchTransparent(true);
}

void VisitUI::setVenueID(int64_t venueId)
{
    if (member("m_pBtnAttack").setVisible(venueId != 0))
        m_venueId = venueId;
}

void VisitUI::initPlayerInfo(const MessageReader& info)
{
    if (info.size() == 0)
        return;

    const std::string name = info.text(4, kNameSize);
    const int power = info.i32(68);
    m_targetPlayerId = info.i64(48);
    showName(member("m_pTextmain_otherplayer_name"), name.empty() ? textOf("i_player_nemo").str() : name);
    showNumber(member("m_pTextFightNumPlayer"), power);
    showMedal(member("m_pImgMeritIconPlayer"), member("m_sprite_frame_player"), power);

    const Player& visitor = *GetMainPlayer();
    showName(member("m_pTextPlayerName"), visitor.GetName());
    showNumber(member("m_pTextFightNum"), visitor.GetBattlePower());
    showMedal(member("m_pImgMeritIcon"), member("m_sprite_frame"), visitor.GetBattlePower());
}

void VisitUI::initStorageInfo(int gold, int goldCapacity, int elixir, int elixirCapacity)
{
    showNumber(member("m_pTextGoldNum"), gold);
    showNumber(member("m_pTextMaxGoldNum"), goldCapacity);
    scaleBar(member("m_pProgress_gold"), gold, goldCapacity);

    showNumber(member("m_pTextElixirNum"), elixir);
    showNumber(member("m_pTextMaxElixirNum"), elixirCapacity);
    scaleBar(member("m_pProgress_elixir"), elixir, elixirCapacity);
}

void VisitUI::_goHome()
{
    CVisitCityManager::singleton()->reqReturn();
    closeUI(true);
}

void VisitUI::_raidVenue()
{
    // The request has room for only the low half of the venue's id.
    CBattleManager::singleton()->requestBattle(BATTLE_TYPE::VenueRaid, m_targetPlayerId, static_cast<int>(m_venueId));
    CVisitCityManager::singleton()->reqClear();
    closeUI(true);
}
