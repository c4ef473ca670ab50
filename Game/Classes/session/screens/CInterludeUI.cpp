#include "session/screens/CInterludeUI.h"

#include "Engine/actions/Actions.h"
#include "session/arena/CArenaManager.h"
#include "session/raid/CBattleManager.h"
#include "ui/UIHelpers.h"
#include "ui/widgets/CUILayer.h"

namespace
{

constexpr float kLeavingScale = 1.1f;
constexpr float kScaleSeconds = 0.6f;
constexpr float kFadeSeconds = 0.5f;

// False when the session has no battle under way.
template <class Session>
bool abandon(Session& session)
{
    if (!session.isVolid())
        return false;
    session.requestFinish();
    session.backHome();
    return true;
}

} // namespace

void CInterludeUI::playStart()
{
    if (!isVisible())
        showUI(true);
}

void CInterludeUI::playEnd()
{
    if (isVisible())
        closeUI(false);
}

void CInterludeUI::bindController(UIMembers& members)
{
    members["m_pTextLoadingHint"].setTextKey("l_loading_hint");
    members.onTap("m_pBtnBack", [this] { onBackClicked(); });
}

void CInterludeUI::playCloseAnimation()
{
    using namespace engine::act;
    // The scene it uncovers takes the touches at once: the fading cover had held them off for its whole animation,
    // long after the city could be seen.
    getRootLayer()->setTouchTransparent(true);
    applyFadeOutTraverse(getRootLayer(), kFadeSeconds);
    getRootLayer()->runAction(sequence({scaleTo(kScaleSeconds, kLeavingScale), call([this] { doRemoveRootNode(); })}));
}

void CInterludeUI::onBackClicked()
{
    if (!abandon(*CBattleManager::singleton()))
        abandon(*CArenaManager::singleton());
    closeUI(false);
}
