// The monster invasion: the player fights through levels grouped in chapters, with a few challenges that the server
// restores after a countdown. One tab ranks the challengers; the other lists every level and ranks the fastest five of
// the chosen one. The screen asks the server for all of it itself, and its countdown goes on while it is closed.
#pragma once

#include "core/app/GameLogic.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"
#include "ui/widgets/CUIButton.h"

#include <cstdint>
#include <string>
#include <vector>

class MonsterInvadeRankCell;

// A line of a ranking, as the server sends it.
struct InvadeRankItem
{
    // The level reached in the challengers' ranking; the time in milliseconds in a level's.
    int value = 0;
    std::string name;
};

class MonsterInvadeUI : public UIDialog<MonsterInvadeUI>,
                        public CUITableViewDelegate,
                        public CUITableViewDataSource,
                        public ILogicRunner
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/monster_invade.ccbi";
    static constexpr int kChallengeTab = 0;
    static constexpr int kRankTab = 1;
    static constexpr int kChallengeIcons = 6;
    static constexpr int kShownLevelRanks = 5;

    MonsterInvadeUI();
    ~MonsterInvadeUI() override;

    // Null past the end of the ranking.
    const InvadeRankItem* getChallengeCellInfo(int index) const;
    // Highlights the cell's level and asks for its ranking.
    void clkSubLevel(MonsterInvadeRankCell* cell);

    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView*, CUITableViewCell*) override {}

    void Run() override;

    int getTab() const { return m_nTab; }
    int getSelChapter() const { return m_nSelChapter; }
    int getSelLevelId() const { return m_nSelLevelId; }
    const std::vector<std::vector<int>>& getChapterLevels() const { return m_vecChapterLevels; }

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    void _registerNetworkMsg();
    void _clkTab(int tab);
    void _clkLevel(int index);
    void _clkStart();

    void _reqInvadeInfo();
    void _reqChallengeRank();
    void _reqSubLevelRank();
    void _reqAddChallenge();
    void _reqGoChallenge();
    void _onRespInvadeInfo(const char* frame);
    void _onRespChallengeRank(const char* frame);
    void _onRespSubLevelRank(const char* frame);
    void _onRespAddChallenge(const char* frame);

    void _refreshChallenge();
    void _refreshSubLevelRank();
    CUITableViewCell* _chapterRow(CUITableView* table, unsigned chapter);

    int m_nTab = kChallengeTab;
    int m_nSelChapter = -1;
    int m_nSelLevelId = 0;
    int m_nCurLevelId = 0;
    int m_nChallengeTimes = 0;
    int64_t m_nRecoverSeconds = 0;
    std::vector<InvadeRankItem> m_vecChallengeRank;
    std::vector<InvadeRankItem> m_vecLevelRank;
    std::vector<std::vector<int>> m_vecChapterLevels;

    // Of the shown layout; they lapse when it closes, while the countdown and the replies go on.
    std::vector<engine::WeakRef<CUIButton>> m_vecChapterButtons;
    engine::WeakRef<CUITableView> m_pChallengeTable;
    engine::WeakRef<CUITableView> m_pLevelTable;
    engine::WeakRef<MonsterInvadeRankCell> m_pSelLevelCell;
    engine::Size m_sizeChallengeCell;
    engine::Size m_sizeLevelRow;

    // Of SSTimer::getTimeCountMS, at the countdown's last step; one for the whole game.
    static uint32_t s_nLastTick;
};
