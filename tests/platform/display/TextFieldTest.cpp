/*
 * Checks text fields from font lookup and measuring, through formats and HTML, to typing,
 * clipboard, focus and scrolling. Tests of layout set a field up and read its measures back
 * without a stage. Tests of input first add the field to the stage and give it the focus, by a tap
 * or by setFocus, because the host's keys and typed text go to the focused field. Positions in the
 * text count from 0, line indexes too, while scroll positions count from 1.
 */
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Keyboard.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/display/TextEvent.h"
#include "platform/display/TextField.h"

using namespace pf;
using zt::test::DisplayTest;

namespace {

// Builds a field whose whole text has the given size. The default format goes in before the text,
// since setText gives new text the default format of that moment.
std::shared_ptr<TextField> plainField(const std::string& text, double size = 20) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    tf->setDefaultTextFormat(f);
    tf->setText(text);
    return tf;
}

}  // namespace

TEST_F(DisplayTest, OpenSansIsTheDefaultFont) {
    EXPECT_TRUE(FontRegistry::isInstalled("Open Sans"));
    EXPECT_EQ(FontRegistry::defaultFamily(), "Open Sans");
    EXPECT_EQ(TextFormat::defaults().font, "Open Sans");
}

TEST_F(DisplayTest, MissingFontIsLoggedAndReplaced) {
    // A missing font is told once a run: each pass of this test asks for one not asked for before.
    static int pass = 0;
    // The first pass asks for number 42 and a repeat in the same process for 43, so each pass
    // finds its own log line.
    const std::string missing = "No Such Typeface " + std::to_string(42 + pass++);
    EXPECT_EQ(FontRegistry::resolve(missing), "Open Sans");
    EXPECT_TRUE(traced("Font \"" + missing + "\" is not installed"));
    auto tf = plainField("still drawn");
    TextFormat f;
    f.font = missing;
    // Only the font is set in this format; the text must still be measured with the replacement,
    // so its width is well above zero.
    tf->setTextFormat(f);
    EXPECT_GT(tf->textWidth(), 50);
}

TEST_F(DisplayTest, MetricsGrowWithTextAndSize) {
    auto small = plainField("Truco", 12), big = plainField("Truco", 24),
         longer = plainField("Truco Paulista", 12);
    EXPECT_GT(small->textWidth(), 10);
    EXPECT_NEAR(big->textWidth(), 2 * small->textWidth(), 2.0);
    EXPECT_GT(longer->textWidth(), small->textWidth() * 2);
    // 12 * 1.36 is 16.32, so a height from 14.32 to 18.32 passes.
    EXPECT_NEAR(small->textHeight(), 12 * 1.36, 2.0);  // one line of Open Sans
    EXPECT_EQ(small->numLines(), 1);
    auto two = plainField("one\ntwo", 12);
    EXPECT_EQ(two->numLines(), 2);
    EXPECT_NEAR(two->textHeight(), 2 * small->textHeight(), 1.0);
    EXPECT_EQ(two->getLineText(1), "two");
    EXPECT_EQ(two->getLineOffset(1), 4);
    EXPECT_EQ(two->getLineIndexOfChar(5), 1);
    // An empty field still has one line.
    EXPECT_EQ(plainField("", 12)->numLines(), 1);
}

TEST_F(DisplayTest, AutoSizeKeepsTheAnchoredSide) {
    struct Case {
        const char* mode;
        double expectX;  // for a field at x 100 whose box was 100 wide
    };
    auto probe = plainField("Match point", 20);
    // An auto-sized box is 4 pixels larger than its text, in width as in height.
    const double w = probe->textWidth() + 4;
    // The expected x follows from the side that stays put. If w were 120, the centred field would
    // move to 100 + (100 - 120) / 2 = 90 and the right-aligned one to 80, which keeps its right
    // edge at 200.
    for (Case c : {Case{"left", 100}, Case{"center", 100 + (100 - w) / 2}, Case{"right", 100 + (100 - w)}}) {
        auto tf = plainField("Match point", 20);
        tf->setX(100);
        // The position is set first, because switching the mode resizes the box from its 100
        // pixels and shifts x from where it stands.
        tf->setAutoSize(c.mode);
        EXPECT_NEAR(tf->width(), w, 1e-6) << c.mode;
        EXPECT_NEAR(tf->height(), tf->textHeight() + 4, 1e-6) << c.mode;
        EXPECT_NEAR(tf->x(), c.expectX, 1e-6) << c.mode;
    }
    // Without auto-sizing the box stays at its initial 100 by 100, whatever the text measures.
    auto none = plainField("Match point", 20);
    EXPECT_DOUBLE_EQ(none->width(), 100);
    EXPECT_DOUBLE_EQ(none->height(), 100);
}

