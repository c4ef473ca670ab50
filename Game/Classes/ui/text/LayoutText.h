// Remembers the text that a layout gave a label. That text is a text key, and screens need it again long after the
// label has been filled.
#pragma once

#include <string>

class LayoutText
{
public:
    virtual ~LayoutText() = default;

    const std::string& getLayoutText() const { return m_layoutText; }
    void setLayoutText(const std::string& text) { m_layoutText = text; }

private:
    std::string m_layoutText;
};
