/*
 * Gives the mail rows their typed member lookups, and fills a row in a fixed order: background,
 * index, then the subclass's showMail.
 */
#include "screens/mail/EmailCellUI.h"

#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "ui/layout/WidgetKinds.h"
#include "ui/widgets/CUIButton.h"

Widget EmailCellUI::bitmapMember(std::string_view name) const
{
    return bitmapLabel(member(name));
}

Widget EmailCellUI::ttfMember(std::string_view name) const
{
    return ttfLabel(member(name));
}

Widget EmailCellUI::spriteMember(std::string_view name) const
{
    return ofKind<engine::Sprite>(member(name));
}

Widget EmailCellUI::buttonMember(std::string_view name) const
{
    return ofKind<CUIButton>(member(name));
}

void EmailCellUI::bindButton(UIMembers& members, std::string_view name, const UIMembers::Action& action)
{
    members.onTap(members.find<CUIButton>(name), action);
}

void EmailCellUI::setEmailCellByIdx(int index)
{
    const Widget oddBackground = ofKind<engine::Scale9Sprite>(member("m_pImgBg_01"));
    const Widget evenBackground = ofKind<engine::Scale9Sprite>(member("m_pImgBg_02"));
    // Row 0 shows m_pImgBg_02 and row 1 shows m_pImgBg_01; unless both exist, neither is touched.
    if (oddBackground && evenBackground)
    {
        oddBackground.setVisible(index % 2 != 0);
        evenBackground.setVisible(index % 2 == 0);
    }
    // Stored before showMail, because the rows find their mail through mailIndex().
    m_index = index;
    showMail();
}
