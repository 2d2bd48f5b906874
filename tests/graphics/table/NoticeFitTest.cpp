// The table's notice strip shows the tables' longest notices whole, in every language and both
// orientations: on one line, on the strip's taller frame of two lines, or at a smaller size, but never
// cut at its ends.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "graphics/screen/ToastPlayer.h"
#include "platform/display/TextField.h"
#include "platform/value/Value.h"

namespace zt::test {

class NoticeFitTest : public TableTest {
  protected:
    ~NoticeFitTest() override { ResourceBundle::setUserPreferredLocale("português"); }
};

namespace {

/// Whether the strip shows its whole text: inside the field, and the field inside the pill.
::testing::AssertionResult showsWhole(const ToastPlayer& toast) {
    auto strip = toast.clip();
    if (!strip || !strip->visible()) return ::testing::AssertionFailure() << "no strip shown";
    auto msg = strip->getChild<pf::TextField>("msg");
    auto pill = strip->getChildByName("bg");
    if (!msg || !pill) return ::testing::AssertionFailure() << "the strip lacks its text or its pill";
    if (msg->textWidth() + 4 > msg->width())
        return ::testing::AssertionFailure() << "'" << msg->text() << "' runs " << msg->textWidth()
                                             << " wide in a field of " << msg->width();
    if (!msg->wordWrap() && msg->numLines() > 1)
        return ::testing::AssertionFailure() << "'" << msg->text() << "' breaks in a one-line field";
    if (msg->textHeight() > msg->height())
        return ::testing::AssertionFailure() << "'" << msg->text() << "' runs " << msg->textHeight()
                                             << " high in a field of " << msg->height();
    const auto text = msg->getBounds(strip.get()), box = pill->getBounds(strip.get());
    if (text.x < box.x || text.x + text.width > box.x + box.width || msg->y() < box.y ||
        msg->y() + msg->textHeight() > box.y + box.height)
        return ::testing::AssertionFailure() << "'" << msg->text() << "' stands outside its pill";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(NoticeFitTest, TheTablesLongestNoticesShowWholeInEveryLanguageAndOrientation) {
    for (const bool landscape : {true, false}) {
        if (landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
        for (const auto& language : ResourceBundle::availableLangsLabel()) {
            ResourceBundle::setUserPreferredLocale(language);
            auto t = open("DOMINODRAW", "GALERA");
            for (const std::string& text :
                 {GameScreen::getString("dominoTipBuy"),
                  GameScreen::getString("lessThan10Points", {"bot-Aspirapolvere"}),
                  GameScreen::getString("youCantBuy"), GameScreen::getString("pieceNotConnect")}) {
                // Longer texts go to the message dialog instead.
                if (pf::utf16Length(text) > 75) continue;
                t->errorMessage(text);
                advance(300);
                EXPECT_TRUE(showsWhole(t->toast())) << language << (landscape ? " landscape" : " portrait");
                t->hideErrorMessage();
            }
            // A short notice after a long one is back on the strip's first frame at the field's own size.
            t->errorMessage(GameScreen::getString("youCantBuy"));
            advance(300);
            auto msg = t->toast().clip()->getChild<pf::TextField>("msg");
            ASSERT_TRUE(msg);
            EXPECT_FALSE(msg->wordWrap()) << language;
            EXPECT_EQ(msg->getTextFormat().size.value_or(0), 22) << language;
            t->close(false);
        }
    }
}

}  // namespace zt::test
