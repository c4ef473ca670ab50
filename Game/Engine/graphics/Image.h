// A picture in memory: RGBA bytes with straight alpha, top row first.
#pragma once

#include "Engine/base/Color.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// The picture formats that a caller may name, numbered as the client's configuration numbers them.
enum class PictureFormat
{
    Jpeg = 0,
    Png = 1,
    Tiff = 2,
    WebP = 3,
    // Told by the first bytes: PNG, TIFF or JPEG, and nothing else.
    Sniffed = 8,
};

class Image
{
public:
    // No texture has a side longer than this, so no picture with one is decoded: its head may name any size, and the
    // pixels would be allocated whole before the first of them is read.
    static constexpr int kLargestSide = 8192;

    Image() = default;
    // Transparent black.
    Image(int width, int height);
    // Those pixels, row by row from the top; empty unless there are width × height of them.
    Image(int width, int height, std::vector<Color4> pixels);

    // The format is told by the bytes, never by the name. A picture larger than a texture can be is refused, and the
    // refusal logged, before its pixels are allocated.
    static std::optional<Image> decode(std::string_view bytes);
    // Only a picture of that format, from bytes that came from anywhere.
    static std::optional<Image> decode(std::string_view bytes, PictureFormat format);
    // Logs the path when it gives nothing. A file that gives nothing is not read again while it stays the same, so
    // that a picture that thousands of sprites ask for is refused, and named, once.
    static std::optional<Image> fromFile(const std::string& path);
    // The same, but asks `admits` before decoding with what the pixels take as a texture, by the picture's head (0
    // when its format's head does not tell). A picture that it does not admit gives nothing, and neither is logged nor
    // counts as unreadable.
    static std::optional<Image> fromFile(const std::string& path, const std::function<bool(std::size_t)>& admits);
    // What the pixels that the picture's head names take as a texture, in bytes; 0 when the head does not tell.
    static std::size_t declaredTextureBytes(std::string_view bytes);
    // Whether fromFile has found the file, as it stands, unreadable.
    static bool isKnownUnreadable(const std::string& fullPath);
    bool savePng(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    bool contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    Color4& at(int x, int y) { return m_pixels[y * m_width + x]; }
    const Color4& at(int x, int y) const { return m_pixels[y * m_width + x]; }
    std::span<Color4> pixels() { return m_pixels; }
    std::span<const Color4> pixels() const { return m_pixels; }

    void flipVertically();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color4> m_pixels;
};

} // namespace engine
