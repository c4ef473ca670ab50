/*
 * Builds the cells of the invasion screen's two lists from their layouts and fills them from the
 * ranking or the level tables. Both createCell methods go through makeCell, and the owner then
 * calls showCell with a row or a level id. A tap on a level cell goes back to MonsterInvadeUI,
 * which reads the id that showCell stored.
 */
#include "screens/invasion/MonsterInvadeCells.h"

#include "data/world/InvadeConfigMgr.h"
#include "screens/invasion/MonsterInvadeUI.h"
#include "ui/widgets/CUIButton.h"

namespace
{
template <class Cell>
Cell* makeCell(engine::Node* parent)
{
    auto* cell = engine::make<Cell>();
    if (!cell->loadLayoutAtCorner(Cell::SC_CCB_FILE_PATH))
        return nullptr;
    if (parent)
        parent->addChild(cell);
    return cell;
}

const InvadeConfig* levelOf(int id)
{
    return InvadeConfigMgr::singleton()->getInvadeConfig(id);
}
} // namespace

MonsterInvadeChallengeCell* MonsterInvadeChallengeCell::createCell(engine::Node* parent)
{
    return makeCell<MonsterInvadeChallengeCell>(parent);
}

void MonsterInvadeChallengeCell::showCell(int index)
{
    const InvadeRankItem* entry = MonsterInvadeUI::singleton()->getChallengeCellInfo(index);
    if (!entry)
        return;
    // Rows count from 0 and places from 1, so row 0 shows place 1.
    member("m_pTextRank").setTextKey("f_i_rank1", index + 1);
    member("m_pTextPlayerName").setTextKey("f_i_rankname1", SSString(entry->name));
    if (const InvadeConfig* level = levelOf(entry->value))
        member("m_pTextInfo").setTextKey(level->nameId);
}

MonsterInvadeRankCell* MonsterInvadeRankCell::createCell(engine::Node* parent)
{
    return makeCell<MonsterInvadeRankCell>(parent);
}

void MonsterInvadeRankCell::bindController(UIMembers& members)
{
    // A new cell starts unselected; showHighlight turns the mark on.
    members.hide({"m_pImgIconHightlight"});
    if (auto* button = members.find<CUIButton>("m_pBtnMonsterCell"))
    {
        button->setZoomOnTouchDown(false);
        button->setZoomScale(1.2f);
        members.onTap(button, [this] { MonsterInvadeUI::singleton()->clkSubLevel(this); });
    }
}

void MonsterInvadeRankCell::showCell(int levelId)
{
    const InvadeConfig* level = levelOf(levelId);
    if (!level)
        return;
    member("m_pTextChapterName").setTextKey(level->nameId);
    m_nSubLevelId = levelId;
}

void MonsterInvadeRankCell::showHighlight(bool on)
{
    member("m_pImgIconHightlight").setVisible(on);
}

// The size of a whole row, not of one cell: a cell 100 wide gives 500.
engine::Size MonsterInvadeRankCell::getCellSize() const
{
    return {getContentSize().width * kLevelsPerRow, getContentSize().height};
}
