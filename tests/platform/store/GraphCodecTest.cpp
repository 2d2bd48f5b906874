/*
 * Encodes value graphs to bytes with GraphCodec, decodes them and compares the result with the
 * input: kinds, contents, and which objects are shared. Most tests go through roundTrip; those on
 * damaged input edit or build the bytes by hand and call decode directly. Record types describe
 * their fields through a static type(), and a test adds that description to the shared
 * RecordRegistry before it expects a typed record back.
 */
#include "platform/store/GraphCodec.h"

#include <gtest/gtest.h>

#include "platform/value/ByteArray.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Record.h"

namespace {

using pf::GraphCodec;
using pf::Value;

struct Hand : pf::Record {
    std::string owner;
    int32_t points = 0;
    // A list held by pointer, in contrast to the vector fields of Row, so the record keeps one and
    // the same list object between reads.
    pf::ListPtr cards;
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        // A function-local static is built once, on the first call, so each caller gets a
        // reference to the same description.
        static const pf::RecordType t = pf::RecordType::of<Hand>("test.store.Hand")
                                            .field("owner", &Hand::owner)
                                            .field("points", &Hand::points)
                                            .field("cards", &Hand::cards);
        return t;
    }
};

struct Seat : pf::Record {
    std::shared_ptr<Hand> hand;
    // Points at the same type, which lets two seats refer to each other and form a cycle.
    std::shared_ptr<Seat> partner;
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        static const pf::RecordType t = pf::RecordType::of<Seat>("test.store.Seat")
                                            .field("hand", &Seat::hand)
                                            .field("partner", &Seat::partner);
        return t;
    }
};

Value roundTrip(const Value& v) {
    return GraphCodec::decode(GraphCodec::encode(v));
}

// Typed vector fields hand out a fresh list on every read.
struct Row : pf::Record {
    std::vector<std::string> a, b, c;
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        static const pf::RecordType t = pf::RecordType::of<Row>("test.store.Row")
                                            .field("a", &Row::a)
                                            .field("b", &Row::b)
                                            .field("c", &Row::c);
        return t;
    }
};

// A list made just for one read can be freed before the next field is read, and the next list may
// then land at the same address. A codec that recognises objects by address alone would write b as
// a reference back to a.
TEST(GraphCodec, FreshListsFromFieldsAreNeverTakenForEachOther) {
    pf::RecordRegistry::instance().add(Row::type());
    auto row = std::make_shared<Row>();
    // Lengths of 1, 2 and 3 with different letters make any mix-up between the fields visible.
    row->a = {"x"};
    row->b = {"y", "y"};
    row->c = {"z", "z", "z"};
    Value back = GraphCodec::decode(GraphCodec::encode(Value(row)));
    auto r = back.recordAs<Row>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->a, std::vector<std::string>{"x"});
    EXPECT_EQ(r->b, (std::vector<std::string>{"y", "y"}));
    EXPECT_EQ(r->c, (std::vector<std::string>{"z", "z", "z"}));
}

TEST(GraphCodec, ScalarsKeepTheirKinds) {
    struct Case {
        Value in;
        Value::Kind kind;
    };
    // 3 and 3.0 are equal as numbers but must come back as Int and Number. The lowest int is
    // spelled -2147483647 - 1 because 2147483648 does not fit an int literal, and 4294967295 is
    // the highest 32-bit unsigned value, which a signed int could not hold.
    std::vector<Case> cases = {{Value(), Value::Kind::Undefined},
                               {Value::null(), Value::Kind::Null},
                               {Value(true), Value::Kind::Bool},
                               {Value(false), Value::Kind::Bool},
                               {Value(3), Value::Kind::Int},
                               {Value(-2147483647 - 1), Value::Kind::Int},
                               {Value::uinteger(4294967295u), Value::Kind::UInt},
                               {Value(3.0), Value::Kind::Number},
                               {Value(-0.5), Value::Kind::Number},
                               {Value("ação"), Value::Kind::Text},
                               {Value(pf::Date{1767268800000.0}), Value::Kind::Date}};
    for (const auto& c : cases) {
        Value out = roundTrip(c.in);
        EXPECT_EQ(out.kind(), c.kind) << c.in.toText();
        EXPECT_EQ(out.toText(), c.in.toText());
    }
    // The half millisecond shows that a date is stored as a floating-point number and not cut to a
    // whole one.
    EXPECT_EQ(roundTrip(Value(pf::Date{42.5})).date().ms, 42.5);
}

