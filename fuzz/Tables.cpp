#include "Engine/base/Object.h"
#include "Engine/io/Files.h"
#include "Engine/io/MessageBox.h"
#include "Entries.h"
#include "core/audio/AudioManager.h"
#include "data/legacy/DefaultSetting.h"
#include "legacy/ActionSoundPlayer.h"
#include "legacy/DungenStep.h"
#include "legacy/GameArenaProcessor.h"
#include "legacy/X3DSimulatorCreater.h"
#include "support/AllTables.h"
#include "support/ScratchContent.h"

#include <cstdio>

namespace
{
// The tables that are not the data managers', each read again by its one reader: the tilt layers, each made once it is
// read, the sounds of the nodes' actions, and the rest. They follow the table managers, so that the choices of these
// stay as they were.
void readTiltLayers()
{
    X3DSimulatorCreater& creater = *X3DSimulatorCreater::GetInstance();
    creater.InitItemList();
    std::vector<int> ids;
    for (const auto& [id, description] : creater.descriptions())
        ids.push_back(id);
    for (const int id : ids)
    {
        creater.CreateNode(id);
        creater.RelaseNode(id);
    }
    engine::drainAutoreleasePool();
}

const std::vector<TableManager>& tables()
{
    static const std::vector<TableManager> all = [] {
        std::vector<TableManager> managers = allTableManagers();
        managers.push_back({readTiltLayers, {{"xml/node/3DSimulator.xml", ""}}});
        managers.push_back({[] { ActionSoundPlayer::GetInstance()->Init(); }, {{"xml/act/ActionSound.xml", ""}}});
        // The sounds, the older game constants, the older guide's goals and the arena's roads.
        managers.push_back({[] { AudioManager::singleton()->Init(); }, {{"resource/sound/sound.xml", ""}}});
        managers.push_back({[] { DefaultSetting().init(); }, {{DefaultSetting::SC_CONFIG_PATH, "setting"}}});
        managers.push_back({[] { older_tutorial::DungenStep(); }, {{"cc_data/NewGuide.xml", ""}}});
        managers.push_back({[] {
                                GameArenaProcessor::Release();
                                GameArenaProcessor::Instance();
                            },
                            {{"cc_data/ArenaRoad.xml", ""}}});
        return managers;
    }();
    return all;
}
} // namespace

// The chosen file is read from a folder ahead of the sample content, which gives the table's other files.
void fuzz::table(std::string_view bytes)
{
    static auto* content = [] {
        engine::setMessageBoxPresenter([](const std::string&, const std::string&) {});
        return new ScratchContent;
    }();
    if (bytes.size() < 2)
        return;
    const std::vector<TableManager>& managers = tables();
    const TableManager& manager = managers[takeChoice(bytes, managers.size())];
    const TableSource& source = manager.sources[takeChoice(bytes, manager.sources.size())];

    const std::string path = content->write(source.path, std::string(bytes));
    manager.loadAfresh();
    std::remove(path.c_str());
    // Forgets where each file was found, so that the next input finds the sample file again.
    engine::Files::setContentRoots({content->path(), sampleContentFolder()});
}
