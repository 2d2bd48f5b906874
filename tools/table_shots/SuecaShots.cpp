// The Sueca table in its states, driven from a fresh online table through its published methods as the
// server drives it: the deal with the trump shown, a crowded trick in the middle of a hand, and the
// end-of-hand panel.
#include "TableShots.h"
#include "graphics/cards/Card.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaRules.h"
#include "support/FakeRemoteConfig.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

constexpr int kSettleMs = 2000;

/// A deal of the whole deck, SOUTH, WEST, NORTH and EAST in turn taking every fourth card; EAST's
/// last card is the trump card.
const std::vector<std::vector<std::string>>& hands() {
    // Built on the first call and kept, so the returned reference stays valid and each state deals
    // the same cards. Deck positions 0, 4, 8 and so on go to SOUTH; of forty cards, position 39,
    // the last, falls to EAST.
    static const std::vector<std::vector<std::string>> h = [] {
        std::vector<std::vector<std::string>> out(4);
        const auto deck = SuecaRules::deckCodes();
        for (size_t i = 0; i < deck.size(); ++i) out[i % 4].push_back(deck[i]);
        return out;
    }();
    return h;
}

/// The seats and the deal; with `stopMs`, only so long after the trump card is dealt.
void seatAndDeal(ShotContext& c, int stopMs = 0) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"WEST", "bia", "av02"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.call("enterPlayer", {"EAST", "duda", "av04"});
    c.advance(kSettleMs);
    c.call("beginDistribution");
    c.call("setMatchPointsValue", {0});
    c.call("createDeck", {40});
    // Has to follow the order of hands(): index 1 is WEST here, while the Spades deal has NORTH
    // there.
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    for (int i = 0; i < 4; ++i)
        c.call("distributeSueca", {seats[i], pf::toValue(hands()[static_cast<size_t>(i)])});
    // The trump card is also the last one in the list EAST has just been dealt, so both calls must
    // draw on the same hand.
    c.call("distributeTrunfo", {"EAST", hands()[3].back()});
    c.call("setCurrentPlayer", {"SOUTH"});
    // Stops part-way through the deal's 9 s, before South's hand is sorted. The reveal state uses
    // 7700 to halt while the trump is still being shown; the default 0 plays the deal to its end.
    if (stopMs > 0) return c.advance(stopMs);
    c.advance(9000);
    // South is dealt the cards in deck order; the sorted order comes as a call of its own once the
    // deal has played out.
    c.call("handSorted", {"SOUTH", pf::toValue(SuecaRules::sortedHand(hands()[0]))});
    c.advance(2000);
}

TableShots suecaShots() {
    TableShots s;
    s.table = "sueca";
    s.open = [](TableStage& stage) {
        SuecaClips::registerAll();
        // Set before the table is made. The list is rebuilt from the configuration each time, so
        // opening the table again does not pile up entries.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",sueca";
        return stage.open<SuecaGameScreen>("SUECA", "GALERA");
    };
    s.shots = {
        {"deal", "four seats, the user's ten cards sorted along the bottom, the others' backs, the trump box",
         [](ShotContext& c) { seatAndDeal(c); }},
        {"faceUp", "the staff view: the three other hands face up in lines by their seats",
         [](ShotContext& c) {
             seatAndDeal(c);
             // The cast is unchecked: it relies on this drive being run on the table that the open
             // function above made.
             static_cast<TrickGameScreen&>(c.table).turnCardsFaceUp();
             c.advance(500);
         }},
        {"trick", "a trick of four cards in the middle, the led suit, the hand's points",
         [](ShotContext& c) {
             seatAndDeal(c);
             // The led suit is sent ahead of the trick's first card, here and again for the second
             // trick. The cards are written out, not taken from hands(), so changing the deal does
             // not change this trick.
             c.call("updateFirstCardPlayed", {"o"});
             c.call("playPiece", {"WEST", "o02a03"});
             c.call("playPiece", {"NORTH", "o07a12"});
             c.call("playPiece", {"EAST", "o04a05"});
             c.call("playPiece", {"SOUTH", "o01a13"});
             c.call("endTurn", {"SOUTH", 0, 21});
             c.call("updateFirstCardPlayed", {"e"});
             c.call("playPiece", {"SOUTH", "e07a12"});
             c.call("playPiece", {"WEST", "e04a05"});
             c.call("playPiece", {"NORTH", "e01a13"});
             c.call("setCurrentPlayer", {"EAST"});
             // No call since the deal has moved the clock, so the table has been handed the first
             // trick, its end and three cards of the next at one instant. These 7 s play them out
             // and leave EAST to move.
             c.advance(7000);
         }},
        {"badges",
         "the user's turn after three cards of a suit the user holds: those cards of the hand show their "
         "points badges in sight, the one that wins with its crown",
         [](ShotContext& c) {
             seatAndDeal(c);
             c.call("updateFirstCardPlayed", {"o"});
             c.call("playPiece", {"WEST", "o02a03"});
             c.call("playPiece", {"NORTH", "o07a12"});
             c.call("playPiece", {"EAST", "o04a05"});
             // SOUTH is the last to play, so the turn comes with the led suit and all three rival
             // cards already known to the table.
             c.call("setCurrentPlayer", {"SOUTH"});
             c.advance(4000);
         }},
        {"played",
         "the user's card sent by a tap on the table: the loading icon turns where the table was tapped",
         [](ShotContext& c) {
             seatAndDeal(c);
             auto& table = static_cast<TrickGameScreen&>(c.table);
             auto area = c.find("clickArea");
             // Without a card to pick or an area to tap, the drive ends here with the table just
             // dealt. Unlike tap, find prints nothing when it fails.
             if (table.southHandList.empty() || !area) return;
             auto& host = c.stage.host();
             // Playing takes two taps: the first picks the card, the second, on the table, sends
             // it.
             host.tapObject(*table.southHandList.front());
             c.advance(400);
             const pf::Point mid = pf::HeadlessHost::centerOf(*area);
             // Off the middle by 90 across and 50 down, so the picture tells an icon placed at the
             // tap from one placed at the area's centre.
             host.tap(mid.x + 90, mid.y + 50);
             c.advance(100);
         }},
        {"reveal", "the trump's reveal over the table, its suit and glow shown, the chart in its corner",
         [](ShotContext& c) { seatAndDeal(c, 7700); }},
        {"hintsOff", "hints off: the trump's icon on its plate in the corner, no chart and no point badges",
         [](ShotContext& c) {
             // Register is shared beyond this table, so the setting is changed before the deal and
             // put back to true afterwards for the states that follow.
             Register::getInstance().setValue("sueca_hintsOn", false);
             seatAndDeal(c);
             Register::getInstance().setValue("sueca_hintsOn", true);
         }},
        {"endOfHand", "the end-of-hand panel with both sides' points and the match score",
         [](ShotContext& c) {
             seatAndDeal(c);
             // The two sides share the 120 points of a Sueca pack: 71 + 49.
             c.call("endMatch",
                    {pf::Map::make({{"TEAM1", 71}, {"TEAM2", 49}, {"TOTAL1", 1}, {"TOTAL2", 0}})});
             c.advance(2500);
         }},
    };
    return s;
}