TEST_F(DisplayTest, WordWrapBreaksLinesAtTheBoxWidth) {
    auto tf = plainField("The quick brown fox jumps over the lazy dog", 20);
    tf->setWidth(150);
    tf->setWordWrap(true);
    tf->setMultiline(true);
    tf->setAutoSize("left");
    EXPECT_GT(tf->numLines(), 2);
    EXPECT_DOUBLE_EQ(tf->width(), 150);  // wrapping fields keep their width
    // 146 is the box width of 150 less the 4 pixels that the box has over its text.
    EXPECT_LE(tf->textWidth(), 146 + 1e-6);
    EXPECT_NEAR(tf->height(), tf->textHeight() + 4, 1e-6);
}

// A wrapping field given a new width lays its text out again only where the lines would change; the
// lines it keeps are drawn as a field laid out at that width draws them.
TEST_F(DisplayTest, ANewWidthThatHoldsEveryLineKeepsTheLines) {
    // Draws the field onto a transparent bitmap, so two fields can be compared by their pixels. At
    // 400 wide it holds the widest field used here, 380.
    const auto drawn = [](const TextField& tf) {
        auto data = BitmapData::create(400, 80, true, 0);
        data->draw(tf);
        return data;
    };
    // Builds the field with the width set last, after wrapping and auto-sizing are on, so a fresh
    // field gets its width the same way as the one under test.
    const auto wrapping = [](const std::string& text, double width) {
        auto tf = plainField(text, 20);
        tf->setWordWrap(true);
        tf->setMultiline(true);
        tf->setAutoSize("left");
        tf->setWidth(width);
        return tf;
    };
    auto tf = wrapping("short line\nand another", 380);
    ASSERT_EQ(tf->numLines(), 2);
    const double height = tf->height();
    // The widths go down, up and down again, so the kept lines are tried against both a narrower
    // and a wider box.
    for (double width : {200.0, 380.0, 160.0}) {
        tf->setWidth(width);
        EXPECT_DOUBLE_EQ(tf->width(), width);
        EXPECT_EQ(tf->numLines(), 2) << width;
        EXPECT_EQ(tf->getLineText(1), "and another");
        EXPECT_DOUBLE_EQ(tf->height(), height);
        auto fresh = wrapping("short line\nand another", width);
        auto a = drawn(*tf), b = drawn(*fresh);
        // Differing pixels are counted and checked once for each width, so a mismatch gives one
        // failure and not up to 32000.
        int differ = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 400; ++x) differ += a->getPixel32(x, y) != b->getPixel32(x, y);
        EXPECT_EQ(differ, 0) << width;
    }
    // Too narrow for a line: the text wraps again; wide once more, it unwraps.
    tf->setWidth(60);
    EXPECT_GT(tf->numLines(), 2);
    EXPECT_GT(tf->height(), height);
    tf->setWidth(380);
    EXPECT_EQ(tf->numLines(), 2);
    // Lines that wrapped at the old width are laid out again at the new one.
    auto wrapped = wrapping("The quick brown fox jumps over the lazy dog", 150);
    // These lines end where the width forced a break, so a wider box can pull words up and the old
    // lines can't be kept.
    const int before = wrapped->numLines();
    wrapped->setWidth(390);
    EXPECT_LT(wrapped->numLines(), before);
}

