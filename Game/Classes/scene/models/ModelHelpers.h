// Small operations that the models share.
#pragma once

#include "scene/effects/ISceneEffect.h"

#include "Engine/base/SizedCache.h"
#include "core/OncePerKey.h"

#include <memory>
#include <optional>

class UIMembers;

// Depth orders are integers, so heights are multiplied by this to tell fractions of a pixel apart.
inline constexpr float kZOrdersPerPixel = 2048;

// Calls `visit` on every T of a tree, parents first. Hidden subtrees are skipped.
template <class T, class Visit>
void CUIWalkForNodes(engine::Node* node, const Visit& visit)
{
    if (!node || !node->isVisible())
        return;
    if (T* match = dynamic_cast<T*>(node))
        visit(match);
    for (engine::Node* child : node->getChildren())
        CUIWalkForNodes<T>(child, visit);
}

// From 0 to 1 on each axis, drawn from the display's generator.
engine::Point randomFractions();
// Where a node stands, in the space of another.
engine::Point positionIn(const engine::Node& space, const engine::Node& node);
// Places a node at `from`, and stretches and turns it so that its width reaches `to`.
void stretchBetween(engine::Node& node, engine::Point from, engine::Point to);

// Reads a layout of widgets, and binds its members if it can be read. The autoreleased root, or null.
engine::Node* readWidgets(const std::string& file, const std::function<void(UIMembers&)>& bind = nullptr);

// A timeline's name "<face>_<number>". The number is 0 where there is none.
struct FaceTimelineName
{
    explicit FaceTimelineName(const std::string& name);

    std::string face;
    int number = 0;
};

// An effect's property "time", which is "<delay>,<duration>" in seconds.
struct EffectTiming
{
    float delay = 0;
    float duration = 0;
};

// Both log what they miss.
ISceneEffectPtr findEffect(int effectId);
std::optional<EffectTiming> timingOf(const ISceneEffect& effect);

// The face tables of the model files read, by file: the budget holds what all of them take together, as every model
// file that the tables name may be read in one run. Each table is made from the timelines of the first model of its
// file and held by the models that use it.
template <class Table>
class FaceTableCache
{
public:
    // Far above the game's tables of a few faces each, or a few hundred of them.
    static constexpr std::size_t kMostBytes = std::size_t{16} << 20;

    template <class Make>
    std::shared_ptr<const Table> find(const std::string& file, const Make& make)
    {
        if (std::shared_ptr<const Table> known = m_tables.find(file))
            return known;
        auto table = std::make_shared<Table>();
        make(*table);
        std::size_t bytes = sizeof(Table);
        for (const auto& [face, directions] : *table)
            bytes += kEntryBytes + face.capacity() + sizeof(directions) + extraBytesOf(directions);
        m_tables.keep(file, table, bytes);
        return table;
    }

    std::size_t bytes() const { return m_tables.bytes(); }

private:
    // A map's node beside its key and value.
    static constexpr std::size_t kEntryBytes = 64;

    template <class Directions>
    static std::size_t extraBytesOf(const Directions& directions)
    {
        if constexpr (requires { directions.capacity(); })
            return directions.capacity() * sizeof(typename Directions::value_type);
        else
            return 0;
    }

    engine::SizedCache<Table> m_tables{kMostBytes};
};
