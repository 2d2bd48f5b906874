/*
 * Checks a byte buffer in which reads and writes share one position, so a test rewinds before it
 * reads back what it wrote.
 */
#include <gtest/gtest.h>

#include "platform/value/ByteArray.h"

TEST(ByteArray, BigEndianRoundTrip) {
    pf::ByteArray b;
    b.writeByte(-2);
    b.writeShort(0x1234);
    b.writeInt(-5);
    b.writeUnsignedInt(0xDEADBEEF);
    b.writeFloat(1.5f);
    b.writeDouble(-0.1);
    b.writeUTF("héllo");
    // Byte 0 holds the -2, so the short begins at 1, its high byte first.
    EXPECT_EQ(b.bytes()[1], 0x12);
    EXPECT_EQ(b.bytes()[2], 0x34);
    b.setPosition(0);
    EXPECT_EQ(b.readByte(), -2);
    EXPECT_EQ(b.readShort(), 0x1234);
    EXPECT_EQ(b.readInt(), -5);
    EXPECT_EQ(b.readUnsignedInt(), 0xDEADBEEFu);
    EXPECT_EQ(b.readFloat(), 1.5f);
    EXPECT_EQ(b.readDouble(), -0.1);
    EXPECT_EQ(b.readUTF(), "héllo");
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(ByteArray, ReadingPastTheEndFailsWithoutMoving) {
    pf::ByteArray b;
    b.writeShort(1);
    b.setPosition(0);
    // An int needs four bytes and two are there. The failed read leaves the position at 0, so the
    // short can still be read.
    EXPECT_THROW(b.readInt(), pf::EOFError);
    EXPECT_EQ(b.position(), 0u);
    EXPECT_EQ(b.readShort(), 1);
}

TEST(ByteArray, WritingInTheMiddleOverwrites) {
    pf::ByteArray b;
    b.writeInt(0);
    b.setPosition(1);
    b.writeByte(7);
    EXPECT_EQ(b.length(), 4u);
    EXPECT_EQ(b.bytes()[1], 7);
}

TEST(ByteArray, CompactDropsReadBytes) {
    pf::ByteArray b;
    b.writeInt(1);
    b.writeInt(2);
    b.setPosition(0);
    b.readInt();
    // Drops the four bytes already read and moves the position back with them, so the next read
    // gives 2.
    b.compact();
    EXPECT_EQ(b.length(), 4u);
    EXPECT_EQ(b.readInt(), 2);
}
