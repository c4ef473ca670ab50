// The fixture for tests of models and effects: the battle scene on the stage, looking at the middle of its map.
#pragma once

#include "Engine/base/MissingContent.h"
#include "scene/BattleScene.h"
#include "scene/SceneManager.h"
#include "scene/models/CBuildModel.h"
#include "scene/models/CHeroModel.h"
#include "support/UITest.h"

// The constructor has the map on the stage at zoom 1 before a test body starts, so tests can place
// models at once.
class ModelTest : public UITest
{
protected:
    // Of the sample effect table.
    static constexpr int kHit = 1;
    static constexpr int kBlast = 2;
    static constexpr int kSparkle = 4;
    static constexpr int kLoopingAura = 6;
    static constexpr int kArrow = 11;
    static constexpr int kBeam = 14;
    static constexpr int kFling = 21;
    static constexpr int kRage = 5001;

    ModelTest()
    {
        constexpr int kBattleMap = 8;
        m_map = m_scene.add(SceneManager::GetInstance()->InitBattleScene(kBattleMap)->GetMapLayer());
        zoomTo(1);
    }

    void zoomTo(float scale) const
    {
        m_map->SetZoomScale(scale, 0);
        m_map->CameraMoveToCentre();
    }

    // Makes a model that stands idle on the given cell. The caller owns it and has to keep the
    // pointer as long as the model is needed: a result that is dropped destroys the model at once.
    template <class Model>
    static std::unique_ptr<Model> place(const std::string& file, float x = 42, float y = 42,
                                        eModelFlag flags = eModelFlag::None)
    {
        auto model = std::make_unique<Model>();
        model->init(file.c_str(), eSceneType::Battle, flags);
        model->setLogicPosition(x, y);
        model->changeFace("idle", 0);
        return model;
    }

    engine::Node& layer(eMapContentLevel level) const { return *m_map->GetContainer(level); }

    // The first node of that member name in the tree.
    static Widget named(engine::Node* root, const std::string& name)
    {
        // A null root ends the search with an empty result. A node is tried before its children,
        // and each child's whole branch before the next child.
        if (!root || root->getMemberName() == name)
            return root;
        for (engine::Node* child : root->getChildren())
        {
            if (const Widget found = named(child, name))
                return found;
        }
        return {};
    }

    static std::string playing(engine::Node* layoutRoot)
    {
        const char* name = engine::TimelinePlayer::of(layoutRoot)->getRunningName();
        // A std::string must not be built from a null pointer, so a player with nothing running
        // gives an empty name.
        return name ? name : "";
    }

    NormalMap* m_map;
};
