/*
 * Keeps one arrow node and its timeline player between uses. A load replaces both, and the other
 * calls act on the arrow loaded last, or do nothing while there is none.
 */
#include "screens/tutorial/TutorialArrow.h"

#include "Engine/layout/TimelinePlayer.h"
#include "Engine/nodes/Node.h"
#include "ui/layout/SimpleCCBReader.h"

namespace
{
struct Arrow
{
    engine::Ref<engine::Node> node;
    engine::Ref<engine::TimelinePlayer> player;
    std::string path;
};

Arrow& arrow()
{
    // Allocated once and not deleted, so no destructor releases the engine references at program
    // exit.
    static auto* const shared = new Arrow;
    return *shared;
}
} // namespace

bool TutorialArrow::load(const std::string& path)
{
    Arrow& current = arrow();
    if (current.node)
        current.node->removeFromParent();
    // Released before the read, so a failed one leaves no arrow rather than the old one.
    current.node.reset();
    current.player.reset();
    current.path = path;

    engine::TimelinePlayer* player = nullptr;
    engine::Node* node = SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(), path, nullptr, &player);
    if (!node)
        return false;
    current.node = node;
    current.player = player;
    return true;
}

engine::Node* TutorialArrow::node()
{
    return arrow().node;
}

void TutorialArrow::detach()
{
    if (engine::Node* node = arrow().node)
        node->removeFromParent();
}

void TutorialArrow::restartAnimation()
{
    engine::TimelinePlayer* player = arrow().player;
    if (player && player->getAutoPlayId() != engine::TimelineInfo::kNone)
        player->run(player->getAutoPlayId());
}
