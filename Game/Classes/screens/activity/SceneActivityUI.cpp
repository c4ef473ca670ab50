/*
 * Shows the event sign on the home map and runs the menu bar beside it. The constructor loads the
 * last acknowledged number, and showUI() compares it with the event flag of CGlobalControl to
 * choose between a blinking and a still sign. A tap calms the sign, toggles the bar and writes the
 * new number back to the file. The bar needs the map and the menu node that showUI() stores, so
 * opening it before then does nothing. The sign, the menu node and the bar are held weakly, and
 * each use checks that they are still there.
 */
#include "screens/activity/SceneActivityUI.h"

#include "Engine/io/Files.h"
#include "Engine/layout/TimelinePlayer.h"
#include "core/Log.h"
#include "core/Tinyxml_loader.h"
#include "core/app/CGlobalControl.h"
#include "data/settings/ClientGlobalManager.h"
#include "scene/loaders/CNodeLoaderLibraryForScene.h"
#include "scene/map/IMap.h"
#include "scene/map/MapInfo.h"
#include "scene/models/CBuildMenuBar.h"
#include "scene/models/tMenuBarInfo.h"
#include "screens/activity/ActivityUI.h"
#include "screens/notices/WebNotices.h"
#include "ui/frames/CPopWindowManager.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUIButton.h"

#include <tinyxml.h>

#include <cstdlib>

namespace
{
// Timeline names in the sign's layout. The running name is compared with them as text, so they
// must match the layout exactly.
constexpr const char* kBlinking = "loop";
constexpr const char* kStill = "stop";
constexpr float kCalmingSeconds = 3.0f;

std::string filePath()
{
    return engine::Files::writablePath() + SceneActivityUI::SC_FILE_NAME;
}

// Null when the file is missing, or is no XML with a root.
Tinyxml_loader::Document readFile()
{
    const std::optional<std::string> text = engine::Files::read(filePath(), engine::Files::Kind::Text);
    Tinyxml_loader::Document document =
        text ? Tinyxml_loader::LoadTiXmlCodumentOnData(text->c_str(), filePath().c_str()) : nullptr;
    // The tests run left to right: a failed read or load leaves a null document, which must be
    // caught before Error() is called on it. Callers may then use RootElement() without a check of
    // their own.
    return document && !document->Error() && document->RootElement() ? std::move(document) : nullptr;
}

engine::Node* signContainer(IMap* map)
{
    return map ? map->GetContainer(eMapContentLevel::Overlay) : nullptr;
}

engine::TimelinePlayer* timelineOf(engine::Node* sign)
{
    return sign ? engine::TimelinePlayer::of(sign) : nullptr;
}
} // namespace

SceneActivityUI::SceneActivityUI()
{
    // The keys are what a configured menu item names in its func; showMenuBar() looks them up and
    // leaves out an item whose name is not here. These three ignore the item's parameter.
    m_menuFuncs["openActivityUI"] = [](const std::string&) { ActivityUI::singleton()->showUI(false); };
    m_menuFuncs["openSignInUI"] = [](const std::string&) { ActivityUI::singleton()->onPopWindow(); };
    m_menuFuncs["openAnnouncementUI"] = [](const std::string&) {
        CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::WebAnnounce, CWebAnnounceUI::singleton());
    };

    if (const Tinyxml_loader::Document document = readFile())
    {
        // Like atoi: leading blanks, a sign, and the digits that follow; anything else gives 0.
        const char* number = document->RootElement()->Attribute("ActivityID");
        m_nActivityID = number ? std::atoi(number) : 0;
    }
}

void SceneActivityUI::showUI(IMap* map)
{
    if (!map)
        return;
    // The bar belongs to the sign being replaced, so it is closed while its reference still
    // stands.
    hideMenuBar();
    // Mended: the own city is set up again on the same map at each full building list, and a second sign would stand
    // over the first; the old one goes, wherever it was put.
    if (m_pSignNode)
        m_pSignNode->removeFromParent();
    // Cleared before the early returns below, so that a map without a container, or a layout that
    // cannot be read, leaves no reference to the old sign and showMenuBar() finds no menu node.
    m_pSignNode.reset();
    m_pNodeMenu.reset();
    m_pMap = map;
    engine::Node* container = signContainer(map);
    if (!container)
        return;

    SimpleCCBReader reader;
    engine::Node* sign = reader.ReadCCBI2(CNodeLoaderLibraryForScene::sharedLoaderLibrary(), SC_CCB_FILE_PATH,
                                          [this](UIMembers& members) {
                                              // Only a marker for the place where the menu bar
                                              // will stand; without it the sign still shows, but
                                              // no bar opens.
                                              m_pNodeMenu = members.find("m_pNodeMenu");
                                              if (auto* button = members.find<CUIButton>("m_pBtnNotice"))
                                              {
                                                  button->setZoomOnTouchDown(false);
                                                  members.onTap(button, [this] { onActivityButtonClicked(); });
                                              }
                                          });
    if (!sign)
        return;
    m_pSignNode = sign;
    container->addChild(sign);
    if (engine::TimelinePlayer* timeline = timelineOf(sign))
        timeline->run(CGlobalControl::singleton()->getEventTipFlag() == m_nActivityID ? kStill : kBlinking);
}

