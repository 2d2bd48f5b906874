// A field's layout stays bounded whatever the text it is given: a word of tens of thousands of letters, a
// list of numbers with no place to break, text far longer than any screen. What it costs is measured in
// bench/display.
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"
#include "support/TextFieldSamples.h"

using namespace pf;
using zt::test::DisplayTest;

namespace {

/// Gives the field its text and lays it out.
void layOut(TextField& tf, const std::string& text) {
    tf.setText(text);
    (void)tf.numLines();
}

}  // namespace

TEST_F(DisplayTest, AnUnbrokenWordWrapsAtTheBoxWidth) {
    auto tf = zt::test::wrappingField(400);
    tf->setType("input");  // an input lays out all of its text
    layOut(*tf, std::string(40000, 'W'));
    EXPECT_GT(tf->numLines(), 100);
    for (int i = 0; i < tf->numLines(); ++i) EXPECT_LE(tf->getLineMetrics(i).width, 396 + 1e-6) << i;
    EXPECT_EQ(tf->text().size(), 40000u);
}

TEST_F(DisplayTest, AFieldLaysOutABoundedShareOfAHugeText) {
    for (const std::string& text : {std::string(70000, 'W'), zt::test::commaNumbers(100000)}) {
        auto tf = zt::test::wrappingField(400);
        layOut(*tf, text);
        EXPECT_EQ(tf->text(), text);  // the field keeps its text; only what is laid out is cut
        size_t laidOut = 0;
        for (int i = 0; i < tf->numLines(); ++i) laidOut += tf->getLineText(i).size();
        EXPECT_LE(laidOut, TextField::MAX_LAID_OUT_BYTES + std::string(Utf8::ELLIPSIS).size());
        // An input of the same text lays all of it out, on more lines.
        auto all = zt::test::wrappingField(400);
        all->setType("input");
        layOut(*all, text);
        EXPECT_GT(all->numLines(), tf->numLines() + 100);
    }
}

TEST_F(DisplayTest, OrdinaryTextIsLaidOutWhole) {
    std::string words;
    while (words.size() < 2000) words += "lorem ipsum dolor ";
    auto tf = zt::test::wrappingField(300);
    tf->setText(words);
    std::string joined;
    for (int i = 0; i < tf->numLines(); ++i) joined += tf->getLineText(i);
    EXPECT_EQ(joined, words);
}

TEST(Utf8, EllipsizeCutsAtACodePoint) {
    EXPECT_EQ(Utf8::ellipsize("short", 10), "short");
    EXPECT_EQ(Utf8::ellipsize("abcdefghij", 10), "abcdefghij");
    EXPECT_EQ(Utf8::ellipsize("abcdefghijk", 10), std::string("abcdefghi") + Utf8::ELLIPSIS);
    // "ã" is two bytes and one unit; the cut never splits it.
    EXPECT_EQ(Utf8::ellipsize("ããããã", 3), std::string("ãã") + Utf8::ELLIPSIS);
    EXPECT_EQ(Utf8::prefixBytes("ãã", 3), 2u);
    EXPECT_EQ(Utf8::prefixBytes("ab", 5), 2u);
}
