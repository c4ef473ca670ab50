#include "Engine/io/XmlText.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

// Under the sanitizers a read past the end of the text is fatal.
TEST(XmlTextTest, ATextThatEndsInsideAUtf8SequenceIsRefusedWithoutReadingPastIt)
{
    for (const char* text : {"<a b=\"1\"/><c\xF0", "<list\xCA", "<\xE0", "<a>\xF0\xFF\xFF"})
    {
        SCOPED_TRACE(text);
        TiXmlDocument document;
        engine::parseXml(document, text);
        EXPECT_TRUE(document.Error());
    }

    TiXmlDocument document;
    engine::parseXml(document, "<a name=\"Caf\xC3\xA9\"/>");
    ASSERT_FALSE(document.Error());
    EXPECT_STREQ(document.RootElement()->Attribute("name"), "Caf\xC3\xA9");
}
