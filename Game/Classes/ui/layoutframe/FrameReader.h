// Builds a layout frame and its controls from a layout file and the files it inherits and includes. A file that is
// already being read further up is not read again, so that a loop of files cannot recurse for ever.
#pragma once

#include <memory>
#include <string>
#include <vector>

class D_Canvas;
class D_Control;
class D_Frame;
class TiXmlDocument;
class TiXmlElement;
struct T_Inherit;

class FrameReader
{
public:
    // Null, with a line in the log naming the file, when it is missing, does not parse, has no name, or leads round
    // to itself.
    static D_Frame* read(const std::string& path);

private:
    struct Loaded;

    explicit FrameReader(D_Frame& frame) : m_frame(frame) {}

    // As given, or else from the frame's folder. Null when neither loads, or when the file is already being read.
    std::unique_ptr<Loaded> load(const std::string& path);
    void readInherited(const std::string& path);
    void readFrameSize(const TiXmlElement& layout);
    void readSheetAndBackground(const TiXmlElement& layout, bool inherited);
    // Appends every child element to the root canvas, recording them in `record` when there is one.
    void readRootControls(const TiXmlElement& layout, T_Inherit* record);
    // Appends every child element to the canvas, sized relative to it.
    void readChildren(const TiXmlElement& parent, D_Canvas& canvas);
    // Null once the frame has too many controls, or they nest too deep.
    D_Control* readControl(const TiXmlElement& element, float parentWidth, float parentHeight);
    D_Control* readControlAtDepth(const TiXmlElement& element, float parentWidth, float parentHeight);
    bool mayReadAnother();
    D_Control* build(const TiXmlElement& element, const std::string& kind, int width, int height);

    D_Frame& m_frame;
    // The files on the way down to the one being read.
    std::vector<std::string> m_reading;
    std::string m_fault;
    int m_controls = 0;
    // Of the control being read: 1 for those of the root canvas.
    int m_depth = 0;
};
