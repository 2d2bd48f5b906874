// The rummy table against a scripted server that plays its part: a Gin Rummy opening with a refused and
// an accepted pass, the up-card taken and a discard by taps, the other seat's draw and discard; a
// Cacheta deal whose hand lands already in order and still takes taps; and calls that name cards the
// table does not hold, which change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../graphics/table/TableFixture.h"
#include "../../sound/FakeMixer.h"
#include "CachetaTapPlayer.h"
#include "RummyGinDeal.h"
#include "RummyTableWatch.h"
#include "RummyValues.h"
#include "avatar/Avatar.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "graphics/cards/CardArt.h"
#include "cacheta/system/CachetaFacts.h"
#include "extension/ExtensionManager.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "support/PointerDrag.h"
#include "game/DIVUUser.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Ids = CachetaGameScreen::Ids;

using zt::test::mapOf;

/// Whether some text field under `o` shows `text`.
bool saysSomewhere(const pf::DisplayObjectContainer& o, const std::string& text) {
    // Depth-first walk over the children of `o`; `o` itself is not compared. A text field matches
    // on its whole text, so "Passar" does not match a longer label that contains it. The walk
    // stops at the first match, and a container without children gives false.
    for (int i = 0; i < o.numChildren(); ++i) {
        auto child = o.getChildAt(i);
        if (auto field = std::dynamic_pointer_cast<pf::TextField>(child); field && field->text() == text)
            return true;
        // Labels may sit several containers deep, so the same search runs on a child that is
        // itself a container. A null child fails both casts and is passed over without being
        // dereferenced.
        if (auto inner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child);
            inner && saysSomewhere(*inner, text))
            return true;
    }
    return false;
}

// Fixture for a rummy table played by script: a test opens a table, builds a list of steps (calls
// the server sends, calls it expects back, waits, user acts, checks) and hands the list to a
// session that runs them in order. The members below hold what the steps of one test share.
class CachetaOnlineTest : public zt::test::TableTest {
  protected:
    // The clips and the meld search worker are set up here, before a test body can open a table,
    // so `open` can rely on both.
    CachetaOnlineTest() {
        CachetaClips::registerAll();
        // The table's meld searches go to the worker as the app publishes them.
        CachetaFacts::installWorker();
    }
    // Closes a table the test left on its screen, including after a failed ASSERT ended the test
    // early. A table the test closed itself, or that closed when the user left the end screen, has
    // no parent screen and is skipped. The hooks are reset last, so that closing still runs with
    // the hooks the test put in place.
    ~CachetaOnlineTest() override {
        if (table && table->parentScreen()) table->close(false);
        ScreenHooks::reset();
    }
    // Makes the table, puts it on the root and gives it instance id 7, the id `rummySession`
    // addresses its calls to; change one and the other must follow. `table` is overwritten here
    // and the destructor closes just the latest one, so a test that opens several tables closes
    // each before the next.
    std::shared_ptr<CachetaGameScreen> open(const std::string& game, const std::string& room = "GALERA") {
        table = GameScreen::make<CachetaGameScreen>(game, room, "p1", pf::Value::null(), false);
        root->addScreen(table);
        table->setServerInstanceId(7);
        return table;
    }
    /// A Cacheta table with the extra animation switched on.
    std::shared_ptr<CachetaGameScreen> openCachetaWithTheExtraAnimation() {
        // The setting is stored before the table is made, so the table has it from its first deal
        // on. The stake table test sets the same key by hand because it needs another game and
        // room.
        Register::getInstance().setValue("extraAnimation", pf::Value(true));
        connect();
        return open("CACHETA");
    }
    // Binds the scripted server and the manual loop to the table under the controller names and
    // the id 7 set in `open`. A session is made per table, which is why the tests that loop over
    // several tables make a new one in each round.
    zt::test::TableSession rummySession() {
        return zt::test::TableSession(server, ml, {"CachetaScreenUserInterface", "PifPafController", 7}, {});
    }
    // An object the table does not have counts as not shown. `!shown(name)` therefore also holds
    // for a misspelt name; the tests that check something has gone first check, under the same
    // name, that it was there.
    bool shown(const std::string& name) {
        auto o = table->getObj(name);
        return o && zt::test::CachetaTapPlayer::shown(o.get());
    }
    /// The user selects a card of the hand by a tap, then taps the discard area.
    zt::test::SessionStep tapToDiscard(const std::string& what, const std::string& id) {
        // The step keeps its own copy of `id` and looks the card up when it runs, as the hand at
        // that moment is not the hand at the time the script is built. What the tap sends depends
        // on the table: the Gin Rummy opening, its pile empty, expects BOARD_CLIKED with the card,
        // and the refreshed Cacheta hand, three cards on its pile, expects DISCARDPILE_CLIKED with
        // it.
        return act(what, [this, id] {
            // A failed ASSERT here leaves just this lambda. The order matters: the card must be in
            // the hand, take the tap and stand selected before the discard area is tapped,
            // otherwise that second tap would have no card to send.
            auto card = table->getCardAtList(id, table->southHandList);
            ASSERT_TRUE(card);
            ASSERT_TRUE(zt::test::CachetaTapPlayer::tapHandCard(*table, host, card));
            ASSERT_TRUE(card->selected());
            ASSERT_TRUE(host.tapObject(*table->getObj("trash_area")));
        });
    }
    /// The end-of-game screen the app would make: the test keeps the information it is given.
    void recordFinalScreen() { zt::test::RummyTableWatch::recordFinalScreen(finalInfo); }
    /// A Cacheta deal of four seats in order, west to play.
    std::vector<zt::test::SessionStep> fourSeatDeal();
    /// The deal, after which the user goes out with `melds`.
    std::vector<zt::test::SessionStep> withFourSeatsTheUserGoesOut(const std::vector<Ids>& melds);
    /// The pass offered (by the server's offer call), then closed by the server's call; the user taps
    /// the button as it shrinks away.
    void tapThePassButtonAsItCloses(const std::string& offer, const zt::test::SessionStep& close);
    // The test shares ownership of the table, so a check may still ask it for its parent screen
    // after it has been closed.
    std::shared_ptr<CachetaGameScreen> table;
    // Null until an end screen is asked for; the tests use that null to tell that no end screen
    // has come yet. Checks must test it before they read a key from it.
    pf::MapPtr finalInfo;
};

using zt::test::ginDeal;
using zt::test::kGinNorth;
using zt::test::kGinSouth;

// Each call names a count or a pile past the limit, and each must be turned down before it makes a
// card. The run comes first and the console is read afterwards, so one script covers all four
// calls.
TEST_F(CachetaOnlineTest, ADeckOrPileSizedPastTheTwoDecksIsRefusedBeforeACardIsMade) {
    connect();
    auto t = open("CACHETA");
    captureConsole();
    auto s = rummySession();
    // One card more than the limit, the smallest size that must be refused. The expected console
    // lines name 109, so the limit is 108; a change of `DECK_CARDS` needs those two lines changed
    // as well.
    const Ids pile(CachetaGameScreen::DECK_CARDS + 1, "o01a00");
    ASSERT_TRUE(s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}),
                       send("createDeck", {2147483647, pf::toValue(Ids{})}),
                       send("createDeck", {40, pf::toValue(pile)}),
                       send("distributeCardsCacheta", {100000, pf::toValue(Ids{}), pf::Map::make(), "SOUTH"}),
                       send("moveTrashToDrawDeck", {pf::toValue(pile)}), wait(3000)}));
    // The refusal line carries the count that was refused: the deck's number for the first and
    // third line, the size of the pile for the other two. EXPECT is used so that one absent line
    // does not hide the rest.
    for (const char* line : {"createDeck: 2147483647 refused", "createDeck discard: 109 refused",
                             "distributeCardsCacheta: 100000 refused", "moveTrashToDrawDeck: 109 refused"})
        EXPECT_TRUE(consoleHas(line)) << line;
    // An empty card list and a deck size of 0 show that the refusal came before the work: a call
    // that made its cards and then gave up would leave traces in one or the other, even with its
    // line on the console.
    EXPECT_TRUE(t->allCardsInGame.empty());
    EXPECT_EQ(t->deckSize, 0);
}

// A whole opening in one script. The first part offers the pass and has it refused, then accepted;
// the second brings the offer back and takes the up-card instead; the last part is a normal round
// of discard, the other seat's turn and a draw.
TEST_F(CachetaOnlineTest,
       AGinRummyOpeningsPassClosesItsButtonAndSaysPassedWhateverTheAnswerAndTheUpCardIsPlayedByTaps) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    // The call given as the second argument belongs to the deal's own steps, so the pass is
    // already on offer when the first check below runs.
    auto deal = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("showPassButton")});
    // The steps are built now but run later, inside `s.run`. Their lambdas hold `t` and the other
    // locals by reference, so the run has to happen in this scope. The loop appends them after the
    // deal's steps, and their order in the list is the order of play.
    for (auto step : std::vector<zt::test::SessionStep>{
             check("ten cards each, the up-card on the pile, the pass button",
                   [&] {
                       // The starting count for the sums further down: ten cards in each hand and
                       // one on the pile. An id reads as suit letter, two-digit value, deck letter
                       // and two-digit weight, so o05a04 is a five of the first deck with weight
                       // 4.
                       return t->southHandList.size() == 10 && t->northHandList.size() == 10 &&
                              t->discardList.size() == 1 && t->discardList.back()->value() == "o05a04" &&
                              shown("ginrummy_pass") && t->isCardsSelectable;
                   }),
             act("the user taps the pass button",
                 [&] { ASSERT_TRUE(host.tapObject(*t->getObj("ginrummy_pass"))); }),
             act("and again while the answer is awaited",
                 [&] { ASSERT_TRUE(host.tapObject(*t->getObj("ginrummy_pass"))); }),
             expect("onPlayMobile", {"PASS", pf::toValue(Ids{})}).thenAnswer(pf::Value(false)),
             expect("onPlayMobile", {"PASS", pf::toValue(Ids{})}).thenAnswer(pf::Value(false)),
             expectNo("onPlayMobile"),
             wait(500),
             check("the answer is not looked at: the button closes and the user's balloon says passed",
                   [&] { return !shown("ginrummy_pass") && shown("action_balloon_south"); }),
             send("showPassButton"),
             wait(1000),
             act("offered again, the user taps the pass button",
                 [&] { ASSERT_TRUE(host.tapObject(*t->getObj("ginrummy_pass"))); }),
             expect("onPlayMobile", {"PASS", pf::toValue(Ids{})})
                 .thenAnswer(pf::Value(true))
                 .thenSend("setCurrentPlayer", {"NORTH"}),
             wait(500),
             check("the pass taken closes the button and the balloon says so",
                   [&] { return !shown("ginrummy_pass") && shown("action_balloon_south"); }),
             // North passes too: the second offer comes back to the user, who takes the up-card.
             send("setCurrentPlayer", {"SOUTH"}),
             send("showRePassButton"),
             wait(1000),
             check("the second offer", [&] { return shown("ginrummy_pass") && t->isMyTurn() && t->buying; }),
             act("the user taps the up-card off its centre: the loading icon shows at the tap",
                 [&] {
                     // The tap lands 30% across and 40% down the card, away from its middle, so an
                     // icon placed at the card's centre would miss the half-unit tolerance below.
                     // The bounds are taken against the root because `host.tap` is given a point
                     // on the whole stage and not one in the card's parent.
                     const pf::Rectangle b = t->discardList.back()->getBounds(t->discardList.back()->root());
                     const double x = b.x + b.width * 0.3, y = b.y + b.height * 0.4;
                     host.tap(x, y);
                     auto icon = t->tools().loadingIcon;
                     ASSERT_TRUE(icon && icon->visible() && icon->parent());
                     // The icon's position is in its parent's units, the tap's is global. Without
                     // this conversion the two could be compared only where the parent is neither
                     // moved nor scaled.
                     const pf::Point at = icon->parent()->localToGlobal({icon->x(), icon->y()});
                     EXPECT_NEAR(at.x, x, 0.5);
                     EXPECT_NEAR(at.y, y, 0.5);
                 }),
             expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{})})
                 .thenAnswer(pf::Value(true))
                 .thenSend("boughtDiscardPile", {"SOUTH", "o05a04"}),
             wait(1500),
             check("the up-card joins the run in the hand; the pile is empty; the button is gone",
                   [&] {
                       // Ten cards and the up-card make eleven, and the pile goes from one card to
                       // none. The last term looks for the card by id, so a hand that grew by some
                       // other card would not pass.
                       return t->southHandList.size() == 11 && t->discardList.empty() &&
                              !shown("ginrummy_pass") && t->getCardAtList("o05a04", t->southHandList);
                   }),
             tapToDiscard("the user taps the nine of spades, then the discard area", "e09a08"),
             expect("onPlayMobile", {"BOARD_CLIKED", pf::toValue(Ids{"e09a08"})})
                 .thenAnswer(pf::Value(true))
                 .thenSend("discardCard", {"SOUTH", "e09a08", 1, true})
                 .thenSend("setCurrentPlayer", {"NORTH"})
                 .thenSend("boughtFromDrawDeck", {"NORTH", "o06a05", "e05a04"})
                 .thenSend("discardCard", {"NORTH", "p13a12", 2, true})
                 .thenSend("setCurrentPlayer", {"SOUTH"}),
             wait(3000),
             check("north drew and discarded; the user's turn to draw",
                   [&] {
                       // The user went from 11 to 10 by the discard; north drew one and discarded
                       // one and is back at 10; the pile took both discards and holds 2, north's
                       // on top. `buying` is true again because the user's new turn begins with a
                       // draw.
                       return t->southHandList.size() == 10 && t->northHandList.size() == 10 &&
                              t->discardList.size() == 2 && t->discardList.back()->value() == "p13a12" &&
                              t->isMyTurn() && t->buying;
                   }),
             act("the user taps the stock", [&] { ASSERT_TRUE(host.tapObject(*t->deckList.back().card)); }),
             expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{})}).thenAnswer(pf::Value(true)),
         })
        deal.push_back(step);
    ASSERT_TRUE(s.run(deal));
}

