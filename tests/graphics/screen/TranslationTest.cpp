/*
 * Builds small display trees on a test stage and checks what the static functions of Screen do to
 * them: translating texts, adding and removing press feedback, lifting the video button and
 * choosing the lobby song. Texts are looked up by their wording in the base language, so the
 * fields start with Portuguese captions and the tests read back what the walk left in them. Sound,
 * remote settings and the running table come in through replaceable hooks and static pointers.
 * These are shared state, so a test sets its replacement before the call that reads it.
 */
#include "ScreenFixture.h"
#include "graphics/screen/LobbyMusic.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/MouseEvent.h"

using namespace zt;
using zt::test::ScreenTest;

namespace {

class TranslationTest : public ScreenTest {
  protected:
    // The colour 0x123456 is unusual on purpose: the first test reads it back to see that a new
    // text leaves the format alone.
    std::shared_ptr<pf::TextField> field(pf::DisplayObjectContainer& parent, const std::string& name,
                                         const std::string& text) {
        auto tf = ClipArt::text(name, text, 20, 0x123456, true, "left", 300, 40);
        parent.addChild(tf);
        return tf;
    }
    // A clip 100 wide that would get feedback with the default arguments. A height of 520 breaks
    // the size rule, and handled = false leaves out the click listener, so each test can drop one
    // condition by itself.
    pf::MovieClipPtr button(pf::DisplayObjectContainer& parent, double h = 60, bool handled = true) {
        auto b = std::make_shared<pf::MovieClip>();
        b->graphics().beginFill(0);
        b->graphics().drawRect(0, 0, 100, h);
        b->graphics().endFill();
        if (handled) b->addEventListener(pf::MouseEvent::CLICK, [](pf::Event&) {});
        parent.addChild(b);
        return b;
    }
};

TEST_F(TranslationTest, PlacedTextsFollowTheUsersLanguageByTheirBaseText) {
    useLocale("_it_IT");
    auto box = std::make_shared<pf::Sprite>();
    auto close = field(*box, "a", "  Fe\nchar ");  // the base text of "close", with other white space
    auto number = field(*box, "b", "10");
    auto unknown = field(*box, "c", "  Sem chave  ");
    auto inner = std::make_shared<pf::Sprite>();
    auto deep = field(*inner, "d", "Sim");
    box->addChild(inner);
    Screen::translateTexts(box.get());
    EXPECT_EQ(close->text(), "Chiudi");
    EXPECT_EQ(close->getTextFormat().color.value_or(0), 0x123456u);  // the format stays
    EXPECT_EQ(number->text(), "10");
    // Without a translation the field keeps its own wording but loses the white space around it.
    EXPECT_EQ(unknown->text(), "Sem chave");
    EXPECT_EQ(deep->text(), "Sì");
    // The way back also goes by lookup: the field gets the clean base text, not the broken
    // spelling it was built with.
    Screen::translateTextsToBaseLocale(box.get());
    EXPECT_EQ(close->text(), "Fechar");
}

TEST_F(TranslationTest, TheLoginFieldEndsTheWalkOfItsContainer) {
    useLocale("_en_US");
    auto box = std::make_shared<pf::Sprite>();
    auto before = field(*box, "a", "Sim");
    // Children are visited in order, so this field's name stops the walk after "a" is done and
    // before "c" is reached. Moving it in the container would change which texts are translated.
    field(*box, "loginToRecive", "Não");
    auto after = field(*box, "c", "Não");
    Screen::translateTexts(box.get());
    EXPECT_EQ(before->text(), "Yes");
    EXPECT_EQ(after->text(), "Não");
}

TEST_F(TranslationTest, FeedbackGoesToHandledClipsUnder500High) {
    auto box = std::make_shared<pf::Sprite>();
    auto ok = button(*box);
    auto tall = button(*box, 520);
    auto bare = button(*box, 60, false);
    auto inner = std::make_shared<pf::MovieClip>();
    auto deep = button(*inner);
    box->addChild(inner);
    Screen::translateTexts(box.get(), true);  // base language: direct children only
    EXPECT_TRUE(TextTranslator::hasFeedback(*ok));
    EXPECT_FALSE(TextTranslator::hasFeedback(*tall));
    EXPECT_FALSE(TextTranslator::hasFeedback(*bare));
    EXPECT_FALSE(TextTranslator::hasFeedback(*deep));
    // Unlike the walk above, this call also goes into nested containers, so the button inside the
    // inner clip is now covered.
    Screen::addButtonFeedback(box.get());
    EXPECT_TRUE(TextTranslator::hasFeedback(*deep));
    EXPECT_TRUE(ok->buttonMode());
    // A marked clip loses its fade.
    TextTranslator::setDisableClickFeedback(*ok, true);
    Screen::addFeedback(ok.get());
    EXPECT_FALSE(TextTranslator::hasFeedback(*ok));
    EXPECT_FALSE(ok->buttonMode());
}

TEST_F(TranslationTest, NoFeedbackForCardsOrWhileATableRuns) {
    struct CardClip : pf::MovieClip {
        std::string typeName() const override { return "Card"; }
    };
    auto card = std::make_shared<CardClip>();
    // With a click listener in place, the missing feedback cannot be put down to an unhandled
    // clip.
    card->addEventListener(pf::MouseEvent::CLICK, [](pf::Event&) {});
    Screen::addFeedback(card.get());
    EXPECT_FALSE(TextTranslator::hasFeedback(*card));
    struct Table : GameFactory::Table {
        bool hasEndpoint() const override { return false; }
        void setServerInstanceId(int64_t) override {}
    };
    // A table in this pointer is enough to hold feedback back. The button below is of the same
    // make as the one that gets it in the earlier test.
    GameFactory::currentGame = std::make_shared<Table>();
    auto box = std::make_shared<pf::Sprite>();
    auto b = button(*box);
    Screen::addButtonFeedback(box.get());
    EXPECT_FALSE(TextTranslator::hasFeedback(*b));
}

TEST_F(TranslationTest, OnePressFadeAtATimeAndTheClickSoundAfterTheHandler) {
    std::vector<std::string> order;
    // This takes a copy, so the test replaces one hook and hands the others back unchanged.
    auto hooks = ScreenHooks::hooks();
    hooks.playClickSound = [&] { order.push_back("sound"); };
    ScreenHooks::set(hooks);
    auto box = std::make_shared<pf::Sprite>();
    host.stage().addChild(box);
    auto first = button(*box);
    first->addEventListener(pf::MouseEvent::CLICK, [&](pf::Event&) { order.push_back("handler"); });
    auto second = button(*box);
    second->setX(200);
    // Feedback is attached after the handlers, and the expected order below has the sound come
    // last.
    Screen::addButtonFeedback(box.get());
    // The first button covers x from 0 to 100 and the second from 200 to 300, so 50 and 250 each
    // hit one of them.
    host.pointerDown(50, 30);
    advance(100);
    EXPECT_LT(first->alpha(), 1);
    host.pointerUp(50, 30);
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "sound"}));
    advance(100);
    host.tap(250, 30);  // 0.2 s later: no second fade
    advance(50);
    EXPECT_DOUBLE_EQ(second->alpha(), 1);
    advance(500);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
}

