/*
 * Tests for the text, date, JSON and list helpers, mostly as tables of inputs and expected
 * results. Number formats, ordinals and month names depend on the current locale, so those cases
 * set it before each call. Random identifiers and shuffles are made repeatable through seeds.
 * Several cases fix unusual results that callers may rely on, such as large numbers without
 * grouping or removals that take one element at a time.
 */
#include "utils/ZTStringUtils.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "utils/CollectionUtils.h"
#include "utils/DateFormatter.h"
#include "utils/JSONUtil.h"
#include "utils/TimeConstants.h"

namespace {

using zt::ZTStringUtils;

class StringUtilsTest : public zt::test::CoreTest {};

TEST_F(StringUtilsTest, FormatIntInEachLocale) {
    // Written as its three UTF-8 bytes, because the character looks like an ordinary blank in the
    // source.
    const std::string nbsp = "\xe2\x80\xaf";  // the narrow no-break space of French grouping
    struct Case {
        const char* locale;
        double n;
        std::string expected;
    };
    // The value 12345678901 does not fit into 32 bits and is printed without separators in either
    // locale. Fractions are rounded first: 999.6 becomes 1000 and is then grouped.
    for (const auto& c : std::vector<Case>{{"_pt_BR", 1234567, "1.234.567"},
                                           {"_it_IT", 1234567, "1.234.567"},
                                           {"_es_ES", 1234567, "1.234.567"},
                                           {"_de_DE", 1234567, "1.234.567"},
                                           {"_fr_FR", 1234567, "1" + nbsp + "234" + nbsp + "567"},
                                           {"_en_US", 1234567, "1,234,567"},
                                           {"_pt_BR", 12345678901, "12345678901"},
                                           {"_en_US", 12345678901, "12345678901"},
                                           {"_pt_BR", 999.6, "1.000"},
                                           {"_en_US", 0, "0"},
                                           {"_en_US", -4321, "-4,321"}}) {
        useLocale(c.locale);
        EXPECT_EQ(ZTStringUtils::formatInt(c.n), c.expected) << c.locale << " " << c.n;
    }
}

TEST_F(StringUtilsTest, FormatNumberAndShortNumbers) {
    useLocale("_pt_BR");
    EXPECT_EQ(ZTStringUtils::formatNumber(1234.567, 2), "1.234,57");
    useLocale("_en_US");
    EXPECT_EQ(ZTStringUtils::formatNumber(1234.567, 2), "1,234.57");
    // Short forms cut off instead of rounding: 1999999 is still 1M and 15500 is 15K.
    EXPECT_EQ(ZTStringUtils::formatIntWithKs(1999999), "1M");
    EXPECT_EQ(ZTStringUtils::formatIntWithKs(15500, 10000), "15K");
    // The second argument is the limit below which the number is written out in full: 9999 lies
    // under 10000, so it is grouped in the normal way. Without the argument, 1500 is already
    // shortened.
    EXPECT_EQ(ZTStringUtils::formatIntWithKs(9999, 10000), "9,999");
    EXPECT_EQ(ZTStringUtils::formatIntWithKs(1500), "1K");
}

TEST_F(StringUtilsTest, OrdinalsPerLocale) {
    struct Case {
        const char* locale;
        int v;
        const char* expected;
    };
    // English looks at the last two digits before the last one: 11, 12 and 113 take "th", while 22
    // takes "nd". French and German have an ending of their own, and Portuguese, Spanish and
    // Italian share one sign.
    for (const auto& c : std::vector<Case>{{"_en_US", 1, "1st"},
                                           {"_en_US", 2, "2nd"},
                                           {"_en_US", 3, "3rd"},
                                           {"_en_US", 11, "11th"},
                                           {"_en_US", 12, "12th"},
                                           {"_en_US", 22, "22nd"},
                                           {"_en_US", 113, "113th"},
                                           {"_fr_FR", 1, "1er"},
                                           {"_fr_FR", 2, "2éme"},
                                           {"_de_DE", 3, "3er"},
                                           {"_pt_BR", 3, "3º"},
                                           {"_es_ES", 2, "2º"},
                                           {"_it_IT", 5, "5º"}}) {
        useLocale(c.locale);
        EXPECT_EQ(ZTStringUtils::getOrdinal(c.v), c.expected) << c.locale << c.v;
    }
}

TEST_F(StringUtilsTest, MonthNamesComeFromTheBundle) {
    useLocale("_fr_FR");
    EXPECT_EQ(ZTStringUtils::getMonthName(2), "Février");
    EXPECT_EQ(ZTStringUtils::getMonthName(12), "Décembre");
    // Months count from 1 to 12, and anything outside gives an empty text rather than an error.
    EXPECT_EQ(ZTStringUtils::getMonthName(0), "");
    EXPECT_EQ(ZTStringUtils::getMonthName(13), "");
}

TEST_F(StringUtilsTest, TextCleaning) {
    EXPECT_EQ(ZTStringUtils::trim("  a b \n\t"), "a b");
    EXPECT_EQ(ZTStringUtils::trim(""), "");
    EXPECT_EQ(ZTStringUtils::capitalize("TRUCO"), "Truco");
    // The first letter is two bytes long in UTF-8, so upper-casing has to work on characters and
    // not on bytes. The rest is put in lower case.
    EXPECT_EQ(ZTStringUtils::capitalize("éCOLE"), "École");
    EXPECT_EQ(ZTStringUtils::capitalize(""), "");
    EXPECT_EQ(ZTStringUtils::firstLetterInUpperCase("bURACO"), "Buraco");
    // Underscore, digits and plain letters stay; the hyphen, the blank, the exclamation mark and
    // the accented letters are dropped, not replaced.
    EXPECT_EQ(ZTStringUtils::removeInvalidCharacters("a-b_c ção9!"), "ab_co9");
    EXPECT_EQ(ZTStringUtils::removeNotNumber("(11) 9-8765"), "1198765");
    // The second argument is a regular expression tied to the start or end of the text, so a
    // literal dot has to be escaped.
    EXPECT_TRUE(ZTStringUtils::startsWith("bot_12_3", "bot_\\d+"));
    EXPECT_FALSE(ZTStringUtils::startsWith("xbot_", "bot_"));
    EXPECT_TRUE(ZTStringUtils::endsWith("file.mp3", "\\.mp3"));
    EXPECT_FALSE(ZTStringUtils::endsWith("file.mp3x", "\\.mp3"));
    EXPECT_FALSE(ZTStringUtils::startsWith("x", "("));  // a bad pattern is no match, not a crash
}

TEST_F(StringUtilsTest, RemoveAccentsFollowsItsTable) {
    // The table covers only some letters: ç becomes c, but ã stays. In the last case æ turns into
    // two letters, and the capitals ÁÃÊ are left alone.
    EXPECT_EQ(ZTStringUtils::removeAccents("ação"), "acão");
    EXPECT_EQ(ZTStringUtils::removeAccents("Chinchón"), "Chinchon");
    EXPECT_EQ(ZTStringUtils::removeAccents("Çüéâïæ ÆÖÑñÿ ÁÃÊ"), "Cueaiae AeONny ÁÃÊ");
}

TEST_F(StringUtilsTest, DecodeURLEncodedStringMakesOneCharacterPerByte) {
    EXPECT_EQ(ZTStringUtils::decodeURLEncodedString("a%20b"), "a b");
    // Each decoded byte becomes a character of its own and is not joined into UTF-8, so an encoded
    // é comes out as two characters, four bytes in all.
    EXPECT_EQ(ZTStringUtils::decodeURLEncodedString("%C3%A9"), "\xc3\x83\xc2\xa9");  // "Ã©": two characters
    // A plus sign is not a blank here, and an escape that is incomplete or not hexadecimal is
    // copied as it stands.
    EXPECT_EQ(ZTStringUtils::decodeURLEncodedString("a+b%2"), "a+b%2");
    EXPECT_EQ(ZTStringUtils::decodeURLEncodedString("%zz%4a"), "%zzJ");
}

TEST_F(StringUtilsTest, SeededUUIDs) {
    // A seed whose first draw is exactly 1.0: 256 kept to a byte is 00.
    EXPECT_EQ(ZTStringUtils::randomUUIDv4(253081614).substr(0, 2), "00");
    std::string a = ZTStringUtils::randomUUIDv4(802);
    // The same seed must repeat the whole identifier, and a neighbouring seed must give another
    // one.
    EXPECT_EQ(a, ZTStringUtils::randomUUIDv4(802));
    EXPECT_NE(a, ZTStringUtils::randomUUIDv4(803));
    ASSERT_EQ(a.size(), 36u);
    // Position 14 holds the version digit and position 19 the variant, which UUID version 4 limits
    // to 8, 9, a or b.
    EXPECT_EQ(a[14], '4');
    EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos);
    for (int i : {8, 13, 18, 23}) EXPECT_EQ(a[i], '-');
    EXPECT_EQ(ZTStringUtils::randomUUIDv4(0).size(), 36u);
}

