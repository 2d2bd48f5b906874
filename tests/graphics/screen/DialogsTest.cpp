/*
 * Checks the dialogs, toasts, loading spinner and reward pop-ups that a screen puts up, and how
 * each is closed, replaced or refused. A lobby screen is added in the fixture, the tests ask for a
 * dialog through Screen, and they then read its frame label, texts and parent or click its parts.
 * Open dialogs are tracked in shared places such as Screen::co, so whether a second request is
 * refused or takes over is part of what is tested. Time is simulated and moves only through
 * advance. Pop-ups built elsewhere are replaced by functions set in ScreenHooks.
 */
#include <cmath>

#include "ScreenFixture.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/DialogOpeningClip.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Utf8.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::ScreenTest;

namespace {

class DialogsTest : public ScreenTest {
  protected:
    DialogsTest() {
        screen = make("Lobby");
        root->addScreen(screen);
    }
    // Sends the event straight to the object with no hit test, so it also reaches parts that are
    // hidden or covered. A missing part fails the test and ends only this helper, not the test
    // that called it.
    void click(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
    std::shared_ptr<zt::test::RecordingScreen> screen;
};

/// A toast clip like the tables': one line on frame 1, more lines on frame 2.
pf::MovieClipPtr toastClip() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setTotalFrames(2);
    // Each frame gets its own box and its own field, both fields named msg: 40 high on frame 1 and
    // 100 high on frame 2. A text set on one frame is therefore not on the other and must be set
    // again after a change.
    for (int f = 1; f <= 2; ++f) {
        mc->placeChild(ClipArt::roundRect(600, f == 1 ? 60 : 120, 20, 0x000000, 0.8), f, f);
        auto msg = ClipArt::text("msg", "", 24, 0xFFFFFF, false, "center", 580, f == 1 ? 40 : 100, true);
        mc->placeChild(msg, f, f);
    }
    mc->setX(268);
    // The resting height, to which the clip has to return once a toast has gone.
    mc->setY(500);
    return mc;
}

TEST_F(DialogsTest, EveryKindHasItsLabelledLayoutInBothOrientations) {
    auto d = std::make_shared<Dialog>();
    EXPECT_EQ(d->numChildren(), 0);  // frame 1 is empty
    struct Kind {
        const char* label;
        std::vector<const char*> elements;
    };
    // A sample of the labels with parts that code looks up by name. Renaming a part in a layout
    // breaks such lookups, and this table is where it shows.
    const std::vector<Kind> kinds = {
        {"confirm_portrait", {"ok", "close", "msg", "label"}},
        {"choice_landscape_notitle_largebt", {"confirm", "cancel", "desc", "labelYes", "labelNo"}},
        {"choice_checkbox_portrait", {"check", "checkText", "title"}},
        {"got_coin_landscape", {"ok", "close", "congrats", "you_win_text", "labelYes"}},
        {"need_wifi_portrait", {"wifiDificult", "ok"}},
        {"tutorial_landscape", {"confirm", "back", "overlay", "texto"}},
        {"news_dialog_portrait", {"dialogImageLandscape", "dialogImagePortrait", "overlay"}},
        {"worldcup_landscape", {"okButton", "buttonLabel", "msg", "anim1", "anim3"}},
        {"nocoins_subscription_portrait",
         {"button", "rewardVideo", "notEnough", "currentCoins", "banner", "logo"}},
        {"achiev_landscape", {"closeBtn", "shareBtn", "achievBox"}},
        {"maintenance_port", {"okButton", "close"}},
        {"solitaire_lose_portrait", {"ok", "leave", "dontShow", "dontShowText", "labelok", "labelleave"}},
        {"preview_table_portrait_vip", {"buyButton", "table", "purchaseAnimation", "btnText"}},
        {"item_preview_nocolor_landscape_no_vip_chat", {"buyButton", "confirmBuyButton", "item", "subText"}},
        {"item_preview_portrait_vip_store", {"colors", "btn_left_color", "btn_right_color"}},
        {"confirm_buy_landscape", {"confirmBuyButton", "cancel", "price", "labelNo"}},
    };
    for (const auto& k : kinds) {
        d->gotoAndStop(k.label);
        EXPECT_EQ(d->currentFrameLabel(), k.label);
        for (const char* e : k.elements)
            EXPECT_NE(d->getChildByName(e), nullptr) << k.label << " lacks " << e;
    }
    // Texts on buttons take no touches.
    d->gotoAndStop("got_coin_portrait");
    // The text lies over its button and would otherwise take the click meant for it.
    EXPECT_FALSE(d->element<pf::InteractiveObject>("labelYes")->mouseEnabled());
    for (const auto& label : Dialog::labels()) {
        d->gotoAndStop(label);
        EXPECT_EQ(d->currentFrameLabel(), label);
        // Every label must lead to a drawn layout, not merely to an existing frame.
        EXPECT_GT(d->numChildren(), 1) << label;
    }
    // Adding or removing a layout means changing this number as well.
    EXPECT_EQ(Dialog::labels().size(), 94u);
}

TEST_F(DialogsTest, MessageDialogClosesByItsButtonsOrHandsTheClickToTheCallback) {
    // Without a callback the dialog closes itself: it leaves its parent, sends CLOSE once and
    // clears Screen::co.
    auto d = Screen::showOverlay("Bem-vindo");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentFrameLabel(), "confirm_landscape");
    EXPECT_EQ(d->parent(), screen.get());
    EXPECT_EQ(Screen::co, d);
    EXPECT_EQ(d->textField("label")->text(), "Fechar");
    int closes = 0;
    d->addEventListener(pf::Event::CLOSE, [&](pf::Event&) { ++closes; });
    click(d->element("ok"));
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Screen::co, nullptr);

    int calls = 0;
    // With a callback the click is handed over and the dialog stays up, so a caller that forgets
    // to close it leaves it on the stage.
    auto kept = Screen::showOverlay(
        "Aviso", false, true, [&](pf::Event&) { ++calls; }, std::string("OK"));
    EXPECT_EQ(kept->parent(), &host.stage());
    click(kept->element("ok"));
    EXPECT_EQ(calls, 1);
    EXPECT_NE(kept->parent(), nullptr);  // the caller closes it
    // A message that starts like this is not shown, and the result is null. Callers have to check
    // the returned dialog before using it.
    EXPECT_EQ(Screen::showOverlay("For input string: \"x\""), nullptr);
}

