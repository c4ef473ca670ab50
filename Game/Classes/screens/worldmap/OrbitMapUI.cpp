// The world map's opening and leaving, its pan and zoom, and the camera moves.
#include "screens/worldmap/OrbitMapUI.h"

#include "Engine/base/Director.h"
#include "Engine/graphics/ShaderProgram.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/Files.h"
#include "Engine/layout/TimelinePlayer.h"
#include "core/DelayCaller.h"
#include "core/Tinyxml_loader.h"
#include "core/app/GameLogic.h"
#include "core/audio/AudioManager.h"
#include "player/tokens/TokenShopManager.h"
#include "player/worldmap/OrbitMapManager.h"
#include "scene/map/IScrollView.h"
#include "scene/models/CBuildMenuBar.h"
#include "screens/worldmap/OrbitCells.h"
#include "screens/worldmap/OrbitConfirmUI.h"
#include "screens/worldmap/SSMultiTexSprite.h"
#include "session/screens/CInterludeUI.h"
#include "ui/CUIShaderManager.h"
#include "ui/D_UI.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/layout/CUIExtensionLibrary.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUILayer.h"

#include <tinyxml.h>

#include <algorithm>

using engine::Node;
using engine::Point;

namespace
{

constexpr int kShowDelayMs = 300;
constexpr std::uint16_t kMapMusic = 145;
constexpr int kPinchPriority = -100;
constexpr float kNotchesPerZoomStep = 10.0f;
constexpr const char* kMapFile = "resource/xml/map/map_bossdom.xml";
constexpr const char* kRiverLayout = "resource/map/bossdom/bossdom_mask_river.ccbi";
constexpr const char* kWaterPicture = "resource/map/bossdom/water.png";
constexpr const char* kWaterNoise = "resource/map/bossdom/noise_normal.png";
constexpr const char* kWaterShader = "resource/map/bossdom/ssShader_Water.fsh";
constexpr const char* kWaterProgram = "ShaderWater";

// The settings of the map's picture.
struct MapImage
{
    // Zero marks settings that could not be read; _loadMapFile then leaves zoom and limits
    // untouched.
    int sceneWidth = 0;
    double maxScale = 1;
    double maxZoom = 1;
};

// Reads the first entry below "Images". A missing file, root or entry gives the defaults, and a
// missing attribute keeps its own default, as the query leaves the variable alone then.
MapImage readMapImage()
{
    MapImage image;
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument(kMapFile, true);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    const TiXmlElement* images = root ? root->FirstChildElement("Images") : nullptr;
    const TiXmlElement* first = images ? images->FirstChildElement() : nullptr;
    if (!first)
        return image;
    first->QueryIntAttribute("SceneWidth", &image.sceneWidth);
    first->QueryDoubleAttribute("MaxScale", &image.maxScale);
    first->QueryDoubleAttribute("MaxZoom", &image.maxZoom);
    return image;
}

// The lowest offset at which the map's far edge still reaches the window's edge. A window of 1000
// and a map side of 800 at zoom 2 give 1000 - 1600 = -600. The cast cuts toward zero, so the limit
// never lies beyond the edge.
int limitFor(float window, float zoom, int mapSide)
{
    return static_cast<int>(window - zoom * static_cast<float>(mapSide));
}

bool isOnMap()
{
    return GameLogic::singleton()->GetState() == E_Game_State::WorldMap;
}

} // namespace

OrbitMapUI::OrbitMapUI()
{
    FrameManager::singleton()->RegListener(this);
    setAutoClosable(false);
}

OrbitMapUI::~OrbitMapUI() = default;

// Leaving the map closes it at once, while arriving first starts the interlude and shows the map
// after kShowDelayMs. The state may change again within that time, so _delayShow asks once more.
void OrbitMapUI::onGameStateChange()
{
    if (!isOnMap())
    {
        if (isVisible())
            exit();
        return;
    }
    if (isVisible())
        return;
    CInterludeUI::singleton()->playStart();
    DelayCaller::callOnce([this](int tag) { _delayShow(tag); }, kShowDelayMs, 0);
    AudioManager::singleton()->PlayBackground(kMapMusic, true);
}

// Mends a show that came after the game had left the map again, or a second one: either would put the map over
// another scene, or open it twice with a second pinch catcher.
void OrbitMapUI::_delayShow(int)
{
    if (isOnMap() && !isVisible())
        showUI(true);
}

void OrbitMapUI::endLoading()
{
    CInterludeUI::singleton()->playEnd();
}

