#include "Canvas.h"
#include "Converters.h"
#include "Kit.h"

namespace
{

using Pictures = std::vector<const TiXmlElement*>;

// A picture's size and origin fall back on those of its file.
const TiXmlElement& holderOf(const TiXmlElement& picture, const char* attribute)
{
    return picture.Attribute(attribute) ? picture : *picture.Parent()->ToElement();
}

void appendPicture(const Kit& kit, const TiXmlElement& picture, const SDL_Rect& area, TiXmlElement& svg)
{
    TiXmlElement& viewport = appendElement(svg, "svg");
    viewport.SetAttribute("x", area.x);
    viewport.SetAttribute("y", area.y);
    viewport.SetAttribute("width", area.w);
    viewport.SetAttribute("height", area.h);

    TiXmlElement& drawing = appendElement(viewport, "g");
    drawing.SetAttribute("transform", "translate(" + textOr(holderOf(picture, "origin"), "origin", "0,0") + ") scale(" +
                                          textOr(holderOf(picture, "scale"), "scale", "1") + ')');
    kit.expandChildren(picture, drawing);
}

// All the pictures of a file are drawn side by side, as starting the renderer costs more than a picture does.
Canvas drawAll(const Kit& kit, const Pictures& pictures, std::vector<SDL_Rect>& areas)
{
    for (const TiXmlElement* picture : pictures)
    {
        const std::vector<double> size = numbersOf(holderOf(*picture, "size"), "size", 2);
        areas.push_back({0, 0, static_cast<int>(size[0]), static_cast<int>(size[1])});
    }
    const SDL_Point size = pack(areas);

    TiXmlElement svg("svg");
    svg.SetAttribute("xmlns", "http://www.w3.org/2000/svg");
    svg.SetAttribute("width", size.x);
    svg.SetAttribute("height", size.y);
    svg.SetAttribute("stroke-linejoin", "round");
    svg.SetAttribute("stroke-linecap", "round");
    kit.appendDefinitions(svg);
    for (size_t index = 0; index < pictures.size(); ++index)
        appendPicture(kit, *pictures[index], areas[index], svg);

    std::string text;
    text << svg;
    return Canvas::fromSvg(text);
}

Outputs saveSheet(const fs::path& sheetFile, const fs::path& textureFile, const Canvas& canvas,
                  const Pictures& pictures, const std::vector<SDL_Rect>& areas)
{
    TiXmlElement sheet("sheet");
    sheet.SetAttribute("texture", textureFile.filename().string());
    for (size_t index = 0; index < pictures.size(); ++index)
    {
        TiXmlElement& frame = appendElement(sheet, "frame");
        frame.SetAttribute("name", requiredText(*pictures[index], "name"));
        setArea(frame, areas[index]);
    }
    saveXml(sheet, sheetFile);
    canvas.savePng(textureFile);
    return {sheetFile, textureFile};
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

    const Pictures pictures = childrenOf(root, "picture");
    if (pictures.empty())
        return {};
    std::vector<SDL_Rect> areas;
    const Canvas canvas = drawAll(kit, pictures, areas);

    if (const char* sheet = root.Attribute("sheet"))
    {
        const fs::path sheetFile = task.outputFolder / sheet;
        const std::string texture = textOr(root, "texture", sheetFile.stem().string() + ".png");
        return saveSheet(sheetFile, sheetFile.parent_path() / texture, canvas, pictures, areas);
    }

    Outputs outputs;
    for (size_t index = 0; index < pictures.size(); ++index)
    {
        outputs.push_back((task.outputFolder / requiredText(*pictures[index], "name")).lexically_normal());
        canvas.cut(areas[index]).savePng(outputs.back());
    }
    return outputs;
}