TEST(GraphCodec, NineValueArrayKeepsEveryKind) {
    // The resume record: seed, id, seat, table, room, game, start, alias, index.
    Value rec = Value::list({Value::uinteger(802u), Value("17"), Value("SOUTH"), Value(12), Value("TREINO"),
                             Value("TRUCO"), Value(1767268800123.0), Value("ana"), Value(-1)});
    Value out = roundTrip(rec);
    ASSERT_TRUE(out.isList());
    ASSERT_EQ(out.list()->size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        // The kind is checked beside the value, so that 12 stays an Int while 1767268800123.0, far
        // beyond 32 bits, stays a Number.
        EXPECT_EQ(out.list()->at(i).kind(), rec.list()->at(i).kind()) << i;
        EXPECT_TRUE(out.list()->at(i).strictEquals(rec.list()->at(i))) << i;
    }
}

TEST(GraphCodec, MapsAndBytesComeBackAsThemselves) {
    auto m = pf::Map::make({{"a", 1}, {"b", Value("x")}, {"n", Value::null()}});
    auto bytes = std::make_shared<pf::ByteArray>();
    bytes->writeInt(0x01020304);
    bytes->writeByte(0xFF);
    // The buffer holds 4 + 1 = 5 bytes. Position 2 is neither the start nor the end, so a position
    // that was not stored would show up below.
    bytes->setPosition(2);
    m->put("bytes", Value(bytes));
    m->put("fn", Value::function([](const pf::List&) { return Value(1); }));
    Value out = roundTrip(Value(m));
    ASSERT_TRUE(out.isMap());
    EXPECT_TRUE(out.map()->get("a").isInt());
    EXPECT_EQ(out.map()->get("b").text(), "x");
    // A key holding null is different from an absent key, so presence and value are checked
    // separately.
    EXPECT_TRUE(out.map()->contains("n"));
    EXPECT_TRUE(out.map()->get("n").isNull());
    EXPECT_FALSE(out.map()->contains("fn"));  // behaviour is not stored
    auto b = out.map()->get("bytes").bytes();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->length(), 5u);
    EXPECT_EQ(b->position(), 2u);
    // The restored position is 2, so the buffer has to be rewound before the integer at its start
    // can be read.
    b->setPosition(0);
    EXPECT_EQ(b->readInt(), 0x01020304);
}

TEST(GraphCodec, SharedReferencesAndCyclesKeepTheirIdentity) {
    auto shared = pf::List::make({1, 2, 3});
    // The same list sits in slots 0 and 1, and the map that contains itself follows in slot 2.
    auto outer = pf::List::make({Value(shared), Value(shared)});
    auto m = pf::Map::make();
    m->put("self", Value(m));  // a cycle
    outer->push(Value(m));
    Value out = roundTrip(Value(outer));
    const auto& l = *out.list();
    EXPECT_EQ(l.at(0).list().get(), l.at(1).list().get());
    // A push through one slot must be seen through the other: 3 items plus 1 gives 4. Two equal
    // copies would leave slot 1 at 3.
    l.at(0).list()->push(4);
    EXPECT_EQ(l.at(1).list()->size(), 4u);
    auto m2 = l.at(2).map();
    EXPECT_EQ(m2->get("self").map().get(), m2.get());
    m2->put("self", Value::null());  // break the cycle so the test does not leak
    // The input map refers to itself too, and its reference count would never reach zero
    // otherwise.
    m->put("self", Value::null());
}

