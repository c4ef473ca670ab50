#include "Engine/io/XmlText.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

using namespace std::string_literals;

// What follows the end is well-formed, so a parse that strays past it would succeed.
TEST(XmlTextTest, ATextThatEndsInsideAUtf8SequenceEndsThere)
{
    for (const std::string& text : {"<a>x\xCA\0<b/></a>"s, "<a>x\xF0\x90\0<b/></a>"s, "<a>x\xE0\0\0<b/></a>"s})
    {
        TiXmlDocument document;
        engine::parseXml(document, text);
        EXPECT_TRUE(document.Error()) << testing::PrintToString(text);
    }

    TiXmlDocument document;
    engine::parseXml(document, "<a name=\"Caf\xC3\xA9\">\xE2\x82\xAC</a>");
    ASSERT_FALSE(document.Error());
    EXPECT_STREQ(document.RootElement()->Attribute("name"), "Caf\xC3\xA9");
    EXPECT_STREQ(document.RootElement()->GetText(), "\xE2\x82\xAC");
}
