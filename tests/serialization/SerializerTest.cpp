/*
 * Pins the binary form that Serializer gives to pf values: a two-byte tag, then a big-endian
 * payload, with exact bytes for the basic kinds and round trips for much of the rest. The helpers
 * at the top feed the tests: one shows what is written, one reads hand-built input, and one joins
 * both directions. Later tests cover input that is mended or refused, values that cannot be
 * written, and records, whose types are registered before they are read. Trace output is
 * redirected while a test checks logged lines.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "game/DIVUUser.h"
#include "platform/loop/Trace.h"
#include "platform/value/Function.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "serialization/SerializationBase.h"
#include "serialization/Serializer.h"

using pf::Value;
using zt::Serializer;

namespace {

std::vector<uint8_t> bytesOf(const Value& v) {
    return Serializer::serialize(v)->bytes();
}

std::vector<uint8_t> hex(std::initializer_list<int> b) {
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Reads straight from the array that serialize returns, without rewinding, so it relies on that
// array standing at position 0. The check for leftover bytes catches a reader that takes less than
// the writer produced.
Value roundTrip(const Value& v) {
    auto b = Serializer::serialize(v);
    Value out = Serializer::deserialize(*b);
    EXPECT_EQ(b->bytesAvailable(), 0u);
    return out;
}

// Leaves unread bytes unchecked, unlike roundTrip, and lets the reader's exceptions through, which
// the refusal tests depend on.
Value readBytes(std::vector<uint8_t> bytes) {
    pf::ByteArray b(std::move(bytes));
    return Serializer::deserialize(b);
}

struct TeamRecord : zt::SerializationBase {
    std::string name;
    int32_t points = 0;
    const pf::RecordType& recordType() const override { return type(); }
    // The static local is built on the first call, and the same object then serves both
    // recordType() and the registry, so it outlives the single records.
    static const pf::RecordType& type() {
        static const pf::RecordType t =
            pf::RecordType::of<TeamRecord>("com.nordel.mobile.game.DIVUTournamentTeam",
                                           {"com.nordel.mobile.tournament.DIVUTournamentTeam"})
                .versioned()
                .field("name", &TeamRecord::name)
                .field("points", &TeamRecord::points);
        return t;
    }
};

// The sink captures this, so an instance must stay where it was built. The destructor puts the
// earlier sink back before lines is destroyed, so no trace call can reach a dead vector through
// it.
class ConsoleCapture {
  public:
    ConsoleCapture() {
        old_ = pf::setTraceSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~ConsoleCapture() { pf::setTraceSink(old_); }
    std::vector<std::string> lines;

  private:
    std::function<void(const std::string&)> old_;
};

}  // namespace

// In the list, 0x4C is 'L' with a four-byte count of 3; then come 'E' with a four-byte 7, 'A' with
// a two-byte length of 2 and "ab", and 'I' with a single byte for true. Items carry their own
// tags, so the list needs no type of its own.
TEST(Serializer, WorkedExamplesByteForByte) {
    EXPECT_EQ(
        bytesOf(Value::list({7, "ab", true})),
        hex({0x00, 0x4C, 0, 0, 0, 3, 0x00, 0x45, 0, 0, 0, 7, 0x00, 0x41, 0, 2, 0x61, 0x62, 0x00, 0x49, 1}));
    // One pair gives a count of 2, because keys and values are counted separately. The key is
    // written as a tagged text like any other.
    EXPECT_EQ(bytesOf(Value(pf::Map::make({{"k", 1}}))),
              hex({0x00, 0x6D, 0, 0, 0, 2, 0x00, 0x41, 0, 1, 0x6B, 0x00, 0x45, 0, 0, 0, 1}));
    // A whole double goes out as 'G' with a four-byte float (3.0 is 0x40400000), while 1.5 below
    // needs 'F' and all eight bytes.
    EXPECT_EQ(bytesOf(Value(3.0)), hex({0x00, 0x47, 0x40, 0x40, 0x00, 0x00}));
    EXPECT_EQ(bytesOf(Value(1.5)), hex({0x00, 0x46, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesOf(Value::list({})), hex({0x00, 0x4C, 0, 0, 0, 0}));
    EXPECT_EQ(bytesOf(Value::newMap()), hex({0x00, 0x6D, 0, 0, 0, 0}));
    EXPECT_EQ(bytesOf(Value(pf::ByteArray::make())), hex({0x00, 0x61, 0, 0, 0, 0}));
    EXPECT_EQ(bytesOf(Value::null()), hex({0x00, 0x6E}));
    // A default-constructed Value writes the same two bytes as null, so the difference is lost on
    // the wire.
    EXPECT_EQ(bytesOf(Value()), hex({0x00, 0x6E}));
    EXPECT_EQ(bytesOf(Value(14)), hex({0x00, 0x45, 0, 0, 0, 0x0E}));
}

TEST(Serializer, NumberRules) {
    // 16777217 is 2^24 + 1. Written as a four-byte float, which holds 24 significant bits, it
    // comes back as 16777216; the test fixes this loss as part of the format.
    EXPECT_EQ(roundTrip(Value(16777217.0)).toNumber(), 16777216.0);
    // 2^31 is one past the largest signed 32-bit integer, so it travels as an eight-byte double
    // although it is whole.
    EXPECT_EQ(bytesOf(Value(2147483648.0))[1], 'F');
    EXPECT_EQ(roundTrip(Value(2147483648.0)).toNumber(), 2147483648.0);
    // An unsigned value keeps its 32 bits but is read as signed: 0x80000000 comes back as
    // -2147483648.
    Value u = roundTrip(Value(2147483648u));
    EXPECT_TRUE(u.isInt());
    EXPECT_EQ(u.asInt(), -2147483648);
    EXPECT_EQ(bytesOf(Value(-7.0))[1], 'G');
    EXPECT_EQ(bytesOf(Value(std::nan("")))[1], 'F');
    EXPECT_EQ(bytesOf(Value(INFINITY))[1], 'F');
    EXPECT_TRUE(roundTrip(Value(3)).isInt());  // integers stay integral
    EXPECT_TRUE(roundTrip(Value(3.0)).isNumber());
}

// The choice between 'A' and 'Z' follows the worst case of three UTF-8 bytes per UTF-16 unit:
// 21845 * 3 = 65535 still fits a two-byte length. So 21846 ASCII letters already take 'Z', though
// they fill only 21846 bytes.
TEST(Serializer, ShortAndLongTextsCountUtf16Units) {
    std::string ascii(21845, 'x');
    auto b = bytesOf(Value(ascii));
    EXPECT_EQ(b[1], 'A');
    EXPECT_EQ(roundTrip(Value(ascii)).text(), ascii);
    EXPECT_EQ(bytesOf(Value(ascii + "y"))[1], 'Z');
    std::string wide;
    // Each round adds one UTF-16 unit, so the finished text sits exactly on the limit: 65535
    // bytes, a length field of 0xFFFF, and four bytes of tag and length in front.
    for (int i = 0; i < 21845; ++i) wide += "\xE2\x82\xAC";  // three UTF-8 bytes each
    auto w = bytesOf(Value(wide));
    EXPECT_EQ(w[1], 'A');
    EXPECT_EQ(w[2], 0xFF);
    EXPECT_EQ(w[3], 0xFF);
    EXPECT_EQ(w.size(), 4u + 65535u);
    EXPECT_EQ(roundTrip(Value(wide + "\xE2\x82\xAC")).text(), wide + "\xE2\x82\xAC");
}

// The mended count goes up once per text, not once per bad byte: five bad bytes become five U+FFFD
// but count as 1. Map keys count too, which gives 2 for the nested case.
TEST(Serializer, TextsThatAreNotUtf8AreReadAndWrittenMendedInTheSameLayout) {
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;     // as a server sends them
        std::vector<std::string> read;  // its texts, keys too, in order
        size_t mended;
    };
    const Case cases[] = {
        {"a short text", hex({0x00, 0x41, 0, 5, 0xFF, 0xFE, 0xFD, 0xFC, 0xFB}), {R + R + R + R + R}, 1},
        {"a long text", hex({0x00, 0x5A, 0, 0, 0, 3, 'a', 0xC0, 'b'}), {"a" + R + "b"}, 1},
        {"a list's texts and a map's key",
         hex({0x00, 0x4C, 0, 0,    0,    2, 0x00, 0x41, 0,    1,    0x80, 0x00, 0x6D, 0,
              0,    0,    2, 0x00, 0x41, 0, 1,    0xFF, 0x00, 0x41, 0,    2,    'o',  'k'}),
         {R, R, "ok"},
         2},
        {"a well-formed text", hex({0x00, 0x41, 0, 2, 0xC3, 0xA7}), {"\xC3\xA7"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::ByteArray in(c.bytes);
        size_t mended = 0;
        const Value v = Serializer::deserialize(in, &mended);
        EXPECT_EQ(in.bytesAvailable(), 0u);
        EXPECT_EQ(mended, c.mended);
        std::vector<std::string> texts;
        // Held in a std::function so that it can call itself. It goes depth first and takes a key
        // before its value, the order in which the expected texts are listed.
        std::function<void(const Value&)> walk = [&](const Value& x) {
            if (x.isText()) texts.push_back(x.text());
            if (x.isList())
                for (const auto& e : *x.list()) walk(e);
            if (x.isMap())
                for (const auto& [k, e] : x.map()->entries()) {
                    texts.push_back(k);
                    walk(e);
                }
        };
        walk(v);
        EXPECT_EQ(texts, c.read);
    }
    // Written: the bad bytes go out as U+FFFD, under the marker and count of the mended text.
    EXPECT_EQ(bytesOf(Value(std::string("a\xFF"))), hex({0x00, 0x41, 0, 4, 'a', 0xEF, 0xBF, 0xBD}));
    // The single bad byte of the key grows to three, so the length written has to be that of the
    // mended key, 3 and not 1.
    EXPECT_EQ(bytesOf(Value(pf::Map::make({{std::string("\xFE"), 1}}))),
              hex({0x00, 0x6D, 0, 0, 0, 2, 0x00, 0x41, 0, 3, 0xEF, 0xBF, 0xBD, 0x00, 0x45, 0, 0, 0, 1}));
    // A server's side writes what it is given.
    pf::ByteArray asGiven;
    // Passing false turns the mending off: the length stays 2 and 0xFF goes out as it is, where
    // the mended form above has length 4.
    Serializer::serializeInto(asGiven, Value(std::string("a\xFF")), false);
    EXPECT_EQ(asGiven.bytes(), hex({0x00, 0x41, 0, 2, 'a', 0xFF}));
}

TEST(Serializer, EmptyByteArrayDoesNotEatTheNextValue) {
    // Two values stand back to back. If a length of zero were taken as "all that is left", the
    // first read would swallow the integer 9 behind it.
    pf::ByteArray b(hex({0x00, 0x61, 0, 0, 0, 0, 0x00, 0x45, 0, 0, 0, 9}));
    Value first = Serializer::deserialize(b);
    ASSERT_TRUE(first.isBytes());
    EXPECT_EQ(first.bytes()->length(), 0u);
    EXPECT_EQ(Serializer::deserialize(b).toInt(), 9);
}

TEST(Serializer, ByteArraysWriteFromTheStartAndKeepTheirPosition) {
    auto ba = pf::ByteArray::make();
    ba->writeInt(0x01020304);
    // With the cursor in the middle, a writer that started from it would emit only the bytes 3 and
    // 4. The cursor must also still be at 2 afterwards, since the array belongs to the caller.
    ba->setPosition(2);
    auto b = bytesOf(Value(ba));
    EXPECT_EQ(b, hex({0x00, 0x61, 0, 0, 0, 4, 1, 2, 3, 4}));
    EXPECT_EQ(ba->position(), 2u);
}

TEST(Serializer, MapLeavesFunctionsOut) {
    auto m = pf::Map::make({{"t", "x"}, {"f", Value::function([](const pf::List&) { return Value(); })}});
    auto b = bytesOf(Value(m));
    // Bytes 2 to 5 hold the count, and this is its lowest byte. The count must leave the function
    // out as well, or a reader would look for a pair that was never written.
    EXPECT_EQ(b[5], 2);  // one pair
    Value back = roundTrip(Value(m));
    EXPECT_EQ(back.map()->getKeys(), std::vector<std::string>{"t"});
}

TEST(Serializer, ReadOnlyTagsAndOddMaps) {
    // Small integers are sign-extended: 0xFE in one byte and 0xFFFE in two both give -2.
    EXPECT_EQ(readBytes(hex({0x00, 'B', 0xFE})).toInt(), -2);
    EXPECT_EQ(readBytes(hex({0x00, 'D', 0xFF, 0xFE})).toInt(), -2);
    // The payload of 'C' is one 16-bit character code; 0x00E9 becomes the two UTF-8 bytes C3 A9.
    EXPECT_EQ(readBytes(hex({0x00, 'C', 0x00, 0xE9})).text(), "\xC3\xA9");
    EXPECT_EQ(readBytes(hex({0x00, 'H', 0x3F, 0xF8, 0, 0, 0, 0, 0, 0})).toNumber(), 1.5);
    EXPECT_EQ(readBytes(hex({0x00, 'K', 0x40, 0x59, 0, 0, 0, 0, 0, 0})).date().ms, 100.0);
    // Any nonzero byte tested here reads as true, not just the 1 that the writer emits.
    EXPECT_TRUE(readBytes(hex({0x00, 'I', 0x05})).asBool());
    Value l = readBytes(hex({0x00, 'l', 0, 0, 0, 1, 0x00, 'n'}));
    ASSERT_TRUE(l.isList());
    // A count of 1 means a key with no value after it. The integer key 5 turns into the text "5",
    // and the entry is kept with an undefined value.
    Value odd = readBytes(hex({0x00, 'm', 0, 0, 0, 1, 0x00, 'E', 0, 0, 0, 5}));
    ASSERT_TRUE(odd.isMap());
    EXPECT_TRUE(odd.map()->contains("5"));
    EXPECT_TRUE(odd.map()->getValue("5").isUndefined());
}

TEST(Serializer, RefusesBadInputWithClearErrors) {
    struct Case {
        std::vector<uint8_t> bytes;
        // Matched as a part of what(), so the thrown message may hold more text around it.
        std::string error;
    } cases[] = {
        {hex({0x00, 'J'}), "Unknown type to deserialize: J"},
        {hex({0x00, 'i'}), "ID not implemented!"},
        {hex({0x00, 'q'}), "Unknown type to deserialize: q"},
        // A tag outside the printable range is named by its character too, as UTF-8.
        {hex({0x00, 0xE9}), "Unknown type to deserialize: \xC3\xA9"},
        {hex({0x20, 0xAC}), "Unknown type to deserialize: \xE2\x82\xAC"},
        {hex({0x00, 0x01}), "Unknown type to deserialize: \x01"},
        {hex({0xD8, 0x00}), "Unknown type to deserialize: \xEF\xBF\xBD"},  // a lone surrogate
        {hex({0x00, 'A', 0, 5, 'a'}), "End of file"},
        {hex({0x00, 'L', 0x7F, 0xFF, 0xFF, 0xFF}), "End of file"},  // a count no body can hold
        {hex({0x00, 'a', 0x7F, 0xFF, 0xFF, 0xFF, 1}), "End of file"},
        {hex({0x00, 'L', 0xFF, 0xFF, 0xFF, 0xFF}), "Negative length"},
        {hex({0x00, 'b', 0, 0, 0, 0, 0, 3, 'X', 'y', 'z', 0, 0, 0, 0}), "Unknown class to deserialize: Xyz"},
        {hex({0x00}), "End of file"},
    };
    for (const auto& c : cases) {
        try {
            readBytes(c.bytes);
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(Serializer, DeepNestingIsRefusedNotOverflowed) {
    std::vector<uint8_t> bytes;
    // Each six-byte group is a list of one item, and that item is the next list, so 600000 bytes
    // describe 100000 levels. The reader must throw instead of using up the call stack.
    for (int i = 0; i < 100000; ++i) bytes.insert(bytes.end(), {0x00, 'L', 0, 0, 0, 1});
    EXPECT_THROW(readBytes(bytes), zt::SerializationError);
}

TEST(Serializer, UnwritableValuesFailWithALinePerLevel) {
    ConsoleCapture console;
    struct Thing : pf::Object {
        std::string typeName() const override { return "Thing"; }
    };
    Value v = Value::list({1, Value(pf::Map::make({{"x", Value(std::make_shared<Thing>())}}))});
    pf::ByteArray out;
    // The byte written beforehand shows that a failure cuts the output back to its earlier length
    // instead of clearing it.
    out.writeByte(9);
    try {
        Serializer::serializeInto(out, v);
        FAIL();
    } catch (const zt::SerializationError& e) {
        EXPECT_STREQ(e.what(), "Unknown class to serialize: Thing");
    }
    EXPECT_EQ(out.length(), 1u);  // nothing of the failed value stays
    // The lines run from the innermost value outwards: the Thing, the map around it, then the
    // list, and each repeats the original error. ASSERT guards the indexing below.
    ASSERT_EQ(console.lines.size(), 3u);
    EXPECT_EQ(console.lines[0], "Serialization error for class: Thing - Unknown class to serialize: Thing");
    EXPECT_EQ(console.lines[2], "Serialization error for class: Array - Unknown class to serialize: Thing");
    // Dates can be read, under 'K', but writing one is refused.
    EXPECT_THROW(Serializer::serialize(Value(pf::Date{1})), zt::SerializationError);
    EXPECT_THROW(Serializer::serialize(Value::function([](const pf::List&) { return Value(); })),
                 zt::SerializationError);
}

TEST(Serializer, RecordsTravelAsFieldMapsAndOldNamesAreRewritten) {
    pf::RecordRegistry::instance().add(TeamRecord::type());
    auto team = std::make_shared<TeamRecord>();
    team->name = "blue";
    team->points = 7;
    auto b = Serializer::serialize(Value(team));
    Value back = Serializer::deserialize(*b);
    auto t = back.recordAs<TeamRecord>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, "blue");
    EXPECT_EQ(t->points, 7);

    ConsoleCapture console;
    pf::ByteArray raw;
    raw.writeShort('b');
    raw.writeInt(0);
    // This name is neither of the two that TeamRecord lists, so the read succeeds only if the name
    // is first mapped to one of them.
    raw.writeUTF("com.nordel.mobile.graphics.tournament.DIVUTournamentTeam");
    auto fields = pf::Map::make({{"VERSION", "1"}, {"name", "red"}, {"extra", 1}});
    auto pairs = Serializer::serialize(Value(fields));
    // After its tag, a map has the layout that a record's fields need: a count, then tagged keys
    // and values. That lets its bytes serve as the record's body.
    raw.writeBytes(*pairs, 2);  // the pair list without the map tag
    raw.setPosition(0);
    auto renamed = Serializer::deserialize(raw).recordAs<TeamRecord>();
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->name, "red");
    // Comparing the whole list also proves that VERSION is accepted silently and that the absent
    // points field is not reported. The message uses the current class name, not the one sent.
    EXPECT_EQ(console.lines,
              std::vector<std::string>{
                  "Property not found: com.nordel.mobile.game.DIVUTournamentTeam.extra"});
}

TEST(Serializer, UserRecordIsReadFromTheServer) {
    zt::DIVUUser::registerRecord();
    pf::ByteArray raw;
    raw.writeShort('b');
    raw.writeInt(3);
    raw.writeUTF(zt::DIVUUser::CLASS_NAME);
    // creationDate is whole but beyond the 32-bit range, so it travels as a double and can be
    // compared exactly; a four-byte float would round it.
    auto fields = pf::Map::make({{"VERSION", "1"},
                                 {"id", "42"},
                                 {"alias", "ana"},
                                 {"coins", 1500.0},
                                 {"passportUser", true},
                                 {"creationDate", 1.7e12}});
    auto pairs = Serializer::serialize(Value(fields));
    raw.writeBytes(*pairs, 2);
    raw.setPosition(0);
    auto u = Serializer::deserialize(raw).recordAs<zt::DIVUUser>();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->id, "42");
    EXPECT_EQ(u->alias, "ana");
    EXPECT_EQ(u->coins, 1500);
    EXPECT_TRUE(u->passportUser());
    EXPECT_EQ(u->creationDate, 1.7e12);
    // No ageRange was sent, so this value comes from the record's own side.
    EXPECT_EQ(u->ageRange, "unknown");
}
