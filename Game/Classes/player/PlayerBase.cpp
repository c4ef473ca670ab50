/*
 * Holds the values that all player records share and sends their changes through one path. Most
 * setters end in _storeAndReport, which stores the value and calls the virtual UpdatePlayerData;
 * the main player passes that on to the screens, while the opponents' records ignore it. The
 * Modify methods for gems, gold and elixir add a sound for a gain and then use the setter.
 */
#include "player/PlayerBase.h"

#include "core/Saturate.h"
#include "core/audio/AudioManager.h"
#include "player/Player.h"
#include "scene/UIEffectPlayer.h"
#include "screens/rewards/BanneretUI.h"
#include "ui/frames/hud/GameFrame.h"

#include <cstring>
#include <utility>

namespace
{
constexpr uint16_t kGoldSound = 121;
constexpr uint16_t kElixirSound = 122;
constexpr uint16_t kGemSound = 123;

constexpr float kPlunderScaleOfEquals = 5;
constexpr unsigned kMaxPlunderScale = 20;

void chimeOnGain(int delta, uint16_t sound)
{
    if (delta > 0)
        AudioManager::singleton()->PlayEffect(sound);
}

// Equal powers give 5, and the result is cut to a whole number: 50 against 100 gives 2, 300
// against 100 gives 15. A raider without power gets the maximum, which also avoids dividing by
// zero. The cap is tested before the cast, since a float too large for unsigned must not be
// converted.
unsigned plunderScale(unsigned victimPower, unsigned raiderPower)
{
    if (raiderPower == 0)
        return kMaxPlunderScale;
    const float scale = static_cast<float>(victimPower) / static_cast<float>(raiderPower) * kPlunderScaleOfEquals;
    return scale < kMaxPlunderScale ? static_cast<unsigned>(scale) : kMaxPlunderScale;
}
} // namespace

// Writes the fields directly, so nothing is reported. Honour, battle power, shield, tokens and
// name keep their values.
void PlayerBase::ResetAll()
{
    m_gems = 0;
    m_gold = m_maxGold = m_storedGold = 0;
    m_elixir = m_maxElixir = m_storedElixir = 0;
    m_plunderScale = 0;
    m_pickedObject = nullptr;
    m_isPicked = false;
    _initBuilding();
    for (const int32_t handle : m_effectHandles)
    {
        UIEffectPlayer::GetInstance()->StopEffect(handle);
        // One stored handle stands for two effects, the second under the next number.
        UIEffectPlayer::GetInstance()->StopEffect(handle + 1);
    }
    m_effectHandles.clear();
}

void PlayerBase::SetName(const char* name)
{
    // A name that fills its field in a message has no closing zero.
    m_name = name ? std::string(name, strnlen(name, kMaxNameBytes)) : std::string();
}

void PlayerBase::SetCredit(int gems)
{
    _storeAndReport(E_UpdatePlayerType::Gems, m_gems, gems);
}

void PlayerBase::ModifyCredit(int delta)
{
    chimeOnGain(delta, kGemSound);
    SetCredit(m_gems + delta);
}

void PlayerBase::SetMoney(int gold)
{
    _storeAndReport(E_UpdatePlayerType::Gold, m_gold, gold);
}

void PlayerBase::ModifyMoney(int delta)
{
    chimeOnGain(delta, kGoldSound);
    SetMoney(m_gold + delta);
}

void PlayerBase::SetMaxMoney(int gold)
{
    _storeAndReport(E_UpdatePlayerType::MaxGold, m_maxGold, gold);
}

void PlayerBase::SetCrystal(int elixir)
{
    _storeAndReport(E_UpdatePlayerType::Elixir, m_elixir, elixir);
}

void PlayerBase::ModifyCrystal(int delta)
{
    chimeOnGain(delta, kElixirSound);
    SetCrystal(m_elixir + delta);
}

void PlayerBase::SetMaxCrystal(int elixir)
{
    _storeAndReport(E_UpdatePlayerType::MaxElixir, m_maxElixir, elixir);
}

void PlayerBase::ModifyStorageMoney(int delta)
{
    _storeAndReport(E_UpdatePlayerType::StorageGold, m_storedGold, m_storedGold + delta);
}

void PlayerBase::ModifyStorageCrystal(int delta)
{
    _storeAndReport(E_UpdatePlayerType::StorageElixir, m_storedElixir, m_storedElixir + delta);
}

void PlayerBase::SetHonorPoint(int honour)
{
    _storeAndReport(E_UpdatePlayerType::Honour, m_honour, honour);
}

// The plunder scale is worked out only here and only for the chosen player, from the main player's
// power at this moment. That power must be set first: while it is 0, the scale is the maximum.
void PlayerBase::SetBattlePower(unsigned power)
{
    const unsigned before = std::exchange(m_battlePower, power);
    UpdatePlayerData(E_UpdatePlayerType::BattlePower, static_cast<int>(before), static_cast<int>(power));
    BanneretUI::singleton()->setPlayerBanneretData();
    if (m_kind == Kind::Chosen)
        m_plunderScale = plunderScale(power, GetMainPlayer()->GetBattlePower());
}

void PlayerBase::SetProtectEndTime(unsigned seconds)
{
    const unsigned before = GetProtectEndTime();
    m_shieldSeconds = static_cast<float>(seconds);
    // Runs after the store, with no elapsed time, so the frame refreshes with the new shield.
    if (g_pGameFrame && g_pGameFrame->IsShow())
        g_pGameFrame->Update(0);
    UpdatePlayerData(E_UpdatePlayerType::Shield, static_cast<int>(before), static_cast<int>(seconds));
}

// The countdown leaves fractions in the float, and a plain cast would be undefined for a value
// outside the range of unsigned.
unsigned PlayerBase::GetProtectEndTime() const
{
    return saturate<unsigned>(m_shieldSeconds);
}

void PlayerBase::setArenaTokens(int tokens)
{
    _storeAndReport(E_UpdatePlayerType::ArenaTokens, m_arenaTokens, tokens);
}

void PlayerBase::setOrbitTokens(int tokens)
{
    _storeAndReport(E_UpdatePlayerType::OrbitTokens, m_orbitTokens, tokens);
}

// Stores before reporting, so a listener that reads the record sees the new value: gold 100
// changed by -30 holds 70 when (100, 70) is sent. Setting an equal value is reported too, and
// nothing is clamped.
void PlayerBase::_storeAndReport(E_UpdatePlayerType type, int& field, int value)
{
    const int before = std::exchange(field, value);
    UpdatePlayerData(type, before, value);
}
