/*
 * Turns an XML description of pictures into PNG files. Definitions are learned from the shared kit
 * and from the source, the pictures are expanded from them, placed in one large SVG and rendered
 * together. The result travels as a Sheet, a canvas with named areas, which may be recut into
 * blocks before it is saved. It ends either as one texture with an XML list of its frames or as a
 * loose file for each frame, and the paths written are returned.
 */
#include "Canvas.h"
#include "Converters.h"
#include "Kit.h"

#include <algorithm>

namespace
{

struct Frame
{
    // The name is written into the sheet's description, or serves as the file path when frames are
    // saved loose.
    std::string name;
    SDL_Rect area;
};

struct Sheet
{
    Canvas canvas;
    std::vector<Frame> frames;
};

// A picture's size, origin and scale fall back on those of its file.
const TiXmlElement& holderOf(const char* attribute, const TiXmlElement& picture, const TiXmlElement& root)
{
    // Decided for each attribute by itself, so a picture may set its own scale and still take the
    // origin of the file.
    return picture.Attribute(attribute) ? picture : root;
}

SDL_Rect areaOfSize(const TiXmlElement& element, const char* attribute)
{
    const std::vector<double> size = numbersOf(element, attribute, 2);
    if (size[0] < 1 || size[1] < 1)
        throw ContentError(std::string("an empty ") + attribute);
    return {0, 0, static_cast<int>(size[0]), static_cast<int>(size[1])};
}

void appendPicture(const TiXmlElement& picture, const TiXmlElement& root, const SDL_Rect& area, TiXmlElement& svg)
{
    // A nested svg element has its own coordinates and clips to its bounds by default, so a
    // drawing that runs over its size does not spill onto its neighbours.
    TiXmlElement& viewport = appendElement(svg, "svg");
    viewport.SetAttribute("x", area.x);
    viewport.SetAttribute("y", area.y);
    viewport.SetAttribute("width", area.w);
    viewport.SetAttribute("height", area.h);

    const std::string origin = textOr(holderOf("origin", picture, root), "origin", "0,0");
    const std::string scale = textOr(holderOf("scale", picture, root), "scale", "1");
    TiXmlElement& drawing = appendElement(viewport, "g");
    // The scale applies first and the origin after it, so the origin is in pixels of the output.
    // With origin 10,20 and scale 2 the point 3,4 lands at 16,28.
    drawing.SetAttribute("transform", "translate(" + origin + ") scale(" + scale + ')');
    for (const TiXmlElement* child : childrenOf(picture))
        drawing.InsertEndChild(*child);
}

// All the pictures of a file are drawn side by side, as starting the renderer costs more than a picture does.
Sheet drawAll(const Kit& kit, const TiXmlElement& root, const std::vector<TiXmlElement>& pictures)
{
    std::vector<SDL_Rect> areas;
    for (const TiXmlElement& picture : pictures)
        areas.push_back(areaOfSize(holderOf("size", picture, root), "size"));
    // pack fills in the positions without reordering the vector, so areas[index] still belongs to
    // pictures[index] below.
    const SDL_Point size = pack(areas);

    TiXmlElement svg("svg");
    svg.SetAttribute("xmlns", "http://www.w3.org/2000/svg");
    svg.SetAttribute("width", size.x);
    svg.SetAttribute("height", size.y);
    // Set on the outermost element, these are inherited by each picture that does not set its own.
    svg.SetAttribute("stroke-linejoin", "round");
    svg.SetAttribute("stroke-linecap", "round");
    kit.appendDefinitions(svg);

    std::vector<Frame> frames;
    for (size_t index = 0; index < pictures.size(); ++index)
    {
        appendPicture(pictures[index], root, areas[index], svg);
        frames.push_back({requiredText(pictures[index], "name"), areas[index]});
    }
    std::string text;
    text << svg;
    return {Canvas::fromSvg(text), frames};
}

// Cuts each frame into blocks named "<frame>_<row>_<column>.png". Equal blocks share their pixels, which keeps a large
// ground with a repeating pattern small.
Sheet cutIntoBlocks(const Sheet& whole, const SDL_Rect& block)
{
    std::vector<Canvas> distinct;
    std::vector<std::pair<std::string, size_t>> uses;
    for (const auto& [name, area] : whole.frames)
    {
        // Whole blocks only: a frame 100 wide cut into blocks of 32 gives three columns, and the
        // last 4 pixels are dropped.
        for (int row = 0; row < area.h / block.h; ++row)
        {
            for (int column = 0; column < area.w / block.w; ++column)
            {
                Canvas part = whole.canvas.cut({area.x + column * block.w, area.y + row * block.h, block.w, block.h});
                // When no equal block is found, the index equals the size of the list, which is
                // just where the new block is then appended.
                const size_t index = std::find(distinct.begin(), distinct.end(), part) - distinct.begin();
                if (index == distinct.size())
                    distinct.push_back(std::move(part));
                uses.emplace_back(name + '_' + std::to_string(row) + '_' + std::to_string(column) + ".png", index);
            }
        }
    }

    std::vector<SDL_Rect> areas(distinct.size(), block);
    const SDL_Point size = pack(areas);
    Sheet blocks{Canvas(size.x, size.y), {}};
    // The rim reaches one pixel beyond the area on each side and relies on the gap that pack
    // leaves between areas.
    for (size_t index = 0; index < distinct.size(); ++index)
        blocks.canvas.pasteWithRim(distinct[index], areas[index]);
    // Several names may point at the same area, one for each place where an equal block occurred.
    for (const auto& [name, index] : uses)
        blocks.frames.push_back({name, areas[index]});
    return blocks;
}

Outputs saveAsSheet(const Sheet& sheet, const fs::path& file)
{
    const fs::path textureFile = fs::path(file).replace_extension(".png");
    TiXmlElement description("sheet");
    // Just the file name is stored, so the texture has to stay in the same folder as its
    // description.
    description.SetAttribute("texture", textureFile.filename().string());
    for (const Frame& frame : sheet.frames)
    {
        TiXmlElement& entry = appendElement(description, "frame");
        entry.SetAttribute("name", frame.name);
        setArea(entry, frame.area);
    }
    saveXml(description, file);
    sheet.canvas.savePng(textureFile);
    return {file, textureFile};
}

Outputs saveLoose(const Sheet& sheet, const fs::path& folder)
{
    Outputs outputs;
    for (const Frame& frame : sheet.frames)
    {
        // A frame's name may hold folders. The path is normalised so that the reported output has
        // no dot segments left where they can be resolved.
        outputs.push_back((folder / frame.name).lexically_normal());
        sheet.canvas.cut(frame.area).savePng(outputs.back());
    }
    return outputs;
}

} // namespace

Outputs convertArt(const Task& task)
{
    const TiXmlDocument shared = loadXml(task.kit);
    const TiXmlDocument document = loadXml(task.source);
    const TiXmlElement& root = *document.RootElement();

    Kit kit;
    kit.learn(*shared.RootElement());
    kit.learn(root);
    const std::vector<TiXmlElement> pictures = kit.expandPictures(root);
    // Without pictures there is nothing to render, so the renderer is not started and no outputs
    // are reported.
    if (pictures.empty())
        return {};

    Sheet sheet = drawAll(kit, root, pictures);
    if (root.Attribute("blocks"))
        sheet = cutIntoBlocks(sheet, areaOfSize(root, "blocks"));
    const char* sheetName = root.Attribute("sheet");
    return sheetName ? saveAsSheet(sheet, task.outputFolder / sheetName) : saveLoose(sheet, task.outputFolder);
}
