// An RGBA picture in memory, and the packing of many small pictures onto one.
#pragma once

#include "Source.h"

#include <SDL_surface.h>

#include <cstdint>
#include <memory>

struct Pixel
{
    uint8_t red, green, blue, alpha;
};

class Canvas
{
public:
    Canvas(int width, int height);

    // Draws the SVG text with rsvg-convert.
    static Canvas fromSvg(const std::string& svg);

    Pixel& at(int x, int y);
    Canvas cut(const SDL_Rect& area) const;

    // Also repeats the outermost pixels once around the area, so that no seam shows between zoomed neighbours.
    void pasteWithRim(const Canvas& part, const SDL_Rect& area);

    bool operator==(const Canvas& other) const;
    void savePng(const fs::path& file) const;

private:
    explicit Canvas(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> m_surface;
};

// Gives each rectangle a place, in rows and with a clear gap around it, and returns the size that holds them all.
SDL_Point pack(std::vector<SDL_Rect>& rectangles);

// Sets the "x", "y", "w" and "h" of a sheet's frame or a font's glyph.
void setArea(TiXmlElement& element, const SDL_Rect& area);
