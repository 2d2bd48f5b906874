// What the hall does with the server's bad input, a refused purchase, a claim answered for a card
// no longer held, and its leaving: a log line, the hall goes on, and nothing it scheduled runs
// once it has closed.
#include <gtest/gtest.h>

#include "BingoHallFixture.h"
#include "bingo/BingoClips.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/screen/Dialog.h"
#include "graphics/settings/ConfigScreen.h"
#include "graphics/table/GameMenuModern.h"
#include "platform/loop/Trace.h"
#include "support/HeldInterstitials.h"
#include "support/StandInTable.h"
#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"

namespace {

using namespace zt::test::steps;
using zt::BingoGameScreen;
using zt::test::TableSession;

/// While it lives, the warnings the console gets are kept.
class TraceLines {
  public:
    TraceLines() {
        zt::Logger::fixLevels(zt::Logger::WARN, zt::Logger::FATAL);
        before_ = pf::setTraceSink([this](const std::string& line) { lines_ += line + "\n"; });
    }
    ~TraceLines() {
        pf::setTraceSink(before_);
        zt::Logger::resetLevels();
    }
    bool has(const std::string& part) const { return lines_.find(part) != std::string::npos; }
    std::string dump() const { return lines_; }

  private:
    std::string lines_;
    std::function<void(const std::string&)> before_;
};

class BingoInputTest : public zt::test::BingoHallTest {
  protected:
    static pf::Value badCard() {
        auto rows = pf::List::make({});
        for (int r = 0; r < 4; ++r) rows->push_back(pf::Value(pf::List::make({1, 16, 31, 46, 61})));
        return pf::Value(pf::Map::make({{"bingoCardId", pf::Value(9)}, {"numbers", pf::Value(rows)}}));
    }
};

TEST_F(BingoInputTest, BadBallsCardsAndClaimAnswersAreLoggedAndTheHallGoesOn) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    auto a = card(201, 1), other = card(205, 6);
    TraceLines console;
    const auto logged = [&](const std::string& part) { return console.has(part); };
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(-4000)),
        check("a round runs",
              [&] {
                  return text(hall->gameScreen, "timeLeftToBegin") ==
                         zt::ResourceBundle::get("bingoRoundIsRunning");
              }),
        send("numberCalled", ints({0})),
        send("numberCalled", ints({76})),
        send("numberCalled", {"seven"}),
        check("balls out of range leave the lobby as it was", [&] { return hall->openBalls.empty(); }),
        send("setBingoCards", {pf::List::make({pf::Value(a), badCard()})}),
        check("the good card is in play, the bad one left out",
              [&] { return hall->isOnGameScreen() && hall->cards().currentNumberOfCards == 1; }),
        send("gameInRunning", {pf::List::make({3, 200, 5})}),
        send("numberCalled", ints({99})),
        send("numberCalled", ints({7})),
        wait(500),
    }));
    EXPECT_EQ(hall->openBalls, (std::vector<int>{3, 5, 7}));
    EXPECT_TRUE(logged("A ball outside 1 to 75"));
    EXPECT_TRUE(logged("A ball that is no number"));
    EXPECT_TRUE(logged("5 rows of 5 numbers"));
    EXPECT_TRUE(logged("A drawn number outside 1 to 75"));

    // A claim whose card was replaced before the answer came: the new card does not win.
    ASSERT_TRUE(host.tapObject(*cardPart(*hall, "A", "bingoButton")));
    ASSERT_TRUE(s.run({
        expect("callBingo"),
        send("setBingoCards", {pf::List::make({pf::Value(other)})}),
        act("the late answer",
            [&] {
                server.sendResult("BingoGameBridge.callBingo", pf::Value(true),
                                  server.callsOf("BingoGameBridge.callBingo").back().callbackId);
            }),
        wait(300),
        check("logged", [&] { return logged("A claim answer for a card no longer shown"); }),
    }));
    EXPECT_FALSE(partShown(*hall, "A", "cardWinnerOverlay"));
    EXPECT_FALSE(hall->cards().recordOf("A")->bingo);
    EXPECT_EQ(hall->cards().recordOf("A")->bingoCardId, 205);
    // The hall still plays: a mark on the new card.
    tapNumber(*hall, 6);
    EXPECT_EQ(cellFrame(*hall, "A", 1), 75 + 6);
}

