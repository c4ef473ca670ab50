/*
 * Loads layouts through a cache bounded by bytes. A file that is not kept goes through the macro
 * expander and the parser, which report to the same diagnostics; the result is then measured by
 * walking its whole tree and kept under that size. Callers share ownership, so a layout that the
 * cache drops lives on while someone holds it.
 */
#include "Engine/layout/Layout.h"

#include "Engine/base/SizedCache.h"
#include "Engine/io/Files.h"
#include "Engine/layout/parsing/Element.h"
#include "Engine/layout/parsing/LayoutParser.h"
#include "Engine/layout/parsing/MacroExpander.h"

namespace engine
{

namespace
{
SizedCache<Layout>& parsedLayouts()
{
    static auto* layouts = new SizedCache<Layout>(Layout::kMostKeptBytes);
    return *layouts;
}

// What the heap holds of it, roughly: a short text stands inside its string.
std::size_t heapBytes(const std::string& text)
{
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

// Counts the room reserved, not just the items in use, but nothing that the items themselves point
// to.
template <class T>
std::size_t heapBytes(const std::vector<T>& items)
{
    return items.capacity() * sizeof(T);
}

// Leaves out the node's own size, which its parent's list of children, or the Layout for the root,
// has already counted. A child therefore adds only what hangs beneath it.
std::size_t heapBytes(const NodeSpec& node)
{
    std::size_t bytes = heapBytes(node.type) + heapBytes(node.memberName) + heapBytes(node.id) +
                        heapBytes(node.nestedFile) + heapBytes(node.properties) + heapBytes(node.children) +
                        heapBytes(node.animation.tracks) + heapBytes(node.animation.frames);
    for (const PropertySpec& property : node.properties)
    {
        bytes += heapBytes(property.name);
        if (const auto* text = std::get_if<std::string>(&property.value))
            bytes += heapBytes(*text);
        else if (const auto* frame = std::get_if<FrameName>(&property.value))
            bytes += heapBytes(frame->sheet) + heapBytes(frame->file);
    }
    for (const std::vector<Track>& timeline : node.animation.tracks)
    {
        bytes += heapBytes(timeline);
        for (const Track& track : timeline)
            bytes += heapBytes(track.keys);
    }
    for (const FrameName& frame : node.animation.frames)
        bytes += heapBytes(frame.sheet) + heapBytes(frame.file);
    for (const NodeSpec& child : node.children)
        bytes += heapBytes(child);
    return bytes;
}

std::size_t parsedBytes(const Layout& layout)
{
    std::size_t bytes = sizeof(Layout) + heapBytes(layout.root) + heapBytes(layout.timelines) + heapBytes(layout.cues);
    for (const TimelineInfo& timeline : layout.timelines)
        bytes += heapBytes(timeline.name);
    for (const std::vector<Cue>& cues : layout.cues)
    {
        bytes += heapBytes(cues);
        for (const Cue& cue : cues)
            bytes += heapBytes(cue.name);
    }
    return bytes;
}
} // namespace

void Layout::forgetAll()
{
    parsedLayouts().clear();
    Element::forgetAll();
}

std::size_t Layout::keptBytes()
{
    return parsedLayouts().bytes();
}

std::shared_ptr<const Layout> Layout::load(const std::string& path)
{
    auto& cache = parsedLayouts();
    // The full path serves only as the key; the diagnostics and the expander get the path as the
    // caller gave it.
    const std::string key = Files::fullPath(path);
    if (std::shared_ptr<const Layout> kept = cache.find(key))
        return kept;

    Diagnostics diagnostics(path);
    Layout layout = parseLayout(MacroExpander(diagnostics).expandFile(path), diagnostics);
    // A failure is not kept, so the next load of the same path reads the file again.
    if (diagnostics.hasFailed())
        return nullptr;
    auto parsed = std::make_shared<const Layout>(std::move(layout));
    // Measured after the move into its final place, as the cache needs the size along with the
    // layout.
    cache.keep(key, parsed, parsedBytes(*parsed));
    return parsed;
}

} // namespace engine
