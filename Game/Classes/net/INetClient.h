// A connection to one server, as the message layer sees it: bytes go out, whole frames come in.
#pragma once

#include "net/MsgHead.h"

#include <array>
#include <memory>
#include <string_view>

namespace net
{
// One received frame, head included, followed by zeros.
class CMsg
{
public:
    // Null when the frame is too long, its length field is wrong or its id is 0.
    static std::unique_ptr<CMsg> Create(std::string_view frame);

    const char* data() const { return m_data.data(); }
    // Whether it has an id and a body.
    bool IsValid() const;

private:
    std::array<char, MsgHead::kMaxFrameSize> m_data{};
};
} // namespace net

class INetClient
{
public:
    enum class Status
    {
        Created = 0,
        Connected = 1,
        Closed = 2,
    };

    virtual ~INetClient() = default;

    virtual void SetHost(const char* host, uint16_t port) = 0;
    virtual bool Connect() = 0;
    virtual void DisConnect() = 0;
    virtual Status GetStatus() const = 0;

    // Reads what has arrived and gives the oldest frame, or null. A lost connection arrives as ConnectionLost.
    virtual std::unique_ptr<net::CMsg> PickMsg() = 0;
    virtual bool SendMsg(std::string_view bytes) = 0;
};
