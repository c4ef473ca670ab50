#include "core/app/AppDelegate.h"

#include "Engine/audio/AudioEngine.h"
#include "Engine/base/Director.h"
#include "Engine/base/View.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/Scene.h"
#include "core/app/DeviceStrings.h"
#include "core/app/GameLogic.h"
#include "core/app/Stage.h"
#include "platform/PlatformImpl.h"
#include "screens/login/LoginUI.h"
#include "ui/D_UI.h"
#include "ui/ShaderMgr.h"

namespace
{
constexpr double kFrameSeconds = 0.025;
constexpr double kBackgroundFrameSeconds = 0.2;
constexpr engine::Size kDesignSize{1024, 768};

// Test data on the SD card shadows the packaged resources.
void addSearchPaths()
{
    std::vector<std::string> paths{"/sdcard/torva_test_data/", "/sdcard/torva_test_data/resource/",
                                   "/mnt/sdcard/torva_test_data/", "/mnt/sdcard/torva_test_data/resource/",
                                   "resource/"};
    const std::vector<std::string>& earlierPaths = engine::Files::searchPaths();
    paths.insert(paths.end(), earlierPaths.begin(), earlierPaths.end());
    engine::Files::setSearchPaths(paths);
}

void readDeviceStrings()
{
    PlatformImpl* platform = PlatformImpl::getInstance();
    g_strDeviceSysVersion = platform->MobileVersion();
    g_strDeviceInfo = platform->MobileInfo();
    g_nDeviceKernelVersion = platform->MobileKernelVersion();
}

// The whole design size is always on the screen; the longer side shows more.
void fitDesignSize()
{
    engine::View& view = engine::View::shared();
    const engine::Size frame = view.getFrameSize();
    const bool isWide = frame.height / kDesignSize.height < frame.width / kDesignSize.width;
    view.setDesignResolutionSize(kDesignSize,
                                 isWide ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::FixedWidth);
}

void _gameInit(engine::Scene* scene)
{
    D_UI::Instance()->Init(scene);
    GameLogic::singleton()->delayCallInit();
    LoginUI::singleton()->showUI(true);
}
} // namespace

bool AppDelegate::applicationDidFinishLaunching()
{
    addSearchPaths();
    readDeviceStrings();
    fitDesignSize();

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(Stage::singleton());
    _gameInit(scene);
    ShaderMgr::singleton()->init();

    engine::Director::shared().setAnimationInterval(kFrameSeconds);
    engine::Director::shared().runScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director& director = engine::Director::shared();
    director.pause();
    director.stopAnimation();
    director.setAnimationInterval(kBackgroundFrameSeconds);
    engine::AudioEngine::shared().pauseMusic();
    engine::AudioEngine::shared().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Director& director = engine::Director::shared();
    director.resume();
    director.startAnimation();
    director.setAnimationInterval(kFrameSeconds);
    engine::AudioEngine::shared().resumeMusic();
    engine::AudioEngine::shared().resumeAllEffects();
}