TEST_F(BingoInputTest, ABallPastWhatAnIntHoldsIsNotTheBallItWrapsTo) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    TraceLines console;
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(-4000)),
        // 2^32 + 3 and 2^32 + 7 would wrap to 3 and 7.
        send("gameInRunning", {pf::List::make({4294967299.0, 5})}),
        send("numberCalled", {4294967303.0}),
        send("numberCalled", {7.5}),
        wait(500),
    }));
    EXPECT_EQ(hall->openBalls, (std::vector<int>{5}));
    EXPECT_TRUE(console.has("A drawn number outside 1 to 75 left out: 4294967299"));
    EXPECT_TRUE(console.has("A ball that is no number left out: 4294967303"));
}

// Figures, counts and prizes no hall can have (negative, beyond an int, no number) and winners with
// no alias or no prize: each is logged and left out, and the prize card keeps its last good figures.
TEST_F(BingoInputTest, FiguresAndPrizesNoHallCanHaveAreLoggedAndLeftOut) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    if (!zt::Screen::isLandscape()) GTEST_SKIP() << "the chat's entries are the landscape hall's";
    TraceLines console;
    const auto figures = [&] {
        auto p = part(*hall, "prizeCard");
        return text(p, "bingoOnlinePlayer") + " " + text(p, "bingoCardSold") + " " +
               text(p, "bingoPrizeLeft") + " " + text(p, "bingoPrizeValue");
    };
    auto& entries = hall->chatPanel().entries;
    // The last entry of the chat: a bingo's winner and prize, or the rows of a winners entry.
    const auto lastLine = [&] {
        if (entries.empty()) return std::string();
        const auto& last = entries.back();
        if (last->name() != "bingoWinnersEntry")
            return text(last, "chatName") + " | " + text(last, "bingoPrizeChat");
        std::string rows;
        const auto list = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(last);
        for (int i = 0; list && i < list->numChildren(); ++i) {
            const auto row = list->getChildAt(i);
            rows += i == 0 ? text(row, "winners")
                           : "\n" + text(row, "psotionTextName") + " " + text(row, "prize");
        }
        return rows;
    };
    pf::List wild{pf::Value(41), pf::Value(3e9), pf::Value(3), pf::Value("five"), pf::Value(1e12)};
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(30000)),
        send("bingoGameInfo", ints({40, 37, 5, 5, 5000})),
        check("the figures", [&] { return figures() == "37 40 5/5 5000"; }),
        send("bingoGameInfo", ints({-1, -1, -1, -1, -1})),
        send("bingoGameInfo", wild),
        send("bingoPrizeValue", ints({-100})),
        send("bingoGameRunningInfo", ints({-5, 12})),
        check("only what a hall can have reaches the card", [&] { return figures() == "12 41 5/5 5000"; }),
        send("setBingoCards", {pf::List::make({pf::Value(card(801, 1))})}),
        check("the game view shows the last good figures of the hall",
              [&] { return hall->isOnGameScreen() && figures() == "37 41 5/5 5000"; }),
        send("bingo", {"bia", 1, -100}),
        check("a bingo without its prize",
              [&] { return lastLine() == "bia | " && figures() == "37 41 1/5 5000"; }),
    }));
    const size_t lines = entries.size();
    ASSERT_TRUE(s.run({
        send("bingo", {"", 2, 100}),
        check("a bingo of nobody counts but tells no one",
              [&] { return entries.size() == lines && figures() == "37 41 2/5 5000"; }),
        send("bingo", {"caio", -3, 50}),
        check("a bingo without its count leaves the counter",
              [&] { return lastLine() == "caio | 50" && figures() == "37 41 2/5 5000"; }),
        send("bingoEnded", {pf::List::make({"dani", "eva", "fabi", 7, "", "x", "y"}),
                            pf::List::make({300, -5, 150, 10, 20})}),
        check("the winners' panel lists only the winners with their prizes",
              [&] {
                  auto panel = part(*hall, "bingoFinalScreen");
                  auto listed = BingoGameScreen::partOf<pf::Sprite>(
                      BingoGameScreen::partOf<pf::Sprite>(panel, "bingoFinalDrag"), "dragContent");
                  return shownOnStage(panel) && listed && listed->numChildren() == 2 &&
                         text(panel, "bingoFinalPrizes").rfind("2 ", 0) == 0;
              }),
    }));
    // Nothing won: the end-of-round picture, its text in the user's language, over all else.
    auto panel = part(*hall, "bingoFinalScreen");
    EXPECT_EQ(panel->currentFrame(), 2);
    auto fim = BingoGameScreen::partOf(panel, "fimRodada");
    ASSERT_TRUE(fim);
    EXPECT_TRUE(fim->visible());
    EXPECT_EQ(text(fim, "fimText"), zt::ResourceBundle::get("bingoRoundOver"));
    EXPECT_EQ(panel->parent()->getChildIndex(panel.get()), panel->parent()->numChildren() - 1);
    EXPECT_EQ(lastLine(), zt::ResourceBundle::get("bingoWinnners") + "\ndani 300\nfabi 150");
    for (const char* line :
         {"bingoGameInfo: the cards sold a hall cannot have left out: -1",
          "bingoGameInfo: the players online a hall cannot have left out: 3000000000",
          "bingoGameInfo: the prize value a hall cannot have left out: 1000000000000",
          "bingoGameInfo: the prizes a hall cannot have left out: five",
          "bingoPrizeValue: the prize value a hall cannot have left out: -100",
          "bingo: a prize a hall cannot have left out: -100", "bingo: a winner with no alias",
          "bingo: a bingo count a hall cannot have left out: -3",
          "A winner a round cannot have left out: eva with the prize -5",
          "A winner a round cannot have left out: y with the prize none"})
        EXPECT_TRUE(console.has(line)) << line << console.dump();
}