// The refusal is made by the table itself: right after the tap no play call may reach the server.
// The hand is dealt so that just three of its ten cards are in a meld, the smallest meld there is.
TEST_F(CachetaOnlineTest, AGinRummyKnockWithTooFewCardsInMeldsIsRefusedOnTheTable) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    // Only the three sevens make a meld.
    const Ids south = {"c07a06", "e07a06", "p07a06", "o02a01", "o09a08",
                       "c11a10", "e13a12", "p05a04", "c03a02", "e09a08"};
    // The third argument replaces the user's usual Gin hand with the one above; north keeps the
    // deal's own cards.
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {}, south);
    for (auto step : std::vector<zt::test::SessionStep>{
             check("the user's turn, the knock button shown",
                   [&] { return t->isMyTurn() && shown("ginrummy_knock"); }),
             act("the user taps the knock button",
                 [&] { ASSERT_TRUE(host.tapObject(*t->getKnockButton())); }),
             expectNo("onPlayMobile"),
             wait(500),
             check("refused with its message",
                   [&] { return t->toast().text() == ResourceBundle::get("cantGoOut2"); }),
             check("the knock button back", [&] { return shown("ginrummy_knock"); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// Covers the fallback search. By the weights in the ids the queen, king and ace of diamonds run
// 11, 12, 13, so with the three sevens six of the ten cards lie in melds and the knock goes out
// instead of being refused.
TEST_F(CachetaOnlineTest, AGinRummyKnockFallsBackOnTheBestMeldsByPointsWhereAnAceFollowsAKing) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    // The marks take the three sevens only: a queen, king and ace is no run for them.
    const Ids south = {"c07a06", "e07a06", "p07a06", "o12a11", "o13a12",
                       "o01a13", "p05a04", "c03a02", "e09a08", "e02a01"};
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {}, south);
    // Accepts the call whatever order the melds put their cards in: the ids are sorted before they
    // are compared, so the list below has to stay in sorted order too. The size is tested first
    // because the second argument is read straight after.
    auto sixCards = [](const pf::List& args) {
        if (args.size() < 2 || args.at(0).toText() != "BOARD_CLIKED") return false;
        auto ids = pf::fromValue<Ids>(args.at(1));
        std::sort(ids.begin(), ids.end());
        return ids == Ids{"c07a06", "e07a06", "o01a13", "o12a11", "o13a12", "p07a06"};
    };
    for (auto step : std::vector<zt::test::SessionStep>{
             check("three cards marked", [&] { return t->isMyTurn() && shown("ginrummy_knock"); }),
             act("the user taps the knock button",
                 [&] { ASSERT_TRUE(host.tapObject(*t->getKnockButton())); }),
             expect("onPlayMobile", "the sevens and the queen, king and ace of diamonds", sixCards)
                 .thenAnswer(pf::Value(false)),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The knock falls in the gap between the server's draw call and the landing of the card. It goes
// out at once, is refused, and must go out a second time without another tap once the card has
// landed, then not a third time.
TEST_F(CachetaOnlineTest, AKnockTappedWhileTheDrawnCardFliesToTheHandIsSentAgainOnceItIsThere) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    // Matches on the kind of call alone. The cards sent are left open, since this test is about
    // how often and when the knock goes out and not about which melds it names.
    auto knock = [](const pf::List& args) {
        return args.size() >= 2 && args.at(0).toText() == "BOARD_CLIKED";
    };
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("onNeedBuyDeck")});
    for (auto step : std::vector<zt::test::SessionStep>{
             check("nine cards marked", [&] { return t->isMyTurn() && shown("ginrummy_knock"); }),
             send("boughtFromDrawDeck", {"SOUTH", "e10a09", "p09a08"}),
             act("the user taps the knock button at once",
                 [&] {
                     // These two lines pin the moment down: the draw is already taken, as `buying`
                     // is off, yet the hand still lists 10 cards because the eleventh is in
                     // flight. If either failed, the tap would test an ordinary knock.
                     ASSERT_EQ(t->southHandList.size(), 10u);
                     ASSERT_FALSE(t->buying);
                     ASSERT_TRUE(host.tapObject(*t->getKnockButton()));
                 }),
             expect("onPlayMobile", "a knock", knock).thenAnswer(pf::Value(false)),
             wait(450),
             expect("onPlayMobile", "the knock again", knock).thenAnswer(pf::Value(false)),
             wait(1000),
             expectNo("onPlayMobile"),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The count is kept on a fake mixer that records each start. Sound is off the table's usual path
// in this fixture, so the test sets up mixer, sound manager and the downloaded sounds itself and
// takes them down at the end.
TEST_F(CachetaOnlineTest, ACardDrawnIntoTheFullHandSoundsOnce) {
    auto mixer = std::make_shared<zt::test::FakeMixer>();
    // The mixer goes in before the sound manager is reset and switched on, so whatever the manager
    // starts from here on is recorded in `mixer->starts`.
    pf::AudioMixer::install(mixer);
    SoundMananger::reset();
    SoundMananger::enabled = true;
    ExtensionManager::getInstance();
    AudiosDownloader::reset();
    // The card sound is put into the downloader's map by hand, as silence, so it can be played
    // without a download. It carries the same name the counter below looks for; a sound under
    // another name would play and not be counted.
    AudiosDownloader::getIntance().audioMap.put(
        GameSoundsFiles::PLAY_CARD_SFX, pf::Value(std::make_shared<pf::Sound>(
                                            std::vector<int16_t>(4410, 0), GameSoundsFiles::PLAY_CARD_SFX)));
    // Counts the card sounds started since the mixer was made, the deal's among them. One call
    // therefore says little; the test takes the difference of two.
    const auto cardSounds = [&] {
        return std::count_if(mixer->starts.begin(), mixer->starts.end(),
                             [](const auto& start) { return start.sound == GameSoundsFiles::PLAY_CARD_SFX; });
    };
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("onNeedBuyDeck")});
    // The number of card sounds already started when the deal is over, taken inside the step,
    // because at this point in the function the deal has not run yet.
    long before = 0;
    for (auto step : std::vector<zt::test::SessionStep>{
             act("the deal's sounds play to their end",
                 [&] {
                     // Sounds still playing from the deal are brought to their end, so that none
                     // of them is left running when the draw's sound is due. The size is read anew
                     // in each round, which also covers a sound started by the end of another. The
                     // count is taken after that.
                     for (size_t i = 0; i < mixer->starts.size(); ++i) mixer->end(i);
                     before = cardSounds();
                 }),
             send("boughtFromDrawDeck", {"SOUTH", "c10a09", "p09a08"}),
             wait(1500),
             check("the drawn card is in the hand, face up",
                   [&] {
                       // A card is face up when `fliped()` is false. Checking the card in the hand
                       // makes sure the draw really ran to its end, so that the count below is not
                       // taken too early.
                       auto card = t->getCardAtList("c10a09", t->southHandList);
                       return card && !card->fliped() && t->southHandList.size() == 11;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
    // Exactly one: 0 would mean a silent draw, 2 a sound both for the flight and for the arrival.
    EXPECT_EQ(cardSounds() - before, 1);
    // The table is closed while the mixer and the sounds are still in place, and then the shared
    // objects are reset. They are global to the process and would otherwise carry this test's
    // mixer and silent sound into the next one.
    t->close(false);
    AudiosDownloader::reset();
    SoundMananger::reset();
    pf::AudioMixer::reset();
}

// Two things a reused card could carry over are covered by one script: the narrowed text of a ten
// and the name of a card from the deal before.
TEST_F(CachetaOnlineTest, ADrawnTenClosesUpItsDigitsAndANewDealsStockNamesNoCardOfTheLast) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("onNeedBuyDeck")});
    for (auto step : std::vector<zt::test::SessionStep>{
             send("boughtFromDrawDeck", {"SOUTH", "c10a09", "p09a08"}),
             wait(1500),
             check("the ten's value text is narrowed at the face's left edge",
                   [&] {
                       // A ten is the value with two digits, so its text gets a tighter spacing
                       // and a place of its own. The checks go through null tests first, so a card
                       // that is not in the hand fails the check and does not crash the run.
                       auto ten = t->getCardAtList("c10a09", t->southHandList);
                       auto text = ten ? ten->valueTxt() : nullptr;
                       return text &&
                              text->getTextFormat().letterSpacing == RummyGameScreen::TEN_LETTER_SPACING &&
                              text->x() == -80;
                   }),
         })
        steps.push_back(step);
    // The next deal takes every card back to the pool and deals again.
    for (auto step : ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}))) steps.push_back(step);
    // Looks at the slots from the bottom up to the one below the top. The top is left out on
    // purpose: it is the card that is drawn next and may already be named.
    steps.push_back(check("the stock's cards below the top name no card", [&] {
        // With fewer than two slots the loop below would have nothing to look at and the check
        // would pass without proving anything, so that case fails.
        if (t->deckList.size() < 2) return false;
        for (size_t i = 0; i + 1 < t->deckList.size(); ++i)
            if (t->deckList[i].card && !t->deckList[i].card->value().empty()) return false;
        return true;
    }));
    ASSERT_TRUE(s.run(steps));
}

// Two limits in one hand. A press that moves 4 units is still a tap and one of 5 is a drag, so the
// boundary lies between them. On the stock, a refused draw frees it for another tap, while an
// accepted one holds it until the draw has come.
TEST_F(CachetaOnlineTest, AStockCardTakesAnotherTapOnlyAfterARefusalAndAHandCardMovedFivePxIsDragged) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    // Presses the card where it shows, moves it `units` to the right in its own parent's units and lets go.
    auto nudge = [&](const CardPtr& card, double units) {
        const pf::Rectangle r = card->getBounds(card->stage());
        // The press is `STRIP` in from the card's left edge at half its height, the same strip the
        // tap player and the lesson player use for cards of the hand.
        const pf::Point from{r.x + zt::test::CachetaTapPlayer::STRIP, r.y + r.height / 2};
        const pf::Point local = card->parent()->globalToLocal(from);
        const pf::Point to = card->parent()->localToGlobal({local.x + units, local.y});
        host.pointerDown(from.x, from.y);
        host.pointerMove(to.x, to.y);
        host.pointerUp(to.x, to.y);
    };
    // Value of the fourth card, kept when the first nudge begins. The later check compares with it
    // to tell that dropping the card back did not move it to another place in the hand.
    std::string fourth;
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("onNeedBuyDeck")});
    for (auto step : std::vector<zt::test::SessionStep>{
             act("a hand card moved 4 units is a tap and stays selected",
                 [&] {
                     fourth = t->southHandList[3]->value();
                     nudge(t->southHandList[3], 4);
                 }),
             wait(500),
             check("selected", [&] { return t->southHandList[3]->selected(); }),
             act("moved 5 units it is dropped back into the hand, unselected",
                 [&] { nudge(t->southHandList[3], 5); }),
             wait(500),
             check(
                 "unselected, the hand in its order",
                 [&] { return !t->southHandList[3]->selected() && t->southHandList[3]->value() == fourth; }),
             act("the user taps the stock", [&] { ASSERT_TRUE(host.tapObject(*t->deckList.back().card)); }),
             expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{})}).thenAnswer(pf::Value(false)),
             wait(500),
             act("refused, the stock takes the tap again",
                 [&] { ASSERT_TRUE(host.tapObject(*t->deckList.back().card)); }),
             expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{})}).thenAnswer(pf::Value(true)),
             wait(50),
             act("accepted, a second tap before the draw lands",
                 [&] { ASSERT_TRUE(host.tapObject(*t->deckList.back().card)); }),
             expectNo("onPlayMobile"),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// Compares the second opening with the first. On its first opening a balloon is still without its
