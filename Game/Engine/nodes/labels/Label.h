// A node that shows a text, in whatever kind of font.
#pragma once

#include <string>

namespace engine
{

class Label
{
public:
    virtual ~Label() = default;

    // UTF-8. getString answers exactly what was set, however it is wrapped.
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

} // namespace engine