// The message is moved by half of what its text lacks of 130 to fill them: down for a short text,
// up for a tall one; the whole text is kept (a long one runs past its box, which clips it).
TEST_F(DialogsTest, TheMessageMovesByHalfOfWhatItsTextLacksOf130) {
    for (bool landscape : {true, false}) {
        if (landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
        const std::string frame = landscape ? "confirm_landscape" : "confirm_portrait";
        // A dialog that is only drawn and never given a text supplies the field's resting position
        // for this orientation.
        Dialog drawn;
        drawn.gotoAndStop(frame);
        const double restY = drawn.textField("msg")->y();
        for (const std::string& text : {std::string("Aviso"), std::string(900, 'x') + " fim"}) {
            auto d = Screen::showOverlay(text);
            ASSERT_NE(d, nullptr);
            auto msg = d->textField("msg");
            EXPECT_EQ(msg->text(), text);
            // A text 30 high moves down by (130 - 30) / 2 = 50, and one 230 high moves up by 50.
            // At exactly 130 it stays where the layout put it.
            EXPECT_DOUBLE_EQ(msg->y(), restY + (130 - msg->textHeight()) / 2) << frame << " " << text.size();
            host.render();  // drawing it does not fail
            // Clears the stage for the next text, unless the dialog has already gone.
            if (d->parent()) d->parent()->removeChild(d.get());
        }
    }
}

/// The bounds of a named part of a dialog at a frame, in the dialog's space.
pf::Rectangle partBounds(Dialog& d, const std::string& name) {
    // A missing part is recorded as a failure, and the caller goes on with an empty rectangle
    // instead of a null pointer.
    auto part = d.element(name);
    EXPECT_TRUE(part) << name;
    return part ? part->getBounds(&d) : pf::Rectangle();
}

bool overlap(const pf::Rectangle& a, const pf::Rectangle& b) {
    // The comparisons are strict, so parts that only touch do not overlap. With one spanning 0 to
    // 10 and the other 10 to 20, 10 < 10 is false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(DialogsTest, TheAchievementDescriptionWrapsOverSeveralLines) {
    for (const char* label : {"achiev_landscape", "achiev_portrait"}) {
        auto d = std::make_shared<Dialog>();
        d->gotoAndStop(label);
        auto boxClip = d->element<pf::DisplayObjectContainer>("achievBox");
        ASSERT_TRUE(boxClip) << label;
        // The field sits inside the box clip, so it is looked up there and not on the dialog.
        auto desc = boxClip->getChild<pf::TextField>("desc");
        ASSERT_TRUE(desc) << label;
        desc->setText(
            "Venceu cem partidas de Truco contra jogadores de todo o Brasil, sem desistir de nenhuma.");
        EXPECT_GE(desc->numLines(), 2) << label;
        EXPECT_LE(desc->textHeight() + 4, desc->height()) << label;  // every line shows
        auto box = partBounds(*d, "achievBox");
        // Converted to the dialog's space, because the field's own coordinates are relative to the
        // box.
        auto inBox = desc->getBounds(d.get());
        EXPECT_LE(inBox.y + inBox.height, box.y + box.height) << label;
        EXPECT_FALSE(overlap(box, partBounds(*d, "closeBtn"))) << label;
    }
}

TEST_F(DialogsTest, TheTournamentPriceAndButtonsDoNotOverlap) {
    for (const char* label : {"subscription_landscape", "subscription_portrait"}) {
        auto d = std::make_shared<Dialog>();
        d->gotoAndStop(label);
        // Compared in the dialog's space for both orientations, as each has its own placement of
        // these parts.
        EXPECT_FALSE(overlap(partBounds(*d, "price"), partBounds(*d, "button"))) << label;
        EXPECT_FALSE(overlap(partBounds(*d, "desc"), partBounds(*d, "price"))) << label;
    }
    for (const char* label : {"nocoins_subscription_landscape", "nocoins_subscription_portrait"}) {
        auto d = std::make_shared<Dialog>();
        d->gotoAndStop(label);
        EXPECT_FALSE(overlap(partBounds(*d, "rewardVideo"), partBounds(*d, "button"))) << label;
        EXPECT_FALSE(overlap(partBounds(*d, "price"), partBounds(*d, "button"))) << label;
    }
}

// A toast text of one line keeps the clip's first frame; one of more lines goes to the second, with the
// text set again there.
TEST_F(DialogsTest, AToastOfMoreThanOneLineTakesTheSecondFrame) {
    auto toast = pf::ClipLibrary::createAs<pf::MovieClip>("ToastMessage");
    ASSERT_TRUE(toast);
    screen->addChild(toast);
    screen->setToastClip(toast);
    for (const auto& [text, frame] :
         std::vector<std::pair<std::string, int>>{
             {"Sua vez de jogar!", 1},
             {"Sua vez de jogar! Escolha uma carta da sua mão para jogar agora mesmo.", 2}}) {
        // Ends the toast from the previous round first, so each text starts on a clip that is not
        // in use.
        screen->hideErrorMessage();
        screen->showMessageWithDuration(text, 5);
        advance(400);
        EXPECT_EQ(toast->currentFrame(), frame) << text;
        // Fetched after the frame is settled, so that it is the field of the frame on show.
        auto msg = toast->getChild<pf::TextField>("msg");
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->text(), text);
    }
}