// word after a tenth of a second, as the test of the passes and the blink shows for the user's;
// opened again, it has kept the word from before.
TEST_F(CachetaOnlineTest, ABalloonOpenedAgainKeepsItsWordAsItOpens) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    // Gives an empty string for a balloon that is hidden, absent or has no text field, so
    // `empty()` can stand for "closed" in the checks of this test.
    auto northSays = [&] {
        auto b = std::dynamic_pointer_cast<pf::MovieClip>(t->getObj("action_balloon_north"));
        auto text = b ? std::dynamic_pointer_cast<pf::TextField>(b->getChildByName("balloonTxt")) : nullptr;
        return b && b->visible() && text ? text->text() : std::string();
    };
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("showRePassButton")});
    for (auto step : std::vector<zt::test::SessionStep>{
             wait(3000),
             check("north's first balloon has closed", [&] { return northSays().empty(); }),
             send("onNeedBuyDeck"),
             act("a tenth of a second", [&] { advance(100); }),
             check("opening again, it still reads passed", [&] { return northSays() == "Passou"; }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// Each call of a balloon closes it 2 s after itself: shown again a second later, it still closes 2 s
// after the first call.
TEST_F(CachetaOnlineTest, ABalloonShownAgainClosesTwoSecondsAfterTheFirstCall) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto northShown = [&] {
        auto b = std::dynamic_pointer_cast<pf::MovieClip>(t->getObj("action_balloon_north"));
        return b && b->visible();
    };
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}));
    for (auto step : std::vector<zt::test::SessionStep>{
             send("showRePassButton"),
             wait(1000),
             check("north's balloon is up", northShown),
             send("onNeedBuyDeck"),
             wait(700),
             check("shown again, it is still up", northShown),
             wait(800),
             check("2.5 s after the first call it has closed", [&] { return !northShown(); }),
             wait(1500),
             check("and the second call's close finds it closed", [&] { return !northShown(); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// Follows a double pass from the user's side: the user's balloon opens, speaks and closes, then
// north's opens and the stock starts to blink. The blink is recorded as a list of changes and
// compared as a whole at the end.
TEST_F(CachetaOnlineTest, PassesShowTheirBalloonsAndTheStockBlinksUntilTheUserDraws) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    // Empty for a hidden balloon and also for a visible one whose text is not set yet. Where the
    // difference matters, the check asks for `visible()` as well.
    auto balloonSays = [&](const std::string& seat) {
        auto b = std::dynamic_pointer_cast<pf::MovieClip>(t->getObj("action_balloon_" + seat));
        if (!b || !b->visible()) return std::string();
        auto text = std::dynamic_pointer_cast<pf::TextField>(b->getChildByName("balloonTxt"));
        return text ? text->text() : std::string();
    };
    // The top card is looked up again at each use, since it is another card after a draw; an
    // emptied stock gives null.
    auto stockTop = [&]() -> CardPtr { return t->deckList.empty() ? nullptr : t->deckList.back().card; };
    std::vector<bool> blinks;
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("showPassButton")});
    for (auto step : std::vector<zt::test::SessionStep>{
             act("the user taps the pass button",
                 [&] { ASSERT_TRUE(host.tapObject(*t->getObj("ginrummy_pass"))); }),
             expect("onPlayMobile", {"PASS", pf::toValue(Ids{})})
                 .thenAnswer(pf::Value(true))
                 .thenSend("setCurrentPlayer", {"NORTH"}),
             act("a tenth of a second", [&] { advance(100); }),
             check("the balloon is opening and says nothing yet",
                   [&] {
                       // A tenth of a second after the pass the balloon is visible and its panel
                       // is still below nine tenths of its width. Together with the empty text
                       // this catches the moment in the opening, which an empty text alone would
                       // not tell from a closed balloon.
                       auto b = std::dynamic_pointer_cast<pf::MovieClip>(t->getObj("action_balloon_south"));
                       auto panel = b ? b->getChildByName("balloonColor") : nullptr;
                       return b && b->visible() && balloonSays("south").empty() && panel &&
                              panel->scaleX() < 0.9;
                   }),
             wait(500),
             check("the user's balloon says passed", [&] { return balloonSays("south") == "Passou"; }),
             wait(2000),
             check("and closes 2 s later", [&] { return balloonSays("south").empty(); }),
             // North passes too: the user must draw from the stock, whose top card blinks.
             send("setCurrentPlayer", {"SOUTH"}),
             send("onNeedBuyDeck"),
             wait(500),
             check("north's balloon says passed; the button is closed",
                   [&] { return balloonSays("north") == "Passou" && !shown("ginrummy_pass"); }),
             act("the blink is watched for 12 s",
                 [&] {
                     // 120 samples 100 ms apart. A value is stored just when it differs from the
                     // one before, and the first sample is stored in either case, so the list
                     // holds the changes and not the time between them. A light shorter than one
                     // sample could slip through, so the step must stay well below the length of a
                     // flash.
                     for (int i = 0; i < 120; ++i) {
                         advance(100);
                         auto top = stockTop();
                         if (top && (blinks.empty() || blinks.back() != top->highlight()))
                             blinks.push_back(top->highlight());
                     }
                 }),
             check("it went on and off ten times in all, ending off",
                   [&] {
                       // Off at first, then five times on and off: eleven entries, ten changes.
                       // The list has to end with false, or the card would stay lit after the last
                       // flash.
                       return blinks == std::vector<bool>{false, true, false, true, false, true,
                                                          false, true, false, true, false};
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The pass button is a clip that plays its opening and its closing on one timeline, so the frames
// tell where it stands: at `pressed_end` while the pass is on offer, between the first and the
// twelfth frame while it closes, at `anim_end` when it is hidden.
TEST_F(CachetaOnlineTest, ThePassButtonOpensToItsPressedEndAndShrinksAwayWhenBothHavePassed) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto pass = [&] { return std::dynamic_pointer_cast<pf::MovieClip>(t->getObj("ginrummy_pass")); };
    int closingFrame = 0;
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("showPassButton")});
    for (auto step : std::vector<zt::test::SessionStep>{
             check("open, resting on its pressed end",
                   [&] {
                       return pass()->visible() &&
                              pass()->currentFrame() == pass()->frameOfLabel("pressed_end");
                   }),
             send("onNeedBuyDeck"),
             act("a tenth of a second",
                 [&] {
                     // The frame is read in the same step that moves the time, 150 ms after the
                     // call, and kept for the check. Read later it could already be further on in
                     // the closing.
                     advance(150);
                     closingFrame = pass()->currentFrame();
                 }),
             check("it is shrinking",
                   [&] { return pass()->visible() && closingFrame > 1 && closingFrame < 12; }),
             wait(500),
             check("and then gone at its last frame",
                   [&] {
                       // Both halves are needed: a button hidden in the middle of its closing
                       // would leave the clip on a frame from which its next opening might start
                       // wrongly placed.
                       return !pass()->visible() &&
                              pass()->currentFrame() == pass()->frameOfLabel("anim_end");
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The opening over, the button still shows while it shrinks away; a tap on it then is no pass: none
// goes to the referee and the user's balloon stays closed, after the other seat's second pass and after
// the user's own draw alike.
void CachetaOnlineTest::tapThePassButtonAsItCloses(const std::string& offer,
                                                   const zt::test::SessionStep& close) {
    // Shared by the two tests below, which differ in the call that offers the pass and in the call
    // that ends it. The tap has to fall into the short time between that call and the end of the
    // shrinking.
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto pass = [&] { return std::dynamic_pointer_cast<pf::MovieClip>(t->getObj("ginrummy_pass")); };
    // The light of the user's turn. A pass that went through would also touch the turn, so the
    // light is compared before and after the tap; its state differs between the two callers, which
    // is why it is recorded and not expected to be on or off.
    auto light = [&] { return shown("current_player_south"); };
    bool lit = false;
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send(offer)});
    for (auto step : std::vector<zt::test::SessionStep>{
             wait(500),
             check("offered", [&] { return shown("ginrummy_pass") && !shown("action_balloon_south"); }),
             close,
             act("a few frames into the closing, the user taps the button",
                 [&] {
                     // 50 ms is short enough for the button to be still on view. The assertion on
                     // `visible()` guards the point of the test: a tap at a button already gone
                     // would send nothing for the wrong reason.
                     advance(50);
                     lit = light();
                     ASSERT_TRUE(pass()->visible());
                     ASSERT_TRUE(host.tapObject(*pass()));
                 }),
             expectNo("onPlayMobile"),
             wait(500),
             check("no balloon for a pass never made, the turn's light as it was, the button gone",
                   [&] { return !shown("action_balloon_south") && light() == lit && !pass()->visible(); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(CachetaOnlineTest, APassButtonClosingAfterTheOtherSeatsSecondPassTakesNoPass) {
    // Both seats have passed, so the server's demand to draw from the stock ends the offer while
    // the user is still without a card.
    tapThePassButtonAsItCloses("showPassButton", send("onNeedBuyDeck"));
}

TEST_F(CachetaOnlineTest, APassButtonClosingAfterTheUsersDrawTakesNoPass) {
    // Here the user's own draw ends the second offer: the first id is the card drawn.
    tapThePassButtonAsItCloses("showRePassButton", send("boughtFromDrawDeck", {"SOUTH", "o06a05", "e05a04"}));
}

// The counterpart of the test that lets the blink run through: there nobody draws and the card
// flashes five times, here a draw in the middle of a flash must put an end to it.
TEST_F(CachetaOnlineTest, ADrawStopsTheStocksBlink) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("onNeedBuyDeck")});
    for (auto step : std::vector<zt::test::SessionStep>{
             act("the stock is watched until its top card lights",
                 [&] {
                     // Waits up to 40 × 100 ms for the first light and stops as soon as it is
                     // there. The assertion makes sure the tap really falls into a flash; without
                     // it the test could tap before the blink had begun and show nothing about
                     // stopping it.
                     for (int i = 0; i < 40 && !t->deckList.back().card->highlight(); ++i) advance(100);
                     ASSERT_TRUE(t->deckList.back().card->highlight());
                 }),
             act("the user taps the stock", [&] { ASSERT_TRUE(host.tapObject(*t->deckList.back().card)); }),
             expect("onPlayMobile", {"BUYPILE_CLIKED", pf::toValue(Ids{})})
                 .thenAnswer(pf::Value(true))
                 .thenSend("boughtFromDrawDeck", {"SOUTH", "o06a05", "e05a04"}),
             wait(8000),
             check("the drawn card is in the hand and no stock card lights again",
                   [&] {
                       // The hand has its eleventh card, so the draw went through, and no slot of
                       // the stock holds a lit card. The whole stock is searched and not just its
                       // top, because the top card changed with the draw; slots without a card are
                       // passed over.
                       return t->southHandList.size() == 11 &&
                              std::none_of(t->deckList.begin(), t->deckList.end(), [](const auto& slot) {
                                  return slot.card && slot.card->highlight();
                              });
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// Dragging is the second way to draw, next to the tap, and sends the same call. The server is left
// without an answer here, so the table has to bring the card back by itself and not leave it lying
// on the hand.
TEST_F(CachetaOnlineTest, APileCardDraggedOntoTheHandIsAskedForAndWaitsOnItsPileForTheAnswer) {
    const struct {
        const char* pile;
        const char* kind;
    } cases[] = {{"stock", "BUYPILE_CLIKED"}, {"discard pile", "DISCARDPILE_CLIKED"}};
    connect();
    // A table and a session of its own for each pile, so that the request left open in the first
    // round cannot touch the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pile);
        auto t = open("GINRUMMY");
        auto s = rummySession();
        // Goes through `std::string` because comparing the two `const char*` directly would
        // compare addresses and not the words.
        const bool stock = std::string(c.pile) == "stock";
        CardPtr card;
        pf::Point start;
        auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("onNeedBuyDeck")});
        for (auto step : std::vector<zt::test::SessionStep>{
                 act("the user drags the pile's top card onto the hand",
                     [&] {
                         // The card and its place are taken before the drag starts. The check then
                         // asks the same card, even if the pile lists another one on top by then.
                         card = stock ? t->deckList.back().card : t->discardList.back();
                         start = {card->x(), card->y()};
                         auto area = t->getObj("myPlayerArea");
                         ASSERT_TRUE(area);
                         zt::test::dragTo(host, ml, *card, pf::HeadlessHost::centerOf(*area));
                     }),
                 expect("onPlayMobile", {c.kind, pf::toValue(Ids{})}),
                 wait(600),
                 check("unanswered, the card is back on its pile",
                       [&] { return card->x() == start.x && card->y() == start.y && !card->highlight(); }),
             })
            steps.push_back(step);
        ASSERT_TRUE(s.run(steps));
        // The next round opens another table into the same member, and the destructor closes just
        // the last one. The short advance gives the closing time to run before the next table is
        // put up.
        t->close(false);
        advance(100);
    }
}

// The end of the match for one user alone: the others may go on, so leaving the end screen closes
// the table. In the two tests further down, where the whole game has ended, leaving it brings the
// user back to the table.
TEST_F(CachetaOnlineTest, AUserPutOutSeesTheirOwnLossAndLeavingItClosesTheTable) {
    recordFinalScreen();
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto steps = ginDeal(mapOf({{"SOUTH", 40}, {"NORTH", 90}}));
    for (auto step : std::vector<zt::test::SessionStep>{
             send("showLoserKickedOutScreenAndForceClose"),
             wait(500),
             check("the loss screen of the user alone, with the points and the user's avatar",
                   [&] {
                       // Everything after this line reads from `finalInfo`, so the null test has
                       // to stay first. `isMyPlayerKicked` is what sets this ending apart from a
                       // usual end of game.
                       if (!finalInfo || !t->matchEnd().finalScreen || !t->isMyPlayerKicked) return false;
                       auto points = finalInfo->get("PLAYERS_POINTS").map();
                       // The avatar travels inside the information as an object and is cast back
                       // here; a value of another type gives null and fails the check. North's 90
                       // points are the ones the deal was given, which shows that the current
                       // points were passed on.
                       auto avatar = finalInfo->get("AVATAR").objectAs<Avatar>();
                       return finalInfo->get("KICKED_OUT").toBoolean() && points &&
                              points->get("NORTH").toInt() == 90 && avatar && avatar->position == "SOUTH" &&
                              !(t->scoreboard && t->scoreboard->visible());
                   }),
             act("the user leaves the end screen", [&] { t->closeFinalScreen(); }),
             check("the table closed", [&] { return !t->parentScreen(); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The order in time is the point: coins first, end screen later. It is absent at 0.6 s and still
// at 3.6 s after the call, and there at 5.1 s.
TEST_F(CachetaOnlineTest, AtAStakeTableTheCoinsFlyToTheWinnerBeforeTheEndScreen) {
    recordFinalScreen();
    Register::getInstance().setValue("extraAnimation", pf::Value(true));
    connect();
    // The second argument names the room. The other tests leave it at the default, where no coins
    // are at stake.
    auto t = open("GINRUMMY", "RANKEADAPRO");
    auto s = rummySession();
    auto steps = ginDeal(mapOf({{"SOUTH", 40}, {"NORTH", 0}}));
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updatePoints", {mapOf({{"SOUTH", 104}, {"NORTH", 60}}), false}),
             send("endGame", {pf::Value::null()}),
             wait(600),
             check("the coins fly to the user, who has the most points, before the end screen",
                   [&] {
                       // One target and no more, compared as the object itself. The user leads
                       // with 104 points against 60, so the coins must go to the small south
                       // avatar; `finalInfo` still null says the end screen has not come.
                       const auto& to = t->stakes().destinyCoinsToAnimate;
                       return to.size() == 1 && to[0] == t->getObj("avatar_mini_south") && !finalInfo;
                   }),
             wait(3000),
             check("no end screen yet", [&] { return !finalInfo; }),
             wait(1500),
             check("the end screen 4 s after the queue's end",
                   [&] { return finalInfo && t->matchEnd().finalScreen; }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The end screen moves the avatars about. Once it is left, the table must look as it did before,
// and it has to stay open, unlike the table of a user who was put out.
TEST_F(CachetaOnlineTest, BackFromTheEndScreenTheAvatarsReturnToTheirSeats) {
    recordFinalScreen();
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto steps = ginDeal(mapOf({{"SOUTH", 40}, {"NORTH", 0}}));
    for (auto step : std::vector<zt::test::SessionStep>{
             send("endGame", {pf::Value::null()}),
             wait(1500),
             check("the end screen", [&] { return finalInfo && t->matchEnd().finalScreen; }),
             act("the user leaves the end screen", [&] { t->closeFinalScreen(); }),
             wait(1500),
             check("each avatar stands at its seat again, the points hidden",
                   [&] {
                       // Each seat has the avatar itself and a second object that marks its place.
                       // The avatar is compared with that mark and not with fixed numbers, so the
                       // test holds for other layouts; half a unit is allowed for the end of the
                       // movement.
                       for (const char* seat : {"south", "north"}) {
                           auto avatar = t->getObj(std::string("avatar_hide_") + seat);
                           auto place = t->getObj(std::string("avatar_show_") + seat);
                           if (!avatar || !place || !avatar->visible()) return false;
                           if (std::abs(avatar->x() - place->x()) > 0.5 ||
                               std::abs(avatar->y() - place->y()) > 0.5)
                               return false;
                       }
                       return t->parentScreen() && !t->getPointsClip("SOUTH")->visible();
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// The same return at a table of four where seats are empty. An avatar without a player is hidden,
// but the deal has made it small like the others, so it has to be put back as well or the next
// player to sit down would appear small and out of place.
TEST_F(CachetaOnlineTest, BackFromTheEndScreenEverySeatsAvatarReturnsASeatWithoutAPlayerToo) {
    recordFinalScreen();
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    // Only north is seated by name before the deal. West gets cards from the server and has no
    // player, the case this test is about.
    std::vector<zt::test::SessionStep> steps = {send("enterPlayer", {"NORTH", "caio", "av03"})};
    for (auto step : fourSeatDeal()) steps.push_back(step);
    // True when the avatar stands on its mark and has the mark's scale too. The scale is what
    // tells a large avatar from one the deal has made small, so the position alone would not do.
    const auto atItsSeat = [&](const std::string& seat) {
        auto avatar = t->getObj("avatar_hide_" + seat);
        auto place = t->getObj("avatar_show_" + seat);
        return avatar && place && std::abs(avatar->x() - place->x()) <= 0.5 &&
               std::abs(avatar->y() - place->y()) <= 0.5 &&
               std::abs(avatar->scaleX() - place->scaleX()) <= 0.01;
    };
    for (auto step : std::vector<zt::test::SessionStep>{
             check("the empty west seat's avatar went small with the others at the deal",
                   [&] { return !atItsSeat("west") && !atItsSeat("north"); }),
             act("the empty seat's avatar is out of view",
                 [&] { t->getObj("avatar_hide_west")->setVisible(false); }),
             send("endGame", {pf::Value::null()}),
             wait(5000),
             check("the end screen", [&] { return finalInfo && t->matchEnd().finalScreen; }),
             act("the user leaves the end screen", [&] { t->closeFinalScreen(); }),
             wait(1500),
             check("all four avatars stand at their large places, the empty seats still hidden",
                   [&] {
                       // All four seats are measured, the hidden ones too, as being hidden does
                       // not excuse a wrong place. Visibility is checked apart: north has come
                       // back into view and west has not been shown by the return.
                       for (const char* seat : {"south", "north", "west", "east"})
                           if (!atItsSeat(seat)) return false;
                       return t->getObj("avatar_hide_north")->visible() &&
                              !t->getObj("avatar_hide_west")->visible();
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

/// The ace to the nine of one suit, of the second deck, in the referee's weights.
Ids aceToNine(const char* suit) {
    Ids ids;
    // `aceToNine("o")` gives o01b13, o02b01 and so on to o09b08: the weight is the value less one,
    // but the ace takes 13, above the king's 12. The zero put in front of the value and the weight
    // fits one digit, so the loop must not be taken past 9 as it stands.
    for (int v = 1; v <= 9; ++v)
        ids.push_back(std::string(suit) + "0" + std::to_string(v) + "b" +
                      (v == 1 ? "13" : "0" + std::to_string(v - 1)));
    return ids;
}

// The user's nine cards, rising from 2 to 9 with two twos, so the hand needs no sorting after the
// deal. They are of deck a and the other seats' cards of deck b, so no id is dealt twice: o02a01
// and o02b01 are two cards. Several tests name these ids in their melds.
const Ids kSortedSouth = {"c02a01", "o02a01", "p03a02", "e04a03", "c05a04",
                          "o06a05", "e07a06", "p08a07", "o09a08"};

std::vector<zt::test::SessionStep> CachetaOnlineTest::withFourSeatsTheUserGoesOut(
    const std::vector<Ids>& melds) {
    // The deal runs to its end, with the table's report that it is ready, before the melds come.
    // The empty map is where the points would be; the test of the knock button gives real ones.
    auto steps = fourSeatDeal();
    steps.push_back(send("moveHandToBoard", {"SOUTH", pf::toValue(melds), mapOf({})}));
    return steps;
}

std::vector<zt::test::SessionStep> CachetaOnlineTest::fourSeatDeal() {
    // The places in this list are part of its use: the test of a reveal still queued takes element
    // 1, the call that deals the cards, and sends it alone. A step put in before it would make
    // that test send the wrong call. The closing expectation ties the end of the wait to the
    // table's own report.
    return {
        send("beginDistributionCacheta",
             {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), mapOf({}), false}),
        send("distributeCardsCacheta", {104, pf::toValue(Ids{}),
                                        mapOf({{"SOUTH", pf::toValue(kSortedSouth)},
                                               {"WEST", pf::toValue(aceToNine("o"))},
                                               {"NORTH", pf::toValue(aceToNine("c"))},
                                               {"EAST", pf::toValue(aceToNine("e"))}}),
                                        "SOUTH", "p11a10", "p12a11", false, "WEST", mapOf({}), false}),
        send("setCurrentPlayer", {"WEST"}),
        wait(6000),
        expect("onReadyToPlay"),
    };
}

// Fixes the order of three things: north's melds, the message about them, and the opening of the
// remaining hands. The user must have time to read the message before the table fills with cards.
TEST_F(CachetaOnlineTest, AnotherSeatGoingOutIsToldWithItsCardsBeforeTheOtherHandsOpen) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    const Ids north = aceToNine("c");
    std::vector<zt::test::SessionStep> steps = {send("enterPlayer", {"NORTH", "caio", "av03"})};
    for (auto step : fourSeatDeal()) steps.push_back(step);
    // The expected message is made by the table from the same key, with the name north entered
    // under and its nine cards, so the test does not depend on the wording.
    const std::string told = t->getString("playerGooutWith", {"caio", "9"});
    // False for an empty hand, so it cannot pass when there is nothing to see. That is also why
    // the later check for open hands asks for a hand with cards in it and does not merely negate
    // this one.
    auto westFaceDown = [&] {
        return !t->westHandList.empty() && std::all_of(t->westHandList.begin(), t->westHandList.end(),
                                                       [](const CardPtr& c) { return c->fliped(); });
    };
    for (auto step : std::vector<zt::test::SessionStep>{
             send("moveHandToBoard", {"NORTH",
                                      pf::toValue(std::vector<Ids>{{north.begin(), north.begin() + 3},
                                                                   {north.begin() + 3, north.begin() + 6},
                                                                   {north.begin() + 6, north.end()}}),
                                      mapOf({})}),
             act("the melds fly until the message shows",
                 [&] {
                     // Polls in steps of 50 ms for up to 10 s and stops at the message, so the
                     // waits that follow count from the message and not from the call: closed 1 s
                     // after it, open 2.5 s after it. The assertion tells a message that never
                     // came from one that came late.
                     for (int i = 0; i < 200 && t->toast().text() != told; ++i) advance(50);
                     ASSERT_EQ(t->toast().text(), told);
                 }),
             wait(1000),
             check("read for a second, west's hand is still closed", westFaceDown),
             wait(1500),
             check("then the other hands open", [&] { return !t->westHandList.empty() && !westFaceDown(); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// A hand that lies in order leaves the table nothing to sort, so the step that makes the cards
// take taps must not hang on a sort having been done. West is to play, which shows that cards can
// be selected outside the user's own turn.
TEST_F(CachetaOnlineTest, AHandDealtInOrderTakesTapsWithoutARefresh) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    std::vector<zt::test::SessionStep> deal = fourSeatDeal();
    for (auto step : std::vector<zt::test::SessionStep>{
             check("the hand lies in order and takes taps while another seat plays",
                   [&] {
                       // The size is tested first, as the loop below indexes the hand by the
                       // length of the dealt list. The values are then compared place by place,
                       // since order is what is being checked.
                       if (t->southHandList.size() != 9 || !t->isCardsSelectable) return false;
                       for (size_t i = 0; i < kSortedSouth.size(); ++i)
                           if (t->southHandList[i]->value() != kSortedSouth[i]) return false;
                       return true;
                   }),
             act("the user taps a card",
                 [&] {
                     ASSERT_TRUE(zt::test::CachetaTapPlayer::tapHandCard(*t, host, t->southHandList[2]));
                 }),
             check("it is selected", [&] { return t->southHandList[2]->selected(); }),
             check("the jokers are the queens of the black suits, by the server's weights",
                   [&] {
                       // The turned card is a jack, value 11, so the jokers have value 12, in both
                       // black suits and both decks. In these ids the weight equals the value, 12,
                       // where a queen dealt to a hand has 11. The lists are compared in order:
                       // spade-side ids first by letter, deck a before deck b.
                       return t->jokers == Ids{"e12a12", "e12b12", "p12a12", "p12b12"};
                   }),
         })
        deal.push_back(step);
    ASSERT_TRUE(s.run(deal));
}

// The user rejoins in mid-turn. The server sends the seats, the deal as it stands now and the turn
// between `beginRefresh` and `endRefresh`, and the table must come out ready for the user's
// discard and not for a draw.
TEST_F(CachetaOnlineTest, AHandUnderWayIsRebuiltFromTheServersRefreshAndTheUserPlaysOn) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    // Back after a drop: the user has drawn and not yet discarded.
    const Ids south = {"o03a02", "o04a03", "o05a04", "c09a08", "e09a08",
                       "p09a08", "c13a12", "e13a12", "p12a11", "c04b03"};
    // Listed from the bottom up: c10b09 comes last and has to lie on top of the rebuilt pile.
    const Ids pile = {"e03b02", "o07b06", "c10b09"};
    // The seats go to the call that begins the deal and the points to the one that gives out the
    // cards. In a fresh deal those maps may be empty; after a drop they are how the table learns
    // who sits where and how the game stands.
    auto seats = mapOf({{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}});
    auto points = mapOf({{"SOUTH", 10}, {"WEST", 7}, {"NORTH", 0}, {"EAST", 9}});
    // The user holds ten cards and the others nine, which is what says that the draw has been
    // made. There is no expectation of a ready call here as there is after a fresh deal.
    std::vector<zt::test::SessionStep> script = {
        send("beginRefresh"),
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        send("beginDistributionCacheta", {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), seats, true}),
        send("distributeCardsCacheta",
             {101, pf::toValue(pile),
              mapOf({{"SOUTH", pf::toValue(south)},
                     {"WEST", pf::toValue(Ids{"o06a05", "c02a01", "e04a03", "p05a04", "o10a09", "c11a10",
                                              "e12a11", "p07a06", "o13a12"})},
                     {"NORTH", pf::toValue(Ids{"c03a02", "e06a05", "p02a01", "o07a06", "c08a07", "e10a09",
                                               "p11a10", "o12a11", "c01a13"})},
                     {"EAST", pf::toValue(Ids{"e02a01", "p03a02", "o08a07", "c05a04", "e07a06", "p13a12",
                                              "o11a10", "c12a11", "e05a04"})}}),
              "EAST", "p06b05", "c06b05", true, "SOUTH", points, false}),
        send("setCurrentPlayer", {"SOUTH"}),
        send("endRefresh"),
        wait(4000),
        check("every hand, the pile, the turned card and the points are as the server has them",
              [&] {
                  // 10, 9, 9 and 9 cards in the hands and 3 on the pile, as sent. The four of
                  // clubs is looked for by name because it is the card the next step discards.
                  return t->southHandList.size() == 10 && t->westHandList.size() == 9 &&
                         t->northHandList.size() == 9 && t->eastHandList.size() == 9 &&
                         t->discardList.size() == 3 && t->discardList.back()->value() == "c10b09" &&
                         t->viraCard && t->viraCard->value() == "p06b05" &&
                         t->getCardAtList("c04b03", t->southHandList);
              }),
        check("the user's turn to discard, the hand taking taps",
              [&] { return t->isMyTurn() && !t->buying && t->isCardsSelectable; }),
        tapToDiscard("the user taps the four of clubs, then the discard pile", "c04b03"),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{"c04b03"})})
            .thenAnswer(pf::Value(true))
            .thenSend("discardCard", {"SOUTH", "c04b03", 4, true})
            .thenSend("setCurrentPlayer", {"WEST"})
            .thenSend("boughtFromDrawDeck", {"WEST", "c06b05", "o02b01"})
            .thenSend("discardCard", {"WEST", "o13a12", 5, true})
            .thenSend("setCurrentPlayer", {"NORTH"}),
        wait(3000),
        check("the discard and west's turn went on from the rebuilt table",
              [&] {
                  // The user's discard takes 10 to 9; west draws c06b05, which the refresh had
                  // named as the next card, and gives up a king, so it is at 9 again; the pile
                  // grows from 3 to 5 with the king on top. The turn has passed on to north.
                  return t->southHandList.size() == 9 && t->westHandList.size() == 9 &&
                         t->discardList.size() == 5 && t->discardList.back()->value() == "o13a12" &&
                         !t->isMyTurn() && t->currentPlayerPosition == "NORTH";
              }),
    };
    ASSERT_TRUE(s.run(script));
}

// The table has already laid out the hand when the server's own end of the deal arrives, and the
// list in it names a card that is not there. The call must be taken without adding or dropping a
// card and without locking the hand.
TEST_F(CachetaOnlineTest, TheServersEndOfDealIsTakenAndTheHandGoesOnTakingTaps) {
    connect();
    auto t = open("PIFPAF");
    // Listens from before the script runs, so that the last line of the test can tell whether the
    // table knew the call. A call without a method would leave the hand just as intact, and the
    // checks in the script would not notice.
    captureConsole();
    auto s = rummySession();
    const Ids south = {"o03a02", "o04a03", "o05a04", "c09a08", "e09a08",
                       "p09a08", "c13a12", "e13a12", "p12a11"};
    std::vector<zt::test::SessionStep> script = {
        send("beginDistributionCacheta", {pf::toValue(Ids{"SOUTH", "NORTH"}), mapOf({}), false}),
        send("distributeCardsCacheta",
             {104, pf::toValue(Ids{}),
              mapOf({{"SOUTH", pf::toValue(south)}, {"NORTH", pf::toValue(aceToNine("c"))}}), "SOUTH",
              pf::Value::null(), "c06b05", false, "NORTH", mapOf({}), false}),
        wait(6000),
        expect("onReadyToPlay"),
        // Sent once the table has laid the hand out, with a card it does not hold.
        send("endDistribution", {pf::toValue(Ids{"x99z99", "o03a02"})}),
        wait(500),
        check("the hand keeps its nine cards and takes taps",
              [&] { return t->isCardsSelectable && t->southHandList.size() == south.size(); }),
        act("the user taps a card",
            [&] { ASSERT_TRUE(zt::test::CachetaTapPlayer::tapHandCard(*t, host, t->southHandList[2])); }),
        check("it is selected", [&] { return t->southHandList[2]->selected(); }),
    };
    ASSERT_TRUE(s.run(script));
    // The one line that tells a call that was handled from a call that was ignored for want of a
    // method.
    EXPECT_FALSE(consoleHas("Method not found"));
}

// The extra animation adds a stop to the flight of the cards. The test has to catch the cards at
// that stop, which is over long before the melds lie on the board, and then check that nothing of
// the turn is left.
TEST_F(CachetaOnlineTest, WithTheExtraAnimationAHandGoingOutStandsByTheDiscardAreaBeforeTheBoard) {
    auto t = openCachetaWithTheExtraAnimation();
    auto s = rummySession();
    // The sorted hand cut into three by three. They are neither sets nor runs, which does not
    // matter here: the table lays down the groups the server names.
    const std::vector<Ids> melds = {
        {"c02a01", "o02a01", "p03a02"}, {"e04a03", "c05a04", "o06a05"}, {"e07a06", "p08a07", "o09a08"}};
    struct Seen {
        bool jumped = false;
    } seen;
    std::vector<zt::test::SessionStep> script = withFourSeatsTheUserGoesOut(melds);
    for (auto step : std::vector<zt::test::SessionStep>{
             act("the first meld is watched as it flies",
                 [&] {
                     auto trash = t->getObj("trash_area");
                     ASSERT_TRUE(trash);
                     // Looks every 50 ms for up to 4 s and stops once the stop has been seen. The
                     // step has to be shorter than the time the card stands still, or the stop
                     // could fall between two looks.
                     for (int i = 0; i < 80 && !seen.jumped; ++i) {
                         advance(50);
                         // The card changes lists on its way from the hand to the board. If it is
                         // not found the first way, the user's melds are searched for it, so it is
                         // not lost from view at the change.
                         auto first = t->getCard("c02a01");
                         if (!first)
                             for (const auto& meld : t->meldsByPosition["SOUTH"])
                                 for (const auto& c : meld)
                                     if (c->value() == "c02a01") first = c;
                         // The first card of three stands at 575 − 2 × 50 = 475, with its top at
                         // the lower edge of the discard area and a turn of −10 degrees. Position
                         // and turn must hold in the same look, so a card that merely flies past
                         // the point is not taken for one at rest there.
                         if (first && std::abs(first->rotation() + 10) < 0.5 &&
                             std::abs(first->x() - (575 - 2 * 50)) < 1 &&
                             std::abs(first->y() - (trash->y() + trash->height())) < 1)
                             seen.jumped = true;
                     }
                 }),
             check("it stood in a row below the discard area, turned a little", [&] { return seen.jumped; }),
             wait(6000),
             check("then every meld lies on the board, straight",
                   [&] {
                       // Three melds, an empty hand and no card left turned. The sizes come first,
                       // as loops over an empty board would find no turned card and pass.
                       const auto& board = t->meldsByPosition["SOUTH"];
                       if (board.size() != 3 || !t->southHandList.empty()) return false;
                       for (const auto& meld : board)
                           for (const auto& c : meld)
                               if (std::abs(c->rotation()) > 0.01) return false;
                       return true;
                   }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

// The same stop for a single card that joins a meld already on the board. The user goes out with
// two melds, and north then adds a card of its own to the first of them.
TEST_F(CachetaOnlineTest, WithTheExtraAnimationACardLaidOffStandsByTheDiscardAreaThenJoinsItsMeld) {
    auto t = openCachetaWithTheExtraAnimation();
    auto s = rummySession();
    const std::vector<Ids> melds = {{"c02a01", "o02a01", "p03a02"}, {"e04a03", "c05a04", "o06a05"}};
    // The meld as it is to be after the lay-off; the call names both this full list and the card
    // that is new. c04b03 comes from north's hand, which holds the ace to the nine of that suit.
    const Ids grown = {"c02a01", "o02a01", "p03a02", "c04b03"};
    bool jumped = false;
    std::vector<zt::test::SessionStep> script = withFourSeatsTheUserGoesOut(melds);
    for (auto step : std::vector<zt::test::SessionStep>{
             wait(6000),
             send("moveCardsToMeld", {"NORTH", 0, pf::toValue(grown), pf::toValue(Ids{"c04b03"})}),
             act("the laid-off card is watched",
                 [&] {
                     auto trash = t->getObj("trash_area");
                     ASSERT_TRUE(trash);
                     for (int i = 0; i < 40 && !jumped; ++i) {
                         advance(50);
                         const auto& board = t->meldsByPosition["SOUTH"];
                         // Until the card has been entered the meld has three cards, and index 3
                         // would be past its end. The `continue` uses up one of the 40 looks, so
                         // the 2 s are counted from the call and not from the card's arrival in
                         // the list.
                         if (board.empty() || board[0].size() != 4) continue;
                         const auto& card = board[0][3];
                         // Fourth of four: 3 × 100 + 575 − 3 × 50, above the discard area for north.
                         if (std::abs(card->rotation() + 10) < 0.5 && std::abs(card->x() - 725) < 1 &&
                             std::abs(card->y() - (trash->y() - 50)) < 1)
                             jumped = true;
                     }
                 }),
             check("it stood large above the discard area, turned a little", [&] { return jumped; }),
             wait(2000),
             check("then it lies after the meld's third card, straight, and north holds eight cards",
                   [&] {
                       // The mark stands where the first card of the meld lies. The fourth is
                       // three spacings to its right at the same height, straight and in the
                       // mark's scale, as it was larger at the stop. North gave up one card of
                       // nine and has 8.
                       auto mark = t->getObj("firstMeldCardSouth");
                       const auto& meld = t->meldsByPosition["SOUTH"][0];
                       const auto& card = meld.back();
                       return meld.size() == 4 && card->value() == "c04b03" &&
                              std::abs(card->x() - (mark->x() + 3 * t->spaceBetweenMeldCards)) < 0.5 &&
                              std::abs(card->y() - mark->y()) < 0.5 && std::abs(card->rotation()) < 0.01 &&
                              std::abs(card->scaleX() - mark->scaleX()) < 0.001 &&
                              t->northHandList.size() == 8;
                   }),
         })
        script.push_back(step);
    ASSERT_TRUE(s.run(script));
}

// In an opened hand the cards cover each other, so value and suit are moved to the corner that is
// left free. The second half shows that the change can be undone card by card, which matters as
// cards are used again.
TEST_F(CachetaOnlineTest, TheHandsShownAtTheEndCarryTheirValueAndSuitLargeInTheCornerThatStaysInView) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    const std::vector<Ids> melds = {
        {"c02a01", "o02a01", "p03a02"}, {"e04a03", "c05a04", "o06a05"}, {"e07a06", "p08a07", "o09a08"}};
    // The large sign is a sibling of the small suit, looked up by its name under their common
    // parent. The result is null when there is none, and that is how the last check tells that it
    // was taken away and not just hidden.
    auto largeSign = [](const CardPtr& c) -> std::shared_ptr<pf::MovieClip> {
        auto face = c->smallSuit() ? c->smallSuit()->parent() : nullptr;
        return face ? std::dynamic_pointer_cast<pf::MovieClip>(face->getChildByName("largeSuit")) : nullptr;
    };
    std::vector<zt::test::SessionStep> script = withFourSeatsTheUserGoesOut(melds);
    script.push_back(wait(6000));
    script.push_back(check("every other seat's card shows its value and suit sign at its top right", [&] {
        for (const auto* hand : {&t->westHandList, &t->northHandList, &t->eastHandList}) {
            if (hand->size() != 9) return false;
            for (const auto& c : *hand) {
                // The card's own origin lies between left and right, so a positive x puts the
                // value in the right half and a negative one, as in the last check, in the left.
                // The frame of the sign must be that of the card's suit, or a hand would show the
                // wrong cards.
                auto sign = largeSign(c);
                if (c->fliped() || c->valueTxt()->x() <= 0 || !sign || !sign->visible() ||
                    sign->currentLabel() != c->getSuit())
                    return false;
            }
        }
        return true;
    }));
    script.push_back(act("a card of west's is put back to its normal face",
                         [&] { t->adjustCardToNormal(t->westHandList.front()); }));
    script.push_back(check("its value is back at the top left and the sign is gone", [&] {
        const auto& c = t->westHandList.front();
        return c->valueTxt()->x() < 0 && !largeSign(c);
    }));
    ASSERT_TRUE(s.run(script));
}

// The jokers are one above the turned card: a jack turned up gives queens, a ten gives jacks. In
// these cases their colour is the other one too or the same as the table rules it, and the panel
// has to show that after a change of style without a new deal.
TEST_F(CachetaOnlineTest, ADeckStyleChangeRedrawsTheJokersPanelInItsSuitFramesAndColours) {
    const struct {
        const char* vira;
        const char* style;
        const char* suit;
        uint32_t colour;
    } cases[] = {
        {"p11a10", "CLASSICO", "e", 0x000000},                    // queens of the black suits
        {"c10a09", "CLASSICO", "o", 0xCC0E00},                    // jacks of the red suits
        {"c10a09", "TARVO_ESPANHOL", "o_esp_noframe", 0x000000},  // a Spanish style draws them in black
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vira) + " " + c.style);
        auto t = open("CACHETA");
        auto s = rummySession();
        // The deal is written out here because the turned card differs from case to case, where
        // the shared one has it fixed. The lambdas hold the case by reference, and the script is
        // run in the same round.
        std::vector<zt::test::SessionStep> deal = {
            send("beginDistributionCacheta",
                 {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), mapOf({}), false}),
            send("distributeCardsCacheta", {104, pf::toValue(Ids{}),
                                            mapOf({{"SOUTH", pf::toValue(kSortedSouth)},
                                                   {"WEST", pf::toValue(aceToNine("o"))},
                                                   {"NORTH", pf::toValue(aceToNine("c"))},
                                                   {"EAST", pf::toValue(aceToNine("e"))}}),
                                            "SOUTH", c.vira, "p12a11", false, "WEST", mapOf({}), false}),
            send("setCurrentPlayer", {"WEST"}),
            wait(6000),
            expect("onReadyToPlay"),
            act("the user picks a deck style", [&] { t->changeCardType(c.style); }),
            check("the jokers panel's suits and values follow it",
                  [&] {
                      auto panel = t->getObjAs<pf::DisplayObjectContainer>("jokers_panel");
                      if (!panel) return false;
                      for (const char* n : {"1", "2"}) {
                          auto suit = std::dynamic_pointer_cast<pf::MovieClip>(
                              panel->getChildByName(std::string("joker") + n + "_suit"));
                          auto value = std::dynamic_pointer_cast<pf::TextField>(
                              panel->getChildByName(std::string("joker") + n + "_value"));
                          if (!suit || !value || value->textColor() != c.colour) return false;
                          // The suit frame is compared for the first joker alone, since a case
                          // lists one suit; the second has the other suit of the same colour. The
                          // colour of the value is checked for both.
                          if (std::string(n) == "1" && suit->currentLabel() != c.suit) return false;
                      }
                      return true;
                  }),
        };
        ASSERT_TRUE(s.run(deal));
        // Closes this round's table before the next `open` replaces it in the member, and gives
        // the closing a little time to run.
        t->close(false);
        advance(100);
    }
}

// The turned card settles in its place's look: position, turn, scales and opacity.
TEST_F(CachetaOnlineTest, TheTurnedCardTakesItsPlacesLookOpacityIncluded) {
    connect();
    auto t = open("CACHETA");
    auto place = t->getObj("vira");
    ASSERT_TRUE(place);
    // A value other than full opacity, set before the cards are dealt. With the place left fully
    // opaque a card that ignored its opacity would look right as well.
    place->setAlpha(0.75);
    auto s = rummySession();
    std::vector<zt::test::SessionStep> deal = {
        send("beginDistributionCacheta",
             {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), mapOf({}), false}),
        send("distributeCardsCacheta", {104, pf::toValue(Ids{}),
                                        mapOf({{"SOUTH", pf::toValue(kSortedSouth)},
                                               {"WEST", pf::toValue(aceToNine("o"))},
                                               {"NORTH", pf::toValue(aceToNine("c"))},
                                               {"EAST", pf::toValue(aceToNine("e"))}}),
                                        "SOUTH", "p11a10", "p12a11", false, "WEST", mapOf({}), false}),
        send("setCurrentPlayer", {"WEST"}),
        wait(6000),
        expect("onReadyToPlay"),
        check("the turned card lies in its place, as see-through as the place",
              [&] {
                  // Position, turn and scale are compared exactly, since the card must end on the
                  // place's own values and not near them. The opacity gets a tiny tolerance for
                  // rounding.
                  auto c = t->viraCard;
                  return c && c->value() == "p11a10" && c->x() == place->x() && c->y() == place->y() &&
                         c->rotation() == place->rotation() && c->scaleX() == place->scaleX() &&
                         std::abs(c->alpha() - 0.75) < 1e-6;
              }),
    };
    ASSERT_TRUE(s.run(deal));
}

// Chinchon has one joker in its panel, and its face depends on the style: a 1 in the Spanish
// cards, an A in the others. So text, suit frame and colour all have to change together.
TEST_F(CachetaOnlineTest, InChinchonADeckStyleChangeShowsTheGoldOneOrTheRedAce) {
    const struct {
        const char* style;
        const char* suit;
        const char* value;
        uint32_t colour;
    } cases[] = {{"TARVO_ESPANHOL", "o_esp_noframe", "1", 0x000000}, {"CLASSICO", "o", "A", 0xCC0E00}};
    connect();
    auto t = open("CHINCHON");
    auto s = rummySession();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}));
    // The Spanish style first, then back: each change redraws the panel.
    for (const auto& c : cases) {
        steps.push_back(
            act(std::string("the user picks ") + c.style, [&t, &c] { t->changeCardType(c.style); }));
        steps.push_back(check("the jokers panel shows the gold suit and the value of the style", [&t, &c] {
            auto panel = t->getObjAs<pf::DisplayObjectContainer>("jokers_panel");
            auto suit = panel ? std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("joker1_suit"))
                              : nullptr;
            auto value = panel
                             ? std::dynamic_pointer_cast<pf::TextField>(panel->getChildByName("joker1_value"))
                             : nullptr;
            return suit && value && suit->currentLabel() == c.suit && value->text() == c.value &&
                   value->textColor() == c.colour;
        }));
    }
    ASSERT_TRUE(s.run(steps));
}

// Without a user record the panel's face follows the style stored for the game alone, Spanish when none.
TEST_F(CachetaOnlineTest, WithoutAUserTheChinchonJokerFollowsTheGamesOwnStoredStyle) {
    const struct {
        const char* stored;
        const char* suit;
        const char* value;
        uint32_t colour;
    } cases[] = {{nullptr, "o_esp_noframe", "1", 0x000000}, {"CLASSICO", "o", "A", 0xCC0E00}};
    // Takes the user record away before the connection and the table are made, so that no style
    // can come from it.
    DIVUUser::setInstance(nullptr);
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // The key is deleted, not merely left alone, in the round without a stored style: a value
        // written by an earlier test would otherwise decide the result.
        if (c.stored)
            Register::getInstance().setValue("cardType_CHINCHON", c.stored);
        else
            Register::getInstance().deleteKey("cardType_CHINCHON");
        auto t = open("CHINCHON");
        auto s = rummySession();
        auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}));
        steps.push_back(check("the jokers panel shows the stored style's joker", [&t, &c] {
            auto panel = t->getObjAs<pf::DisplayObjectContainer>("jokers_panel");
            auto suit = panel ? std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("joker1_suit"))
                              : nullptr;
            auto value = panel
                             ? std::dynamic_pointer_cast<pf::TextField>(panel->getChildByName("joker1_value"))
                             : nullptr;
            return suit && value && suit->currentLabel() == c.suit && value->text() == c.value &&
                   value->textColor() == c.colour;
        }));
        ASSERT_TRUE(s.run(steps));
        t->close(false);
    }
}

// One button with two meanings. Before the declaration a tap on it says the user is one card
// short; after it, the same button goes out. The script also taps it at a time when it must do
// nothing, before the user's turn.
TEST_F(CachetaOnlineTest, TheKnockButtonDeclaresOnGoodThenGoesOutAndTheHandEnds) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    const Ids south = {"o03a02", "o04a03", "o05a04", "c09a08", "e09a08",
                       "p09a08", "c13a12", "e13a12", "p12a11"};
    // The points before and after the hand: the user keeps 10 and the three others go from 10 to
    // 8. The second map is sent both with the melds and with the end of the match.
    auto points = mapOf({{"SOUTH", 10}, {"WEST", 10}, {"NORTH", 10}, {"EAST", 10}});
    auto after = mapOf({{"SOUTH", 10}, {"WEST", 8}, {"NORTH", 8}, {"EAST", 8}});
    // Looked up at each call, so the checks see the icon the table has at that moment.
    auto onGoodIcon = [&] { return t->naBoaIcons["SOUTH"]; };
    std::vector<zt::test::SessionStep> script = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        send("beginDistributionCacheta",
             {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}), mapOf({}), false}),
        send("distributeCardsCacheta",
             {104, pf::toValue(Ids{}),
              mapOf({{"SOUTH", pf::toValue(south)},
                     {"WEST", pf::toValue(Ids{"o06a05", "c02a01", "e04a03", "p05a04", "o10a09", "c11a10",
                                              "e12a11", "p07a06", "o13a12"})},
                     {"NORTH", pf::toValue(Ids{"c03a02", "e06a05", "p02a01", "o07a06", "c08a07", "e10a09",
                                               "p11a10", "o12a11", "c01a13"})},
                     {"EAST", pf::toValue(Ids{"e02a01", "p03a02", "o08a07", "c05a04", "e07a06", "p13a12",
                                              "o11a10", "c12a11", "e05a04"})}}),
              "EAST", "p06b06", "c06b06", false, "EAST", points, false}),
        send("setCurrentPlayer", {"EAST"}),
        wait(6000),
        expect("onReadyToPlay"),
        act("the user taps the knock button off the turn, not on good",
            [&] { ASSERT_TRUE(host.tapObject(*t->getKnockButton())); }),
        expectNo("onOnGoodClikedMobile"),
        send("boughtFromDrawDeck", {"EAST", "c06b06", "o02b01"}),
        send("discardCard", {"EAST", "c05a04", 1, true}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(2000),
        check("the user's turn, the knock button ready to declare",
              [&] { return t->isMyTurn() && t->buying && shown("cacheta_na_boa") && !t->isOnGood; }),
        act("the user taps the knock button: on good",
            [&] { ASSERT_TRUE(host.tapObject(*t->getKnockButton())); }),
        expect("onOnGoodClikedMobile")
            .thenAnswer(pf::Value(true))
            .thenSend("showOnGoodBaloon", {"SOUTH", ""}),
        wait(300),
        check("the balloon plays",
              [&] {
                  // Balloon and icon take turns: at 0.3 s the balloon is up and the icon is not,
                  // at 1.5 s it is the other way round. Checking both each time would show them
                  // overlapping or both gone.
                  return shown("na_boa_ballon_south") &&
                         !zt::test::CachetaTapPlayer::shown(onGoodIcon().get());
              }),
        wait(1200),
        check("played through, it gives way to the on-good icon",
              [&] {
                  return !shown("na_boa_ballon_south") &&
                         zt::test::CachetaTapPlayer::shown(onGoodIcon().get());
              }),
        check("on good, the button now goes out",
              [&] {
                  // `rfind(x, 0) == 0` asks whether the label begins with "knock", so frames with
                  // some ending after that word pass too. The label is what tells the user that
                  // the same button now goes out.
                  auto text = std::dynamic_pointer_cast<pf::MovieClip>(
                      t->getKnockButton()->getChildByName("cacheta_na_boa_text"));
                  return t->isOnGood && shown("cacheta_na_boa") && text &&
                         text->currentLabel().rfind("knock", 0) == 0;
              }),
        act("the user takes the five of clubs", [&] { ASSERT_TRUE(host.tapObject(*t->discardList.back())); }),
        expect("onPlayMobile", {"DISCARDPILE_CLIKED", pf::toValue(Ids{})})
            .thenAnswer(pf::Value(true))
            .thenSend("boughtDiscardPile", {"SOUTH", "c05a04"}),
        wait(1500),
        act("the user taps the knock button: out",
            [&] { ASSERT_TRUE(host.tapObject(*t->getKnockButton())); }),
        expect("onGoOutPlayMobile")
            .thenAnswer(pf::Value(true))
            .thenSend("discardCard", {"SOUTH", "p12a11", 2, true})
            .thenSend("moveHandToBoard", {"SOUTH",
                                          pf::toValue(std::vector<Ids>{{"o03a02", "o04a03", "o05a04"},
                                                                       {"c09a08", "e09a08", "p09a08"},
                                                                       {"c13a12", "e13a12", "c05a04"}}),
                                          after})
            .thenSend("endMatch", {after}),
        wait(8000),
        check("the melds on the board, the hand empty, the others' cards face up",
              [&] {
                  // The user took a card, making ten, and discarded one; the nine left are the
                  // three melds, so the hand is empty. West stands for the other seats: its nine
                  // cards must all be face up.
                  const auto& board = t->meldsByPosition["SOUTH"];
                  if (board.size() != 3 || !t->southHandList.empty()) return false;
                  for (const auto& c : t->westHandList)
                      if (c->fliped()) return false;
                  return t->westHandList.size() == 9;
              }),
        // The referee hears of the hand's end 7 s after the table has shown it.
        wait(8000),
        expect("onEndMatch"),
    };
    ASSERT_TRUE(s.run(script));
}

// The server's word is not enough to move a card the table cannot find. The calls are sent one
// after another with no check between them, so one that broke the table would also show in the
// counts at the end.
TEST_F(CachetaOnlineTest, CallsNamingCardsTheTableDoesNotHoldChangeNothing) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    std::vector<zt::test::SessionStep> script = {
        send("beginDistributionCacheta", {pf::toValue(Ids{"SOUTH", "NORTH"}), mapOf({}), false}),
        send("distributeCardsCacheta",
             {52, pf::toValue(Ids{}),
              mapOf({{"SOUTH", pf::toValue(kGinSouth)}, {"NORTH", pf::toValue(kGinNorth)}}), "SOUTH",
              pf::Value::null(), "o05a04", false, "NORTH", mapOf({}), false}),
        send("setCurrentPlayer", {"NORTH"}),
        wait(6000),
        expect("onReadyToPlay"),
        // A discard of a card no hand holds, a take from an empty pile, a lay-off without its list.
        send("discardCard", {"NORTH", "x99z99", 1, true}),
        send("boughtDiscardPile", {"NORTH", "o05a04"}),
        send("moveCardsToMeld", {"NORTH", 0, pf::toValue(Ids{"o02a01"}), pf::toValue(Ids{})}),
        send("discardCard", {"deck", "p09a08", 1, true}),
        wait(2000),
        check("the hands and piles are as dealt",
              [&] {
                  // 10 and 10 cards as dealt, and a pile that was empty from the start, as this
                  // deal names no card for it. A pile card made up for the unknown id would show
                  // here.
                  return t->southHandList.size() == 10 && t->northHandList.size() == 10 &&
                         t->discardList.empty();
              }),
    };
    ASSERT_TRUE(s.run(script));
}

/// The user's whole hand in three melds, for the hands that end with the user going out.
const std::vector<Ids> kUserMelds = {
    {"c02a01", "o02a01", "p03a02"}, {"e04a03", "c05a04", "o06a05"}, {"e07a06", "p08a07", "o09a08"}};

// Two things are in the queue at once: the reveal of the hand that has ended and the deal that
// follows it. They must run one after the other; if the new deal cut in, the others' cards would
// not be seen, and if the reveal came late, it would open the new hands.
TEST_F(CachetaOnlineTest, ARevealOfTheLastHandStillQueuedShowsItsCardsBeforeTheNextDealIsLaidOut) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    std::vector<zt::test::SessionStep> script = withFourSeatsTheUserGoesOut(kUserMelds);
    // The next deal comes once the melds' flights and the reveal are queued, before they have run.
    const auto again = fourSeatDeal();
    // Long enough for the flights and the reveal to be queued and too short for them to have run.
    // The next line takes the deal call alone out of the shared script, without the steps around
    // it.
    script.push_back(wait(300));
    script.push_back(again[1]);
    bool turned = false;
    // True as well when the hands are empty, which they may be between the two deals, so such a
    // moment does not count as a reveal. The final check therefore asks for the number of cards
    // too.
    auto closed = [&] {
        for (const auto* hand : {&t->westHandList, &t->northHandList, &t->eastHandList})
            for (const auto& c : *hand)
                if (!c->fliped()) return false;
        return true;
    };
    script.push_back(act("the table is watched until the new deal is laid out", [&] {
        // 200 looks of 50 ms, 10 s in all. `turned` stays true once set, because the reveal is
        // over by the time the checks run.
        for (int i = 0; i < 200; ++i) {
            advance(50);
            if (!closed()) turned = true;
        }
    }));
    script.push_back(check("the other hands were shown", [&] { return turned; }));
    script.push_back(check("the new hands are dealt face down", [&] {
        return closed() && t->westHandList.size() == 9 && t->northHandList.size() == 9 &&
               t->eastHandList.size() == 9 && t->southHandList.size() == 9;
    }));
    ASSERT_TRUE(s.run(script));
}

// The other hands open with a large corner index: value and suit grow yet stay on the card's face.
TEST_F(CachetaOnlineTest, TheOpenedHandsShowTheirLargeIndexOnTheCardsFace) {
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    std::vector<zt::test::SessionStep> script = withFourSeatsTheUserGoesOut(kUserMelds);
    script.push_back(send("endMatch", {mapOf({})}));
    script.push_back(wait(8000));
    script.push_back(check("every opened card's value and large suit lie on its face", [&] {
        // The face in the card's own units. The boxes below are measured against the card, so its
        // turn, its scale and its place in the hand do not enter into the comparison.
        const pf::Rectangle face{CardArt::LEFT, CardArt::TOP, CardArt::W, CardArt::H};
        // A text's box reaches a few units past its ink.
        constexpr double gutter = 6;
        // An empty box is refused first: a sign that draws nothing would lie within the face by
        // the numbers alone. The same gutter is allowed on all four sides.
        const auto on = [&](const pf::Rectangle& r) {
            return !r.isEmpty() && r.left() >= face.left() - gutter && r.right() <= face.right() + gutter &&
                   r.top() >= face.top() - gutter && r.bottom() <= face.bottom() + gutter;
        };
        int seen = 0;
        for (const auto* hand : {&t->westHandList, &t->northHandList, &t->eastHandList})
            for (const auto& c : *hand) {
                if (c->fliped()) return false;
                auto value = c->valueTxt();
                auto holder = c->smallSuit() ? c->smallSuit()->parent() : nullptr;
                auto sign = holder ? holder->getChildByName(CachetaGameScreen::LARGE_SUIT_NAME) : nullptr;
                if (!value || !sign || !on(value->getBounds(c.get())) || !on(sign->getBounds(c.get())))
                    return false;
                ++seen;
            }
        // Three hands of nine cards. Without the count, hands that had been emptied would pass the
        // loops unseen.
        return seen == 27;
    }));
    ASSERT_TRUE(s.run(script));
}

// A hand can end while the pass is still on offer. The button must then go away and also stop
// taking taps, and the pile has to leave the table.
TEST_F(CachetaOnlineTest, AHandLaidDownWhileThePassIsOfferedClosesThePassButton) {
    connect();
    auto t = open("GINRUMMY");
    auto s = rummySession();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}), {send("showPassButton")});
    pf::Rectangle where;
    CardPtr upCard;
    double slideTo = 0;
    for (auto step : std::vector<zt::test::SessionStep>{
             check("the pass is offered, in the user's language",
                   [&] {
                       auto pass =
                           std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t->getObj("ginrummy_pass"));
                       // Taken while the button is on view, in the root's units, because the later
                       // check asks what lies at that very spot after it has gone.
                       if (pass) where = pass->getBounds(pass->root());
                       if (!t->discardList.empty()) {
                           upCard = t->discardList.back();
                           // The goal of the slide, one card's width past the parent's width. It
                           // is worked out before the pile moves, as the width of a container can
                           // change with the place of what it holds.
                           slideTo = upCard->parent()->width() + upCard->width();
                       }
                       return shown("ginrummy_pass") && pass && saysSomewhere(*pass, "Passar");
                   }),
             send("moveHandToBoard", {"SOUTH",
                                      pf::toValue(std::vector<Ids>{{"c07a06", "e07a06", "p07a06"},
                                                                   {"o02a01", "o03a02", "o04a03"},
                                                                   {"c11a10", "c12a11", "c13a12"}}),
                                      mapOf({})}),
             wait(1500),
             check("the hand is down and the pass button is gone", [&] { return !shown("ginrummy_pass"); }),
             check("the discard pile slid off past its parent's right edge",
                   [&] { return upCard && std::abs(upCard->x() - slideTo) < 1; }),
             // Where it stood it takes no tap: no pass goes out for a hand that has ended.
             check("a tap where the pass button was does not reach it",
                   [&] {
                       auto pass = t->getObj("ginrummy_pass");
                       auto* hit = host.stage().input().hitTarget(where.x + where.width / 2,
                                                                  where.y + where.height / 2);
                       // The hit object may be a child of the button, a label for instance, so the
                       // chain of parents is walked up to see whether the button is among them. No
                       // hit at all ends the loop at once and passes.
                       for (; hit; hit = hit->parent())
                           if (hit == pass.get()) return false;
                       return true;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(CachetaOnlineTest, UprightTheNorthHandShownAtTheEndLiesOpenOnTheScreen) {
    // The list is a global setting that the table is opened under. It is cleared as soon as the
    // table is there, so that the tests that follow get their usual layout, and the table already
    // open is expected to stay upright.
    ResourceBundle::portraitGames = "cacheta,pifpaf,chinchon,ginrummy";
    useSize(640, 1137, false);
    connect();
    auto t = open("CACHETA");
    ResourceBundle::portraitGames.clear();
    auto s = rummySession();
    std::vector<zt::test::SessionStep> script = withFourSeatsTheUserGoesOut(kUserMelds);
    script.push_back(wait(6000));
    script.push_back(check("north's nine cards lie face up from 50 right of the anchor, on the screen", [&] {
        if (t->northHandList.size() != 9) return false;
        // The first slot's offset is the hand's margin (the others shrink with the spread).
        auto anchor = t->getObj("hand_north");
        // The place of the first card is worked out from the anchor and the offset the table
        // itself gives for slot 0, then 50 is added for the opened hand. The same spread would put
        // later cards elsewhere, so just the first one is compared.
        const double slot = anchor->x() + t->getOffsetXUpdate("NORTH", 0);
        if (std::abs(t->northHandList.front()->x() - (slot + 50)) > 0.5) return false;
        for (const auto& c : t->northHandList) {
            // Measured in the game screen's units, where the width is the 640 set above. A card
            // must be inside at both sides, so a hand that starts well but runs off the right edge
            // fails.
            const pf::Rectangle r = c->getBounds(t->gameScreen.get());
            if (c->fliped() || r.x < 0 || r.x + r.width > 640) return false;
        }
        return true;
    }));
    ASSERT_TRUE(s.run(script));
}

}  // namespace

namespace {

// Cacheta's points clips: the first points stand as they come, a seat whose clip already reads 10
// counts again, and a seat counted down to 0 leaves the table 6 s later.
TEST_F(CachetaOnlineTest, CachetaPointsStandAtFirstRecountTenAndAClipCountedToNoughtGoesAway) {
    // The clips are followed through three updates: the first points, the same points again, and a
    // fall to 0. West starts at 10 and north at 0, so the two seats show what is different about
    // each value.
    connect();
    auto t = open("CACHETA");
    auto s = rummySession();
    auto clip = [&](const char* seat) {
        return std::dynamic_pointer_cast<RummyPointsClip>(t->getPointsClip(seat));
    };
    // The largest scale seen while west's clip grows. The peak has to be collected from many
    // samples, since the clip may already be shrinking at the end of a step.
    double biggest = 0;
    std::vector<zt::test::SessionStep> steps = fourSeatDeal();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updatePoints", {mapOf({{"WEST", 10}, {"NORTH", 0}}), false}),
             wait(8000),
             check("both first points stand, a nought too",
                   [&] {
                       // The nought is shown like any other first value and does not make north's
                       // clip go away; going away belongs to a count that comes down to 0. Frame
                       // 19 is where west's clip rests with its 10.
                       return clip("WEST")->visible() && clip("NORTH")->visible() &&
                              clip("WEST")->currentFrame() == 19 && clip("NORTH")->shownValue == 0;
                   }),
             send("updatePoints", {mapOf({{"WEST", 10}, {"NORTH", 0}}), false}),
             act("west's ten grows to count again",
                 [&] {
                     // 20 looks of 25 ms cover half a second, and the peak must be 1.3 times the
                     // starting scale. North has the same points as before as well, yet its scale
                     // has to be exactly the original: a repeated 10 counts again, a repeated 0
                     // does not.
                     const double start = clip("WEST")->scaleX();
                     for (int i = 0; i < 20; ++i) {
                         advance(25);
                         biggest = std::max(biggest, clip("WEST")->scaleX());
                     }
                     EXPECT_NEAR(biggest, start * 1.3, 0.01);
                     EXPECT_DOUBLE_EQ(clip("NORTH")->scaleX(), clip("NORTH")->originalScaleX);
                 }),
             // New points while it stands grown: it grows on from there and still shrinks to its place.
             check("west still stands grown",
                   [&] { return clip("WEST")->scaleX() > clip("WEST")->originalScaleX * 1.25; }),
             send("updatePoints", {mapOf({{"WEST", 0}}), false}),
             act("west grows on from where it stood",
                 [&] {
                     // West already stands at about 1.3 times its size. Growing by the same factor
                     // from there leads towards 1.3 × 1.3 = 1.69, while a growth begun again from
                     // the original size would stop at 1.3. The limit of 1.5 lies between the two
                     // and tells them apart.
                     double more = 0;
                     for (int i = 0; i < 8; ++i) {
                         advance(25);
                         more = std::max(more, clip("WEST")->scaleX());
                     }
                     EXPECT_GT(more, clip("WEST")->originalScaleX * 1.5);
                 }),
             wait(5000),
             check("counted down to nought, west's clip still shows",
                   [&] { return clip("WEST")->visible() && clip("WEST")->shownValue == 0; }),
             wait(1500),
             check("and goes 6 s after the count began", [&] { return !clip("WEST")->visible(); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

}  // namespace
