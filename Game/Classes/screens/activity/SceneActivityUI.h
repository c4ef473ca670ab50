// The sign on the home map that points at the events. It blinks until the player taps it after the server's event
// number has changed, and a tap opens a menu bar of the configured entries beside it. The number last acknowledged is
// kept in the data folder's "sc_act_ui.xml".
#pragma once

#include "Engine/base/WeakRef.h"
#include "core/ChaSingleton.h"

#include <functional>
#include <map>
#include <string>

class IMap;
class CBuildMenuBar;

namespace engine
{
class Node;
}

class SceneActivityUI : public ChaSingleton<SceneActivityUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "scene/e_s_led_sign.ccbi";
    static constexpr const char* SC_FILE_NAME = "sc_act_ui.xml";

    using MenuFunction = std::function<void(const std::string& parameter)>;

    // Reads the acknowledged number.
    SceneActivityUI();

    // Puts the sign on the map, in place of one that an earlier call put anywhere. A null map changes nothing.
    void showUI(IMap* map);
    void showMenuBar();
    void hideMenuBar();
    void onActivityButtonClicked();

    int getActivityID() const { return m_nActivityID; }
    bool isMenuBarOpen() const { return m_pMenuBar; }

private:
    void _acknowledge();

    // The map's containers hold these; the sign and the bar may go with the map's content at any time.
    engine::WeakRef<engine::Node> m_pSignNode;
    engine::WeakRef<engine::Node> m_pNodeMenu;
    engine::WeakRef<CBuildMenuBar> m_pMenuBar;
    IMap* m_pMap = nullptr;
    int m_nActivityID = 0;
    std::map<std::string, MenuFunction> m_menuFuncs;
};
