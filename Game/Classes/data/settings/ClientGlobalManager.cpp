/*
 * Loads the client's display settings from one table on first use and applies the hero quality
 * styles to nodes. Four loaders split the table between them, each looking up its own elements
 * under the same root, so none depends on another's result. Later calls read the maps and lists
 * that they filled. `setHeroQuality` joins the two halves: it looks up the style for a hero type
 * and a quality, then changes the icon and the effect container it was given.
 */
#include "data/settings/ClientGlobalManager.h"

#include "Engine/graphics/TextureCache.h"
#include "Engine/layout/TimelinePlayer.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "data/TableLookup.h"
#include "data/TableReader.h"
#include "ui/layout/SimpleCCBReader.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// "red,green,blue"; black with fewer numbers.
engine::Color3 readColor(const TableRow& row, const char* attribute)
{
    const std::vector<int> channels = row.integers(attribute);
    // A short list is not filled up: "255,10" gives black, not a partial colour. Numbers after the
    // third are ignored.
    if (channels.size() < 3)
        return engine::kBlack;
    // The cast keeps the low 8 bits, so 300 becomes 44 rather than 255.
    const auto channel = [&](size_t index) { return static_cast<std::uint8_t>(channels[index]); };
    return {channel(0), channel(1), channel(2)};
}

// Accepts either kind of picture node. A null node, or one of another type, fails both casts and
// is left as it is.
void showTypeIcon(engine::Node* node, const std::string& icon)
{
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        sprite->setTexture(engine::TextureCache::shared().addImage(icon));
    else if (auto* nineSlice = dynamic_cast<engine::Scale9Sprite*>(node))
    {
        // The frame alone: the insets go back to thirds, the preferred size stays.
        if (const engine::Sprite* picture = engine::Sprite::create(icon))
            nineSlice->setSpriteFrame(picture->displayFrame());
    }
}

void showQualityEffect(engine::Node& container, const HeroQualityInfo& info)
{
    // Starts as null so that the test before `run` also holds when the reader hands back no
    // player.
    engine::TimelinePlayer* player = nullptr;
    engine::Node* effect =
        SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(), info.ccbi, nullptr, &player);
    // The caller has already emptied the container, so it stays empty when the layout gives no
    // node.
    if (!effect)
        return;

    container.addChild(effect);
    const engine::Size& size = container.getContentSize();
    // The position counts in the container's own coordinates: in one of 80 by 60 the effect sits
    // at (40, 30).
    effect->setPosition({size.width / 2, size.height / 2});
    if (info.hasTimeLine && player)
        player->run(info.timeLine);
}
} // namespace

ClientGlobalManager* ClientGlobalManager::singleton()
{
    return loadedOnce(&ClientGlobalManager::Initialize);
}

// Meant to run once for an instance: the dialog backgrounds and the activity menu are appended to,
// so a second run would list them twice.
void ClientGlobalManager::Initialize()
{
    const TableFile file("resource/xml/clientglobal.xml");
    _loadScene(file.root());
    _loadHeroStyles(file.root());
    _loadBattle(file.root());
    _loadScreens(file.root());
}

void ClientGlobalManager::_loadScene(const TableRow& root)
{
    const TableRow scene = root.child("Scene");
    shakeRange = scene.integer("ShakeRange");
    attenuation = scene.single("Attenuation");
    // Passes the field's present value as the fallback, so the starting value stands when the
    // attribute is missing. The calls without a second argument have no such fallback.
    buildModelScale = scene.single("BuildModelScale", buildModelScale);
    soldierModelScale = scene.single("SoldierModelScale", soldierModelScale);
    heroModelScale = scene.single("HeroModelScale", heroModelScale);
    hpDelayHideTime = scene.integer("HpDelayHideTime", hpDelayHideTime);
    buildTitleWidth = scene.integer("BuildTitleWidth");

    for (const TableRow& row : root.child("BattleCars").childrenFrom("BattleCar"))
    {
        // A car without an ID is skipped, since it could not be looked up. When an ID appears
        // twice the later row wins.
        if (row.has("ID"))
            m_battleCars[row.integer("ID")] = {row.integer("ID"), row.integer("X"), row.integer("Y")};
    }
}

void ClientGlobalManager::_loadHeroStyles(const TableRow& root)
{
    for (const TableRow& row : root.children("Hero"))
    {
        const HeroQualityFrame frame{
            .quality = row.integer("Quality"),
            .color = readColor(row, "Color"),
            .icon = row.text("Icon"),
            .fightIcon = row.text("FightIcon"),
            .lv = row.integer("Lv"),
            .maxLv = row.integer("MaxLv"),
        };
        // `emplace` does not replace, so the first row of a quality wins here, as it does for the
        // two maps below. This is the reverse of the battle cars.
        m_heroFrames.emplace(frame.quality, frame);
    }
    for (const TableRow& row : root.children("HeroType"))
    {
        const HeroQualityType type{row.integer("HeroType"), readColor(row, "Color"), row.text("Icon")};
        m_heroTypes.emplace(type.heroType, type);
    }
    for (const TableRow& row : root.children("HeroQuality"))
    {
        // `hasTimeLine` records that the attribute is there at all, because an empty text alone
        // would not tell a missing timeline from one given as empty. `showQualityEffect` starts
        // the player only when it is set.
        const HeroQualityInfo info{
            .heroQuality = row.integer("HeroQuality"),
            .ccbi = row.text("ccbi"),
            .hasTimeLine = row.has("time_line"),
            .timeLine = row.text("time_line"),
        };
        m_heroQualities.emplace(info.heroQuality, info);
    }
}

