// The rows of the monster invasion's lists: a challenger of the ranking, and a level of a chapter.
#pragma once

#include "ui/layout/WithLayout.h"

// A challenger: place, name and the level reached. It reads the screen's ranking by its row.
class MonsterInvadeChallengeCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/monster_invade_cell_challenge.ccbi";

    // Autoreleased, and added to the parent when there is one; null when the layout cannot be read.
    static MonsterInvadeChallengeCell* createCell(engine::Node* parent = nullptr);

    // A level that the tables lack leaves the level's name as it was.
    void showCell(int index);
};

// A level of a chapter, which a tap selects.
class MonsterInvadeRankCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/monster_invade_cell_rank.ccbi";
    // A row of the chapters' list has room for this many levels.
    static constexpr int kLevelsPerRow = 5;

    static MonsterInvadeRankCell* createCell(engine::Node* parent = nullptr);

    // A level that the tables lack leaves the cell showing, and standing for, the one before.
    void showCell(int levelId);
    void showHighlight(bool on);
    engine::Size getCellSize() const;
    int getSubLevelId() const { return m_nSubLevelId; }

private:
    void bindController(UIMembers& members) override;

    int m_nSubLevelId = 0;
};