// The coin blink fades the clip to 45 % in 0.4 s and back in 0.2 s, with the error sound, and then the
// clip opens its own dialog.
TEST_F(DialogsTest, TheCoinBlinkEndsWithTheClipOpeningItsOwnDialog) {
    // The clip is both a display object and an opener of its own dialog. The screen accepts clips
    // without the second role too, as the plain one below shows, so that role is optional.
    struct CoinClip : pf::MovieClip, DialogOpeningClip {
        void openDialog() override { ++opened; }
        int opened = 0;
    };
    auto coin = std::make_shared<CoinClip>();
    screen->addChild(coin);
    screen->onNotHaveCoins(coin);
    advance(400);
    EXPECT_NEAR(coin->alpha(), 0.45, 0.01);
    EXPECT_EQ(coin->opened, 0);
    // The fade out ended at 400 ms and the way back takes 200, so 250 reaches the end with 50 to
    // spare. The dialog opens only then, not at the dimmest point.
    advance(250);
    EXPECT_DOUBLE_EQ(coin->alpha(), 1);
    EXPECT_EQ(coin->opened, 1);
    // A clip without a dialog of its own only blinks.
    auto plain = std::make_shared<pf::MovieClip>();
    screen->addChild(plain);
    screen->onNotHaveCoins(plain);
    advance(700);
    EXPECT_DOUBLE_EQ(plain->alpha(), 1);
}

