// Owns the grey shader programs, and gives sprites and sprite batches their grey or their normal program.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/graphics/ShaderProgram.h"
#include "core/ChaSingleton.h"

namespace engine
{
class TexturedNode;
}

class ShaderMgr : public ChaSingleton<ShaderMgr>
{
public:
    // Loads the programs, and loads them again whenever the game comes back to the foreground.
    void init();
    // Programs that exist are rebuilt in place, so the nodes that hold them need no telling.
    bool loadShader();
    void reloadShader() { loadShader(); }

    // All ignore a null node.
    void setGrayShader(engine::TexturedNode* node) const;
    void setDefaultShader(engine::TexturedNode* node) const;
    void setGray(engine::TexturedNode* node, bool gray) const;

private:
    engine::Ref<engine::ShaderProgram> m_grayEtcProgram = engine::makeRef<engine::ShaderProgram>();
    engine::Ref<engine::ShaderProgram> m_grayProgram = engine::makeRef<engine::ShaderProgram>();
};
