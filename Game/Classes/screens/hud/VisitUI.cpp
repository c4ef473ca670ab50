#include "screens/hud/VisitUI.h"

#include "city/CVisitCityManager.h"
#include "net/MessageReader.h"
#include "player/Player.h"
#include "screens/hud/PeerageMedal.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/HudParts.h"

namespace
{

constexpr size_t kNameSize = 44;

} // namespace

void VisitUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnvisitreturn", [this] { _goHome(); });
    members.onTap("m_pBtnAttack", [this] { _raidVenue(); }).hide();
    members.localise({"m_pVisitBackTxt", "m_pTextAttack"});
}

void VisitUI::initControls()
{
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
    member("m_pTextmain_otherplayer_name").setText(name.empty() ? textOf("i_player_nemo") : SSString(name));
    member("m_pTextFightNumPlayer").setNumber(power);
    showPeerage(member("m_pImgMeritIconPlayer"), member("m_sprite_frame_player"), power);

    const Player& visitor = *GetMainPlayer();
    member("m_pTextPlayerName").setText(visitor.GetName());
    member("m_pTextFightNum").setNumber(visitor.GetBattlePower());
    showPeerage(member("m_pImgMeritIcon"), member("m_sprite_frame"), visitor.GetBattlePower());
}

void VisitUI::initStorageInfo(int gold, int goldCapacity, int elixir, int elixirCapacity)
{
    member("m_pTextGoldNum").setNumber(gold);
    member("m_pTextMaxGoldNum").setNumber(goldCapacity);
    scaleBar(member("m_pProgress_gold"), gold, goldCapacity);

    member("m_pTextElixirNum").setNumber(elixir);
    member("m_pTextMaxElixirNum").setNumber(elixirCapacity);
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