TEST_F(DialogsTest, OnlyOneChoiceDialogAtATime) {
    int cancels = 0, confirms = 0;
    // The left label goes with the cancel function and the right label with the confirm function.
    // Both labels may be keys, here shown as Não and Sim, or plain text.
    auto first = Screen::showChoiceOverlay(
        "Sair?", std::string("no"), "yes", [&](pf::Event&) { ++cancels; }, [&](pf::Event&) { ++confirms; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->currentFrameLabel(), "choice_landscape");
    EXPECT_FALSE(first->element("title")->visible());
    EXPECT_EQ(first->textField("desc")->text(), "Sair?");
    EXPECT_EQ(first->textField("labelNo")->text(), "Não");
    EXPECT_EQ(first->textField("labelYes")->text(), "Sim");
    // While one choice is open a second request gives null and leaves the first one's text alone,
    // so the question on screen still matches the functions behind it.
    EXPECT_EQ(Screen::showChoiceOverlay("De novo?", std::nullopt, "x", {}, {}), nullptr);
    EXPECT_EQ(first->textField("desc")->text(), "Sair?");
    // The close button runs the cancel function. Neither click takes the dialog down; that is left
    // to closeChoiceOverlay, which returns true when there was a dialog to close and false
    // otherwise.
    click(first->element("close"));
    click(first->element("confirm"));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(Screen::isChoiceOverlayVisible());
    EXPECT_TRUE(Screen::closeChoiceOverlay());
    EXPECT_FALSE(Screen::closeChoiceOverlay());
    // A literal right label, no left button, and the large-button frame for a long key.
    auto big =
        Screen::showChoiceOverlay("?", std::string("sideMenuDisconnect"), "Vamos lá", {}, {}, true, true);
    EXPECT_EQ(big->currentFrameLabel(), "choice_landscape_largebt");
    EXPECT_EQ(big->textField("labelYes")->text(), "Vamos lá");
    Screen::closeChoiceOverlay();
    // An absent left label hides the cancel button instead of showing it empty.
    auto single = Screen::showChoiceOverlay("?", std::nullopt, "OK", {}, {});
    EXPECT_FALSE(single->element("cancel")->visible());
}

TEST_F(DialogsTest, OptionDialogFrames) {
    // The name is put together from the orientation, a notitle part for an empty title and a
    // largebt part when a button text is long. Three letters, as in Sim and Não, keep the normal
    // buttons, while the six of 123456 already need the large ones, and one long label is enough.
    EXPECT_EQ(DialogKit::optionDialogLabel(true, "", "Sair já", ""), "choice_landscape_notitle_largebt");
    EXPECT_EQ(DialogKit::optionDialogLabel(true, "Título", "Sim", "Não"), "choice_landscape");
    EXPECT_EQ(DialogKit::optionDialogLabel(false, "T", "", "123456"), "choice_portrait_largebt");
    screen->showOptionDialog("Atualizar?");
    auto d = screen->optionDialogMc;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentFrameLabel(), "choice_landscape_notitle");
    EXPECT_EQ(d->textField("labelYes")->text(), "Sim");
    screen->showOptionDialog("Outro?");
    // A second request on the same screen is ignored, so the first question stays. Unlike the
    // choice overlay, this dialog closes itself on confirm.
    EXPECT_EQ(screen->optionDialogMc, d);  // one per screen
    click(d->element("confirm"));
    EXPECT_EQ(d->parent(), nullptr);
}

