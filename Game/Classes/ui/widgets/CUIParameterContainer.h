// The custom properties that a layout attached to a node, such as "myMasking" on a dialog's root.
#pragma once

#include "Engine/layout/LayoutValue.h"

#include <map>
#include <string>

class CUIParameterContainer
{
public:
    virtual ~CUIParameterContainer() = default;

    // Null when the node has no such property.
    const engine::LayoutValue* getNodeParameter(const std::string& name) const;

    // The first value of a name stays.
    void setNodeParameterInt(const std::string& name, int value);
    void setNodeParameterFloat(const std::string& name, float value);
    void setNodeParameterString(const std::string& name, const std::string& value);

private:
    std::map<std::string, engine::LayoutValue> m_parameters;
};
