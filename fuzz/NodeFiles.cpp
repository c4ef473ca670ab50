#include "Engine/io/Files.h"
#include "Engine/nodes/Node.h"
#include "Entries.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"

#include <map>
#include <string>

namespace
{
struct Reading
{
    Reading() { engine::Files::setSearchPaths({"resource/", ""}); }

    ScratchContent content;
    RunningScene scene;
};

// Each kind of node that a binary file describes. A state file names its own type, or that of its only state.
constexpr const char* kList = R"(<Nodes NodeScaleBase="2">
    <Node Id="1"><Level Id="1" Type="5" FileName="fuzz"/></Node>
    <Node Id="2"><Level Id="1" Type="3" FileName="fuzz"/></Node>
    <Node Id="3"><Level Id="1" Type="19" FileName="effect.xml"/></Node>
</Nodes>)";
constexpr const char* kEffect = R"(<n><all><s Id="0" FileName="e" NodeFile="fuzz"/></all></n>)";
} // namespace

// The first byte chooses the node that reads the file: one of a state file, a role file, or the states of an effect;
// the rest is the file. The node plays each of its states, turns towards a point and steps its frames in a scene.
void fuzz::nodeFile(std::string_view bytes)
{
    if (bytes.empty())
        return;
    static auto* reading = new Reading;
    const int id = static_cast<int>(takeChoice(bytes, 3)) + 1;
    NodeManager::Clear();
    reading->content.write("resource/xml/node/NodeList.xml", kList);
    reading->content.write("resource/xml/node/effect.xml", kEffect);
    reading->content.write("resource/xml/node/fuzz", std::string(bytes));

    if (INode* node = NodeManager::GetInstance()->GetNode(id, 1))
    {
        reading->scene->addChild(node);
        node->PlayWithoutMap();
        for (const auto& [state, record] : std::map<int, NodeStatus>(node->GetNodeInfo()->states))
        {
            node->Play(state, 0, state % 2 == 0);
            node->MoveTo(1, 40, -30);
            reading->scene.advance(2 * RunningScene::kFrameSeconds);
        }
        reading->scene->removeAllChildren();
    }
    reading->scene.advance();
    NodeManager::Clear();
}
