#include "core/app/CServeTip.h"

#include "net/MessageReader.h"
#include "net/NetMessage.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"

namespace
{
enum class Display : std::uint8_t
{
    Box = 1,
    Tip = 2
};

TextInfo textOf(const MessageReader& message)
{
    std::vector<SSString> parameters;
    SSString(message.text(69)).splitTo(parameters, ',');
    return formatted(message.text(5, /*fieldSize*/ 64), parameters);
}
} // namespace

CServeTip::CServeTip()
{
    NetMessage::Instance()->RegisterListener(MsgId::ErrorTip, this, &CServeTip::onMsgTip);
    NetMessage::Instance()->RegisterListener(MsgId::ServerMessage, this, &CServeTip::onMsgServerMessage);
}

void CServeTip::onMsgTip(const char* frame)
{
    TipUIMgr::singleton()->showSystemTip("error_" + std::to_string(MessageReader(frame).i32(4)));
}

void CServeTip::onMsgServerMessage(const char* frame)
{
    const MessageReader message(frame);
    switch (Display{message.u8(4)})
    {
    case Display::Box:
        CMessageBoxMgr::singleton()->showMultiButton({.title = localised("message_9"), .info = textOf(message)});
        break;
    case Display::Tip:
        TipUIMgr::singleton()->showSystemTip(textOf(message));
        break;
    }
}
