// The model of a building, with all that the city shows around it: title, bars, notice bubble, fence, move arrows and
// menu bar. It can drop its nodes and build them again in the same state.
#pragma once

#include "core/CContinualRunner.h"
#include "data/text/TextConfigManager.h"
#include "scene/models/CModel.h"
#include "scene/models/ModelBar.h"
#include "scene/models/tMenuBarInfo.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine
{
class Sprite;
class Touch;
} // namespace engine

class CBuildMenuBar;
struct BuildConfigLV;

class CBuildModel : public CModel, public IContinualRunner
{
public:
    enum class eGroundType
    {
        Normal = 0,
        None = 1,
        Overlay = 2, // A layout in place of the plate.
    };

    // One direction of a face.
    struct StaticModelInfo
    {
        int timelineId = 0;
    };

    // The defence overlay lies just above this on the model layer.
    static constexpr int GroundZOrder = 0;

    CBuildModel();
    ~CBuildModel() override;

    // A still picture of the building for dialogs, autoreleased; null when it has no readable layout.
    static engine::Node* createNodeFromConfig(const BuildConfigLV* level);

    void init(const char* modelFile, eSceneType scene, eModelFlag flags) override;
    void clear() override;
    // reload() brings back the face, place, bubble, progress, counter, fence and footer, and nothing else.
    void unload();
    void reload();

    void SetLayerPosition(float x, float y) override;
    engine::Node* tryGetNode(const std::string& name) override { return getMember(name); }
    float getZOrder() override;
    // A floating building is drawn above all others, from its next placement on.
    virtual void setFloat(bool floating);

    void applyModelInfo() override;
    // The directions of the current face, or null.
    const std::vector<StaticModelInfo>* getCurrentActionInfo() const;
    void setDirection(float angle) override;
    void changeDirection(float angle, float radiansPerSecond, bool stopOnly) override;
    // Half a sector ahead of the angle last set.
    float getCurrentAngle() const { return m_angle; }

    void doJump(float duration, float scale) override;
    // The pulse of a selected building.
    void doTint(bool on);
    void onContinualRun() override;
    void showConstruct(bool show) override;
    void showGround(eGroundType type, const std::string* layout = nullptr);
    void showMoveArrow(bool show);
    // An empty name removes it.
    void showFooterIcon(const std::string& layout);

    // A null or empty text hides it.
    void showTitle(const char* text);
    void showHP(bool show, eModelHPBarStyle style) override;
    void updateHP(float ratio, int colour) override;
    void showProgress(bool show, const char* iconFile = nullptr);
    void updateProgress(float ratio);
    void runProgress(float from, float to, float duration);
    bool isInProgress() const { return m_progressRoot.isVisible(); }
    // Counts down in the format's {1}; below one second it hides the counter.
    void showTimeCounter(int seconds, const char* format = nullptr);

    // Without an icon and a text the bubble is hidden. The text is copied. A null layout is the plain bubble.
    void showNotice(const char* iconFile, const TextInfo* text, const char* layout = nullptr);
    // For a tap on the bubbles that are made from now on.
    void setNoticeEvent(const std::function<void()>& event) { m_noticeEvent = event; }
    // Shows the bubble of the model that this one replaces, with its tap event.
    void copyNoticeFrom(const CBuildModel& other);
    void setNoticeVisible(bool visible);
    bool getNoticeVisible() const { return m_bubble.isVisible(); }
    // Gives the old value. A bubble follows the switch at its next showNotice or setNoticeVisible.
    static bool setAllNoticeVisible(bool visible) { return std::exchange(m_sNoticeVisible, visible); }

    // x and y are a cell offset from the building's place.
    void showMenuBar(const std::vector<tMenuBarInfo>& entries, float x, float y);
    void hideMenuBar();
    CBuildMenuBar* getMenuBar() const;
    // The node that holds the menu bar, made on first use.
    engine::Node* getMenuBarNode();

    bool isTouchInside(const engine::Point& worldPoint) const;
    // Offer a touch to the bubble and the menu bar.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

private:
    using FaceTable = std::map<std::string, std::vector<StaticModelInfo>>;

    struct Notice
    {
        std::string icon;
        std::optional<TextInfo> text;
        std::string layout; // Of the bubble last made.
        bool hasContent = false;
    };

    struct ProgressRun
    {
        std::int64_t start; // Seconds
        float duration;
        float from;
        float to;
    };

    struct TintActionInfo
    {
        engine::WeakRef<engine::Sprite> sprite;
        engine::Color3 ownColour;
    };

    static std::shared_ptr<const FaceTable> _faceTableOf(const std::string& file,
                                                         const engine::TimelinePlayer& timeline);
    void internalInit();
    void _bindParts();
    void _clearInfo();
    void _makeHPBar();
    void _makeProgressBar();
    void _restoreTimers();
    void _makeBubble();
    void _refreshBubble();
    void _showGroundOverlay(const std::string& layout);
    bool _offerTouch(const engine::Node* parent, engine::Touch* touch);

    static inline bool m_sNoticeVisible = true;

    std::shared_ptr<const FaceTable> m_faces;
    float m_angle = 0;
    float m_bodyScale = 1;
    bool m_floating = false;
    bool m_fenceShown = false;
    engine::WeakRef<engine::Node> m_fence;
    engine::WeakRef<engine::Node> m_ground;
    engine::WeakRef<engine::Node> m_touchArea;
    std::array<engine::WeakRef<engine::Node>, 4> m_moveArrows;
    engine::WeakRef<engine::Node> m_footer;
    std::string m_footerLayout;

    std::int64_t m_tintStartMs = 0;
    std::vector<TintActionInfo> m_tinted;

    Widget m_title;
    Widget m_hpRoot;
    ModelBar m_hpBar;
    bool m_hpAutoHide = false;

    Widget m_progressRoot;
    ModelBar m_progressBar;
    Widget m_progressIcon;
    Widget m_counter;
    bool m_progressShown = false;
    std::optional<ProgressRun> m_progressRun;
    std::optional<std::int64_t> m_counterEnd; // Seconds

    Widget m_bubble;
    Widget m_bubbleText;
    Widget m_bubbleIcon;
    Notice m_notice;
    bool m_noticeAllowed = true;
    std::function<void()> m_noticeEvent;

    engine::WeakRef<CBuildMenuBar> m_menuBar;
    engine::Ref<engine::Node> m_menuBarHolder;
    engine::Point m_menuOffset; // Map pixels
    // The touch delegate that took the running touch.
    engine::Ref<engine::Node> m_touchTarget;
};
