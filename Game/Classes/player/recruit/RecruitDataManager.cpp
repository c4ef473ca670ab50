/*
 * Holds the recruit state that two server messages report and counts its cool-down. Every change
 * ends in _onRecruitInfoChanged, which sets the next one-second call and then tells the listeners.
 */
#include "player/recruit/RecruitDataManager.h"

void RecruitDataManager::init()
{
    listen(MsgId::RecruitState, &RecruitDataManager::onRespSlotMachineInfo);
    listen(MsgId::FreeRecruitDone, &RecruitDataManager::onRespFreeSlotSuccess);
}

void RecruitDataManager::onRespSlotMachineInfo(const MessageReader& msg)
{
    m_info.freeLeft = msg.i32(4);
    m_info.freeMax = msg.i32(8);
    m_info.priceOfOne = msg.i32(16);
    m_info.priceOfTen = msg.i32(20);
    // Comes last because it calls the listeners, who should find the other fields already filled.
    _startCoolDown(msg.i32(12));
}

void RecruitDataManager::onRespFreeSlotSuccess(const MessageReader& msg)
{
    // This reply brings no prices and no maximum, so those keep their earlier values.
    m_info.freeLeft = msg.i32(4);
    _startCoolDown(msg.i32(8));
}

void RecruitDataManager::_startCoolDown(int seconds)
{
    m_info.coolDownAtReply = m_info.coolDownLeft = static_cast<float>(seconds);
    _onRecruitInfoChanged();
}

void RecruitDataManager::onCoolTimeChanged()
{
    m_info.coolDownLeft -= 1;
    _onRecruitInfoChanged();
}

// A reply without a cool-down also stops the running count, which would otherwise go on below zero.
void RecruitDataManager::_onRecruitInfoChanged()
{
    // Each call sets only the next one: from 2 seconds, listeners hear 2, 1 and 0, and then it
    // ends.
    m_timer = m_info.coolDownLeft > 0 ? DelayCaller::callOnce([this] { onCoolTimeChanged(); }, 1000) : nullptr;
    m_listeners.call(&m_info);
}
