/*
 * Pins down how Value converts, compares and prints, and how Map stores, hides and lists its
 * entries. The Value cases build a value from a literal, convert it and compare the result
 * exactly; the Map cases fill a map and read it back by key, by key list and as text. There is no
 * fixture and no shared state, so each test stands alone and the order of running them does not
 * matter.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/value/Convert.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Value.h"

using pf::Value;

TEST(Value, AbsentAndNullAreKeptApart) {
    // Default construction gives undefined; null has to be asked for by name.
    Value u, n = Value::null();
    EXPECT_TRUE(u.isUndefined());
    EXPECT_TRUE(n.isNull());
    EXPECT_FALSE(u.strictEquals(n));
    EXPECT_TRUE(u.looseEquals(n));
    EXPECT_EQ(u.toText(), "undefined");
    EXPECT_EQ(n.toText(), "null");
}

TEST(Value, NumbersPrintAsTheRuntimePrintsThem) {
    // The rows sit on both sides of the switch in notation: 0.000001 stays decimal while 1e-7
    // takes an exponent, and 123456789012 is written out while 1e21 is not. The sum 0.1 + 0.2
    // needs 17 significant digits to be told apart from 0.3.
    struct Case {
        double d;
        const char* text;
    } cases[] = {{3.0, "3"},
                 {1.5, "1.5"},
                 {-0.25, "-0.25"},
                 {1e21, "1e+21"},
                 {123456789012.0, "123456789012"},
                 {0.000001, "0.000001"},
                 {1e-7, "1e-7"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {std::nan(""), "NaN"},
                 {-INFINITY, "-Infinity"},
                 {2147483648.0, "2147483648"},
                 {1.5e300, "1.5e+300"}};
    for (const auto& c : cases) EXPECT_EQ(pf::numberToText(c.d), c.text) << c.d;
}

TEST(Value, ConversionsFollowTheRuntimeRules) {
    EXPECT_EQ(Value("  42 ").toNumber(), 42);
    EXPECT_EQ(Value("").toNumber(), 0);
    // The whole text must read as a number, so a trailing letter gives NaN and not 4. "inf" is NaN
    // too, although C's strtod would accept it.
    EXPECT_TRUE(std::isnan(Value("4x").toNumber()));
    EXPECT_TRUE(std::isnan(Value("inf").toNumber()));
    EXPECT_EQ(Value("0x1F").toNumber(), 31);
    // Out-of-range numbers wrap modulo 2^32 and are not clamped: 4294967295 is 2^32 - 1, which as
    // a signed 32-bit integer is -1. Fractions are cut towards zero, and NaN becomes 0.
    EXPECT_EQ(Value(4294967295.0).toInt(), -1);
    EXPECT_EQ(Value(-1.9).toInt(), -1);
    EXPECT_EQ(Value(std::nan("")).toInt(), 0);
    EXPECT_EQ(Value(-1).toUInt(), 4294967295u);
    // 5000000000 is above 2147483647, so it is held as a Number, while 7 fits and stays an Int.
    EXPECT_EQ(Value(5000000000LL).kind(), Value::Kind::Number);
    EXPECT_EQ(Value(7LL).kind(), Value::Kind::Int);
    EXPECT_FALSE(Value("").toBoolean());
    // A text that is not empty is true even when it reads as zero. An empty list is true as well,
    // unlike an empty text.
    EXPECT_TRUE(Value("0").toBoolean());
    EXPECT_FALSE(Value(std::nan("")).toBoolean());
    EXPECT_TRUE(Value::list({}).toBoolean());
}

TEST(Value, LooseAndStrictEquality) {
    EXPECT_TRUE(Value(1).looseEquals(Value("1")));
    EXPECT_TRUE(Value(true).looseEquals(Value(1)));
    EXPECT_FALSE(Value(1).strictEquals(Value("1")));
    EXPECT_TRUE(Value(3).strictEquals(Value(3.0)));
    // Lists compare by identity: two Values around one pointer are equal, two lists with the same
    // items are not.
    auto l = pf::List::make({1});
    EXPECT_TRUE(Value(l).strictEquals(Value(l)));
    EXPECT_FALSE(Value(l).strictEquals(Value(pf::List::make({1}))));
    EXPECT_FALSE(Value(0).looseEquals(Value::null()));
}

TEST(Value, ListTextAndUtf16Length) {
    // A null item leaves nothing between its commas, and a nested list adds its own comma-joined
    // text without brackets.
    EXPECT_EQ(Value::list({1, Value::null(), "a", Value::list({2, 3})}).toText(), "1,,a,2,3");
    // Ten UTF-8 bytes, but 1 + 1 + 1 + 2 = 5 UTF-16 units, as the last character needs a surrogate
    // pair.
    EXPECT_EQ(Value("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80").utf16Length(), 5u);  // a é € 😀
}

TEST(Map, KeysAreTexts) {
    pf::Map m;
    // The key is turned into its text, so 7 and "7" name one entry; 1.0 prints as "1" and is found
    // under that text.
    m.put(Value(7), "a");
    EXPECT_EQ(m.getValue(Value("7")).text(), "a");
    ASSERT_EQ(m.getKeys().size(), 1u);
    EXPECT_EQ(m.getKeys()[0], "7");
    m.put(Value(1.0), 1);
    EXPECT_TRUE(m.contains("1"));
}

TEST(Map, FunctionEntriesAreHidden) {
    pf::Map m;
    // The entry is stored and can be fetched, but the key list, the length and the JSON skip it.
    // isEmpty still counts it, so a length of 0 does not mean that the map is empty.
    m.put("x", Value::function([](const pf::List&) { return Value(); }));
    EXPECT_TRUE(m.getKeys().empty());
    EXPECT_EQ(m.length(), 0u);
    EXPECT_EQ(m.toJSON(), "{}");
    EXPECT_FALSE(m.isEmpty());
    EXPECT_TRUE(m.getValue("x").isFunction());
}

TEST(Map, GetHasAndDefaults) {
    pf::Map m;
    m.put("k", Value::null());
    // The default stands in for a missing key, not for a stored null; hasValue is false in both
    // cases.
    EXPECT_TRUE(m.get("k", 5).isNull());
    EXPECT_FALSE(m.hasValue("k"));
    pf::Map empty;
    EXPECT_EQ(empty.get("k", 5).toInt(), 5);
    EXPECT_FALSE(empty.hasValue("k"));
}

TEST(Map, ComputeIfAbsentReplacesFalsyValues) {
    pf::Map m{{"zero", 0}, {"empty", ""}, {"full", "x"}};
    int calls = 0;
    // The counter shows that the factory runs just for the two falsy entries; "x" is returned
    // without a call.
    auto fn = [&] {
        ++calls;
        return Value("new");
    };
    EXPECT_EQ(m.computeIfAbsent("zero", fn).text(), "new");
    EXPECT_EQ(m.computeIfAbsent("empty", fn).text(), "new");
    EXPECT_EQ(m.computeIfAbsent("full", fn).text(), "x");
    EXPECT_EQ(calls, 2);
}

TEST(Map, RemoveByValueUsesLooseEquality) {
    pf::Map m{{"a", 1}, {"b", "1"}, {"c", 2}};
    m.removeByValue(1);
    ASSERT_EQ(m.getKeys(), std::vector<std::string>{"c"});
}

TEST(Map, LargeMapsStayConsistentThroughTheIndex) {
    pf::Map m;
    for (int i = 0; i < 100; ++i) m.put(Value(i), i * 2);
    // The multiples of 3 from 0 to 99 are 34 keys, which leaves 66. 98 survives with the value
    // 196, and 99 goes.
    for (int i = 0; i < 100; i += 3) m.removeValue(Value(i));
    EXPECT_EQ(m.length(), 66u);
    EXPECT_EQ(m.getValue("98").toInt(), 196);
    EXPECT_TRUE(m.getValue("99").isUndefined());
    // Writing to a surviving key must update its entry and not add a second one, so the length
    // stays 66.
    m.put("98", 1);
    EXPECT_EQ(m.getValue("98").toInt(), 1);
    EXPECT_EQ(m.length(), 66u);
}

TEST(Map, TextAndJsonForms) {
    pf::Map m{{"a", 1}, {"b", "x"}};
    EXPECT_EQ(m.toString(), "{a=1, b=x}");
    EXPECT_EQ(m.toJSON(), R"({"a":1,"b":"x"})");
    EXPECT_EQ(pf::Map().toString(), "{}");
}

TEST(Value, AHugeListGivenForATextMakesABoundedText) {
    auto list = std::make_shared<pf::List>();
    for (int i = 0; i < 100000; ++i) list->push_back(pf::Value(i));
    const pf::Value v(list);
    const std::string full = v.toText();
    const std::string text = pf::ValueTraits<std::string>::fromValue(v);
    EXPECT_LT(text.size(), pf::ValueTraits<std::string>::MAX_TEXT_OF_LIST + 16);
    EXPECT_EQ(text.substr(0, 12), "0,1,2,3,4,5,");
    // The ellipsis takes three bytes in UTF-8 and size() counts bytes, hence the 3 taken off
    // before comparing with the full text.
    EXPECT_EQ(full.compare(0, text.size() - 3, text, 0, text.size() - 3), 0);  // the same text, up to the cut
    EXPECT_EQ(text.substr(text.size() - 3), "\u2026");
    // Nested lists count towards the same bound; short lists are their whole text.
    auto nested = pf::List::make({v, v});
    EXPECT_LT(pf::ValueTraits<std::string>::fromValue(pf::Value(nested)).size(),
              pf::ValueTraits<std::string>::MAX_TEXT_OF_LIST + 16);
    auto small = pf::List::make({1, "a", pf::Value::null(), 2.5});
    EXPECT_EQ(pf::ValueTraits<std::string>::fromValue(pf::Value(small)), pf::Value(small).toText());
    EXPECT_EQ(pf::Value(small).toText(), "1,a,,2.5");
}
