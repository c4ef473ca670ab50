// "name.mask" becomes "name": a byte for each cell of a square grid, row by row, which is 1 where the cell is blocked.
#include "Converters.h"

#include <algorithm>

Outputs convertMask(const Task& task)
{
    const TiXmlDocument document = loadXml(task.source);
    const auto cells = [](const TiXmlElement& element, const char* attribute) {
        return static_cast<int>(numbersOf(element, attribute, 1).front());
    };
    const int side = cells(*document.RootElement(), "side");

    std::string mask(side * side, 1);
    for (const TiXmlElement* area : childrenOf(*document.RootElement()))
    {
        const int x = cells(*area, "x");
        const int y = cells(*area, "y");
        const int width = cells(*area, "w");
        const int height = cells(*area, "h");
        if (x < 0 || y < 0 || x + width > side || y + height > side)
            throw ContentError("an area lies outside the mask");
        for (int row = y; row < y + height; ++row)
            std::fill_n(mask.begin() + x + row * side, width, std::string_view(area->Value()) == "blocked");
    }

    const fs::path output = task.outputFolder / task.source.stem();
    writeFile(output, mask);
    return {output};
}
