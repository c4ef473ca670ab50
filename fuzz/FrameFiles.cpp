#include "Engine/base/Object.h"
#include "Entries.h"
#include "support/ScratchContent.h"
#include "ui/layoutframe/D_Frame.h"

#include <memory>
#include <string>

namespace
{
constexpr const char* kFolder = "resource/ui/fuzz_frames/";
constexpr const char* kTop = "resource/ui/fuzz_frames/top.xml";
// The files that a layout may inherit, take styles from or include, all in the top file's folder.
constexpr const char* kOthers[] = {"a.xml", "b.xml"};
constexpr char kSeparator = '\f';
} // namespace

// The input holds up to three files, split at form feeds: the top layout, then "a.xml" and "b.xml". The frame that is
// read is written back and read again.
//
// Files are named by their place in the scratch content, so that no search path is needed.
void fuzz::frameFile(std::string_view bytes)
{
    static auto* content = new ScratchContent;
    std::string files[3];
    for (std::string& file : files)
    {
        const std::size_t end = bytes.find(kSeparator);
        file = std::string(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    content->write(std::string(kFolder) + "top.xml", files[0]);
    for (int index = 0; index < 2; ++index)
        content->write(std::string(kFolder) + kOthers[index], files[index + 1]);

    if (const std::unique_ptr<D_Frame> frame(D_Frame::createWithFile(kTop)); frame)
    {
        const std::string copy = std::string(kFolder) + "copy.xml";
        if (frame->Export(content->path() + copy, false))
            std::unique_ptr<D_Frame>(D_Frame::createWithFile(copy)).reset();
    }
    // No frame runs to let go of what the reading made, its labels' pictures among it: without this every input's
    // stayed, and the memory ran out.
    engine::drainAutoreleasePool();
}
