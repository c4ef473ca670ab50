// The client's own shader programs by name. Each is set up again when the game comes back to the foreground.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/graphics/ShaderProgram.h"

#include <functional>
#include <map>
#include <string>

class CUIShaderManager
{
public:
    using SetUp = std::function<void(engine::ShaderProgram*)>;

    static CUIShaderManager* sharedShaderCache();

    // Replaces a program of the same name.
    engine::ShaderProgram* addProgram(const std::string& name, const SetUp& setUp);
    engine::ShaderProgram* programForKey(const std::string& name) const;

private:
    struct Entry
    {
        engine::Ref<engine::ShaderProgram> program;
        SetUp setUp;
    };

    CUIShaderManager();
    void _setUpAllAgain() const;

    std::map<std::string, Entry> m_programs;
};
