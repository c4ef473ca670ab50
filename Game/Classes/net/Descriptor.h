// Owns a file descriptor and closes it.
#pragma once

#include <unistd.h>
#include <utility>

namespace net
{
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    // The source is left with kNone, so only one of the two closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, kNone)) {}

    // The parameter is taken by value: the swap hands it the old descriptor, which its destructor
    // closes. Assigning an empty Descriptor therefore closes the one held.
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }

    ~Descriptor()
    {
        if (*this)
            close(m_descriptor);
    }

    explicit operator bool() const { return m_descriptor != kNone; }
    int get() const { return m_descriptor; }

private:
    static constexpr int kNone = -1;

    int m_descriptor = kNone;
};
} // namespace net
