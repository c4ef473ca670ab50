#include "Engine/graphics/Image.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/graphics/CompressedTexture.h"
#include "Engine/graphics/PngReader.h"
#include "Engine/io/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine
{

namespace
{

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

using Check = int (*)(SDL_RWops*);
using Loader = SDL_Surface* (*)(SDL_RWops*);

PictureFormat sniff(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return PictureFormat::Png;
    if (bytes.starts_with("II") || bytes.starts_with("MM"))
        return PictureFormat::Tiff;
    if (bytes.starts_with("\xff\xd8"))
        return PictureFormat::Jpeg;
    return PictureFormat::Sniffed;
}

std::pair<Check, Loader> decoderOf(PictureFormat format)
{
    switch (format)
    {
    case PictureFormat::Jpeg:
        return {IMG_isJPG, IMG_LoadJPG_RW};
    case PictureFormat::Png:
        return {IMG_isPNG, IMG_LoadPNG_RW};
    case PictureFormat::Tiff:
        return {IMG_isTIF, IMG_LoadTIF_RW};
    case PictureFormat::WebP:
        return {IMG_isWEBP, IMG_LoadWEBP_RW};
    default:
        return {nullptr, nullptr};
    }
}
std::optional<Image> toImage(const Surface& decoded)
{
    // A picture with alpha comes out of the decoder in our order already, and a big sheet takes tens of milliseconds
    // to copy.
    const bool isRgba = decoded && decoded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(decoded.get());
    const Surface converted =
        own(decoded && !isRgba ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    const SDL_Surface* rgba = isRgba ? decoded.get() : converted.get();
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return std::nullopt;

    Image image(rgba->w, rgba->h);
    const char* row = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch)
        std::memcpy(&image.at(0, y), row, rgba->w * sizeof(Color4));
    return image;
}
} // namespace

Image::Image(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(static_cast<size_t>(m_width) * m_height)
{
}

Image::Image(int width, int height, std::vector<Color4> pixels)
{
    if (width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height))
    {
        m_width = width;
        m_height = height;
        m_pixels = std::move(pixels);
    }
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (isCompressedTexture(bytes))
        return decodeCompressedTexture(bytes);
    if (std::optional<Image> plain = readPlainPng(bytes))
        return plain;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return toImage(own(source ? IMG_Load_RW(source, /*freesrc*/ 1) : nullptr));
}

std::optional<Image> Image::decode(std::string_view bytes, PictureFormat format)
{
    const PictureFormat named = format == PictureFormat::Sniffed ? sniff(bytes) : format;
    const auto [isOfFormat, load] = decoderOf(named);
    using RWops = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    const RWops source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!source || !isOfFormat || !isOfFormat(source.get()))
        return std::nullopt;
    if (std::optional<Image> plain = named == PictureFormat::Png ? readPlainPng(bytes) : std::nullopt)
        return plain;
    return toImage(own(load(source.get())));
}

std::optional<Image> Image::fromFile(const std::string& path)
{
    const std::optional<std::string> bytes = Files::read(path);
    std::optional<Image> image = bytes ? decode(*bytes) : std::nullopt;
    if (!image && (bytes || Files::missingFileNotice()))
        logError("cannot read the picture %s", path.c_str());
    if (!image && bytes && !Files::fullPath(path).starts_with(Files::writablePath()))
        MissingContent::fault(path, "not a readable picture");
    return image;
}

bool Image::savePng(const std::string& path) const
{
    if (empty())
        return false;
    constexpr int kBitsPerPixel = 32;
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(m_pixels.data()), m_width, m_height, kBitsPerPixel,
                                               m_width * sizeof(Color4), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::flipVertically()
{
    if (empty())
        return;
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&at(0, top), &at(0, top) + m_width, &at(0, bottom));
}

} // namespace engine
