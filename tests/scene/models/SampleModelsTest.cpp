// Puts the sample art on a map through the model classes. The pictures are saved for a look at them.
#include "ModelTest.h"

#include "data/text/TextConfigManager.h"
#include "scene/models/CBuildFocusCircle.h"
#include "ui/text/Localised.h"

#include <filesystem>
#include <set>

namespace
{

// Every model that a test stands up stays in m_models until the test is over, so all of them are
// still there when the screenshot is taken.
class SampleModels : public ModelTest
{
protected:
    // Each test also fails if any content was reported missing while it ran. This body runs before
    // m_models is destroyed.
    ~SampleModels() override { EXPECT_THAT(engine::MissingContent::take(), testing::IsEmpty()); }

    static std::set<std::string> layoutsIn(const std::string& folder, const std::string& prefix)
    {
        // A directory is listed in no fixed order. The set sorts the names, so each model keeps
        // its place in the picture from run to run.
        std::set<std::string> layouts;
        for (const auto& file : std::filesystem::directory_iterator(sampleContentFolder() + "resource/" + folder))
        {
            const std::string name = file.path().filename();
            // This one layout would pass both the "h_" prefix and the extension, so it has to be
            // left out by its full name.
            if (name.starts_with(prefix) && name.ends_with(".ccbi") && name != "h_hero_quality.ccbi")
                layouts.insert(folder + "/" + name);
        }
        return layouts;
    }

    // Places a model at a point of the screen.
    template <class Model>
    Model& stand(const std::string& file, float x, float y)
    {
        // Goes from the screen to the space of the map's content, and from there to a cell. The
        // zoom takes part in the first step, so zoomTo must be called before models are stood up.
        const engine::Point point = m_map->GetContentNode()->convertToNodeSpace({x, y});
        const engine::Point cell = m_map->GetCellPosition(static_cast<int>(point.x), static_cast<int>(point.y));
        m_models.push_back(place<Model>(file, cell.x, cell.y));
        // The reference stays good as more models are added: the vector may move its pointers, but
        // not the models they own. The cast is right because the last entry was just made as a
        // Model.
        return static_cast<Model&>(*m_models.back());
    }

    std::vector<std::unique_ptr<CModel>> m_models;
};

} // namespace

TEST_F(SampleModels, EveryBuildingHasEveryFace)
{
    zoomTo(0.8f);
    int index = 0;
    for (const std::string& file : layoutsIn("building", "b_"))
    {
        // Eight to a row, 126 points apart, with each row 148 points below the last. Index 9 is in
        // column 1 of row 1, at (196, 472). The index also serves as the direction, so neighbours
        // are turned differently.
        stand<CBuildModel>(file, 70 + index % 8 * 126, 620 - index / 8 * 148).setDirection(static_cast<float>(index));
        ++index;
    }
    for (const std::string face : {"idle", "attack_1", "die"})
    {
        for (const auto& model : m_models)
        {
            // Only the face changes, and each building keeps the direction it got when it was
            // placed.
            model->changeFace(face, IModel::kKeepDirection);
            EXPECT_TRUE(static_cast<CBuildModel&>(*model).getCurrentActionInfo()) << face;
        }
        advance(0.3f);
        screenshot("buildings_" + face);
    }
}

TEST_F(SampleModels, EveryFigureHasEveryFaceInEveryDirection)
{
    constexpr int kDirections = 6;
    zoomTo(1.4f);
    std::set<std::string> files = layoutsIn("army", "");
    // The names start with their folder, so merging loses none of them, and all of the army comes
    // before the heroes.
    files.merge(layoutsIn("hero", "h_"));
    float x = 0;
    for (const std::string& file : files)
    {
        x += 57;
        // One column for each file and one row for each direction, from y = 650 down to 650 - 5 x
        // 120 = 50.
        for (int direction = 0; direction < kDirections; ++direction)
            stand<CFigureModel>(file, x, 650 - direction * 120.0f).changeFace(direction);
    }
    for (const std::string face : {"idle", "run", "attack_1", "attack_2", "die"})
    {
        for (const auto& model : m_models)
        {
            model->changeFace(face, IModel::kKeepDirection);
            // Only the start of the timeline's name is compared, so whatever follows the face in
            // it is left open.
            EXPECT_THAT(playing(model->getRootNode()), testing::StartsWith(face));
        }
        advance(face == "run" ? 0.225f : 0.3f);
        screenshot("figures_" + face);
    }
}

