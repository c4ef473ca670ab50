#include "Engine/base/Director.h"
#include "Engine/layout/Layout.h"
#include "Engine/layout/LayoutReader.h"
#include "Engine/nodes/Node.h"
#include "Entries.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"
#include "ui/layout/CUIExtensionLibrary.h"

#include <string>

namespace
{
struct Reading
{
    ScratchContent content;
    RunningScene scene;
};

constexpr const char* kFile = "resource/ui/fuzz.ccbi";

// Takes every member and custom property, as a dialog does.
class Assigner : public engine::MemberAssigner
{
    bool assignMember(engine::Object*, const std::string&, engine::Node*) override { return true; }
    bool assignCustomProperty(engine::Node*, const std::string&, engine::LayoutValue*) override { return true; }
};
} // namespace

// The layout is read with the client's node types, and goes into a scene for a few frames, so that its timelines start
// and run. Every input is the same file, parsed afresh.
void fuzz::layout(std::string_view bytes)
{
    static auto* reading = new Reading;
    reading->content.write(kFile, std::string(bytes));

    Assigner assigner;
    if (engine::Node* root = engine::LayoutReader(*CUIExtensionLibrary::sharedLibrary(), &assigner).read(kFile))
    {
        reading->scene->addChild(root);
        reading->scene.advance(3 * RunningScene::kFrameSeconds);
        reading->scene->removeAllChildren();
    }
    reading->scene.advance();
    engine::Layout::forgetAll();
}
