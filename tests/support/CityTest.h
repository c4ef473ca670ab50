// The fixture for tests of the own city: the launched game, logged in with a town hall and nothing else. Buildings and
// heroes come by the server's messages.
#pragma once

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "support/LaunchedGame.h"
#include "ui/layout/Widget.h"

#include <string_view>

class CityTest : public LaunchedGame
{
protected:
    static constexpr int kTownHallIndex = 1;
    static constexpr CellPos kTownHallCell{60, 60};

    struct Record
    {
        int type = 0;
        int level = 1;
        CellPos cell{20, 20};
        int storage = 0;
        int seconds = 0;
    };

    void SetUp() override;

    static CCityBuildManager& city();
    // Under the next free index.
    template <class Controller = CCityController>
    Controller& addBuilding(const Record& record)
    {
        return dynamic_cast<Controller&>(_addBuilding(record));
    }
    void finishWork(const CCityController& building);
    // Gives the player the hero, at the level with a troop of its first soldier, or changes it.
    void sendHero(int id, int soldiers, int force = 100, int buildingIndex = 0, int level = 1);
    void station(int heroId, const CCityController& building, int placeCode);

    // Each as its text key, then its price if it has one, and "!" when that is too high: "b_btn_up 500!".
    static std::vector<std::string> menuOf(CCityController& building);
    static void choose(CCityController& building, const std::string& textKey);
    // The text of its bubble, "icon" for one with a picture, or empty.
    static std::string bubbleOf(const CCityController& building);
    // The first visible node of that member name in the tree, or null.
    static engine::Node* findVisible(engine::Node* node, std::string_view name);
    // Of an open dialog. The tap waits until the dialog has opened.
    static Widget member(const std::string& dialog, const std::string& name);
    static void tap(const std::string& dialog, const std::string& name);

private:
    CCityController& _addBuilding(const Record& record);

    int m_lastIndex = 0;
};