TEST_F(SampleModels, ATownShowsItsBarsBubblesMenusAndEffects)
{
    const std::string coin = "ui/symbol/gold.png";
    // The first entry has no price and the second has one, so the menu below shows both kinds side
    // by side.
    const tMenuBarInfo plain{"ui/symbol/info.png", "b_name_town_hall", "", "", false, nullptr};
    const tMenuBarInfo priced{"ui/symbol/upgrade.png", "b_name_cannon", coin, "12,500", true, nullptr};

    auto& hall = stand<CBuildModel>("building/b_town_hall.ccbi", 180, 440);
    hall.showTitle("Town Hall Lv.3");
    hall.showMoveArrow(true);
    hall.showMenuBar({plain, priced, plain, plain, priced}, 8, 0);

    auto& site = stand<CBuildModel>("building/b_gold_mine.ccbi", 620, 560);
    site.showConstruct(true);
    site.showProgress(true, "ui/symbol/builder.png");
    site.runProgress(0.4f, 1, 4000);
    site.showTimeCounter(4000);
    site.showTitle("Gold Mine Lv.2");

    float x = -30;
    for (const std::string bubble : {"", "_2", "_3", "_4", "_txt_1"})
    {
        const TextInfo text = plainText("Free hero!");
        const bool isText = bubble == "_txt_1";
        const std::string layout = "building/building_bubblet" + bubble + ".ccbi";
        // The x is moved on before it is used: the five wells stand at 80, 190, 300, 410 and 520.
        // A bubble gets either a picture or a text, and null for the other.
        stand<CBuildModel>("building/b_elixir_well.ccbi", x += 110, 30)
            .showNotice(isText ? nullptr : coin.c_str(), isText ? &text : nullptr, layout.c_str());
    }

    const std::string green = "building/ground_green_2.ccbi";
    auto& tower = stand<CBuildModel>("building/b_cannon.ccbi", 840, 520);
    tower.showGround(CBuildModel::eGroundType::Overlay, &green);
    tower.showAndUpdateHP(eModelHPBarStyle::AutoHide, 0.7f, IModel::kRed);
    engine::Point cell;
    tower.getLogicPosition(cell.x, cell.y);
    // Declared in the test body and not in a block of its own, so that it lives until the
    // screenshot.
    CBuildFocusCircle range;
    range.init(eSceneType::Battle);
    range.show(cell.x + 2, cell.y + 2, 8, 4);

    const TextInfo* damage = TextConfigManager::singleton()->getConfig("f_hp_reduce");
    for (int quality = 0; quality < 5; ++quality)
    {
        auto& hero = stand<CHeroModel>("hero/h_aldric.ccbi", 600 + quality * 90.0f, 300);
        hero.showLV(quality * 9 + 1, quality, eModelHPBarStyle::Permanent);
        hero.showAndUpdateHP(eModelHPBarStyle::Permanent, 0.8f, IModel::kGreen);
        hero.showAP(true, eModelHPBarStyle::Permanent);
        hero.updateAP(0.5f, IModel::kKeepColour);
        hero.setQuality(quality);

        auto& soldier = stand<CFigureModel>("army/s_archer.ccbi", 640 + quality * 80.0f, 120);
        soldier.showAndUpdateHP(eModelHPBarStyle::AutoHide, 0.6f, IModel::kGreen);
        soldier.raiseText("-35", damage);
        // Plays the effects 1 to 5 of the table, one on each soldier.
        soldier.playEffect(kHit + quality, eEffectType::HitCentre);
        ProjectileModelParam shot{.flightTimeMs = 500, .fromNode = eEffectType::Fire};
        // The remainder gives the effects 11, 12, 13, 14 and 11 again. The fourth is kBeam, which
        // needs a target, so the soldier has to be made before the shot.
        hero.setProjectileEffect(kArrow + quality % 4, shot, &soldier);
    }
    // Two rows of four walls that meet in a corner. The first climbs from (100, 260) to (196,
    // 332), and the second starts one step further on, at (228, 356), and goes down to (324, 284).
    for (const float step : {0, 1, 2, 3})
    {
        stand<CBuildModel>("building/b_wall.ccbi", 100 + step * 32, 260 + step * 24);
        stand<CBuildModel>("building/b_wall.ccbi", 228 + step * 32, 356 - step * 24);
    }
    // Less than half of the 500 ms flight, so the projectiles are caught in the air.
    advance(0.225f);
    screenshot("town");
}
