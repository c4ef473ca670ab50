/*
 * Counts the living objects in one atomic number, which threads can change and read without a
 * lock.
 */
#include "Engine/io/PendingTransfer.h"

#include <atomic>

namespace engine
{
namespace
{
std::atomic<int> pendingCount = 0;
}

PendingTransfer::PendingTransfer()
{
    ++pendingCount;
}

PendingTransfer::~PendingTransfer()
{
    --pendingCount;
}

bool PendingTransfer::any()
{
    return pendingCount > 0;
}
} // namespace engine