TEST(DateFormatter, CountdownsAndDates) {
    using zt::DateFormatter;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Fractions are cut off, and hours run on
    // past 24: 360000 seconds give 100 hours.
    EXPECT_EQ(DateFormatter::convertToHHMMSS(3725), "01:02:05");
    EXPECT_EQ(DateFormatter::convertToHHMMSS(0), "00:00:00");
    EXPECT_EQ(DateFormatter::convertToHHMMSS(59.9), "00:00:59");
    EXPECT_EQ(DateFormatter::convertToHHMMSS(360000), "100:00:00");
    EXPECT_EQ(DateFormatter::doubleDigitFormat(7), "07");
    EXPECT_EQ(DateFormatter::doubleDigitFormat(12), "12");
    // The dates are formatted in local time, so the zone is set first, and noon keeps the moment
    // well away from a change of day.
    setenv("TZ", "UTC", 1);
    tzset();
    const double day = 1767268800000.0;  // 2026-01-01 12:00 UTC
    EXPECT_EQ(DateFormatter::formatDateShortLocale(day, "_pt_BR"), "01/01/2026");
    EXPECT_EQ(DateFormatter::formatDateShortLocale(day, "_en_US"), "1/1/26");
    EXPECT_EQ(DateFormatter::formatDateShortLocale(day, "_de_DE"), "01.01.26");
    EXPECT_EQ(zt::TimeConstants::DAY_MILLISECONDS, 86400000);
}

