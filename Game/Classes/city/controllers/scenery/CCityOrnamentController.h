// An ornament, which can only be moved and sold, and the arena's trophy, which stands for a limited time.
#pragma once

#include "city/CustomInfoRow.h"
#include "city/controllers/CCityController.h"

class CCityOrnamentController : public CCityController
{
public:
    // Null for a type that is no ornament.
    static std::unique_ptr<CCityController> create(int type);

    void onDisplayMenuBar(MenuEntries& entries) override;
    void onRemoved() override;
    void doSell();
};

class CArenaRewardController : public CCityOrnamentController
{
public:
    CArenaRewardController();

    // A trophy cannot be sold.
    void onDisplayMenuBar(MenuEntries& entries) override { CCityController::onDisplayMenuBar(entries); }
    void onDisplayInfoUI(InfoRows& rows) override;
    void setStorage(int secondsLeft) override { m_endTime = citySeconds() + secondsLeft; }

private:
    void _fillEndTimeRow(LabelBMFontPair& name, LabelBMFontPair& value) const;

    int m_endTime = 0; // In citySeconds().
    CustomInfoRow m_endTimeRow;
};
