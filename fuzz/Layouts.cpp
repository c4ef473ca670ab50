#include "Engine/base/Director.h"
#include "Engine/layout/LayoutReader.h"
#include "Engine/nodes/Node.h"
#include "Entries.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"
#include "ui/layout/CUIExtensionLibrary.h"

#include <cstdio>
#include <string>

namespace
{
struct Reading
{
    ScratchContent content;
    RunningScene scene;
    int files = 0;
};

// Takes every member and custom property, as a dialog does.
class Assigner : public engine::MemberAssigner
{
    bool assignMember(engine::Object*, const std::string&, engine::Node*) override { return true; }
    bool assignCustomProperty(engine::Node*, const std::string&, engine::LayoutValue*) override { return true; }
};
} // namespace

// The layout is read with the client's node types, and goes into a scene for a few frames, so that its timelines start
// and run. Parsed layouts are kept by file name, so each input has a file of its own.
void fuzz::layout(std::string_view bytes)
{
    static auto* reading = new Reading;
    const std::string name = "resource/ui/fuzz" + std::to_string(++reading->files) + ".ccbi";
    const std::string path = reading->content.write(name, std::string(bytes));

    Assigner assigner;
    if (engine::Node* root = engine::LayoutReader(*CUIExtensionLibrary::sharedLibrary(), &assigner).read(name))
    {
        reading->scene->addChild(root);
        reading->scene.advance(3 * RunningScene::kFrameSeconds);
        reading->scene->removeAllChildren();
    }
    reading->scene.advance();
    std::remove(path.c_str());
}
