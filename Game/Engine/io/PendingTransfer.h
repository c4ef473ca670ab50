// Stands for one network transfer that a worker thread has yet to finish. The virtual clock waits while any exists, so
// that a reply arrives in the same frame of every run.
#pragma once

namespace engine
{
class PendingTransfer
{
public:
    PendingTransfer();
    ~PendingTransfer();
    PendingTransfer(const PendingTransfer&) = delete;
    PendingTransfer& operator=(const PendingTransfer&) = delete;

    static bool any();
};
} // namespace engine
