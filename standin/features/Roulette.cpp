// The fate roulette. Opening it begins a round for one of the spins that the fate has gathered, unless a round is
// under way already; each spin of the round lands on a cell that adds to the prize or multiplies it, the first spin for
// free and the others for gems; a claim pays the prize into the bag and ends the round.
#include "data/items/CFateConfigManager.h"
#include "standin/Server.h"
#include "standin/features/Bag.h"
#include "standin/features/Fate.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>

namespace standin
{
namespace
{
const CFateConfigManager& rules()
{
    return *CFateConfigManager::singleton();
}

class Roulette : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::OpenRoulette, [this](const MessageReader&) { open(); });
        server().onRequest(MsgId::SpinRoulette, [this](const MessageReader&) { spin(); });
        server().onRequest(MsgId::ClaimRoulette, [this](const MessageReader&) { claim(); });
        server().onOrder("roulette-cell", "N: the next spin stops on that cell, from 1", [this](const Words& words) {
            const int cell = words.size() == 1 ? std::atoi(words[0].c_str()) : 0;
            if (cell < 1 || cell > static_cast<int>(rules().getFateCellConfig().size()))
                return false;
            m_forcedCell = cell - 1;
            return true;
        });
    }

private:
    struct Round
    {
        int spins = 0;
        int total = 0;
        int itemId = 0;
    };

    void pushState()
    {
        const Round round = m_round.value_or(Round{});
        server().push(
            MessageWriter(MsgId::RouletteState, 16).i32(4, round.spins).i32(8, round.total).i32(12, round.itemId));
    }

    // A round is begun with a spin that the fate holds, which it takes only when the round is claimed, so that a round
    // left open can be taken up again.
    void open()
    {
        Fate& fate = *server().feature<Fate>();
        if (!m_round && fate.spins() > 0)
            m_round = Round{.total = rules().getFateBasicConfig().numberFirst, .itemId = fate.rewardItemId()};
        pushState();
    }

    // A spin that cannot be had, or paid for, has no answer.
    void spin()
    {
        const FateCostConfig* price = m_round ? rules().getFateCostConfigByCostTimes(m_round->spins) : nullptr;
        const int most = rules().getFateBasicConfig().numberMax;
        if (!price || m_round->total >= most || (price->cost > 0 && !server().spend(Balance::Gems, price->cost)))
            return;
        const int cell = pickCell(m_round->spins + 1);
        const CellConfig* config = rules().getFateCellConfigByIndex(cell);
        if (!config)
            return;
        const long long total = m_round->total;
        const long long grown = config->cellUnit == 1 ? total * config->value : total + config->value;
        m_round->total = static_cast<int>(std::clamp<long long>(grown, 0, most));
        ++m_round->spins;
        server().push(MessageWriter(MsgId::RouletteCell, 8).i32(4, cell + 1));
        pushState();
    }

    // By the cells' chances on that spin, counted from 1; from 0.
    int pickCell(int spin)
    {
        if (const std::optional<int> forced = std::exchange(m_forcedCell, std::nullopt))
            return *forced;
        const std::vector<int> chances = rules().getRandByTimes(spin);
        const int sum = std::accumulate(chances.begin(), chances.end(), 0,
                                        [](int total, int chance) { return total + std::max(chance, 0); });
        if (sum <= 0)
            return 0;
        int draw = static_cast<int>(m_random() % static_cast<unsigned>(sum));
        for (size_t cell = 0; cell < chances.size(); ++cell)
        {
            draw -= std::max(chances[cell], 0);
            if (draw < 0)
                return static_cast<int>(cell);
        }
        return 0;
    }

    void claim()
    {
        if (!m_round)
            return;
        server().feature<Bag>()->add(m_round->itemId, m_round->total);
        m_round.reset();
        Fate& fate = *server().feature<Fate>();
        fate.setSpins(std::max(fate.spins() - 1, 0));
    }

    std::optional<Round> m_round;
    std::optional<int> m_forcedCell;
    std::minstd_rand m_random{14};
};

const Feature::Registration<Roulette> registration("roulette");
} // namespace
} // namespace standin