TEST_F(DialogsTest, ToastStaysWhileItCanBeReadThenFades) {
    auto clip = toastClip();
    screen->addChild(clip);
    screen->setToastClip(clip);
    // Forty characters make the reading time come out at exactly (40 + 50) / 18 = 5 seconds.
    const std::string text(40, 'a');
    screen->showMessage(text);
    advance(100);
    EXPECT_TRUE(clip->visible());
    EXPECT_TRUE(screen->toast().isErrorMessageActive);
    advance(4950);  // (40 + 50) / 18 = 5 s after it started entering
    EXPECT_DOUBLE_EQ(clip->alpha(), 1);
    // By now 5550 ms have passed, which covers the reading time and the fade.
    advance(500);
    EXPECT_FALSE(clip->visible());
    EXPECT_FALSE(screen->toast().isErrorMessageActive);
    // The fade changes opacity and position, so both are put back once the clip is hidden.
    // Otherwise the next toast would start out transparent or in the wrong place.
    EXPECT_DOUBLE_EQ(clip->alpha(), 1);
    EXPECT_DOUBLE_EQ(clip->y(), 500);
}

TEST_F(DialogsTest, LongToastsBecomeAMessageDialog) {
    auto clip = toastClip();
    screen->addChild(clip);
    screen->setToastClip(clip);
    // Seventy-five characters are the most a toast takes; the seventy-sixth turns the message into
    // a dialog that has to be closed.
    screen->showMessage(std::string(75, 'b'));
    EXPECT_EQ(Screen::co, nullptr);
    screen->hideErrorMessage();
    screen->showMessage(std::string(76, 'b'));
    ASSERT_NE(Screen::co, nullptr);
    EXPECT_EQ(Screen::co->textField("msg")->text(), std::string(76, 'b'));
}

TEST_F(DialogsTest, ToastWithADurationAndAnEllipsis) {
    auto clip = toastClip();
    screen->addChild(clip);
    screen->setToastClip(clip);
    // A text ending in three dots is animated. It starts whole, loses the dots after a second and
    // regains one each second: none at about 1 s, one at 2 s, two at 3 s.
    screen->showMessageWithDuration("Conectando...", 3);
    advance(50);
    EXPECT_EQ(screen->toast().text(), "Conectando...");
    advance(1000);
    EXPECT_EQ(screen->toast().text(), "Conectando");
    advance(1000);
    EXPECT_EQ(screen->toast().text(), "Conectando.");
    advance(1000);
    EXPECT_EQ(screen->toast().text(), "Conectando..");
    advance(500);
    EXPECT_FALSE(clip->visible());  // 3 s after the slide began, then 0.4 s of fading
    // A tap ends a toast at once.
    screen->showMessageWithDuration("Oi", 3);
    advance(100);
    EXPECT_TRUE(clip->visible());
    // The clip is gone straight after the tap, with no time passed for a fade.
    click(clip);
    EXPECT_FALSE(clip->visible());
}

TEST_F(DialogsTest, SpinnerGoesAfterItsTimeLimit) {
    Screen::showSimpleLoading();
    EXPECT_TRUE(Screen::hasSimpleLoading());
    EXPECT_EQ(DialogKit::simpleLoading->currentFrame(), 2);  // landscape
    // Without an argument the limit is 45 seconds: at 44.9 the spinner is still there, at 45.1 it
    // is not.
    advance(44900);
    EXPECT_TRUE(Screen::hasSimpleLoading());
    advance(200);
    EXPECT_FALSE(Screen::hasSimpleLoading());
    Screen::showSimpleLoading();
    advance(5000);
    // A new request replaces the running limit and counts from now. The spinner lasts until 10
    // seconds after this call, which is 15 after the first.
    Screen::showSimpleLoading(10);
    advance(9900);
    EXPECT_TRUE(Screen::hasSimpleLoading());
    advance(200);
    EXPECT_FALSE(Screen::hasSimpleLoading());
    // A message dialog takes the spinner away.
    Screen::showSimpleLoading();
    Screen::showOverlay("Erro");
    EXPECT_FALSE(Screen::hasSimpleLoading());
}