TEST_F(BingoInputTest, ARefusedPurchaseCancelsTheChoiceAndSwitchesTheAutomaticPurchaseOff) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    auto automatic = [&] {
        return BingoGameScreen::partOf(
            BingoGameScreen::partOf(part(*hall, "lobbyBuyCard"), "automaticButton"), "automaticBtn");
    };
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(12000)),
        act("two cards", [&] { ASSERT_TRUE(host.tapObject(*option(*hall, 2))); }),
        expect("checkBuyCard", {2, pf::List::make({"NORMAL", "NORMAL"})}).thenAnswer(pf::Value(true)),
        act("the automatic purchase on",
            [&] {
                ASSERT_TRUE(host.tapObject(*BingoGameScreen::partOf<pf::DisplayObject>(
                    part(*hall, "lobbyBuyCard"), "automaticPurchaseHit")));
            }),
        check("on", [&] { return hall->lobby().autoPurchase && automatic()->currentFrame() == 1; }),
        wait(3500),
        expect("buyCard", {2, "NORMAL"}).thenAnswer(pf::Value::null()),
        expect("removeCurrentCardNumberAndPrize", {0, 0}),
        check("the choice is gone and the automatic purchase off",
              [&] {
                  return !hall->lobby().autoPurchase && hall->lobby().qtdNormalCardNextGame == 0 &&
                         part(*hall, "lobbyBuyCard")->currentFrame() == 1 && hall->currentBingoCards.empty();
              }),
    }));
}

TEST_F(BingoInputTest, ARefusalWhileCardsAreHeldIsCancelledWithTheServerToo) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(12000)),
        act("one card", [&] { ASSERT_TRUE(host.tapObject(*option(*hall, 1))); }),
        expect("checkBuyCard").thenAnswer(pf::Value(true)),
        // The server already holds a card of this user for the round.
        act("a card held", [&] { hall->currentBingoCards.push_back(card(301, 1)); }),
        wait(3500),
        expect("buyCard", {1, "NORMAL"}).thenAnswer(pf::Value::null()),
        expect("removeCurrentCardNumberAndPrize", {0, 0}),
        check("the held card stays on screen", [&] { return hall->currentBingoCards.size() == 1; }),
    }));
}

TEST_F(BingoInputTest, ANewHallClosesTheHallOnScreenButNoOtherGamesTable) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* first = enterHall(s);
    ASSERT_TRUE(first);
    // The server opens a hall again: the one on screen goes first.
    server.call("RoomChoiceScreen.showGameUserInterface",
                {pf::Value("BINGO"), pf::Value("p77"), pf::Value(pf::List::make({true, true}))});
    ASSERT_TRUE(runUntil([&] {
        auto* hall = dynamic_cast<BingoGameScreen*>(active());
        return hall && hall != first;
    }));
    EXPECT_TRUE(first->deleted);
    // Another game's table on screen, while the lobby's game is bingo, stays.
    zt::GameType::setCurrentGame("BINGO");
    auto other = zt::GameScreen::make<zt::test::StandInTable>("TRUCO", "GALERA", "p77", pf::Value());
    active()->addScreen(other);
    ASSERT_EQ(active(), other.get());
    auto made = zt::GameFactory::createScreen("BINGO", "p77", "GALERA", pf::Value(pf::List::make({true, true})));
    ASSERT_TRUE(made);
    EXPECT_FALSE(other->deleted);
    EXPECT_EQ(active(), other.get());
}

