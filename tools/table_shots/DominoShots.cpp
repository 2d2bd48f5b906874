// The domino tables in their states, driven from a fresh online table through its published methods as
// the server drives it: the deal, a crowded line, all 28 tiles down with the doubles across, the
// boneyard box open for a purchase in the two-seat game, a locked game, the end-of-hand panel and the end
// of a game in a stake room.
#include "DominoDrive.h"
#include "TableShots.h"
#include "domino/DominoClips.h"
#include "domino/DominoGameScreen.h"
#include "support/FakeRemoteConfig.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// Both functions hold the context by reference, so the drive must not outlive c. It has no state
// of its own, so a shot may call drive(c) afresh for each step and go on with the same table.
DominoDrive drive(ShotContext& c) {
    return {[&c](const std::string& method, const pf::List& args) { c.call(method, args); },
            [&c](int64_t ms) { c.advance(ms); }};
}

/// Opens the variant's table in that room, upright where the pictures ask for it.
auto opener(const std::string& gameType, const std::string& room) {
    // The names are captured by value because the opener may run after the caller's strings have
    // gone.
    return [gameType, room](TableStage& stage) {
        DominoClips::registerAll();
        // Read afresh from the configuration before the names are added, so opening several tables
        // does not pile them up.
        ResourceBundle::portraitGames =
            ResourceBundle::getConf("portrait_games") + ",domino,dominodraw,dominomano";
        return stage.open<DominoGameScreen>(gameType, room);
    };
}

// The first three shots are made for each variant; the later ones depend on game type, seats and
// tiles a seat, since their scripts name tiles or seats that only some deals provide.
TableShots dominoShots(const std::string& table, const std::string& gameType, int seats, int perSeat) {
    TableShots s;
    s.table = table;
    s.open = opener(gameType, "GALERA");
    // tallShots keeps the first two entries by position, so a new shot placed before midGame would
    // change what it shows.
    s.shots = {
        {"deal", "the user's tiles face up along the bottom, the others' backs with their counters",
         [seats, perSeat](ShotContext& c) {
             drive(c).deal(seats, perSeat);
             c.call("setCurrentPlayer", {"SOUTH"});
             c.advance(2000);
         }},
        {"midGame", "a line of a dozen tiles turning at the table's edge, the user's turn with shaded tiles",
         [seats, perSeat](ShotContext& c) {
             drive(c).deal(seats, perSeat);
             // The cap keeps the line within the dealt tiles with two to spare. Two seats of seven
             // give min(12, 14 - 2) = 12, leaving 23 with South and 22 with North; four seats of
             // five give min(12, 18), again 12.
             drive(c).playLine(seats, static_cast<size_t>(std::min(12, seats * perSeat - 2)));
             c.call("setCurrentPlayer", {"SOUTH"});
             c.advance(2000);
         }},
        {"endOfHand", "the tiles left revealed with their pip totals and the end-of-hand panel",
         [seats, perSeat](ShotContext& c) {
             drive(c).deal(seats, perSeat);
             // The five tiles go down as 55, 56, 45, 66, 44. With four seats of seven South lays
             // two of them and the others one each, so every hand still has tiles to reveal.
             drive(c).playLine(seats, 5);
             c.call("updateScore", {23, 0, true, ""});
             c.call("endMatch");
             c.advance(2600);
         }},
    };
    if (gameType == "DOMINO") {
        // The shots below copy this lambda, since the local is gone when they run. The steps are
        // the messages to tap away: 0 stays on the first, 2 goes on to the one asking for the 6-6.
        const auto tutorialAt = [](ShotContext& c, int steps) {
            auto& t = static_cast<DominoGameScreen&>(c.table);
            t.setShowTutorial(true);
            drive(c).deal(4, 7);
            c.call("setCurrentPlayer", {"SOUTH"});
            c.advance(1500);
            for (int i = 0; i < steps; ++i) {
                c.tap("realButton");
                c.advance(300);
            }
            c.advance(1200);
        };
        s.shots.push_back({"playSent",
                           "the 6-6 laid on the empty line by a tap: the table waits for the server",
                           [](ShotContext& c) {
                               // This deal puts the 66 in the user's hand: it is the line's first
                               // tile, and index 0 belongs to South.
                               drive(c).deal(4, 7);
                               c.call("setCurrentPlayer", {"SOUTH"});
                               c.advance(1500);
                               // The first tap picks the tile, the second lays it. No playPiece
                               // call follows, so the server's answer stays outstanding.
                               c.tap("piece66");
                               c.advance(300);
                               c.tap("table");
                               c.advance(300);
                           }});
        s.shots.push_back({"tutorial", "the tutorial's first frame over the table, its message and button",
                           [tutorialAt](ShotContext& c) { tutorialAt(c, 0); }});
        s.shots.push_back({"tutorialSixSix",
                           "the tutorial asks for the 6-6: no button, the arrow over the tile",
                           [tutorialAt](ShotContext& c) { tutorialAt(c, 2); }});
    }
    // Four seats of seven take all 28 tiles; with five a seat, the line would call for tiles
    // nobody holds.
    if (seats == 4 && perSeat == 7) {
        s.shots.push_back({"wholeLine", "all 28 tiles on the line, doubles across, every tile on the table",
                           [](ShotContext& c) {
                               drive(c).deal(4, 7);
                               drive(c).playLine(4, 28);
                           }});
        s.shots.push_back({"balloons",
                           "a long line, the user's tile just played and the three others passing: every "
                           "seat's balloon by its picture, none over a tile of the line",
                           [](ShotContext& c) {
                               drive(c).deal(4, 7);
                               drive(c).playLine(4, 22);
                               for (const char* seat : {"EAST", "NORTH", "WEST"}) {
                                   // onPass names no seat, so the passing one is made the current
                                   // player first. The waits are short to keep the balloons up
                                   // together: by the end East's pass is 3 × 300 + 600 + 500 =
                                   // 2000 ms old.
                                   c.call("setCurrentPlayer", {seat});
                                   c.call("onPass");
                                   c.advance(300);
                               }
                               c.call("setCurrentPlayer", {"SOUTH"});
                               c.advance(600);
                               c.call("playPiece", {"03", 1});
                               c.advance(500);
                           }});
    }
    if (seats == 2)
        s.shots.push_back({"boneyard", "the user cannot play: the boneyard box open with its face-down tiles",
                           [](ShotContext& c) {
                               // Dealt tile by tile because deal() would give South the 66. The
                               // two hands share no tile and take 14 of the 28, which leaves 14
                               // for the boneyard.
                               const DominoDrive d = drive(c);
                               d.seat(2);
                               d.call("updateMatchCount", {1});
                               d.call("beginDistribution", {});
                               // The user holds nothing for a 6-6 lead.
                               for (const char* t : {"00", "01", "02", "03", "11", "12", "13"})
                                   d.call("distribute", {"SOUTH", t});
                               for (const char* t : {"66", "56", "55", "45", "44", "46", "36"})
                                   d.call("distribute", {"NORTH", t});
                               d.advance(5000);
                               d.call("setCurrentPlayer", {"NORTH"});
                               d.advance(600);
                               d.call("playPiece", {"66", 0});
                               d.advance(800);
                               // South's turn comes after the 66 is down: with no 6 in hand,
                               // nothing fits and the box has to open.
                               d.call("setCurrentPlayer", {"SOUTH"});
                               c.advance(3000);
                           }});
    return s;
}