TEST_F(DialogsTest, RotationRedrawsTheMessageDialog) {
    auto d = Screen::showOverlay("Mensagem", false, true, {}, std::string("Certo"));
    useSize(640, 1137, false);
    // Redrawing means building a new dialog and removing the old one, so a pointer kept from
    // before the rotation refers to a dialog no longer shown. The message, the button label and
    // the place on the stage are carried over.
    Screen::updateOverlayOrientation();
    EXPECT_EQ(d->parent(), nullptr);
    auto now = DialogKit::msgOverlay;
    ASSERT_NE(now, d);
    EXPECT_EQ(now->currentFrameLabel(), "confirm_portrait");
    EXPECT_EQ(now->textField("msg")->text(), "Mensagem");
    EXPECT_EQ(now->textField("label")->text(), "Certo");
    EXPECT_EQ(now->parent(), &host.stage());
}

TEST_F(DialogsTest, GotCoinsDialogKeepsTheNewestAmountAndFunction) {
    std::vector<int> ran;
    // Nothing was won, so no dialog is put up.
    screen->onGotCoins(0);
    EXPECT_EQ(Screen::gotCoinScreen, nullptr);
    screen->onGotCoins(100, [&] { ran.push_back(1); });
    auto first = Screen::gotCoinScreen;
    // The newer amount replaces the older one and is not added to it: the text says 350, not 450.
    // The first dialog is removed and its function never runs.
    screen->onGotCoins(350, [&] { ran.push_back(2); });
    auto second = Screen::gotCoinScreen;
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->textField("you_win_text")->text(), "Você ganhou 350 moedas!");
    EXPECT_EQ(second->textField("congrats")->text(), "Parabéns!");
    useSize(640, 1137, false);
    // The dialog rebuilt for portrait keeps the amount and the function, so the click on its
    // backdrop still runs the second one, and runs it once.
    screen->updateGotCoinsDialog();
    auto third = Screen::gotCoinScreen;
    EXPECT_EQ(third->currentFrameLabel(), "got_coin_portrait");
    EXPECT_DOUBLE_EQ(third->coins, 350);
    click(third->element("backdrop"));
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_EQ(Screen::gotCoinScreen, nullptr);
}

TEST_F(DialogsTest, ConfirmOverlayAndTheDroppedSeatDialog) {
    screen->drawConfirmOverlay("Continuar?", std::nullopt, "Sigo", {}, {});
    auto first = Screen::co;
    EXPECT_FALSE(first->element("cancel")->visible());
    EXPECT_EQ(first->textField("labelYes")->text(), "Sigo");
    // Here the newer dialog takes over and the older one is removed, the opposite of
    // showChoiceOverlay, which refuses the second.
    screen->drawConfirmOverlay("Outra?", std::string("no"), "yes", {}, {});
    EXPECT_EQ(first->parent(), nullptr);
    screen->onCancelCo();
    EXPECT_EQ(Screen::co, nullptr);
    screen->onCancelCo();  // already gone

    int reentries = 0;
    // Copied, changed and set again, so the hooks this test does not touch keep their functions.
    auto h = ScreenHooks::hooks();
    h.callServerReenterTable = [&](const std::string& handler, const std::string& alias, int table, int seat,
                                   const std::string&, const std::string&) {
        EXPECT_EQ(handler, "MobileLoginHandler");
        EXPECT_EQ(alias, "ana");
        EXPECT_EQ(table, 12);
        EXPECT_EQ(seat, 2);
        ++reentries;
    };
    ScreenHooks::set(h);
    screen->onMyPlayerRemovedDueError("Você saiu da mesa", "ana", 12, 2, "99", "p1");
    auto d = Screen::co;
    auto confirm = d->element("confirm");
    EXPECT_DOUBLE_EQ(confirm->x(), 330);
    // The first click already closes the dialog and asks to re-enter the table. The second goes to
    // the detached button and must not ask again.
    click(confirm);
    click(confirm);
    EXPECT_EQ(reentries, 1);
    EXPECT_EQ(Screen::co, nullptr);
}

