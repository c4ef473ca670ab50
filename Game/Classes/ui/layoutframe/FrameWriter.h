// Writes a layout frame as a layout file: its size or the layout it inherits, and the controls it did not inherit.
#pragma once

#include <string>

class D_Control;
class D_Frame;
class TiXmlElement;

class FrameWriter
{
public:
    static bool write(const D_Frame& frame, const std::string& path, bool allRelative);

private:
    explicit FrameWriter(bool allRelative) : m_allRelative(allRelative) {}

    // Null for a kind that is never written.
    TiXmlElement* writeControl(const D_Control& control, float parentWidth, float parentHeight) const;
    void writeCommon(TiXmlElement& element, const D_Control& control, float parentWidth, float parentHeight) const;
    void writeKind(TiXmlElement& element, const D_Control& control) const;

    bool m_allRelative;
};