TEST(GraphCodec, RecordsComeBackAsTheirTypeWithSharedParts) {
    pf::RecordRegistry::instance().add(Hand::type());
    pf::RecordRegistry::instance().add(Seat::type());
    auto hand = std::make_shared<Hand>();
    hand->owner = "bot";
    hand->points = 7;
    hand->cards = pf::List::make({"c01a13", "o02b10"});
    auto south = std::make_shared<Seat>();
    auto north = std::make_shared<Seat>();
    south->hand = hand;
    north->hand = hand;  // the bot and its engine share one hand
    south->partner = north;
    north->partner = south;  // a cycle through records
    Value out = roundTrip(Value::list({Value(south), Value(north)}));
    auto s = out.list()->at(0).recordAs<Seat>();
    auto n = out.list()->at(1).recordAs<Seat>();
    ASSERT_TRUE(s && n);
    // Compares addresses, not contents: two separate hands with equal fields would fail here.
    EXPECT_EQ(s->hand.get(), n->hand.get());
    EXPECT_EQ(s->hand->owner, "bot");
    EXPECT_EQ(s->hand->points, 7);
    EXPECT_EQ(s->hand->cards->at(1).text(), "o02b10");
    EXPECT_EQ(s->partner.get(), n.get());
    EXPECT_EQ(n->partner.get(), s.get());
    // Cutting one of the two links is enough to open a cycle of two; the decoded pair and the
    // original pair each need it.
    s->partner.reset();
    south->partner.reset();
}

TEST(GraphCodec, UnknownRecordTypeKeepsItsDataAsAMap) {
    pf::RecordRegistry::instance().add(Hand::type());
    auto hand = std::make_shared<Hand>();
    hand->owner = "x";
    std::string bytes = GraphCodec::encode(Value(hand));
    // Rename the type inside the bytes to one nobody registered.
    auto p = bytes.find("test.store.Hand");
    // Both names are 15 characters long, so the total size and any length stored with the name
    // stay correct, and the type name is all that changes.
    bytes.replace(p, 15, "test.store.Gone");
    Value out = GraphCodec::decode(bytes);
    // An unregistered type is no error: the fields stay reachable under their names.
    ASSERT_TRUE(out.isMap());
    EXPECT_EQ(out.map()->get("owner").text(), "x");
}

TEST(GraphCodec, DamagedBytesAreRefusedNotCrashed) {
    std::string good = GraphCodec::encode(Value::list({Value("abc"), Value(1.5), Value(pf::Map::make())}));
    EXPECT_THROW(GraphCodec::decode(""), pf::StoreFormatError);
    EXPECT_THROW(GraphCodec::decode(std::string("\x07", 1)), pf::StoreFormatError);
    // Cuts the valid bytes at each length from 1 to one short of the whole. None of these prefixes
    // may pass as a complete value.
    for (size_t n = 1; n < good.size(); ++n)
        EXPECT_THROW(GraphCodec::decode(good.substr(0, n)), pf::StoreFormatError) << n;
    // Bytes left over after a complete value are refused as well.
    EXPECT_THROW(GraphCodec::decode(good + "x"), pf::StoreFormatError);
    // A huge count must not allocate for ever.
    EXPECT_THROW(GraphCodec::decode(std::string("\x01\x08\xff\xff\xff\xff\x0f", 7)), pf::StoreFormatError);
    // A reference to an object never written.
    EXPECT_THROW(GraphCodec::decode(std::string("\x01\x0d\x05", 3)), pf::StoreFormatError);
}

TEST(GraphCodec, TooDeepNestingIsRefused) {
    // Built by hand so that the limit in decode is tested without encode in the way. Each turn of
    // the loop adds one level, and 10 more than MAX_DEPTH puts the input clearly past the limit.
    std::string deep(1, '\x01');
    for (int i = 0; i < GraphCodec::MAX_DEPTH + 10; ++i) deep += std::string("\x08\x01", 2);
    deep += '\x01';
    EXPECT_THROW(GraphCodec::decode(deep), pf::StoreFormatError);
}

}  // namespace
