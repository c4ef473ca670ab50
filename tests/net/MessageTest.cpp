/*
 * Checks frame layout from both sides: hand-written hex goes through the reader, and what the
 * writer builds is compared as hex or read back. A frame opens with a u16 length and a u16 id, low
 * byte first, and that length bounds the fields. A field that does not fit reads as zero or empty,
 * and is left out on writing.
 */
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

TEST(MessageReader, ReadsLittleEndianAndNeverPastTheFrame)
{
    // The head says 14 bytes, so the frame ends after 6162. The four 63 bytes behind it must not
    // show, as they would in an i32 at 12.
    const std::string bytes = fromHex("0e00 ee03 feffffff 0000c03f 6162 63636363");
    const MessageReader frame(bytes.data());
    EXPECT_EQ(frame.id(), MsgId{1006});
    EXPECT_EQ(frame.i32(4), -2);
    EXPECT_EQ(frame.u8(4), 254);
    EXPECT_EQ(frame.u64(4), 0x3fc00000fffffffeu);
    EXPECT_EQ(frame.f32(8), 1.5f);
    EXPECT_EQ(frame.text(12, 1), "a");
    EXPECT_EQ(frame.text(12, 32), "ab");

    EXPECT_EQ(frame.i32(12), 0);
    EXPECT_EQ(frame.i32(-2), 0);
    EXPECT_EQ(frame.text(99), "");
    EXPECT_EQ(MessageReader(nullptr).i32(0), 0);
}

TEST(MessageReader, CutsACountToTheWholeRecords)
{
    const std::string bytes = fromHex("0900 0100 0500 0600 07");
    const MessageReader frame(bytes);
    // Five bytes follow offset 4, enough for two whole records of 2 bytes; the 07 is dropped.
    const auto records = frame.records(4, 2, 1'000'000'000);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].u16(0), 6);
    EXPECT_EQ(records[0].u16(2), 0);
    EXPECT_EQ(frame.records(4, 2, 1).size(), 1u);
    EXPECT_TRUE(frame.records(4, 2, -1).empty());
}

TEST(MessageWriter, ZeroFillsCutsTextsAndStaysInside)
{
    MessageWriter message(MsgId{1000}, 24);
    // The é takes two bytes, of which one would fit, so it is dropped whole. The i64 at 20 would
    // end at 28, past 24, and leaves zeros.
    message.i16(8, -2).text(12, 4, "abcé").prefixedText(16, "hi").i64(20, -1);
    EXPECT_EQ(toHex(message.frame()), "1800e803 00000000 feff0000 61626300 02006869 00000000");
    EXPECT_EQ(MessageReader(message.data()).prefixedText(16), "hi");
}

// A frame far too short for its records, as a list of 130,000 ids cut to the longest frame, is named once, not once for
// each field that is left out.
TEST(MessageWriter, NamesAFrameTooShortForItsFieldsOnce)
{
    testing::internal::CaptureStderr();
    MessageWriter message(MsgId::FinishedTutorials, 24);
    // Indexes 0 and 1 land at 16 and 20; index 2, at 24, is the first without room.
    for (size_t index = 0; index < 1000; ++index)
        message.i32(16 + 4 * index, static_cast<int32_t>(index));
    message.i32(4, 1000);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(toHex(message.frame()), "18005704 e8030000 00000000 00000000 00000000 01000000");
    size_t lines = 0;
    for (size_t at = logged.find("has no room"); at != std::string::npos; at = logged.find("has no room", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << logged;
    EXPECT_NE(logged.find("Message 1111 has no room for 4 bytes at 24"), std::string::npos) << logged;
}
