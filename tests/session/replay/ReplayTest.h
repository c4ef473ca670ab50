// The fixture of the replay session's tests: that of the raid session, with ways to make a replay and to play it.
#pragma once

#include "../raid/RaidTest.h"
#include "core/SSAutoProduct.h"
#include "core/app/GameLogic.h"
#include "session/replay/CRecordRaidManager.h"

// The models that are registered when it is made.
class ModelSet
{
public:
    void use() const { Registry::GetRegisterMap() = m_creators; }

private:
    using Registry = SSAutoProduct<E_TOY_TYPE, IModel>;

    std::map<E_TOY_TYPE, Registry::Creator> m_creators = Registry::GetRegisterMap();
};

// The first base notes the real models before the second replaces them.
class ReplayTest : private ModelSet, public RaidTest
{
protected:
    ReplayTest();

    void useRealModels(bool real) const;

    // A plain replay of this client's version: the head, the reply, the set-up, the start and one log.
    static std::string compose(const std::vector<MSG_ACTION_INFO>& actions,
                               const std::vector<MessageWriter>& setup = smallRaid(), int type = 2);
    // As a file from the game's resources.
    void play(const std::string& records);
    void playToEnd();

    // Whether the player is at home with the error tip, which it then clears.
    bool wasSentHome();
    static E_Game_State gameState() { return GameLogic::singleton()->GetState(); }

    CRecordRaidManager* replay = nullptr;

private:
    ModelSet m_nullModels;
};
