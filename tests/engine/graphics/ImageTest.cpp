/*
 * Writes small pictures to a scratch folder as PNG or JPEG, then decodes them and compares the
 * result with what was written. One test goes through files and checks each pixel; the other reads
 * the bytes back and decodes them under a stated format, checking only success and width. Both
 * start from the same 3 x 2 sample, whose single translucent pixel shows whether alpha survives.
 */
#include "Engine/graphics/Image.h"
#include "Engine/io/Files.h"
#include "support/ScratchFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
using engine::Color4;
using engine::Image;

// Three columns, so that a row of three-byte pixels is padded in a surface.
Image sample()
{
    Image image(3, 2);
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(100 * y), 7, 255};
    }
    // The one pixel that isn't opaque, (40, 100, 7, 128).
    image.at(1, 1).a = 128;
    return image;
}

bool saveWithoutAlpha(const Image& image, const std::string& path)
{
    // The deleter frees the surface on return, after the PNG is saved.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    for (int y = 0; y < image.height(); ++y)
    {
        // Rows are stepped by pitch, not by width: three pixels take 9 bytes, but SDL pads the row
        // to 12, so row 1 starts at byte 12.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        // Copies red, green and blue as three adjacent bytes from r on, leaving alpha out.
        for (int x = 0; x < image.width(); ++x)
            std::copy_n(&image.at(x, y).r, 3, row + 3 * x);
    }
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// A picture with alpha is taken as the decoder gives it, and one without is converted.
TEST(Image, DecodesAPictureWithAndWithoutAlphaPixelForPixel)
{
    const ScratchFolder folder;
    const Image original = sample();
    ASSERT_TRUE(original.savePng(folder.path() + "alpha.png"));
    ASSERT_TRUE(saveWithoutAlpha(original, folder.path() + "opaque.png"));

    const std::optional<Image> withAlpha = Image::fromFile(folder.path() + "alpha.png");
    const std::optional<Image> opaque = Image::fromFile(folder.path() + "opaque.png");
    ASSERT_TRUE(withAlpha && opaque);
    ASSERT_EQ(withAlpha->width(), 3);
    ASSERT_EQ(opaque->height(), 2);
    for (int y = 0; y < original.height(); ++y)
    {
        for (int x = 0; x < original.width(); ++x)
        {
            EXPECT_EQ(withAlpha->at(x, y), original.at(x, y)) << x << ',' << y;
            Color4 solid = original.at(x, y);
            // The file without alpha must decode as opaque, so the pixel at (1, 1) is expected
            // with 255 where the sample has 128.
            solid.a = 255;
            EXPECT_EQ(opaque->at(x, y), solid) << x << ',' << y;
        }
    }
}

// A picture of a named format decodes only from bytes of that format; sniffing knows PNG, TIFF and JPEG, not WebP.
TEST(Image, DecodesOnlyTheFormatThatItIsTold)
{
    using engine::PictureFormat;
    const ScratchFolder folder;
    ASSERT_TRUE(sample().savePng(folder.path() + "p.png"));
    Image opaque = sample();
    // The surface borrows the pixels of the image instead of copying them, so the image must
    // outlive it; being declared first, it is destroyed last.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.pixels().data(), 3, 2, 32, 3 * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    ASSERT_EQ(IMG_SaveJPG(surface.get(), (folder.path() + "p.jpg").c_str(), 90), 0);
    const std::string png = engine::Files::read(folder.path() + "p.png").value();
    const std::string jpeg = engine::Files::read(folder.path() + "p.jpg").value();
    // The length is given because the literal holds zero bytes, at the first of which the string
    // would otherwise end.
    const std::string webp("RIFF\x1a\0\0\0WEBPVP8 \x0e\0\0\0", 20);

    const struct
    {
        const std::string& bytes;
        PictureFormat format;
        bool decodes;
    } cases[] = {
        {png, PictureFormat::Png, true},       {png, PictureFormat::Sniffed, true},
        {png, PictureFormat::Jpeg, false},     {png, PictureFormat::WebP, false},
        {jpeg, PictureFormat::Jpeg, true},     {jpeg, PictureFormat::Sniffed, true},
        {jpeg, PictureFormat::Png, false},     {jpeg, PictureFormat::Tiff, false},
        {webp, PictureFormat::Sniffed, false}, {"\x89PNG no more", PictureFormat::Png, false},
    };
    for (const auto& [bytes, format, decodes] : cases)
    {
        const std::optional<Image> image = Image::decode(bytes, format);
        EXPECT_EQ(image.has_value(), decodes) << bytes.substr(0, 4) << " as " << static_cast<int>(format);
        // A failed decode stands in as 3 and passes, so this checks the width of decoded pictures
        // only.
        EXPECT_EQ(image ? image->width() : 3, 3);
    }
}
} // namespace
