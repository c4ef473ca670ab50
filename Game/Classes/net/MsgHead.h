// The head of a message. Every frame begins with its u16 length, head included, and its u16 id; the client's messages
// go on with a u32 sequence id. Numbers are little-endian.
#pragma once

#include "net/MsgId.h"

#include <cstddef>

struct MsgHead
{
    static constexpr size_t kLengthOffset = 0;
    static constexpr size_t kIdOffset = 2;
    static constexpr size_t kSequenceOffset = 4;

    static constexpr size_t kServerSize = 4;
    static constexpr size_t kClientSize = 8;
    static constexpr size_t kMaxFrameSize = 1024;

    static constexpr bool isLogin(MsgId id) { return id == MsgId::Login || id == MsgId::GameLogin; }

    // All other client messages are enciphered from their sequence id on.
    static constexpr bool isSentPlain(MsgId id) { return isLogin(id) || id == MsgId::CheckVersion; }
};