void SceneActivityUI::onActivityButtonClicked()
{
    engine::TimelinePlayer* timeline = timelineOf(m_pSignNode);
    const char* running = timeline ? timeline->getRunningName() : nullptr;
    // The null test comes first because a string_view cannot be made from a null name. A sign that
    // is already still is left alone rather than started again.
    if (running && std::string_view(running) == kBlinking)
        timeline->run(kStill, kCalmingSeconds);

    // The reference is also null when the bar went away with the map's content, so the next tap
    // opens a new bar instead of closing one that is gone.
    if (m_pMenuBar)
        hideMenuBar();
    else
    {
        showMenuBar();
        if (m_pMap)
            m_pMap->SetClickEvent([this](float, float) { hideMenuBar(); });
    }
    _acknowledge();
}

void SceneActivityUI::_acknowledge()
{
    const int current = CGlobalControl::singleton()->getEventTipFlag();
    // An unchanged number ends it here, so the file is written only when the flag has moved on.
    if (current == m_nActivityID)
        return;
    m_nActivityID = current;

    // The file is read again and only one attribute of its root is changed, so whatever else it
    // holds is written back with it.
    Tinyxml_loader::Document document = readFile();
    if (!document)
    {
        document = std::make_unique<TiXmlDocument>();
        // InsertEndChild() stores a copy, so passing temporaries is fine. The List element serves
        // as the root that the attribute needs below.
        document->InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
        document->InsertEndChild(TiXmlElement("List"));
    }
    document->RootElement()->SetAttribute("ActivityID", m_nActivityID);
    TiXmlPrinter printer;
    document->Accept(&printer);
    // Unwritten, the sign blinks again at the next start, which is all that is lost.
    engine::Files::write(filePath(), printer.CStr());
}

void SceneActivityUI::showMenuBar()
{
    // At most one bar is open: an earlier one goes even if the checks below then stop a new one.
    hideMenuBar();
    engine::Node* container = signContainer(m_pMap);
    if (!container || !m_pNodeMenu)
        return;

    std::vector<tMenuBarInfo> entries;
    for (const ClientSceneActivityMenuItem& item : ClientGlobalManager::singleton()->getSceneActivityMenu())
    {
        const auto function = m_menuFuncs.find(item.func);
        if (function == m_menuFuncs.end())
        {
            LOG_ERROR("no scene acitivity menu func: %s", item.func.c_str());
            continue;
        }
        tMenuBarInfo& entry = entries.emplace_back();
        entry.iconPath = item.icon;
        entry.textKey = item.tid;
        // The function and its parameter are copied into the closure, so a later tap does not
        // depend on the configured item or on this loop's variables.
        entry.onClick = [run = function->second, parameter = item.param] { run(parameter); };
    }

    auto* bar = engine::make<CBuildMenuBar>(entries);
    m_pMenuBar = bar;
    // The menu node lies inside the sign while the bar becomes a child of the container, so the
    // point goes through world space from one to the other. It is worked out at each opening and
    // follows the sign's current place.
    const engine::Point world = m_pNodeMenu->convertToWorldSpace(m_pNodeMenu->getAnchorPointInPoints());
    bar->setPosition(container->convertToNodeSpace(world));
    container->addChild(bar);
    // The bar keeps its designed size, whatever the container's own scale.
    bar->setScale(1.0f / container->getScale());
}

void SceneActivityUI::hideMenuBar()
{
    if (m_pMenuBar)
        m_pMenuBar->close();
    // Dropped at once, so isMenuBarOpen() is false as soon as this returns.
    m_pMenuBar.reset();
}
