#include "screens/mail/RewardEmailCellUI.h"

#include "data/items/ItemConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "player/mail/EmailDataManager.h"

namespace
{
// "key,5,10" is the key's text with 5 and 10 filled in. Mended: an unknown key gives nothing, where a reused row
// would go on showing another mail's content.
SSString systemContent(const SSString& content)
{
    std::vector<SSString> pieces;
    content.splitTo(pieces, ',');
    const TextInfo* text =
        pieces.empty() ? nullptr : TextConfigManager::singleton()->tryGetConfig(pieces.front().str());
    return text ? text->m_sText.format(std::vector(pieces.begin() + 1, pieces.end())) : SSString();
}
} // namespace

void RewardEmailCellUI::bindController(UIMembers& members)
{
    bindButton(members, "m_pBtnGet", [this] { onGetBtnClicked(); });
    members.localise({"m_pTextBtnLabel"});
    for (int place = 1; place <= kPlaces; ++place)
        _showResource(place, {});
}

void RewardEmailCellUI::showMail()
{
    const MailData* mail = EmailDataManager::singleton()->getRewardEmailDataByIdx(mailIndex());
    if (!adopt(mail))
        return;
    buttonMember("m_pBtnGet").setEnabled(!mail->isClaimed);
    ttfMember("m_pTextTitle").setText(mail->isSystem ? textOf(mail->title) : SSString(mail->title));
    ttfMember("m_pTextContent").setText(mail->isSystem ? systemContent(mail->content) : SSString(mail->content));
    for (int place = 1; place <= kPlaces; ++place)
    {
        _showResource(place, mail->resources[place - 1]);
        _showItem(place, mail->items[place - 1]);
    }
}

void RewardEmailCellUI::_showResource(int place, const MailData::Attachment& resource)
{
    // Mended: a kind without an icon hides the icon rather than show that of the row's last mail.
    const bool isAttached = resource.id != 0;
    const AttributeData* look = isAttached ? UICommonIconConfig::singleton()->getUIIconByID(resource.id) : nullptr;
    bitmapMember(numbered("m_pTextReward", place)).format(resource.count).setVisible(isAttached);
    const Widget icon = spriteMember(numbered("m_pImgReward", place)).setVisible(look != nullptr);
    if (look)
        icon.setPicture(look->icon);
}

void RewardEmailCellUI::_showItem(int place, const MailData::Attachment& item)
{
    // Mended: an item that the table lacks hides its slot rather than leave the row's last mail in it.
    const ItemConfig* config = item.id != 0 ? ItemConfigMgr::singleton()->getItemConfig(item.id) : nullptr;
    member(numbered("m_pLayerIcon_", place)).setVisible(config != nullptr);
    if (!config)
        return;
    spriteMember(numbered("m_pImgItemIcon_", place)).setPicture(config->iconFile);
    bitmapMember(numbered("m_pTextItemNum_", place)).format(item.count);
}

void RewardEmailCellUI::onGetBtnClicked()
{
    const MailData* mail = EmailDataManager::singleton()->getRewardEmailDataByIdx(mailIndex());
    if (shows(mail) && !mail->isClaimed)
        EmailDataManager::singleton()->onRequestGetReward(static_cast<int>(mail->id));
}
