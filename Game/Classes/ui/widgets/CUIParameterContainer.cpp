/*
 * Keeps properties of all types in one map, so a name set as a number cannot be set again as a
 * string.
 */
#include "ui/widgets/CUIParameterContainer.h"

const engine::LayoutValue* CUIParameterContainer::getNodeParameter(const std::string& name) const
{
    // The pointer stays good as long as the container, since entries are neither erased nor moved.
    const auto found = m_parameters.find(name);
    return found != m_parameters.end() ? &found->second : nullptr;
}

void CUIParameterContainer::setNodeParameterInt(const std::string& name, int value)
{
    m_parameters.try_emplace(name, value);
}

void CUIParameterContainer::setNodeParameterFloat(const std::string& name, float value)
{
    m_parameters.try_emplace(name, value);
}

void CUIParameterContainer::setNodeParameterString(const std::string& name, const std::string& value)
{
    m_parameters.try_emplace(name, value);
}