TEST_F(DialogsTest, GlobalMessageWaitsForAVoteAtTheTable) {
    auto table = make("Table", ScreenKind::Other, true);
    screen->addScreen(table);
    auto h = ScreenHooks::hooks();
    h.tableVoteRunning = [] { return true; };
    ScreenHooks::set(h);
    table->showGlobalMessage("Manutenção às 22h");
    EXPECT_EQ(Screen::co, nullptr);
    // The hook still reports a running vote at this point, so the message is held back for about
    // eight seconds, not until the vote is over.
    advance(8100);
    ASSERT_NE(Screen::co, nullptr);
    EXPECT_EQ(Screen::co->parent(), table.get());  // a table keeps its dialogs
}

TEST_F(DialogsTest, DailyBonusWaitsASecondAndNeverForANewAccount) {
    int popups = 0;
    auto h = ScreenHooks::hooks();
    h.newDailyBonusPopUp = [&](int value, int, const pf::Value&, bool) -> pf::DisplayObjectPtr {
        EXPECT_EQ(value, 200);
        ++popups;
        return std::make_shared<pf::Sprite>();
    };
    ScreenHooks::set(h);
    auto user = std::make_shared<DIVUUser>("7", "ana");
    // An account created at this very moment counts as new, so the first request gives no pop-up
    // even after two seconds.
    user->creationDate = static_cast<double>(ml.loop.wallNow());
    DIVUUser::setInstance(user);
    screen->showDailyBonus(200, 2, pf::Value::null());
    advance(2000);
    EXPECT_EQ(popups, 0);
    // Sixty thousand units earlier is old enough. The same request then passes, and its pop-up
    // comes between 900 and 1100 ms later.
    user->creationDate -= 60000;
    screen->showDailyBonus(200, 2, pf::Value::null());
    advance(900);
    EXPECT_EQ(popups, 0);
    advance(200);
    EXPECT_EQ(popups, 1);
}

TEST_F(DialogsTest, RatingOverlayAfterEnoughWonMatches) {
    int made = 0;
    auto h = ScreenHooks::hooks();
    h.newRatingOverlay = [&]() -> pf::DisplayObjectPtr {
        ++made;
        return std::make_shared<pf::Sprite>();
    };
    ScreenHooks::set(h);
    auto& reg = Register::getInstance();
    // Both values are read from the store: the number of games played and whether the last match
    // was won.
    reg.setValue("rating_playedGames", 3);
    reg.setValue("i_won_last_match", true);
    auto first = screen->showRatingOverlay();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(made, 1);
    // Set again so that the second request qualifies as well. Showing the overlay brings the count
    // back to 0, so more games must be played before the next one.
    reg.setValue("rating_playedGames", 10);
    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana"));
    // Asked again while the first is up: a new one is added and kept, the first is left as it is.
    auto second = screen->showRatingOverlay();
    EXPECT_EQ(made, 2);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->parent(), screen.get());
    EXPECT_EQ(second->parent(), screen.get());
    EXPECT_EQ(reg.get("rating_playedGames").toInt(), 0);
}

TEST_F(DialogsTest, AncorageBonusIsNotOfferedAfterAHighTable) {
    int made = 0;
    auto h = ScreenHooks::hooks();
    h.newAncorageBonus = [&](const std::string&, double, const pf::Value&) -> pf::DisplayObjectPtr {
        ++made;
        return std::make_shared<pf::Sprite>();
    };
    ScreenHooks::set(h);
    screen->showAncorageBonus("truco", 500, 3);
    EXPECT_EQ(made, 1);
    // The two requests have the same arguments, so only this stored flag can account for the
    // second one being turned down.
    Register::getInstance().setValue("playedHighTable", true);
    screen->showAncorageBonus("truco", 500, 3);
    EXPECT_EQ(made, 1);
}

}  // namespace