void OrbitMapUI::initControls()
{
    m_winSize = engine::Director::shared().getWinSize();
    Node* scrollLayer = m_pLayerScroll;
    Node* mapLayer = m_pLayerMap;
    // Without either layer nothing below is built, neither the scroll view nor the pinch catcher.
    // The camera methods therefore test for the views before they use them.
    if (!scrollLayer || !mapLayer)
        return;
    scrollLayer->setContentSize(m_winSize);
    scrollLayer->setAnchorPoint({0.5f, 0.5f});
    if (Node* parent = scrollLayer->getParent())
    {
        parent->setContentSize(m_winSize);
        parent->setAnchorPoint({0.5f, 0.5f});
    }

    CUIScrollView* scroll = CUIScrollView::create(m_winSize);
    scroll->setAnchorPoint({});
    scroll->setPosition({});
    scroll->setContentOffset({}, false);
    scroll->setTouchEnabled(true);
    scroll->setDirection(CUIScrollView::Direction::Both);
    scroll->setZoomedByWheel(true);
    scroll->setDelegate(this);
    // Holds the layer while it changes parents. Its old parent lets go of it in the next line, and
    // without this reference it could be freed before the scroll view takes it.
    const engine::Ref<Node> keep = mapLayer;
    mapLayer->removeFromParent();
    scroll->setContainer(mapLayer);
    scrollLayer->addChild(scroll);
    m_pScrollView = scroll;

    m_nMapWidth = static_cast<int>(mapLayer->getContentSize().width);
    m_nMapHeight = static_cast<int>(mapLayer->getContentSize().height);
    // The limits for zoom 1: a window of 1000 over a map of 3000 can be panned to -2000. Each zoom
    // replaces them in scrollViewDidZoom.
    m_nMinOffsetX = static_cast<int>(m_winSize.width - static_cast<float>(m_nMapWidth));
    m_nMinOffsetY = static_cast<int>(m_winSize.height - static_cast<float>(m_nMapHeight));
    const engine::Size mapSize(static_cast<float>(m_nMapWidth), static_cast<float>(m_nMapHeight));
    mapLayer->setContentSize(mapSize);
    scroll->setContentSize(mapSize);

    // exit takes this back together with the pinch view, so the two must be set up together.
    engine::MouseWheelDispatcher::shared().addDelegate(this);

    // A second scroll view without a picture of its own, there to catch pinches. Its zoom is
    // copied to the map's view by the scrollViewDidZoom overload for engine::ScrollView. It hangs
    // in the root layer and not in this dialog's layout, so closing the dialog does not remove it;
    // exit must.
    IScrollView* zoom = IScrollView::create();
    zoom->setAnchorPoint({});
    zoom->setPosition({});
    zoom->setViewSize(m_winSize);
    zoom->setContentOffset({});
    zoom->setDirection(engine::ScrollView::Direction::Both);
    zoom->setTouchEnabled(true);
    zoom->setDelegate(this);
    zoom->setTouchPriority(kPinchPriority);
    if (CUILayer* root = D_UI::Instance()->getRootLayer())
        root->addChild(zoom);
    m_pZoomView = zoom;

    // Has to come after both views are stored and the map's size is known, as it uses the views
    // without testing them.
    _loadMapFile();
    _refreshMailBubble();

    engine::TimelinePlayer* timelines = nullptr;
    Node* river = SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(), kRiverLayout, nullptr, &timelines);
    if (river && m_pLayerWater)
    {
        m_pLayerWater->addChild(river);
        m_pRiverNode = river;
        if (timelines)
            timelines->run("river");
    }
}

void OrbitMapUI::_loadMapFile()
{
    const MapImage image = readMapImage();
    if (image.sceneWidth <= 0 || m_nMapWidth <= 0 || m_nMapHeight <= 0)
        return;
    // The file states its greatest scale for a scene of SceneWidth, and the window's share of that
    // width converts it. With a window of 1000, a SceneWidth of 2000 and a MaxScale of 2 the limit
    // is 1.
    const auto maxScale = static_cast<float>(
        image.maxScale * static_cast<double>(m_winSize.width / static_cast<float>(image.sceneWidth)));
    m_pScrollView->setMaxScale(maxScale);
    m_pZoomView->SetMaxScale(maxScale);
    m_pZoomView->setMaxZoom(maxScale);

    const float widthRatio = m_winSize.width / static_cast<float>(m_nMapWidth);
    const float heightRatio = m_winSize.height / static_cast<float>(m_nMapHeight);
    // The larger ratio keeps the window covered both ways. A window of 1000 by 600 over a map of
    // 2000 by 1000 gives 0.5 and 0.6: at 0.6 the map is 1200 by 600, while at 0.5 it would be only
    // 500 high and leave a strip of 100 empty.
    const float minScale = heightRatio > widthRatio ? heightRatio : widthRatio;
    m_pScrollView->setMinScale(minScale);
    m_pZoomView->SetMinScale(minScale);

    m_fStartZoom = static_cast<float>(image.maxZoom);
    m_pZoomView->setZoomScale(m_fStartZoom);
    m_pScrollView->setZoomScale(m_fStartZoom);
    // Above 1 the map at its own size is smaller than the window in some direction, so it opens at
    // the least scale instead. A window of 1000 by 600 over a map of 800 by 600 gives 1.25 and
    // limits of 0 and -150.
    if (minScale > 1.0f)
    {
        m_nMinOffsetX = limitFor(m_winSize.width, minScale, m_nMapWidth);
        m_nMinOffsetY = limitFor(m_winSize.height, minScale, m_nMapHeight);
        m_pScrollView->setZoomScale(minScale);
        m_pZoomView->setZoomScale(minScale);
        m_pScrollView->setPosition({});
    }
}