/// The lesson walked by its next button to a step after North's ace (step 6 on), then left a while.
void lessonAt(ShotContext& c, int step, int thenMs) {
    c.advance(15000);
    auto& t = static_cast<SuecaGameScreen&>(c.table);
    // Four steps in a row bring the lesson to North's play; the 4 s after them let the ace reach
    // the table before the lesson goes further.
    for (int i = 0; i < 4; ++i) t.nextTutorialFrame();
    c.advance(4000);
    // Goes forward only, and does nothing if the step is already reached. The limit of 20 ends the
    // loop should the lesson stop advancing.
    for (int i = 0; i < 20 && t.tutorialStep < step; ++i) t.nextTutorialFrame();
    c.advance(thenMs);
    // Pairs with the fake configuration started when the lesson table opens. It waits until the
    // lesson has been walked; the welcome state, which does not come through here, makes the same
    // call itself.
    RemoteConfigFirebase::reset();
}

/// The first training game: the guided lesson over the table.
TableShots suecaLessonShots() {
    TableShots s;
    s.table = "sueca_lesson";
    s.open = [](TableStage& stage) {
        SuecaClips::registerAll();
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",sueca";
        // The training table runs the local engine only for a game of the offline list, as the lobby sets it.
        ResourceBundle::offlineGames = ResourceBundle::offlineGames + ",sueca";
        // Clears the stored key so that the table opens as a first training game, whatever an
        // earlier one in this run stored.
        Register::getInstance().deleteKey("tutorialSUECA");
        // Static because the lesson runs after this function has returned: a local pointer would
        // release the fake configuration too soon. Each opening replaces the previous one.
        static std::shared_ptr<test::FakeRemoteConfig> remote;
        remote = test::FakeRemoteConfig::start({{"SUECA_TUTORIAL_ENABLED", "true"}});
        // The room type TREINO is what makes TableStage::open pass true as the last argument of
        // GameScreen::make.
        return stage.open<SuecaGameScreen>("SUECA", "TREINO");
    };
    s.shots = {
        {"welcome", "the lesson's first step over the dealt table, the arrow over the user's picture",
         [](ShotContext& c) {
             c.advance(15000);
             RemoteConfigFirebase::reset();
         }},
        {"ace", "North's ace on the table and the lesson telling what it is worth (step 6)",
         [](ShotContext& c) { lessonAt(c, 6, 1500); }},
        {"strong", "the strong card swelling in the lesson's panel, the ace still on the table (step 7)",
         [](ShotContext& c) { lessonAt(c, 7, 1300); }},
    };
    return s;
}

const TableShotsRegistrar suecaPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{suecaShots(), suecaLessonShots()};
});

}  // namespace

}  // namespace zt::tools
