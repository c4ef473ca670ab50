#include "screens/activity/LinkExtensionUI.h"

#include <gtest/gtest.h>

namespace
{
// The first format that the address names anywhere decides, JPEG before PNG before TIFF before WebP.
TEST(LinkExtension, TellsThePictureFormatByTheAddress)
{
    const std::pair<const char*, int> cases[] = {
        {"http://h/a.jpg", 0},       {"http://h/a.jpeg?x=1", 0}, {"http://h/a.png", 1},  {"http://h/a.PNG", 1},
        {"http://h/a.tiff", 2},      {"http://h/a.TIFF", 2},     {"http://h/a.webp", 3}, {"http://h/a.WEBP", 3},
        {"http://h/a.png/b.jpg", 0}, {"http://h/a.JPG", 8},      {"http://h/a.Png", 8},  {"http://h/picture", 8},
    };
    for (const auto& [url, format] : cases)
        EXPECT_EQ(LinkExtensionUI::checkPicFormat(url), format) << url;
}
} // namespace
