/*
 * Shows on a placeholder building whether its area is still locked or can be fought for. init has
 * to run first, since it supplies the manager and the model that the other methods lean on;
 * setStorage then ties the bubble's event to the area's id. updateNotice picks the bubble and
 * hands the manager a callback that runs it again, which the destructor takes back.
 */
#include "city/controllers/scenery/CCityAreaPlaceholderController.h"

#include "city/CCityBuildManager.h"
#include "core/Log.h"
#include "core/audio/AudioManager.h"
#include "data/city/AreaDivideConfigMgr.h"
#include "data/hero/HeroConfigManager.h"
#include "scene/models/CBuildModel.h"

namespace
{
constexpr const char* kLockIcon = "ui/button/button_chat_log_lock.png";
constexpr const char* kGuardianBubble = "resource/building/building_bubblet_4.ccbi";
constexpr unsigned short kOpenedSound = 155;
} // namespace

CCityAreaPlaceholderController::~CCityAreaPlaceholderController()
{
    // The callback captures this, so it must not outlive the controller.
    if (m_manager)
        m_manager->UnRegisterBuildUpgradeDoneCallback(this);
}

void CCityAreaPlaceholderController::init(const BuildConfigLV* level, int, CCityBuildManager* manager)
{
    if (!level || !manager)
        return;
    m_level = level;
    m_manager = manager;
    makeModel(eModelFlag::CityBuilding);
}

void CCityAreaPlaceholderController::onSync()
{
    if (m_model)
        m_model->changeFace("lock", 0);
}

void CCityAreaPlaceholderController::setStorage(int areaId)
{
    CCityController::setStorage(areaId);
    // The manager's pointer is copied into the event here, so init has to come before this call.
    if (m_model)
        m_model->setNoticeEvent([city = m_manager, areaId] { city->reqOccupyArea(areaId); });
}

void CCityAreaPlaceholderController::updateNotice()
{
    if (!m_model)
        return;
    hideBubble();
    const AreaDivideData* area = AreaDivideConfigMgr::singleton()->getAreaDivideData(m_storage);
    if (!area)
        return;

    // A lock is not final: the callback registered below checks again and swaps it for the
    // guardian once the area passes.
    if (!m_manager->checkAreaUnlocked(m_storage))
        m_model->showNotice(kLockIcon, nullptr);
    else if (!_showGuardian(area->heroId))
        return;
    m_manager->registerBuildForEvent(m_index);
    m_manager->RegisterBuildUpgradeDoneCallback(this, [this](int) { updateNotice(); });
}

bool CCityAreaPlaceholderController::_showGuardian(int heroId)
{
    const HeroConfig* guardian = HeroConfigManager::singleton()->GetConfig(heroId);
    if (!guardian)
    {
        LOG_ERROR("unknown hero in area_divide.xml, id=%d", heroId);
        return false;
    }
    m_model->showNotice(guardian->iconFileS.c_str(), nullptr, kGuardianBubble);
    m_model->changeFace("open", 0);
    AudioManager::singleton()->PlayEffect(kOpenedSound, false);
    return true;
}
