#include <gtest/gtest.h>

#include <string>

#include "platform/value/Utf8Text.h"

namespace {

using pf::Utf8Text;

struct Sample {
    const char* what;
    std::string text;
    bool valid;
    std::string mended;   // U+FFFD for each byte that starts no character
    std::string console;  // escaped, line breaks kept
    std::string oneLine;  // escaped, line breaks too
};

const std::string R(Utf8Text::REPLACEMENT);

const Sample kSamples[] = {
    {"plain", "ana bia", true, "ana bia", "ana bia", "ana bia"},
    {"accents and an emoji", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true,
     "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
     "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"a terminal's title, clear screen and colour", "\x1b]0;PWNED-TITLE\x07\x1b[2J\x1b[31mRED", true,
     "\x1b]0;PWNED-TITLE\x07\x1b[2J\x1b[31mRED", "\\x1b]0;PWNED-TITLE\\x07\\x1b[2J\\x1b[31mRED",
     "\\x1b]0;PWNED-TITLE\\x07\\x1b[2J\\x1b[31mRED"},
    {"NUL, DEL and a carriage return", std::string("a\0b\x7f\r", 5), true, std::string("a\0b\x7f\r", 5),
     "a\\x00b\\x7f\\x0d", "a\\x00b\\x7f\\x0d"},
    {"line breaks and tabs", "one\n\ttwo", true, "one\n\ttwo", "one\n\ttwo", "one\\x0a\\x09two"},
    {"a C1 control (the 8-bit CSI)",
     "a\xC2\x9B"
     "2J",
     true,
     "a\xC2\x9B"
     "2J",
     "a\\u009b2J", "a\\u009b2J"},
    {"bytes that are never UTF-8", "x\xff\xfe\xfd\xfc\xfby", false, "x" + R + R + R + R + R + "y",
     "x\\xff\\xfe\\xfd\\xfc\\xfby", "x\\xff\\xfe\\xfd\\xfc\\xfby"},
    {"a character cut short", "ab\xE2\x82", false, "ab" + R + R, "ab\\xe2\\x82", "ab\\xe2\\x82"},
    {"an overlong slash", "\xC0\xAF", false, R + R, "\\xc0\\xaf", "\\xc0\\xaf"},
    {"a surrogate", "\xED\xA0\x80", false, R + R + R, "\\xed\\xa0\\x80", "\\xed\\xa0\\x80"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", false, R + R + R + R, "\\xf4\\x90\\x80\\x80",
     "\\xf4\\x90\\x80\\x80"},
    {"a stray continuation byte",
     "a\x80"
     "b",
     false, "a" + R + "b", "a\\x80b", "a\\x80b"},
};

TEST(Utf8TextTest, WellFormedTextsPassAndTheRestIsMendedOrEscaped) {
    for (const auto& s : kSamples) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(Utf8Text::valid(s.text), s.valid);
        EXPECT_EQ(Utf8Text::mended(s.text), s.mended);
        EXPECT_TRUE(Utf8Text::valid(Utf8Text::mended(s.text)));
        std::string inPlace = s.text;
        EXPECT_EQ(Utf8Text::mend(inPlace), !s.valid);
        EXPECT_EQ(inPlace, s.mended);
        EXPECT_EQ(Utf8Text::escaped(s.text, true), s.console);
        EXPECT_EQ(Utf8Text::escaped(s.text, false), s.oneLine);
        EXPECT_EQ(Utf8Text::needsEscape(s.text, true), s.console != s.text);
        EXPECT_TRUE(Utf8Text::valid(Utf8Text::escaped(s.text, true)));
    }
}

TEST(Utf8TextTest, LongTextsReadByWordsGiveTheSameAnswers) {
    // The same samples inside long ASCII runs, at every offset within a word, so that the eight-byte
    // look sees their bytes at each place and across a word's end.
    for (const auto& s : kSamples) {
        for (size_t lead = 0; lead < 9; ++lead) {
            SCOPED_TRACE(std::string(s.what) + ", " + std::to_string(lead) + " letters before");
            const std::string before(lead + 8, 'a'), after(11, 'z');
            const std::string text = before + s.text + after;
            EXPECT_EQ(Utf8Text::valid(text), s.valid);
            EXPECT_EQ(Utf8Text::mended(text), before + s.mended + after);
            EXPECT_EQ(Utf8Text::escaped(text, true), before + s.console + after);
            EXPECT_EQ(Utf8Text::escaped(text, false), before + s.oneLine + after);
            EXPECT_EQ(Utf8Text::needsEscape(text, true), s.console != s.text);
            EXPECT_EQ(Utf8Text::asciiPrefix(text) >= before.size(), true);
        }
    }
    // Every byte value alone in a run of letters: only the printable ASCII ones need no escape.
    for (int b = 0; b < 256; ++b) {
        const std::string text = std::string(13, 'x') + static_cast<char>(b) + std::string(13, 'y');
        const bool printable = b >= 0x20 && b < 0x7F;
        EXPECT_EQ(Utf8Text::firstToEscape(text, false), printable ? std::string::npos : 13u) << b;
        EXPECT_EQ(Utf8Text::valid(text), b < 0x80) << b;
        EXPECT_EQ(Utf8Text::isAscii(text), b < 0x80) << b;
    }
    // Texts of every short length with one byte that is not ASCII at each place, and none.
    for (size_t n = 0; n <= 20; ++n) {
        EXPECT_TRUE(Utf8Text::isAscii(std::string(n, 'q'))) << n;
        for (size_t at = 0; at < n; ++at) {
            std::string text(n, 'q');
            text[at] = '\xC3';
            EXPECT_FALSE(Utf8Text::isAscii(text)) << n << " " << at;
            EXPECT_FALSE(Utf8Text::valid(text)) << n << " " << at;  // a lead byte with nothing after it
        }
    }
}

}  // namespace