/// The newer end-of-hand panel, switched on remotely before the table is made.
TableShots newPanelShots(const std::string& table, const std::string& gameType, int seats, int perSeat) {
    TableShots s;
    s.table = table;
    s.open = [gameType](TableStage& stage) {
        // Static, so the fake configuration lives on after the opener returns. The openers of both
        // variants share this one pointer, and each opening replaces the fake held before.
        static std::shared_ptr<test::FakeRemoteConfig> remote;
        remote = test::FakeRemoteConfig::start({{"SHOW_NEW_DOMINO_END_MATCH_SCREEN", "true"}});
        DominoClips::registerAll();
        ResourceBundle::portraitGames =
            ResourceBundle::getConf("portrait_games") + ",domino,dominodraw,dominomano";
        return stage.open<DominoGameScreen>(gameType, "GALERA");
    };
    s.shots = {{"endOfHandNew",
                "the newer end-of-hand panel: the teams' seats with names and pictures, the points",
                [seats, perSeat](ShotContext& c) {
                    drive(c).deal(seats, perSeat);
                    drive(c).playLine(seats, 5);
                    c.call("updateScore", {23, 0, true, ""});
                    c.call("endMatch");
                    c.advance(2600);
                    // Comes after the panel has had its time, so that the switch serves this hand
                    // and not the tables opened later.
                    RemoteConfigFirebase::reset();
                }}};
    return s;
}

/// The end of a game in a stake room with the extra animations on: the coins on their way to the winners.
TableShots stakeEndShots(const std::string& table, const std::string& gameType, int seats, int perSeat) {
    TableShots s;
    s.table = table;
    s.open = opener(gameType, "RANKEADAPRO");
    s.shots = {
        {"stakeEndOfGame",
         "the game won in a stake room: the coins flying to the winners' pictures, shown again, before "
         "the end-of-match screen",
         [seats, perSeat](ShotContext& c) {
             // The register is one store shared with the other shots, so the flag is turned off
             // again at the end of this script.
             Register::getInstance().setValue("extraAnimation", pf::Value(true));
             drive(c).deal(seats, perSeat);
             drive(c).playLine(seats, 5);
             c.call("updateScore", {52, 12, true, ""});
             c.call("endMatch");
             // Longer than the 2600 ms of the end-of-hand shots, as the hand's end has to play out
             // before endGame. The 700 ms after that call stop the clock with the coins still in
             // flight.
             c.advance(9000);
             c.call("endGame", {pf::Value(pf::Map::make())});
             c.advance(700);
             Register::getInstance().setValue("extraAnimation", pf::Value(false));
         }}};
    return s;
}

/// A tall phone without adverts: the table fills it, the hands at its edges.
TableShots tallShots() {
    TableShots s = dominoShots("domino_tall", "DOMINO", 4, 7);
    s.portraitLongSide = 1400;
    s.passHolder = true;
    // Leaves deal and midGame. The separate table name, domino_tall, keeps them apart from the
    // same two shots of domino.
    s.shots.resize(2);
    return s;
}

// Several lists share a table name, so their shot names must differ: domino gets endOfHand from
// one list and endOfHandNew from another.
const TableShotsRegistrar dominoPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{tallShots(),
                                   dominoShots("domino", "DOMINO", 4, 7),
                                   dominoShots("dominomano", "DOMINOMANO", 2, 7),
                                   dominoShots("dominodraw", "DOMINODRAW", 4, 5),
                                   newPanelShots("domino", "DOMINO", 4, 7),
                                   newPanelShots("dominomano", "DOMINOMANO", 2, 7),
                                   stakeEndShots("domino", "DOMINO", 4, 7),
                                   stakeEndShots("dominomano", "DOMINOMANO", 2, 7)};
});

}  // namespace

}  // namespace zt::tools
