/*
 * Joins one text field to two buttons: typing or rolling fills it, and the enter button sends what
 * it holds. The dialog is the field's delegate, so onTextFieldInsertText rules on text while it is
 * being entered. The enter button itself tests just for an empty name before the request leaves.
 */
#include "screens/login/CreateRoleUI.h"

#include "data/settings/UrlConfig.h"
#include "data/text/UserNameConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "ui/TipUIMgr.h"

namespace
{
constexpr engine::Color3 kNameColor{255, 255, 255};
}

void CreateRoleUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnEnter", [this] { onCreateButtonClicked(); });
    members.onTap("m_pBtnRoll", [this] { onRandNameButtonClicked(); });
    members.localise({"m_pTextEnter", "m_pTextInfo", "m_pTextTitle"});

    // Stays null when the layout has no such editor, which is why the methods that use it test it
    // first.
    m_pTextIntitle = members.find<CUITextEditor>("m_pTextIntitle");
    if (!m_pTextIntitle)
        return;
    if (const engine::Node* box = members.find("m_pLayerIntitle"))
        m_pTextIntitle->setPreferredSize(box->getContentSize());
    m_pTextIntitle->setColor(kNameColor);
    m_pTextIntitle->setDelegate(this);
}

void CreateRoleUI::initData()
{
    if (m_pTextIntitle)
        m_pTextIntitle->setString("");
}

bool CreateRoleUI::onTextFieldInsertText(CUITextFieldTTF* sender, std::string_view text)
{
    if (!dynamic_cast<CUITextEditor*>(sender))
        return false;
    // With a maximum of 12 and 10 characters present, room is 2: a text of length 2 goes in, one
    // of length 3 is refused.
    const int room = UrlConfig::singleton()->getNameMax() - sender->getCharCount();
    return room <= 0 || static_cast<int>(SSString(std::string(text)).length()) > room;
}

void CreateRoleUI::onRandNameButtonClicked()
{
    if (m_pTextIntitle)
        m_pTextIntitle->setString(UserNameConfig::singleton()->getRandName());
}

// The server judges the name; RespCreateRole takes its answer.
void CreateRoleUI::onCreateButtonClicked()
{
    const std::string name = m_pTextIntitle ? m_pTextIntitle->getString() : "";
    // A missing field arrives here as an empty name too, so neither case sends a request.
    if (name.empty())
    {
        TipUIMgr::singleton()->showSystemTip("o_found_e_2");
        return;
    }
    MessageWriter(MsgId::CreateRole, 56)
        .i64(8, GetMainPlayer()->GetUserId())
        // Kept on purpose: cut at a whole character within the 32 bytes; a cut inside one would send a broken name.
        .text(16, PlayerBase::kMaxNameBytes, name)
        .send();
}