TEST(JSONUtil, FieldsThatCount) {
    using zt::JSONUtil;
    std::string j = R"({"a":"x","zero":0,"f":false,"n":null,"e":"","num":3,"o":{"s":"y","z":0}})";
    EXPECT_EQ(JSONUtil::getFieldFromJson(j, "a").text(), "x");
    EXPECT_TRUE(JSONUtil::getFieldFromJson(j, "num").isInt());
    // Zero, false, null and the empty text are all reported as null, just like a missing field. A
    // caller cannot tell a stored 0 from no value.
    for (const char* k : {"zero", "f", "n", "e", "missing"})
        EXPECT_TRUE(JSONUtil::getFieldFromJson(j, k).isNull()) << k;
    EXPECT_EQ(JSONUtil::getFieldFromFieldFromJson(j, "o", "s").text(), "y");
    EXPECT_TRUE(JSONUtil::getFieldFromFieldFromJson(j, "o", "z").isNull());
    // The outer field holds a text and not an object, which gives null; only text that is not JSON
    // at all throws.
    EXPECT_TRUE(JSONUtil::getFieldFromFieldFromJson(j, "a", "s").isNull());
    EXPECT_ANY_THROW(JSONUtil::getFieldFromJson("not json", "a"));
}

TEST(CollectionUtils, ListOperations) {
    using zt::CollectionUtils;
    pf::List l{"a", "b", "c"};
    CollectionUtils::insertAt(l, 1, "x");
    EXPECT_EQ(l.join(), "a,x,b,c");
    EXPECT_TRUE(CollectionUtils::remove(l, "x"));
    EXPECT_FALSE(CollectionUtils::remove(l, "x"));
    pf::List dup{1, 2, 1, 3};
    // Each listed item removes one occurrence only: one 1 and the 3 go, and the second 1 stays.
    CollectionUtils::removeAll(dup, pf::List{1, 3});
    EXPECT_EQ(dup.join(), "2,1");
    // Empties the slot but keeps it, so the list still has two elements before two more are added.
    CollectionUtils::setNull(dup, 1);
    EXPECT_TRUE(dup.at(1).isNull());
    CollectionUtils::addAll(dup, pf::List{7, 8});
    EXPECT_EQ(dup.size(), 4u);
    EXPECT_TRUE(CollectionUtils::contains(dup, 8));
    // Elements are compared with their type: the number 8 does not match the text "8".
    EXPECT_FALSE(CollectionUtils::contains(dup, "8"));
    // The result keeps the order of the first list, not that of the second.
    EXPECT_EQ(CollectionUtils::retainAll(pf::List{1, 2, 3, 4}, pf::List{4, 2})->join(), "2,4");
    std::vector<int> v{1, 2, 2, 3};
    CollectionUtils::removeAllVector(v, {2, 3});
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    EXPECT_TRUE(CollectionUtils::isDictionaryEmpty(pf::Map()));
}

TEST(CollectionUtils, ShuffleUsesTheDeckGeneratorAndKeepsEveryElement) {
    using zt::CollectionUtils;
    zt::Random deck(802);
    // The generator is handed over by reference, so assigning a new one to deck below restarts the
    // sequence without registering again.
    CollectionUtils::setDeckRandom([&]() -> zt::Random& { return deck; });
    pf::List a{1, 2, 3, 4, 5, 6, 7, 8};
    auto first = CollectionUtils::shuffle(a);
    // The shuffle moves the elements out of its input, so the second run needs a freshly filled
    // list.
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(first->size(), 8u);
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(CollectionUtils::contains(*first, i));
    deck = zt::Random(802);
    pf::List b{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(CollectionUtils::shuffle(b)->join(), first->join());
    // From this state the next draw is exactly 1.0: the last element is taken, never one past the end.
    deck = zt::Random(253081614u);
    pf::List l{"p", "q", "r"};
    auto out = CollectionUtils::shuffle(l);
    ASSERT_EQ(out->size(), 3u);
    // With three elements a draw of 1.0 would give index 3; the expected "r" shows that it is held
    // at the last index, 2.
    EXPECT_EQ(out->at(0).text(), "r");
    // The registered function refers to the local deck, so it must be removed before the test
    // ends.
    CollectionUtils::setDeckRandom({});
}

}  // namespace
