// A wrapped field that shapes its text once finds its own lines; they must be
// the lines Pango's own wrapping draws, for every kind of text a chat line
// carries: words, punctuation that breaks, doubled and trailing spaces, words
// longer than the line (broken with a hyphen), long runs of accented letters,
// letter spacing and leading. Widths may leave out a kerning across a break.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

using namespace pf;
using zt::test::DisplayTest;

namespace {

// The text settings that vary between runs. A letter spacing or leading of 0 is left out of the
// format altogether, and not set to 0.
struct Look {
    double size;
    double letterSpacing;
    double leading;
};

// Builds an empty wrapping field. The flag shapeOnce chooses between the field's own line finding
// and Pango's wrapping, and is set before any text arrives. Both kinds are otherwise set up alike,
// so a difference in their lines comes from that choice.
std::shared_ptr<TextField> wrapField(const Look& look, double width, bool shapeOnce) {
    auto tf = std::make_shared<TextField>();
    tf->setShapeOnce(shapeOnce);
    TextFormat f;
    f.font = "Open Sans";
    f.size = look.size;
    if (look.letterSpacing != 0) f.letterSpacing = look.letterSpacing;
    if (look.leading != 0) f.leading = look.leading;
    tf->setDefaultTextFormat(f);
    tf->setWordWrap(true);
    tf->setMultiline(true);
    tf->setWidth(width);
    tf->setHeight(400);
    return tf;
}

// Joins the string to itself the given number of times; 0 gives an empty string.
std::string repeat(const std::string& s, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += s;
    return out;
}

/// Measures a field (own lines) and a twin that Pango lays out first, and compares every line.
void expectSameLines(const std::string& text, const Look& look, double width) {
    auto measured = wrapField(look, width, true);
    measured->setText(text);
    // The line count is asked for before anything needs the drawn layout, so these are the lines
    // the field found itself.
    const int lines = measured->numLines();
    auto drawn = wrapField(look, width, false);
    drawn->setText(text);
    (void)drawn->getCharBoundaries(0);  // Pango's wrapped layout, before any measuring
    // Names the text, width and look in each failure, which is enough to run a failing random case
    // on its own.
    const std::string where = "\"" + text + "\" at " + std::to_string(width) + ", size " +
                              std::to_string(look.size) + ", spacing " + std::to_string(look.letterSpacing);
    // Leaves the function when the counts differ, since the loop below reads every line index from
    // both fields.
    ASSERT_EQ(lines, drawn->numLines()) << where;
    EXPECT_NEAR(measured->textWidth(), drawn->textWidth(), 1) << where;
    // Heights, offsets, x and ascent must match exactly; only widths have a tolerance, of 1 pixel.
    EXPECT_DOUBLE_EQ(measured->textHeight(), drawn->textHeight()) << where;
    for (int i = 0; i < lines; ++i) {
        EXPECT_EQ(measured->getLineOffset(i), drawn->getLineOffset(i)) << where << " line " << i;
        const auto a = measured->getLineMetrics(i), b = drawn->getLineMetrics(i);
        EXPECT_DOUBLE_EQ(a.x, b.x) << where << " line " << i;
        EXPECT_NEAR(a.width, b.width, 1) << where << " line " << i;
        EXPECT_DOUBLE_EQ(a.height, b.height) << where << " line " << i;
        EXPECT_DOUBLE_EQ(a.ascent, b.ascent) << where << " line " << i;
    }
}

// Each entry is size, letter spacing and leading. Two looks draw the letters closer together, one
// leaves spacing alone, and the last spreads them and adds leading.
const std::vector<Look> kLooks = {{28, -1, 0}, {24, -1, 0}, {16, 0, 0}, {20, 2, 6}};

}  // namespace

TEST_F(DisplayTest, AWrappedFieldMeasuresTheLinesPangoDraws) {
    // In the second text the cut at byte 250 falls 12 bytes into a repeat of 34, past the two-byte
    // "ã", so it doesn't split a character.
    const std::vector<std::string> texts = {
        "boa noite, pessoal! essa mão tá boa",
        repeat("essa mão foi boa, vamos de novo? ", 8).substr(0, 250) + "...",
        std::string(250, 'a') + "...",
        repeat("ã", 250),  // 500 bytes without a break: Pango lays it out in pieces
        "ends with a space ",
        "two  spaces  between  words  and  at  the  end  ",
        "super-homem http://example.com/a/very/long/path?x=1 l'été naïve 12:45 (hug) ...",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW iiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
        "x",
    };
    // 4 looks, 9 texts and 6 widths make 216 comparisons.
    for (const auto& look : kLooks)
        for (const auto& text : texts)
            for (double width : {60.0, 120.0, 197.5, 275.0, 300.0, 403.0}) expectSameLines(text, look, width);
    EXPECT_FALSE(traced("measured apart"));
}

TEST_F(DisplayTest, AWrappedFieldMeasuresTheLinesPangoDrawsForMixedTalk) {
    // Several words hold two-byte letters, so byte and character positions drift apart. The run of
    // 33 letters can't fit the narrow widths and has to be broken inside the word.
    const std::vector<std::string> words = {"essa",
                                            "mão",
                                            "foi",
                                            "boa,",
                                            "vamos",
                                            "de",
                                            "novo?",
                                            "kkkkk",
                                            "é",
                                            "ótimo",
                                            "truco!",
                                            "Ação",
                                            "(hi)",
                                            "super-homem",
                                            "...",
                                            "12:45",
                                            std::string(33, 'a')};
    // The fixed seed gives the same sequence of numbers in every run, so a failure comes back when
    // the test is run again.
    std::mt19937 random(7);
    for (int t = 0; t < 200; ++t) {
        std::string text;
        // The target is 5 to 254 bytes, and the last word may overrun it. About one gap in eight
        // is a double space, and every text ends with a space.
        const size_t length = 5 + random() % 250;
        while (text.size() < length) text += words[random() % words.size()] + (random() % 8 ? " " : "  ");
        // Widths run from 80 to 379.9 in steps of a tenth, so most are not whole pixels.
        const double width = 80 + static_cast<double>(random() % 3000) / 10;
        expectSameLines(text, kLooks[random() % kLooks.size()], width);
    }
}

TEST_F(DisplayTest, AMeasuredFieldDrawsItsMeasuredLines) {
    auto tf = wrapField(kLooks[0], 275, true);
    tf->setText(std::string(250, 'a') + "...");
    tf->setAutoSize("left");
    // Height and line count are read before the field is drawn; drawing must leave both as they
    // were, or a caller that placed things by the measured height would see them shift.
    const double height = tf->height();
    const int lines = tf->numLines();
    auto target = BitmapData::create(300, 800, true, 0);
    target->draw(*tf);
    EXPECT_EQ(tf->numLines(), lines);
    EXPECT_DOUBLE_EQ(tf->height(), height);
    // The mask looks at alpha alone, so the rectangle bounds all the pixels that were drawn. Its
    // height may fall short of the field's by less than 40, which shows that the lower lines were
    // drawn too.
    EXPECT_GT(target->getColorBoundsRect(0xFF000000, 0, false).height, height - 40);
    EXPECT_FALSE(traced("measured apart"));
}