void ClientGlobalManager::_loadBattle(const TableRow& root)
{
    // The numbers sit one level down, on a child of "BattleScale" and not on that element itself.
    // "HitEffect" and "LayHero" are built the same way.
    const TableRow zoom = root.child("BattleScale").child();
    m_battleZoom = {
        .fromScale = zoom.single("FromScale"),
        .toScale = zoom.single("ToScale"),
        .time = zoom.single("Time"),
        .minScale = zoom.single("MinScale"),
        .movePercent = zoom.integer("MovePercent"),
        .speedNeed = zoom.integer("SpeedNeed"),
    };

    const TableRow hit = root.child("HitEffect").child();
    m_hitDuration = hit.single("Duration");
    m_hitScale = hit.single("Scale");

    const TableRow layLine = root.child("LayHero").child();
    m_layLineX = layLine.integer("Line");
    m_intervalWidth = layLine.integer("Width");

    // A list, from which `getFlyEffectId` draws one at random.
    m_flyEffectIds = root.child("FlyEffect").integers("id");
}

void ClientGlobalManager::_loadScreens(const TableRow& root)
{
    for (const TableRow& row : root.child("DialogBackground").children("Background"))
    {
        if (row.has("File"))
            dialogBackgrounds.push_back(row.text("File"));
    }
    m_insufficientColor = readColor(root.child("UIStyle"), "ColorInsufficient");
    // The element and its attribute share one name, so this is not a repeated argument.
    m_heroCallingColor = readColor(root.child("HeroCallingStyle"), "HeroCallingStyle");
    m_tutorialFlag = root.child("Tutorial").integer("Flag");
    m_rankTime = root.child("RankEffect").real("Time");
    m_rankDelayTime = root.child("RankEffect").real("Delay");

    const TableRow roulette = root.child("RouletteEffect");
    // "RuningTime", "SlowlyDetalTime" and "RunningDetal" are the keys looked up in the table;
    // correcting the spelling here alone would lose the values.
    m_rouletteEffect = {
        .runningTime = roulette.integer("RuningTime"),
        .slowlyDeltaTime = roulette.integer("SlowlyDetalTime"),
        .overNum = roulette.integer("OverNum"),
        .runningDelta = roulette.integer("RunningDetal"),
    };

    // Filled by position: icon, tid, func, param.
    for (const TableRow& row : root.child("SceneActivityMenu").childrenFrom("Item"))
        m_sceneActivityMenu.push_back({row.text("icon"), row.text("tid"), row.text("func"), row.text("param")});
}

const ClientBattleCarConfig* ClientGlobalManager::GetBattleCarConfig(int id) const
{
    // Null for an ID without a row, so callers have to test the result.
    return findRecord(m_battleCars, id);
}

const HeroQualityType& ClientGlobalManager::getHeroQualityType(int heroType) const
{
    // The result is a reference, so a caller cannot tell from it that the type was unknown;
    // `recordOrLowest` chooses the row in that case.
    return recordOrLowest(m_heroTypes, heroType);
}

const HeroQualityInfo& ClientGlobalManager::getHeroQualityInfo(int quality) const
{
    return recordOrLowest(m_heroQualities, quality);
}

const char* ClientGlobalManager::getCurrencyIconPath(int currencyType) const
{
    // Written over in place, so that a path handed out earlier reads the latest one rather than freed memory.
    std::snprintf(m_currencyIconPath.data(), m_currencyIconPath.size(), "ui/icon/icon_currency_%d.png", currencyType);
    // A caller that needs two paths at once has to copy the first: after calls with 1 and then 2,
    // both pointers read "ui/icon/icon_currency_2.png".
    return m_currencyIconPath.data();
}

int ClientGlobalManager::getFlyEffectId() const
{
    // The test for an empty list also prevents a remainder by zero. `lrand48` is never negative,
    // so the index stays in range: with three ids, a draw of 7 picks index 1.
    return m_flyEffectIds.empty() ? 0 : m_flyEffectIds[static_cast<size_t>(lrand48()) % m_flyEffectIds.size()];
}

// The icon follows the hero type and the effect follows the quality. The container is optional;
// without one, only the icon changes.
bool ClientGlobalManager::setHeroQuality(const HeroQualityParams& params) const
{
    showTypeIcon(params.icon, getHeroQualityType(params.heroType).icon);
    if (engine::Node* container = params.effectContainer)
    {
        // Clears the previous effect first, so that a node used again for another hero does not
        // pile effects up. A quality below 1 leaves the container empty and hidden.
        container->removeAllChildren();
        container->setVisible(params.quality >= 1);
        if (params.quality >= 1)
            showQualityEffect(*container, getHeroQualityInfo(params.quality));
    }
    // True in every case, so the result does not tell whether an effect was shown.
    return true;
}
