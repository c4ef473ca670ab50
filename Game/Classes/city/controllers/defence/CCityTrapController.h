// The traps in the city. Each shows where it is set off and how far it reaches while it is selected; the kinds differ
// only in the values that they list, which rise with the player's trap science.
#pragma once

#include "city/controllers/CCityController.h"
#include "scene/models/CBuildFocusCircle.h"

class CCityTrapController : public CCityController
{
public:
    void onSync() override;
    void onSelect() override;
    void onUnselect() override;
    void tryMoveTo(int x, int y) override;
    void showCircle(bool show);

protected:
    enum class Row
    {
        Damage,
        Range,
        Duration,
        Dogs,
        DogHitPoints,
        SlowDown,
        Endurance,
    };

    void addRows(InfoRows& rows, std::initializer_list<Row> wanted) const;

private:
    void _addRow(InfoRows& rows, Row row) const;

    CBuildFocusCircle m_circle;
};

class CCityManholeController : public CCityTrapController
{
public:
    void onDisplayInfoUI(InfoRows& rows) override { addRows(rows, {Row::Damage, Row::Range, Row::Endurance}); }
};

class CCityHydrantsController : public CCityTrapController
{
public:
    void onDisplayInfoUI(InfoRows& rows) override
    {
        addRows(rows, {Row::SlowDown, Row::Range, Row::Duration, Row::Endurance});
    }
};

class CCityCarBombController : public CCityTrapController
{
public:
    void onDisplayInfoUI(InfoRows& rows) override { addRows(rows, {Row::Damage, Row::Range, Row::Endurance}); }
};

class CCityDogHouseController : public CCityTrapController
{
public:
    void onDisplayInfoUI(InfoRows& rows) override
    {
        addRows(rows, {Row::Damage, Row::Dogs, Row::DogHitPoints, Row::Endurance});
    }
};

class CCityEjectorController : public CCityTrapController
{
public:
    void onDisplayInfoUI(InfoRows& rows) override { addRows(rows, {Row::Endurance}); }
};
