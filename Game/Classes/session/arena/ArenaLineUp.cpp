/*
 * Keeps the placed heroes as models in a map by hero id, until the server's units claim the models
 * or the line-up is cleared. The same map is written out as the request that starts the fight.
 */
#include "session/arena/ArenaLineUp.h"

#include "battle/units/CBattleToyFactory.h"
#include "data/hero/HeroConfigManager.h"
#include "net/MessageWriter.h"
#include "session/setup/BattleHeroes.h"

#include <numbers>

namespace
{
constexpr float kFacingTheEnemy = 1.5f * std::numbers::pi_v<float>;
} // namespace

bool ArenaLineUp::place(int heroId, const ArenaPosition& position)
{
    const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(heroId);
    if (!config)
        return false;
    ModelPtr model = CBattleToyFactory::createModel(E_TOY_TYPE::Hero, config->modelFile.c_str(), eSceneType::Arena,
                                                    eModelFlag::None);
    if (!model)
        return false;
    model->setVisible(true);
    model->setDirection(kFacingTheEnemy);
    model->changeFace("idle", IModel::kKeepDirection);
    model->setLogicPosition(static_cast<float>(position.cell.x), static_cast<float>(position.cell.y));
    // Replaces an earlier entry together with its model; the early returns leave that entry alone.
    m_heroes[heroId] = {std::move(model), position};
    return true;
}

ModelPtr ArenaLineUp::takeModel(int heroId)
{
    // Extracting ends the line-up's ownership, and the hero no longer counts as placed.
    auto placed = m_heroes.extract(heroId);
    return placed ? std::move(placed.mapped().model) : nullptr;
}

MessageWriter ArenaLineUp::toMessage() const
{
    MessageWriter message(MsgId::ArenaLineUp, 64);
    std::uint8_t count = 0;
    for (const auto& [heroId, hero] : m_heroes)
    {
        if (count == kMaxBattleHeroes)
            break;
        // The postfix count puts entries at 20, 28 and so on, and ends as the number written.
        const size_t entry = 20 + 8 * count++;
        message.u8(entry, static_cast<std::uint8_t>(heroId)).i32(entry + 4, hero.position.code());
    }
    return message.i64(8, -1).u8(16, count);
}
