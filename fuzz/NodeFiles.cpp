#include "Engine/graphics/Image.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/Node.h"
#include "Entries.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"

#include <cstdio>
#include <map>
#include <string>

namespace
{
// The pictures that the seeds name, so that their states get frames.
constexpr const char* kPictures[] = {"animation/7/0_0",
                                     "animation/7/0_1",
                                     "animation/7/0_2",
                                     "animation/7/0_3",
                                     "animation/7/1_0",
                                     "animation/7/1_1",
                                     "animation/hero/100",
                                     "animation/hero/101",
                                     "fire",
                                     "smoke"};
constexpr int kPictureSize = 8;

struct Reading
{
    Reading()
    {
        engine::Files::setSearchPaths({"resource/", ""});
        engine::Image picture(kPictureSize, kPictureSize);
        for (const char* name : kPictures)
            picture.savePng(content.write(std::string("resource/") + name + ".png.pvr.ccz", ""));
    }

    ScratchContent content;
    RunningScene scene;
};

// The kinds that read the file, in the order of the choice: first the two binary formats and the effect whose state
// file it is, then every kind that reads it as its own file. Node i + 1 is of kind kKinds[i].
constexpr eNodeType kKinds[] = {
    eNodeType::Data,
    eNodeType::Role,
    eNodeType::EffectWithStates,
    eNodeType::Action,
    eNodeType::Static,
    eNodeType::Mix,
    eNodeType::Flyer,
    eNodeType::Chimney,
    eNodeType::Explode,
    eNodeType::Fountain,
    eNodeType::Line,
    eNodeType::Stretching,
    eNodeType::Comet,
    eNodeType::Direction,
    eNodeType::Effect,
    eNodeType::Revolve,
    eNodeType::ParticleWithSettings,
    eNodeType::MovingMix,
    eNodeType::MovingAction,
    eNodeType::Movable,
    eNodeType::SimpleParticle,
    eNodeType::Trajectory,
};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));
constexpr int kEffectWithStates = 3;
constexpr int kFramesAState = 8;

// A composite's parts may be any of the nodes, each another kind reading the same file.
std::string nodeList()
{
    std::string list = R"(<Nodes NodeScaleBase="2">)";
    for (int node = 1; node <= kKindCount; ++node)
    {
        const std::string file = node == kEffectWithStates ? "effect.xml" : "fuzz";
        list += R"(<Node Id=")" + std::to_string(node) + R"("><Level Id="1" Type=")" +
                std::to_string(static_cast<int>(kKinds[node - 1])) + R"(" FileName=")" + file + R"("/></Node>)";
    }
    return list + "</Nodes>";
}

constexpr const char* kEffect = R"(<n><all><s Id="0" FileName="e" NodeFile="fuzz"/></all></n>)";
} // namespace

// The first byte chooses the node that reads the file (its binary formats, the XML of every kind, the effect scripts);
// the rest is the file. The node plays each of its states, turns towards a point and steps its frames in a scene.
void fuzz::nodeFile(std::string_view bytes)
{
    if (bytes.empty())
        return;
    static auto* reading = new Reading;
    static const std::string list = nodeList();
    const int id = static_cast<int>(takeChoice(bytes, kKindCount)) + 1;
    NodeManager::Clear();
    reading->content.write("resource/xml/node/NodeList.xml", list);
    reading->content.write("resource/xml/node/effect.xml", kEffect);
    reading->content.write("resource/xml/node/fuzz", std::string(bytes));
    // A particle node's settings are named after its id.
    const std::string settings =
        reading->content.write("resource/xml/node/" + std::to_string(id) + ".xml", std::string(bytes));

    if (INode* node = NodeManager::GetInstance()->GetNode(id, 1))
    {
        reading->scene->addChild(node);
        node->PlayWithoutMap();
        for (const auto& [state, record] : std::map<int, NodeStatus>(node->GetNodeInfo()->states))
        {
            node->Play(state, 0, state % 2 == 0);
            node->MoveTo(1, 40, -30);
            for (int frame = 0; frame < kFramesAState; ++frame)
                ActionManager::GetInstance()->UpdateNodeFrame(node, RunningScene::kFrameSeconds);
            reading->scene.advance(2 * RunningScene::kFrameSeconds);
        }
        reading->scene->removeAllChildren();
    }
    reading->scene.advance();
    std::remove(settings.c_str());
    NodeManager::Clear();
}
