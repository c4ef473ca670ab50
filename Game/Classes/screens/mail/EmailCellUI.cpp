#include "screens/mail/EmailCellUI.h"

void EmailCellUI::setEmailCellByIdx(int index)
{
    const Widget oddBackground = member("m_pImgBg_01");
    const Widget evenBackground = member("m_pImgBg_02");
    if (oddBackground && evenBackground)
    {
        oddBackground.setVisible(index % 2 != 0);
        evenBackground.setVisible(index % 2 == 0);
    }
    m_index = index;
    showMail();
}
