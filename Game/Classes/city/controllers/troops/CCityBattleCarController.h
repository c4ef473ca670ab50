// The battle car of a hero camp: a fixed building that shows the force of the camp's hero, and offers to restore it.
#pragma once

#include "city/controllers/troops/CCityBaseCampController.h"

class CCityBattleCarController : public CCityBaseCampController
{
public:
    explicit CCityBattleCarController(int campIndex) : m_campIndex(campIndex) {}

    bool isMovable() override { return false; }
    void onSync() override;
    void onDisplayMenuBar(MenuEntries& entries) override;
    void onAttachHeroChanged(int buildIndex, int place, int heroId) override;

    void refreshNotice() { updateNotice(_heroId(), true); }
    void doRestoreForce();

private:
    bool isConcernedWith(const ClientHeroInfo& hero) const override;
    void onHeroChanged() override { refreshNotice(); }
    int _heroId() const;

    int m_campIndex;
};