TEST_F(BingoInputTest, NothingTheHallScheduledRunsOnceTheServerClosedIt) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    auto keep = std::dynamic_pointer_cast<zt::Screen>(hall->shared_from_this());
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(30000)),
        send("setBingoCards", {pf::List::make({pf::Value(card(401, 1))})}),
        send("bingoStarted", ints({1})),
        send("bingoEnded", {pf::List::make({"bia"}), pf::List::make({50})}),
        send("bingoServerOffline"),
        check("the hall closed",
              [&] { return hall->deleted && dynamic_cast<BingoGameScreen*>(active()) == nullptr; }),
    }));
    const size_t calls = server.callsOf("BingoGameBridge.getTimeLeftToStart").size();
    ASSERT_TRUE(s.run({wait(20000)}));
    // Neither the round start, nor the reset after the round, nor the countdown or the lobby's
    // time requests ran on the closed hall.
    EXPECT_EQ(server.callsOf("BingoGameBridge.getTimeLeftToStart").size(), calls);
    EXPECT_TRUE(hall->currentBingoCards.size() == 1);
    EXPECT_EQ(hall->lobby().countdown, -1);
}

}  // namespace

namespace {

TEST_F(BingoInputTest, TheSettingsButtonOpensTheVoiceSettingsAndASaveReachesTheHall) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    if (!zt::Screen::isLandscape()) GTEST_SKIP() << "the settings button is the landscape hall's";
    auto config = hall->hallPart("configLoc");
    ASSERT_TRUE(config);
    ASSERT_TRUE(host.tapObject(*config));
    run(100);
    std::shared_ptr<zt::ConfigsDialog> dialog;
    for (const auto& c : host.stage().children())
        if (auto d = std::dynamic_pointer_cast<zt::ConfigsDialog>(c)) dialog = d;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->layoutName(), "bingo");
    // Voice off (the jokes go with it), then save.
    auto voice = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog->getChildByName("bingoVoice"));
    ASSERT_TRUE(voice && host.tapObject(*voice->getChildByName("toggle")));
    ASSERT_TRUE(host.tapObject(*dialog->getChildByName("save")));
    run(100);
    EXPECT_FALSE(dialog->parent());
    EXPECT_FALSE(hall->sounds().bingoVoice);
    EXPECT_EQ(hall->sounds().bingoFunny, "_alt");
    EXPECT_EQ(config->currentFrame(), 2);
}

}  // namespace

namespace {

// The settings list opened from the hall's side menu in landscape: the sound switch takes the
// hall's sound mark and its lobby music with it; a language chosen there announces the download of
// the new language's voices.
TEST_F(BingoInputTest, TheSettingsOverTheHallTurnItsSoundMarkAndMusicAndAnnounceNewVoices) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    if (!zt::Screen::isLandscape()) GTEST_SKIP() << "the sound mark is the landscape hall's";
    // The hall's own language hook reloads its voices; the notice is the settings screen's.
    hall->languageChanged();
    run(100);
    EXPECT_FALSE(zt::Screen::co && zt::Screen::co->textField("msg") &&
                 zt::Screen::co->textField("msg")->text() ==
                     zt::ResourceBundle::get("bingoLanguageChangeDownload"));
    auto mark = hall->hallPart("configLoc");
    ASSERT_TRUE(mark && hall->menuIcon);
    mark->gotoAndStop(1);
    // The hall's music as the loop (the test's sound catalogue has no music file).
    zt::SoundMananger::playLoop(std::make_shared<pf::Sound>(std::vector<int16_t>(100, 0), "lobby"));
    ASSERT_TRUE(zt::SoundMananger::loopChannel);
    ASSERT_TRUE(host.tapObject(*hall->menuIcon));
    run(600);
    ASSERT_TRUE(hall->menuModern && hall->menuModern->open);
    ASSERT_TRUE(host.tapObject(*hall->menuModern->itemClip(zt::GameMenuModern::Item::Config)));
    run(300);
    auto* settings = dynamic_cast<zt::ConfigScreen*>(zt::Screen::activeScreen());
    ASSERT_TRUE(settings);
    auto soundRow = settings->rowClip(zt::ConfigRow::Sound);
    ASSERT_TRUE(soundRow && host.tapObject(*soundRow->getChildByName("bg")));
    run(150);
    EXPECT_FALSE(zt::SoundMananger::enabled);
    EXPECT_EQ(mark->currentFrame(), 2);
    EXPECT_FALSE(zt::SoundMananger::loopChannel) << "the music stops with the sound";
    ASSERT_TRUE(host.tapObject(*soundRow->getChildByName("bg")));
    run(150);
    EXPECT_TRUE(zt::SoundMananger::enabled);
    EXPECT_EQ(mark->currentFrame(), 1);

