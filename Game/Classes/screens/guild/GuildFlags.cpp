// The own-guild screen's flag layer: the free and the paid flags in rows of buttons, from which the settings take the
// flag that they save.
#include "screens/guild/GuildMainUI.h"

#include "data/social/CorpsConfig.h"
#include "screens/guild/GuildFlagRows.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

CUIButton* GuildMainUI::createFlagNode(const CorpFlagInfo* flag, engine::Node* node)
{
    return guild_flags::flagButton(
        flag, node, members(), [this, id = flag ? flag->id : 0] { onFlagSelected(id); },
        guild_flags::FlagSize::Picture);
}

CUITableViewCell* GuildMainUI::_tableCellFreeFlag(CUITableViewCell* cell, unsigned index)
{
    return guild_flags::fillFlagRow(
        cell, index, CorpFlagInfo::Free, m_sizeFreeFlagCell.width, m_nFreeFlagsPerRow,
        [this](const CorpFlagInfo* flag, engine::Node* node) { return createFlagNode(flag, node); });
}

CUITableViewCell* GuildMainUI::_tableCellChargeFlag(CUITableViewCell* cell, unsigned index)
{
    return guild_flags::fillFlagRow(
        cell, index, CorpFlagInfo::Paid, m_sizeChargeFlagCell.width, m_nChargeFlagsPerRow,
        [this](const CorpFlagInfo* flag, engine::Node* node) { return createFlagNode(flag, node); });
}

// No control opens the flag layer.
void GuildMainUI::onSelectFlagButtonClicked() {}

void GuildMainUI::onFlagSelected(int flagId)
{
    Widget(m_pLayerFlag).hide();
    Widget(m_pLayerCreate).show();
    const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(flagId);
    if (!flag)
        return;
    CUISprite::initWithFile(m_pImgFlag, flag->imageIcon);
    m_nSelectedFlagId = flagId;
}
