/*
 * Keeps a picture as a 32-bit RGBA surface, and cuts, pastes, compares and saves it. SVG text
 * becomes a canvas by running rsvg-convert on files in a temporary folder. Apart from the canvas,
 * pack places rectangles on a sheet with gaps wide enough for the rims that pasteWithRim draws.
 * Failures to create, load, render or save surface as ContentError.
 */
#include "Canvas.h"

#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Two pixels leave room for the one-pixel rims of two neighbours.
constexpr int kGap = 2;

class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = fs::temp_directory_path() / "brindle-art-XXXXXX";
        // mkdtemp replaces the X characters in place, so the path is taken from the pattern after
        // the call.
        if (!mkdtemp(pattern.data()))
            throw ContentError("cannot make a temporary folder");
        m_path = pattern;
    }

    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The form with an error code does not throw when removal fails, which matters in a
        // destructor that may run during another exception.
        fs::remove_all(m_path, ignored);
    }

    std::string file(const char* name) const { return m_path / name; }

private:
    fs::path m_path;
};

// Takes the words by value because the argument array needs writable pointers into strings that
// live until the child has started. The first word is the program, looked up on the PATH.
void runProgram(std::vector<std::string> words)
{
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both a failing exit code and a death by signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw ContentError(words[0] + " failed");
}

} // namespace

Canvas::Canvas(SDL_Surface* surface) : m_surface(surface, SDL_FreeSurface)
{
    if (!surface)
        throw ContentError(SDL_GetError());
    // Without blending a blit copies all four channels as they are. Otherwise cutting a half
    // transparent picture would mix it with the empty target.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
}

Canvas::Canvas(int width, int height)
    : Canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32))
{
}

Canvas Canvas::fromSvg(const std::string& svg)
{
    const TemporaryFolder folder;
    writeFile(folder.file("in.svg"), svg);
    runProgram({"rsvg-convert", "--output", folder.file("out.png"), folder.file("in.svg")});

    const Canvas loaded(IMG_Load(folder.file("out.png").c_str()));
    // Cutting out the whole picture converts it from whatever format the PNG loaded as to RGBA32,
    // which at and the comparison rely on.
    return loaded.cut({0, 0, loaded.m_surface->w, loaded.m_surface->h});
}

Pixel& Canvas::at(int x, int y)
{
    // Counts in pixels, not bytes, as rows of 32-bit pixels follow each other without padding. The
    // position has to lie inside the surface.
    return static_cast<Pixel*>(m_surface->pixels)[y * m_surface->w + x];
}

Canvas Canvas::cut(const SDL_Rect& area) const
{
    Canvas part(area.w, area.h);
    SDL_BlitSurface(m_surface.get(), &area, part.m_surface.get(), nullptr);
    return part;
}

void Canvas::pasteWithRim(const Canvas& part, const SDL_Rect& area)
{
    // The four shifted copies go first and the true position last, so that what remains of them is
    // a rim repeating the edge pixels. A 16 by 16 part at (2, 2) fills 2 to 17 and its rim lies at
    // 1 and 18, without the corners.
    for (const SDL_Point shift : {SDL_Point{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}})
    {
        SDL_Rect target{area.x + shift.x, area.y + shift.y, area.w, area.h};
        SDL_BlitSurface(part.m_surface.get(), nullptr, m_surface.get(), &target);
    }
}

bool Canvas::operator==(const Canvas& other) const
{
    const SDL_Surface &mine = *m_surface, &theirs = *other.m_surface;
    return mine.w == theirs.w && mine.h == theirs.h &&
           std::memcmp(mine.pixels, theirs.pixels, mine.h * mine.pitch) == 0;
}

void Canvas::savePng(const fs::path& file) const
{
    fs::create_directories(file.parent_path());
    if (IMG_SavePNG(m_surface.get(), file.c_str()) != 0)
        throw ContentError("cannot write " + file.string());
}

// Fills in x and y of each rectangle, row by row, and returns the size of the sheet. Four squares
// of 16 count as 18 by 18 each, 1296 in all, with root 36. The width is 41 + 4 = 45, which holds
// two in a row, and the height comes to 38.
SDL_Point pack(std::vector<SDL_Rect>& rectangles)
{
    std::vector<SDL_Rect*> tallestFirst;
    double area = 0;
    int widest = 0;
    for (SDL_Rect& rectangle : rectangles)
    {
        tallestFirst.push_back(&rectangle);
        area += (rectangle.w + kGap) * (rectangle.h + kGap);
        widest = std::max(widest, rectangle.w);
    }
    // Sorting pointers leaves the caller's order alone, and a stable sort keeps equal heights in
    // that order, so the layout is repeatable.
    std::ranges::stable_sort(tallestFirst, std::greater(), &SDL_Rect::h);

    constexpr double kSlack = 1.15;
    // Taking at least the widest rectangle plus both gaps means that any single one fits in a row.
    SDL_Point size{std::max(widest, static_cast<int>(std::sqrt(area) * kSlack)) + 2 * kGap, kGap};
    SDL_Point next{kGap, kGap};
    for (SDL_Rect* rectangle : tallestFirst)
    {
        // The height so far is also the top of the next row. The first rectangle of a row is its
        // tallest, so later ones in that row do not push it further.
        if (next.x + rectangle->w + kGap > size.x)
            next = {kGap, size.y};
        rectangle->x = next.x;
        rectangle->y = next.y;
        next.x += rectangle->w + kGap;
        size.y = std::max(size.y, next.y + rectangle->h + kGap);
    }
    return size;
}

void setArea(TiXmlElement& element, const SDL_Rect& area)
{
    element.SetAttribute("x", area.x);
    element.SetAttribute("y", area.y);
    element.SetAttribute("w", area.w);
    element.SetAttribute("h", area.h);
}
