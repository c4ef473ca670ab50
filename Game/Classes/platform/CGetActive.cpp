/*
 * Runs a back press through a timed chain: activeDo() shuts the gate, _postBack() tells Java 200
 * ms later, and _rearm() opens it 500 ms after that, about 700 ms in all.
 */
#include "platform/CGetActive.h"

#include "platform/OpenUrl.h"

bool g_bKeyBackIsActive = true;

namespace
{
constexpr int kPostDelayMs = 200;
constexpr int kRearmDelayMs = 500;
} // namespace

CGetActive::~CGetActive()
{
    // The flag is global and outlives this object, so an end in mid-chain must open the gate here.
    if (m_busy)
        _rearm();
}

void CGetActive::activeDo()
{
    if (m_busy)
        return;
    m_busy = true;
    g_bKeyBackIsActive = false;
    m_nextStep = DelayCaller::callOnce([this] { _postBack(); }, kPostDelayMs);
}

void CGetActive::_postBack()
{
    OpenUrl::postBackMessage();
    m_nextStep = DelayCaller::callOnce([this] { _rearm(); }, kRearmDelayMs);
}

void CGetActive::_rearm()
{
    g_bKeyBackIsActive = true;
    m_busy = false;
}
