/*
 * Measures the processor time of a frame in a crowded battle scene. Buildings, figures and
 * particle emitters are set up and run for a while before the clock starts. Each round then moves
 * the figures, advances the stage and draws it, so animation, sorting and batching are paid for
 * together. The renderer's counts are read after the last frame, first to check that enough was
 * drawn and then as figures of their own.
 */
#include "Figures.h"

#include "Engine/graphics/Renderer.h"
#include "scene/BattleScene.h"
#include "scene/SceneManager.h"
#include "scene/models/CBuildModel.h"
#include "scene/models/CFigureModel.h"
#include "scene/particles/AnimationParticleQuadSystem.h"
#include "support/OffscreenGL.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"

#include <chrono>

using engine::Point;

namespace
{

constexpr int kBattleMap = 8;
constexpr int kBuildings = 300;
constexpr int kBuildingsPerRow = 18;
constexpr int kFigures = 100;
constexpr int kEmitters = 20;
constexpr int kParticlesPerEmitter = 100;

template <class Model>
ModelPtr makeModel(const char* file, const char* face)
{
    ModelPtr model(new Model);
    model->init(file, eSceneType::Battle, eModelFlag::FollowBattleSpeed);
    model->changeFace(face, 0);
    return model;
}

std::vector<ModelPtr> buildTown()
{
    constexpr std::array kFiles{"building/b_cannon.ccbi", "building/b_gold_mine.ccbi", "building/b_wall.ccbi"};
    std::vector<ModelPtr> town;
    for (int index = 0; index < kBuildings; ++index)
    {
        town.push_back(makeModel<CBuildModel>(kFiles[index % kFiles.size()], "idle"));
        // Lays the buildings out in rows, four cells apart. Index 20 gives column 20 % 18 = 2 and
        // row 20 / 18 = 1, hence cell (14, 12). The 300 buildings fill 16 rows and 12 places of a
        // 17th, reaching cell 74 across and 72 down.
        town.back()->setLogicPosition(6 + index % kBuildingsPerRow * 4, 8 + index / kBuildingsPerRow * 4);
    }
    return town;
}

// Each keeps its pool full for as long as it runs.
void addEmitters(const NormalMap& map, const ScratchContent& content)
{
    // A duration of -1 is the format's value for an emitter that never stops, so the load stays
    // the same however many frames are timed.
    const std::string list = "<plist><dict><key>textureFileName</key><string>sparkle.png</string>"
                             "<key>maxParticles</key><integer>" +
                             std::to_string(kParticlesPerEmitter) +
                             "</integer><key>duration</key><real>-1</real><key>particleLifespan</key><real>1</real>"
                             "<key>speed</key><real>60</real><key>angleVariance</key><real>180</real>"
                             "<key>startParticleSize</key><real>20</real></dict></plist>";
    const std::string file = "resource/effect/fountain.plist";
    content.write(file, list);
    // A list's picture is looked for beside it.
    content.write("resource/effect/sparkle.png", engine::Files::read("effect/sparkle.png").value_or(""));
    for (int index = 0; index < kEmitters; ++index)
    {
        auto* emitter = AnimationParticleQuadSystem::create(file, /*selfRender*/ true);
        // The emitters stand two cells apart in a line, from 22 to 60, all at 42.
        emitter->setPosition(map.GetMapPositionByCell(0, 22 + index * 2, 42, false));
        map.GetContainer(eMapContentLevel::Effect)->addChild(emitter);
    }
}

// The figures circle the middle of the map, and so keep changing their direction and their depth.
void march(const std::vector<ModelPtr>& figures, float seconds)
{
    for (std::size_t index = 0; index < figures.size(); ++index)
    {
        // The index serves as an offset in radians and spreads the figures around the circle,
        // while 0.2 radians a second makes a full turn in about 31 seconds. The radius runs from 8
        // to 32 cells: figure 30 at second 5 has angle 31 and radius 8 + 5 = 13.
        const float angle = seconds * 0.2f + index;
        const Point cell = Point(42, 42) + Point(std::cos(angle), std::sin(angle)) * (8.0f + index % 25);
        figures[index]->setLogicPosition(cell.x, cell.y);
        // A quarter turn on from the radius is the tangent of the circle, so each figure faces the
        // way it walks.
        figures[index]->setDirection(angle + engine::kPi / 2);
    }
}

// Without a GL context, so the time is that of a frame before GL.
void busyScene(benchmark::State& state)
{
    const ScratchContent content;
    engine::Files::setSearchPaths({"resource/", ""});
    RunningScene stage;
    const NormalMap* map = stage.add(SceneManager::GetInstance()->InitBattleScene(kBattleMap)->GetMapLayer());

    std::vector<ModelPtr> town = buildTown();
    std::vector<ModelPtr> figures;
    for (int index = 0; index < kFigures; ++index)
        figures.push_back(makeModel<CFigureModel>("army/s_swordsman.ccbi", "run"));
    addEmitters(*map, content);
    // Gives the emitters time to fill their pools, which the check after the loop counts on.
    stage.advance(2);

    float seconds = 0;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto frame : state)
    {
        // Time moves on by a fixed amount per frame and not by the clock, so a given frame has the
        // same positions on a fast machine and on a slow one.
        march(figures, seconds += RunningScene::kFrameSeconds);
        stage.advance();
        drawFrame(*stage);
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    // The least that is accepted is 300 + 100 + 20 * 100 = 2,400 quads, one for each model and
    // particle. More is fine, as a model may consist of several.
    if (engine::Renderer::shared().getQuadCount() < kBuildings + kFigures + kEmitters * kParticlesPerEmitter)
        state.SkipWithError("not all of the scene was drawn");
    reportFigure(state, "scene_frame_cpu", elapsed.count() / state.iterations(), "ms");
    reportFigure(state, "scene_draw_calls", engine::Renderer::shared().getDrawCallCount(), "calls");
    reportFigure(state, "scene_quads", engine::Renderer::shared().getQuadCount(), "quads");
    // The models are let go while the battle scene still exists. Left to the end of the function,
    // these references would outlast it.
    town.clear();
    figures.clear();
    SceneManager::GetInstance()->DeleteBattleScene();
}

} // namespace

BENCHMARK(busyScene);