TEST_F(TranslationTest, ContentAddedLaterToAPushedScreenIsTranslated) {
    useLocale("_en_US");
    auto screen = make("Rooms");
    root->addScreen(screen);
    auto panel = std::make_shared<pf::Sprite>();
    auto text = field(*panel, "t", "Cancelar");
    // The panel already holds its text when it is added, so one addition must translate the whole
    // subtree.
    screen->addChild(panel);
    EXPECT_EQ(text->text(), "Cancel");
}

// As on the shell's stage after its splash: a pushed screen is left alone, and the video button
// rises over what is added later, wherever it lands.
TEST_F(TranslationTest, TheVideoButtonRisesOverAddedContentButNotOverAPushedScreen) {
    struct Button : RewardVideoButton {
        bool visible() const override { return true; }
        void setVisible(bool) override {}
        bool isLoadGameReward() const override { return false; }
        void setLoadGameReward(bool) override {}
        void checkIfCanShow() override {}
        void closeWatch() override {}
        void moveToTop() override { ++raised; }
        int raised = 0;
    };
    auto button = std::make_shared<Button>();
    Screen::watchVideo = button;
    // The listener sits on the stage and hears of additions further down because the event
    // bubbles.
    host.stage().addEventListener(pf::Event::ADDED, [](pf::Event& e) { Screen::translateAddedContent(e); });
    auto screen = make("Rooms");
    root->addScreen(screen);
    EXPECT_EQ(button->raised, 0);
    screen->addChild(std::make_shared<pf::Sprite>());
    EXPECT_GT(button->raised, 0);
    // The pointer is static and would otherwise keep this button beyond the test.
    Screen::watchVideo.reset();
}

TEST_F(TranslationTest, LobbyMusicIsChosenOnceByTheEventOfTheDay) {
    std::vector<std::string> played;
    auto hooks = ScreenHooks::hooks();
    hooks.playFadeLoop = [&](const std::string& s, double share, double in, double out, double start) {
        EXPECT_DOUBLE_EQ(share, 1);
        EXPECT_DOUBLE_EQ(in, 2);
        EXPECT_DOUBLE_EQ(out, 5);
        EXPECT_DOUBLE_EQ(start, 0);
        played.push_back(s);
    };
    // The hook captures this string by reference, so assigning it later changes the answer without
    // setting the hooks again.
    std::string event = "worldcup";
    hooks.seasonalEvent = [&]() -> std::optional<std::string> { return event; };
    ScreenHooks::set(hooks);
    Screen::playSong();
    // The event has changed but the song must not: the first choice is kept for later calls.
    event = "christmas";
    Screen::playSong();
    EXPECT_EQ(played, (std::vector<std::string>{"WorldcupMusic", "WorldcupMusic"}));
    auto core = CoreServices::hooks();
    // Other keys fall through to their default, so just the music switch is turned off. The count
    // below then stays at 2.
    core.remoteString = [](const std::string& k, const std::string& d) {
        return k == "APP_MUSIC_ENABLE" ? std::string("false") : d;
    };
    CoreServices::set(core);
    Screen::playSong();
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(LobbyMusic::musicOf(std::nullopt), "PayGameDialogSoundLoop");
}

TEST_F(TranslationTest, TheDeveloperLanguageKeyCyclesTheSixLocales) {
    auto screen = make("Home");
    root->addScreen(screen);
    screen->changedScreenLanguage();
    EXPECT_EQ(ResourceBundle::getUserPreferredLocale(), "_it_IT");
    // One call before and five here make six, a full round of the locales.
    for (int i = 0; i < 5; ++i) screen->changedScreenLanguage();
    EXPECT_EQ(ResourceBundle::getUserPreferredLocale(), "_pt_BR");
}

}  // namespace