void OrbitMapUI::initData()
{
    OrbitMapManager* map = OrbitMapManager::singleton();
    map->init();
    map->enter();

    TokenShopManager::singleton()->registerRefreshTimeCallback(this, [this](int shelf, int secondsLeft) {
        constexpr int kMapShelf = 2;
        // The callback reports the seconds left until a shelf is refilled. The bubble appears at
        // the last second, and only for the shelf that the map's shop button opens.
        if (shelf == kMapShelf && secondsLeft == 1 && m_pImgBossdomShopBubble)
            m_pImgBossdomShopBubble->setVisible(true);
    });
    if (m_pImgBossdomShopBubble)
        m_pImgBossdomShopBubble->setVisible(false);
    _fillTopBar();
}

// Undoes what initControls and initData set up. The zoom view and the river go before the test for
// visibility, so they are removed even if the dialog is already closed. Each is set to null
// afterwards, which lets a second call pass without harm.
void OrbitMapUI::exit()
{
    OrbitMapManager::singleton()->exit();
    if (m_pZoomView)
    {
        m_pZoomView->removeFromParent();
        m_pZoomView = nullptr;
        engine::MouseWheelDispatcher::shared().removeDelegate(this);
    }
    if (m_pRiverNode)
    {
        m_pRiverNode->removeFromParent();
        m_pRiverNode = nullptr;
    }
    if (!isVisible())
        return;
    // The attack panel is a dialog of its own above the map and would otherwise stay open over the
    // next scene.
    if (OrbitConfirmUI::singleton()->isVisible())
        OrbitConfirmUI::singleton()->closeUI(true);
    closeMenu();
    closeUI(true);
    TokenShopManager::singleton()->unregisterRefresTimeCallback(this);
    // The player's listener may still fire after this; without entries it finds no label to write
    // to.
    m_mapLabel.clear();
}

void OrbitMapUI::onClose()
{
    m_pProgress_elixir = nullptr;
    m_pProgress_gold = nullptr;
}

// Camera

Point OrbitMapUI::_centreInMap(Node* node) const
{
    const Node* map = m_pLayerMap;
    if (!node || !map)
        return {};
    // The result is in the map's own coordinates, free of pan and zoom, as moveto expects. A
    // missing node or map gives the origin.
    return map->convertToNodeSpace(node->convertToWorldSpace(node->getContentSize().centre()));
}

void OrbitMapUI::moveto(const Point& target, float duration)
{
    if (!m_pScrollView)
        return;
    const float zoom = m_pScrollView->getZoomScale();
    // Puts the target in the middle of the window. At zoom 1.5 a target at x 800 in a window of
    // 1000 gives -1200 + 500 = -700. A target near the edge can give an offset out of range, such
    // as 350 for x 100; the limits are applied in scrollViewDidScroll and not here.
    const Point offset(zoom * -target.x + m_winSize.width * 0.5f, zoom * -target.y + m_winSize.height * 0.5f);
    if (duration > 0)
        m_pScrollView->setContentOffsetInDuration(offset, duration);
    else
        m_pScrollView->setContentOffset(offset, false);
}

void OrbitMapUI::movetoVenue(int venueId)
{
    OrbitVenue* venue = OrbitMapManager::singleton()->getVenue(venueId);
    if (!venue)
        return;
    moveto(_centreInMap(venue->button.get()), 0);
    // Set on the pinch view, from which scrollViewDidZoom hands the zoom on to the map's view.
    if (m_pZoomView)
        m_pZoomView->setZoomScale(m_fStartZoom);
    // A venue with a boss copy is opened right away, as if it had been tapped; for others the map
    // only moves.
    if (venue->cell && venue->hasBossCopy)
        venue->cell->clkVenue();
}

