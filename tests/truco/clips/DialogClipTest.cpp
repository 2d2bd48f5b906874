/*
 * Checks the results dialog and the Spanish dialog by moving each to its labelled frames and
 * looking up the parts by name. The frame decides which parts are shown, so the jump has to come
 * before the checks. The two dialog tests share expectGaucho for the avatar, and the last test
 * looks inside one dialog button. ASSERT is used for pointers and labels that the next steps
 * depend on, while EXPECT lets the remaining checks run.
 */
#include "TrucoClipsFixture.h"

using namespace zt;
using zt::test::TrucoClipsTest;

namespace {

class TrucoDialogClipTest : public TrucoClipsTest {};

const std::vector<std::string> kCalls = {"truco",  "retruco",    "vale4",
                                         "envido", "realEnvido", "faltaEnvido",
                                         "flor",   "contraFlor", "contraFlorResto"};

/// The gaucho of a dialog: its avatar's frames, the man's entrance and the call he shows.
void expectGaucho(const pf::MovieClipPtr& avatar) {
    // A failed ASSERT returns from this helper but not from the test that called it, so a missing
    // avatar is reported and the caller carries on.
    ASSERT_TRUE(avatar);
    for (const char* frame : {"truco", "envido", "flor"}) {
        avatar->gotoAndStop(frame);
        auto gaucho = TrucoClipsTest::clipPart(avatar, "gaucho");
        ASSERT_TRUE(gaucho) << frame;
        // It plays from its frame 2 to its last, and rests on frame 1.
        EXPECT_GT(gaucho->totalFrames(), 2);
        EXPECT_EQ(gaucho->currentFrame(), 1);
        auto obj = TrucoClipsTest::clipPart(gaucho, "obj");
        ASSERT_TRUE(obj);
        // Frames count from 1, so a result above 0 means the label was found. All nine calls must
        // exist under each of the three avatar frames, which makes 27 lookups per avatar.
        for (const auto& call : kCalls) EXPECT_GT(obj->frameOfLabel(call), 0) << call;
    }
}

TEST_F(TrucoDialogClipTest, TheResultsDialogHasItsThreeFramesTextsAndGaucho) {
    auto dialog = TrucoClips::resultsDialog();
    EXPECT_EQ(dialog->name(), "results_dialog");
    for (const char* frame : {"win", "lose", "waiting"}) {
        ASSERT_TRUE(hasLabel(*dialog, frame)) << frame;
        dialog->gotoAndStop(frame);
        EXPECT_TRUE(part<pf::TextField>(dialog, "play_title")) << frame;
        EXPECT_TRUE(part<pf::TextField>(dialog, "play_text")) << frame;
        expectGaucho(clipPart(dialog, "avatar"));
    }
}

TEST_F(TrucoDialogClipTest, TheSpanishDialogHasItsSixLayoutsAndShowsTheirButtons) {
    // buttons counts the visible buttons from button_1 upwards, and answer tells whether the three
    // texts and the avatar are visible. For example, 2_buttons_answer shows button_1, button_2,
    // the texts and the avatar, while 2_buttons shows the same two buttons without them.
    struct Case {
        const char* frame;
        int buttons;
        bool answer;
    };
    const Case cases[] = {{"1_button", 1, false},        {"2_buttons", 2, false},
                          {"4_buttons", 4, false},       {"2_buttons_answer", 2, true},
                          {"3_buttons_answer", 3, true}, {"4_buttons_answer", 4, true}};
    for (bool landscape : {true, false}) {
        auto dialog = TrucoClips::spanishDialog(landscape);
        EXPECT_EQ(dialog->name(), "spanish_dialog");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.frame) + (landscape ? " landscape" : " portrait"));
            ASSERT_TRUE(hasLabel(*dialog, c.frame));
            dialog->gotoAndStop(c.frame);
            for (const char* text : {"play_title", "play_text", "play_value"}) {
                // A layout without an answer still has the text fields; they are hidden, not
                // missing.
                auto t = part<pf::TextField>(dialog, text);
                ASSERT_TRUE(t) << text;
                EXPECT_EQ(t->visible(), c.answer) << text;
            }
            ASSERT_TRUE(clipPart(dialog, "avatar"));
            EXPECT_EQ(clipPart(dialog, "avatar")->visible(), c.answer);
            for (int i = 1; i <= 4; ++i) {
                auto b = clipPart(dialog, "button_" + std::to_string(i));
                ASSERT_TRUE(b) << i;
                EXPECT_EQ(b->visible(), i <= c.buttons) << i;
            }
            // The buttons in use stand side by side, apart.
            for (int i = 1; i < c.buttons; ++i)
                EXPECT_LT(clipPart(dialog, "button_" + std::to_string(i))->getBounds(dialog.get()).right(),
                          clipPart(dialog, "button_" + std::to_string(i + 1))->getBounds(dialog.get()).x);
        }
        // The loop has left the dialog on 4_buttons_answer, a layout whose avatar is visible.
        expectGaucho(clipPart(dialog, "avatar"));
    }
}

TEST_F(TrucoDialogClipTest, ADialogButtonHasItsTextsBackgroundsIconsAndPressFrames) {
    auto dialog = TrucoClips::spanishDialog(true);
    auto b = clipPart(dialog, "button_1");
    EXPECT_GT(b->totalFrames(), 1);  // the press plays from the first frame to the last
    EXPECT_EQ(b->currentFrame(), 1);
    for (const char* text : {"text_single", "text_dual"}) EXPECT_TRUE(part<pf::TextField>(b, text)) << text;
    auto bg = clipPart(b, "bg_color");
    ASSERT_TRUE(bg);
    for (const char* color : {"laranja", "verde", "vermelho", "turquesa", "verde3", "verde2", "magenta",
                              "magenta2", "magenta3", "disabled"})
        EXPECT_TRUE(hasLabel(*bg, color)) << color;
    auto icon = clipPart(b, "icon");
    ASSERT_TRUE(icon);
    for (const char* name : {"trucar", "3+", "4+", "aceito", "recuso", "envido", "realenvido", "faltaenvido",
                             "flor", "contraflor", "contraflor_e_o_resto"}) {
        ASSERT_TRUE(hasLabel(*icon, name)) << name;
        // The cast gives null both when icon_anim is missing and when it is not a MovieClip, so
        // the ASSERT below covers both cases.
        auto anim = std::dynamic_pointer_cast<pf::MovieClip>(on(icon, name, "icon_anim"));
        ASSERT_TRUE(anim) << name;
        EXPECT_GT(anim->totalFrames(), 1) << name;
        EXPECT_EQ(anim->currentFrame(), 1) << name;
    }
}

}  // namespace