TEST_F(DisplayTest, FormatsOnRanges) {
    auto tf = plainField("red green blue", 12);
    TextFormat red;
    red.color = 0xFF0000;
    red.bold = true;
    // The end of a range is exclusive: 0 to 3 covers "red", and 4 to 9 below covers "green".
    tf->setTextFormat(red, 0, 3);
    EXPECT_EQ(tf->getTextFormat(0, 3).color, 0xFF0000u);
    EXPECT_EQ(tf->getTextFormat(0, 3).bold, true);
    EXPECT_EQ(tf->getTextFormat(4, 9).color, 0x000000u);
    // Over a mixed range an attribute has a value only where all characters agree: the colour is
    // red in one part and black in another, so it is empty, while the size is 12 throughout.
    TextFormat mixed = tf->getTextFormat(0, 9);
    EXPECT_FALSE(mixed.color.has_value());
    EXPECT_EQ(mixed.size, 12.0);
    // One character when no end is given.
    TextFormat big;
    big.size = 30;
    tf->setTextFormat(big, 4);
    EXPECT_EQ(tf->getTextFormat(4).size, 30.0);
    EXPECT_EQ(tf->getTextFormat(5).size, 12.0);
    // New text takes the default format again.
    tf->setText("plain");
    EXPECT_EQ(tf->getTextFormat().color, 0x000000u);
    // Replacing keeps the format of the place.
    tf->setTextFormat(red);
    // Without a range the format above covers the whole text, so the "P" put in place of the first
    // letter must come out red too.
    tf->replaceText(0, 1, "P");
    EXPECT_EQ(tf->text(), "Plain");
    EXPECT_EQ(tf->getTextFormat(0).color, 0xFF0000u);
}

TEST_F(DisplayTest, HtmlTextSubset) {
    auto tf = std::make_shared<TextField>();
    tf->setMultiline(true);
    tf->setHtmlText(
        "<p align=\"center\"><font size=\"18\" color=\"#00FF00\">Hi <b>there</b></font></p>"
        "<p>x &amp; y<br/>z &lt;3 <a href=\"event:rules\">rules</a></p>");
    // The end of a paragraph and a br each give one line break, with none after the last
    // paragraph, and entities become their characters.
    EXPECT_EQ(tf->text(), "Hi there\nx & y\nz <3 rules");
    EXPECT_EQ(tf->getTextFormat(0).size, 18.0);
    EXPECT_EQ(tf->getTextFormat(0).color, 0x00FF00u);
    EXPECT_EQ(tf->getTextFormat(0).align, "center");
    // "Hi " takes 0 to 2, so 3 is the first bold letter.
    EXPECT_EQ(tf->getTextFormat(3).bold, true);
    EXPECT_EQ(tf->getTextFormat(1).bold, false);
    EXPECT_EQ(tf->numLines(), 3);
    int rules = static_cast<int>(tf->text().find("rules"));
    // The format keeps the whole address with its "event:" prefix; the link event carries only
    // what follows the prefix.
    EXPECT_EQ(tf->getTextFormat(rules).url, "event:rules");
    std::string html = tf->htmlText();
    EXPECT_NE(html.find("<b>there</b>"), std::string::npos);
    auto copy = std::make_shared<TextField>();
    // The markup a field gives out must be readable by another field and yield the same text, line
    // breaks included.
    copy->setHtmlText(html);
    EXPECT_EQ(copy->text(), tf->text());
}

