/*
 * Keeps each shader program together with the function that set it up. On a return to the
 * foreground those functions run again on the same program objects, so pointers handed out earlier
 * still hold.
 */
#include "ui/CUIShaderManager.h"

#include "Engine/base/NotificationCenter.h"

CUIShaderManager* CUIShaderManager::sharedShaderCache()
{
    static auto* const cache = new CUIShaderManager;
    return cache;
}

CUIShaderManager::CUIShaderManager()
{
    engine::NotificationCenter::shared().addObserver(this, engine::kEventComeToForeground,
                                                     [this] { _setUpAllAgain(); });
}

engine::ShaderProgram* CUIShaderManager::addProgram(const std::string& name, const SetUp& setUp)
{
    const auto program = engine::makeRef<engine::ShaderProgram>();
    setUp(program);
    // The map's reference keeps the program alive once the local one is gone; the caller gets a
    // bare pointer.
    m_programs[name] = {program, setUp};
    return program;
}

engine::ShaderProgram* CUIShaderManager::programForKey(const std::string& name) const
{
    const auto found = m_programs.find(name);
    return found != m_programs.end() ? found->second.program.get() : nullptr;
}

void CUIShaderManager::_setUpAllAgain() const
{
    for (const auto& [name, entry] : m_programs)
        entry.setUp(entry.program);
}
