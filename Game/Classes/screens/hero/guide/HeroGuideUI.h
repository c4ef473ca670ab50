// Where the shards of a hero, or of one of its soldier kinds, are won: the shard item, how many the player has and
// needs, and a list of sources that take the player there. For soldier shards it also sells the missing ones, and once
// the bag holds enough it unlocks the soldier kind or opens its upgrade by itself. Callers open it with showUI and then
// setShardItemID.
#pragma once

#include "ui/dialog/UIDialog.h"

class HeroGuideUI : public UIDialog<HeroGuideUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_guide.ccbi";
    // The tag of the source cell in each row of the list.
    static constexpr int SC_TABLE_VIEW_CELL_CHILD_TAG = 1024;

    enum class ShardType
    {
        Hero = 0,    // They summon the hero, or raise its quality.
        Soldier = 1, // They unlock one soldier kind of the hero, or upgrade it.
    };

    // Does nothing unless the dialog is shown, or for an item that the table lacks.
    void setShardItemID(ShardType type, int shardItemId, int heroId, int soldierId, int owned, int needed);
    // Accepted for the callers' sake; the dialog shows no model.
    void setModlePath(const char* /*path*/) {}
    // Buys the missing soldier shards with gems.
    void onFullyPaidButtonClicked();
};