TEST_F(DisplayTest, LinksSendTextEvents) {
    auto tf = std::make_shared<TextField>();
    tf->setAutoSize("left");
    tf->setHtmlText("Read the <a href=\"event:rules\">rules</a> now");
    stage().addChild(tf);
    std::string link;
    tf->addEventListener(TextEvent::LINK, [&](Event& e) { link = static_cast<TextEvent&>(e).text; });
    int i = static_cast<int>(tf->text().find("rules"));
    // The field stays at 0,0 on the stage, so the rectangle of the character can be tapped without
    // converting it. The second letter of the link is taken, which keeps the tap away from the
    // link's edge.
    Rectangle r = tf->getCharBoundaries(i + 1);
    host.tap(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(link, "rules");
}

TEST_F(DisplayTest, InputTakesFocusTypingAndChangeEvents) {
    auto tf = plainField("", 20);
    tf->setType("input");
    tf->setWidth(300);
    tf->setHeight(40);
    stage().addChild(tf);
    std::vector<std::string> log;
    // All the event types write to one log, which makes their order relative to each other part of
    // the check.
    for (const char* t : {FocusEvent::FOCUS_IN, SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
                          SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, FocusEvent::FOCUS_OUT, Event::CHANGE,
                          TextEvent::TEXT_INPUT})
        tf->addEventListener(t, [&log](Event& e) { log.push_back(e.type()); });
    host.tap(20, 20);
    EXPECT_EQ(stage().focus(), tf.get());
    host.typeText("nick");
    EXPECT_EQ(tf->text(), "nick");
    EXPECT_EQ(tf->caretIndex(), 4);
    // Left moves the caret from 4 to 3, so the "!" lands before the "k". Backspace then takes out
    // that "!".
    host.pressKey(Keyboard::LEFT);
    host.typeText("!");
    EXPECT_EQ(tf->text(), "nic!k");
    host.pressKey(Keyboard::BACKSPACE);
    host.pressKey(Keyboard::END);
    host.pressKey(Keyboard::DELETE);  // nothing after the caret
    EXPECT_EQ(tf->text(), "nick");
    host.tap(800, 500);  // elsewhere: the field loses the focus
    EXPECT_EQ(stage().focus(), nullptr);
    // Each typeText call gives one textInput and one change, however many letters it holds. The
    // third change is from Backspace, which sends no textInput, and Delete at the end of the text
    // sends nothing. The focus events come before their keyboard events.
    std::vector<std::string> expected = {
        "focusIn",  "softKeyboardActivate",  "textInput", "change", "textInput", "change", "change",
        "focusOut", "softKeyboardDeactivate"};
    EXPECT_EQ(log, expected);
}

TEST_F(DisplayTest, InputRulesMaxCharsRestrictAndCancel) {
    struct Case {
        const char* restrict;
        int maxChars;
        bool multiline;
        const char* typed;
        const char* expected;
    };
    // An empty restrict lets everything through and a maxChars of 0 sets no limit. A leading ^
    // turns the set round, and an escaped hyphen stands for itself and not for a range, so
    // "Hi-there 42" loses just its space and digits. A single-line field drops the line break but
    // keeps the text after it. In the last case the letter and the emoji use up 1 + 2 = 3 units,
    // which leaves no room for the "b".
    const Case cases[] = {
        {"", 5, false, "abcdefgh", "abcde"},
        {"0-9", 0, false, "a1b2c3", "123"},
        {"^0-9", 0, false, "a1b2c3", "abc"},
        {"a-zA-Z\\-", 0, false, "Hi-there 42", "Hi-there"},
        {"", 0, false, "one\ntwo", "onetwo"},
        {"", 0, true, "one\ntwo", "one\ntwo"},
        {"", 3, false,
         "a\xF0\x9F\x98\x80"
         "b",
         "a\xF0\x9F\x98\x80"},  // an emoji counts two units
    };
    for (const auto& c : cases) {
        auto tf = plainField("", 14);
        tf->setType("input");
        tf->setRestrict(c.restrict);
        tf->setMaxChars(c.maxChars);
        tf->setMultiline(c.multiline);
        stage().addChild(tf);
        stage().setFocus(tf.get());
        host.typeText(c.typed);
        EXPECT_EQ(tf->text(), c.expected) << c.restrict << " / " << c.typed;
        stage().removeChild(tf);
    }
    auto tf = plainField("", 14);
    tf->setType("input");
    stage().addChild(tf);
    stage().setFocus(tf.get());
    // Cancelling the text input event stops the insertion, so the field stays empty.
    tf->addEventListener(TextEvent::TEXT_INPUT, [](Event& e) { e.preventDefault(); });
    host.typeText("blocked");
    EXPECT_EQ(tf->text(), "");
}

TEST_F(DisplayTest, PasswordSelectionClipboardAndPaste) {
    auto tf = plainField("", 14);
    tf->setType("input");
    tf->setDisplayAsPassword(true);
    stage().addChild(tf);
    stage().setFocus(tf.get());
    host.typeText("secret");
    EXPECT_EQ(tf->text(), "secret");
    // A known value goes onto the clipboard first, so a copy that went through would show.
    stage().setClipboardText("unchanged");
    host.pressKey(Keyboard::A, 'a', true);
    EXPECT_EQ(tf->selectionBeginIndex(), 0);
    EXPECT_EQ(tf->selectionEndIndex(), 6);
    host.pressKey(Keyboard::C, 'c', true);
    EXPECT_EQ(stage().clipboardText(), "unchanged");  // a password never leaves the field
    stage().setClipboardText("pasted");
    // A paste is told apart from typing: its text input is marked, and "paste" follows it.
    std::vector<std::string> seen;
    tf->addEventListener(TextEvent::TEXT_INPUT, [&](Event& e) {
        seen.push_back(std::string(static_cast<TextEvent&>(e).pasted ? "pasted " : "typed ") +
                       static_cast<TextEvent&>(e).text);
    });
    tf->addEventListener(TextEvent::PASTE, [&](Event&) { seen.push_back("paste"); });
    // All six characters are still selected, so the paste replaces "secret" and is not added to
    // it.
    host.pressKey(Keyboard::V, 'v', true);
    EXPECT_EQ(tf->text(), "pasted");
    host.typeText("!");
    // The text input comes before the paste event, and plain typing sends no paste event.
    EXPECT_EQ(seen, (std::vector<std::string>{"pasted pasted", "paste", "typed !"}));
    tf->setText("pasted");

    auto plain = plainField("", 14);
    plain->setType("input");
    stage().addChild(plain);
    stage().setFocus(plain.get());
    host.typeText("copy me");
    // The selection 0 to 4 is "copy" without the space, so the cut leaves " me". Home then puts
    // the caret at 0, where pasting restores the text.
    plain->setSelection(0, 4);
    host.pressKey(Keyboard::X, 'x', true);
    EXPECT_EQ(stage().clipboardText(), "copy");
    EXPECT_EQ(plain->text(), " me");
    host.pressKey(Keyboard::HOME);
    host.pressKey(Keyboard::V, 'v', true);
    EXPECT_EQ(plain->text(), "copy me");
}

TEST_F(DisplayTest, DroppingAndRestoringFocusRepeatsTheKeyboardEvents) {
    auto tf = plainField("", 14);
    tf->setType("input");
    stage().addChild(tf);
    int up = 0, down = 0;
    tf->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, [&](Event&) { ++up; });
    tf->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, [&](Event&) { ++down; });
    // Asking for the keyboard also gives the field the focus, which is the first of the two
    // activations counted below; the second comes when the focus returns after null.
    EXPECT_TRUE(tf->requestSoftKeyboard());
    stage().setFocus(tf.get());  // the same object again: nothing happens
    stage().setFocus(nullptr);
    stage().setFocus(tf.get());
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 1);
    stage().removeChild(tf);  // leaving the stage takes the focus along
    EXPECT_EQ(stage().focus(), nullptr);
    EXPECT_EQ(down, 2);
}

TEST_F(DisplayTest, ScrollingLongText) {
    auto tf = plainField("1\n2\n3\n4\n5\n6\n7\n8", 20);
    tf->setMultiline(true);
    // The box gets the height of three of the eight lines plus the 4 pixels around the text.
    tf->setHeight(tf->textHeight() / 8 * 3 + 4);
    EXPECT_EQ(tf->scrollV(), 1);
    EXPECT_EQ(tf->bottomScrollV(), 3);
    EXPECT_EQ(tf->maxScrollV(), 6);
    tf->setScrollV(10);
    EXPECT_EQ(tf->scrollV(), 6);
}