void OrbitMapUI::movetoArea(int areaId)
{
    const OrbitArea* area = OrbitMapManager::singleton()->getArea(areaId);
    if (!area)
        return;
    moveto(_centreInMap(area->layer), 0);
    if (m_pZoomView)
        m_pZoomView->setZoomScale(m_fStartZoom);
}

// Keeps the current zoom, unlike the moves to a venue or an area.
void OrbitMapUI::movetoHome()
{
    if (m_pBtnHome)
        moveto(_centreInMap(m_pBtnHome.get()), 0);
}

Node* OrbitMapUI::getCellLayer()
{
    return m_pLayerCell;
}

Node* OrbitMapUI::getAreaLayer()
{
    return m_pLayerArea;
}

// Pan and zoom

void OrbitMapUI::scrollViewDidScroll(CUIScrollView* view)
{
    if (!view)
        return;
    const Point offset = view->getContentOffset();
    // An offset may lie between the limit and 0. With a limit of -2000, an offset of 50 becomes 0
    // and one of -2100 becomes -2000.
    const auto clamp = [](float value, int least) {
        if (value < static_cast<float>(least))
            return static_cast<float>(least);
        return value > 0 ? 0.0f : value;
    };
    const Point clamped(clamp(offset.x, m_nMinOffsetX), clamp(offset.y, m_nMinOffsetY));
    // Written back only when it changed. Setting the offset can bring the view back into this
    // method, and the second pass then finds it in range and stops.
    if (clamped.x != offset.x || clamped.y != offset.y)
        view->setContentOffset(clamped, false);
    // The menu stands in the fixed scroll layer and would stay behind while its area moves away.
    closeMenu();
}

void OrbitMapUI::scrollViewDidZoom(CUIScrollView* view)
{
    if (!view)
        return;
    const float zoom = view->getZoomScale();
    // The map's size on the screen follows the zoom, so the pan limits must too. At zoom 0.5 a map
    // of 3000 in a window of 1000 can be panned only to -500, not to -2000.
    m_nMinOffsetX = limitFor(m_winSize.width, zoom, m_nMapWidth);
    m_nMinOffsetY = limitFor(m_winSize.height, zoom, m_nMapHeight);
    closeMenu();
}

void OrbitMapUI::scrollViewDidZoom(engine::ScrollView*)
{
    // Carries a pinch over to the visible map. Setting the zoom there has the other overload renew
    // the limits.
    if (isVisible() && m_pScrollView && m_pZoomView)
        m_pScrollView->setZoomScale(m_pZoomView->getZoomScale());
}

void OrbitMapUI::onMouseWheel(int, int, bool up, int notches)
{
    if (!isVisible() || !m_pScrollView)
        return;
    const float zoom = m_pScrollView->getZoomScale();
    // Three notches make a step of 0.3, which takes a zoom of 1 to 1.3 or to 0.7. The step is a
    // share of the current zoom, so turning back by the same notches does not return exactly to
    // the start: 1.3 becomes 0.91.
    const float step = static_cast<float>(notches) / kNotchesPerZoomStep;
    m_pScrollView->setZoomScale(up ? zoom * (1 + step) : zoom * (1 - step));
}

// A rippling water surface in the water holder. The map's own water is the river layout: opening it shows no surface.
void OrbitMapUI::_createWater()
{
    Node* holder = m_pNodeWaterEffect;
    engine::Texture* water = engine::TextureCache::shared().addImage(kWaterPicture);
    engine::Texture* noise = engine::TextureCache::shared().addImage(kWaterNoise);
    if (!holder || !water || !noise)
        return;
    // Lets the noise tile when the shader reads beyond its edges.
    noise->setRepeatTexParameters();
    SSMultiTexSprite* sprite = SSMultiTexSprite::createWithTexture(water);
    if (!sprite)
        return;
    sprite->addTexture(noise, 1);

    CUIShaderManager* shaders = CUIShaderManager::sharedShaderCache();
    engine::ShaderProgram* program = shaders->programForKey(kWaterProgram);
    // The program is built once and then found under its key. The lambda's parameter "water" is
    // that program and hides the texture of the same name outside.
    if (!program)
        program = shaders->addProgram(kWaterProgram, [](engine::ShaderProgram* water) {
            water->setSources(engine::ShaderProgram::kPositionTextureColorVertexShader,
                              engine::Files::read(kWaterShader, engine::Files::Kind::Text).value_or(""));
            // The 1 is the slot in which addTexture placed the noise above; the two numbers must
            // change together.
            water->setSampler("u_normalTexture", 1);
        });
    sprite->setShaderProgram(program);
    sprite->initParam();
    holder->addChild(sprite);
}