    // The language row lies below the fold: the list is dragged up as a finger does.
    auto langRow = settings->rowClip(zt::ConfigRow::Language);
    auto sc = settings->panel()->getChild<pf::MovieClip>("sc");
    ASSERT_TRUE(langRow && sc);
    const auto area = sc->getBounds(&host.stage());
    for (int drag = 0; drag < 4; ++drag) {
        const auto r = langRow->getBounds(&host.stage());
        if (r.y + r.height <= area.y + area.height) break;
        const double x = area.x + area.width / 2, from = area.y + area.height - 20, to = area.y + 20;
        host.pointerDown(x, from);
        for (int step = 1; step <= 8; ++step) {
            host.pointerMove(x, from + (to - from) * step / 8);
            run(16);
        }
        host.pointerUp(x, to);
        run(800);
    }
    ASSERT_TRUE(host.tapObject(*langRow->getChildByName("bg")));
    run(100);
    std::shared_ptr<zt::ComboBox> list;
    for (const auto& c : host.stage().children())
        if (auto box = std::dynamic_pointer_cast<zt::ComboBox>(c)) list = box;
    ASSERT_TRUE(list && list->itens.size() > 4);
    ASSERT_TRUE(host.tapObject(*list->itens[4]));
    run(1500);
    EXPECT_EQ(zt::Screen::activeScreen(), hall);
    ASSERT_TRUE(zt::Screen::co && zt::Screen::co->textField("msg"));
    EXPECT_EQ(zt::Screen::co->textField("msg")->text(),
              zt::ResourceBundle::get("bingoLanguageChangeDownload"))
        << "the notice of the new voices, in the new language";
}

}  // namespace

namespace {

// The lobby music is the app's own sound: it plays on the lobby view whatever the catalogue holds.
TEST_F(BingoInputTest, TheLobbyPlaysTheAppsOwnMusic) {
    zt::SoundMananger::stopLoop();
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(hall->sounds().lobbyBingoSnd);
    run(600);
    ASSERT_TRUE(zt::SoundMananger::loopChannel);
    EXPECT_FALSE(zt::SoundMananger::loopChannel->stopped());
}

}  // namespace

namespace {

// The lobby turns the global banner on, whatever the screen before it did; the game view turns it
// off.
TEST_F(BingoInputTest, TheLobbyEnablesTheGlobalBannerAndTheGameViewDisablesIt) {
    zt::ExtensionManager::getInstance();  // the app's services, as the app starts them
    auto& ads = zt::ExtensionManager::getAds();
    ads.setGlobalBannerEnabled(false);
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    EXPECT_TRUE(ads.isGlobalBannerEnabled());
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(-1000)),
        send("setBingoCards", {pf::List::make({pf::Value(card(501, 1))})}),
        check("in play", [&] { return hall->isOnGameScreen(); }),
    }));
    if (zt::Screen::isLandscape() || !zt::Screen::isUltraWide()) {
        EXPECT_FALSE(ads.isGlobalBannerEnabled());
    }
}

// The interstitial after a round, closed once the next round has brought the game view up: the
// banner is turned off and taken away, also on a tall upright screen, whose game view keeps it on.
TEST_F(BingoInputTest, AnInterstitialClosedOnTheGameViewTurnsTheBannerOff) {
    host.resize(1400, 640);
    zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
    zt::ExtensionManager::getInstance();
    auto& ads = zt::ExtensionManager::getAds();
    zt::test::HeldInterstitials held;
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s, {card(501, 1)});
    ASSERT_TRUE(hall);
    ASSERT_FALSE(hall->isLandscape);
    ASSERT_TRUE(zt::Screen::isUltraWide());
    EXPECT_TRUE(ads.isGlobalBannerEnabled()) << "the tall game view keeps the banner";
    // The advert's chance comes up at the end of the round (5 in 11 without a win).
    for (uint32_t seed = 1;; ++seed)
        if (zt::Random(seed).nextIndex(11) < 5) {
            hall->random = zt::Random(seed);
            break;
        }
    ASSERT_TRUE(s.run({
        send("bingoEnded", {pf::List::make({"bia"}), pf::List::make({300})}),
        wait(10100),
        check("the lobby behind the interstitial", [&] { return !hall->isOnGameScreen() && held.close; }),
        send("setBingoCards", {pf::List::make({pf::Value(card(502, 6))})}),
        check("the next round's game view", [&] { return hall->isOnGameScreen(); }),
    }));
    ASSERT_FALSE(held.asked.empty());
    EXPECT_FALSE(held.asked.back()) << "not as an in-game advert";
    ASSERT_TRUE(ads.isGlobalBannerEnabled());
    held.close();
    EXPECT_FALSE(ads.isGlobalBannerEnabled());
}

}  // namespace
