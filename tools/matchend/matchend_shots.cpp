// Writes PNG pictures of the match end and the stake tables in both
// orientations: the end-of-match screen won, lost, drawn and eliminated, with
// ranking rows, the coins panel, the entry-fee dialog in its layouts and the
// stake-table level screen.
//
//   zt-matchend-shots OUTPUT_FOLDER [NAME_FILTER]

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "TableStage.h"
#include "avatar/Avatar.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/component/DragableObject.h"
#include "graphics/matchend/BetProposeScreen.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndClips.h"
#include "graphics/matchend/PayGameDialog.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/matchend/TournamentInfo.h"
#include "graphics/matchend/cosmetics/CustomGameOverlay.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "support/FakeRemoteConfig.h"
#include "support/FourSeatSamples.h"
#include "support/StandInTable.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"

using namespace zt;
using namespace zt::tools;

namespace {

using Names = GameFinalScreen::Names;

// Draws a list of named match-end, tournament, pay, looks, training and stake scenes on one table
// stage and saves them as PNG files, first in landscape and then in portrait. A scene is a name, a
// caption and a drive function that fills the shared selection and balance, opens a table or puts
// something on the root screen, and moves the clock on. main turns the stage, runs the drive
// function, lets the stage settle unless the scene opts out, saves the picture and clears up
// before the next. Lobby selection and cached coins are reset by main, while the frame rate, login
// flag and register keys are put back by the scenes that change them.
struct Shot {
    std::string name;
    std::string shows;
    std::function<void(TableStage&)> drive;
    /// False for a picture taken in the middle of a movement, without letting the clock run on.
    bool settle = true;
};

/// A player's photo as the server sends one: a head and shoulders on a coloured backdrop.
std::shared_ptr<pf::BitmapData> photo(uint32_t backdrop, uint32_t shirt) {
    // The order of the fills is the layering, as later shapes cover earlier ones: backdrop, pale
    // disc, neck, shirt, head and hair. The shirt's ellipse runs from y 66 to 130, so the
    // picture's lower edge at 96 cuts it into shoulders.
    auto art = std::make_shared<pf::Shape>();
    auto& g = art->graphics();
    g.beginFill(backdrop);
    g.drawRect(0, 0, 96, 96);
    g.endFill();
    // White at 18 percent lightens whatever backdrop colour was passed, so one shape suits both
    // photos. It reaches x 104 and y -14 and is cut off by the picture's corner.
    g.beginFill(0xFFFFFF, 0.18);
    g.drawCircle(70, 20, 34);
    g.endFill();
    g.beginFill(0xE8B894);
    g.drawRect(41, 50, 14, 22);
    g.endFill();
    g.beginFill(shirt);
    g.drawEllipse(12, 66, 72, 64);
    g.endFill();
    g.beginFill(0xE8B894);
    g.drawCircle(48, 38, 18);
    g.endFill();
    g.beginFill(0x4A3222);
    g.drawEllipse(29, 17, 38, 17);
    g.endFill();
    // The bitmap is opaque with a black ground, but the backdrop rectangle covers the whole 96 by
    // 96 area, so no black is left to see.
    auto picture = pf::BitmapData::create(96, 96, false, 0xFF000000);
    picture->draw(*art);
    return picture;
}

/// A table's avatar widget of a seat: the photos of ana and rui, the others' blank discs.
std::shared_ptr<Avatar> seatAvatar(const std::string& nick, const std::string& seat) {
    // An empty nick stands for an empty seat. giveAvatars gets one from its lookup when a side has
    // fewer players than seats, and the null made here is passed on to setAvatars.
    if (nick.empty()) return nullptr;
    auto a = std::make_shared<Avatar>();
    a->gotoAndStop("inGame");
    if (nick == "ana")
        a->loadAvatar(nick, photo(0x5B8DEF, 0x2E4A7A), seat);
    else if (nick == "rui")
        a->loadAvatar(nick, photo(0xE07A5F, 0x3D405B), seat);
    // Written for whoever sits here, because ana and rui alone go through loadAvatar. Without
    // these two lines eva, bia and the bots would keep the widget's initial name and seat.
    a->lastName = nick;
    a->position = seat;
    return a;
}

/// The seats' widgets of the sides as a table hands them over: south and north, then west and east.
void giveAvatars(GameFinalScreen& s, const Names& t1, const Names& t2) {
    // Reading past the end of a side gives an empty string instead of an invalid access, and
    // seatAvatar turns that into a null widget. So {"ana"} against {"rui"} needs no special
    // handling.
    auto at = [](const Names& n, size_t i) { return i < n.size() ? n[i] : std::string(); };
    // The size of the second side alone decides the seating. With {ana, bia} against {rui, eva},
    // ana sits south, bia north, rui west and eva east, so partners face each other. With {ana}
    // against {rui}, rui takes the north seat and west and east stay null.
    const bool four = t2.size() >= 2;
    s.setAvatars(seatAvatar(at(t1, 0), "SOUTH"), seatAvatar(four ? at(t1, 1) : at(t2, 0), "NORTH"),
                 four ? seatAvatar(at(t2, 0), "WEST") : nullptr,
                 four ? seatAvatar(at(t2, 1), "EAST") : nullptr);
}

std::shared_ptr<GameFinalScreen> endScreen(TableStage& stage, const std::string& room, Names t1, Names t2,
                                           int p1, int p2, const std::string& game = "TRUCO") {
    // The room type is process-wide and main resets it after a picture, so it is set again here,
    // before the table and the end screen are built, and agrees with the room the table is opened
    // with.
    LobbySelection::selectedRoomType = room;
    auto table = stage.open<test::StandInTable>(game, room);
    auto s = std::make_shared<GameFinalScreen>(t1, t2, p1, p2, table);
    // The table is told of its end screen and the screen gets its avatars before addScreen puts it
    // on show, so the first frame already has its widgets.
    table->matchEnd().finalScreen = s;
    giveAvatars(*s, t1, t2);
    table->addScreen(s);
    // The 600 ms pass inside the helper. Whatever a caller does next, such as setRankingData or
    // openEmojiList, therefore reaches a screen that is already on display.
    stage.advance(600);
    return s;
}

/// The end screen of four on their own, the seats' widgets given as a table gives them.
void singlesEnd(TableStage& stage, const std::string& game, const std::string& room, const pf::MapPtr& names,
                const pf::MapPtr& points) {
    LobbySelection::selectedRoomType = room;
    auto table = stage.open<test::StandInTable>(game, room);
    auto e = GameFinalScreen::singleGameFinal(names, points, table);
    table->matchEnd().finalScreen = e;
    // Reads the nicks from the same seat map the screen was built from, so a seat's widget and its
    // panel name the same player. All four seats are looked up, so the map needs an entry for
    // each.
    auto nick = [&](const char* seat) { return names->get(seat).toText(); };
    e->setAvatars(seatAvatar(nick("SOUTH"), "SOUTH"), seatAvatar(nick("NORTH"), "NORTH"),
                  seatAvatar(nick("WEST"), "WEST"), seatAvatar(nick("EAST"), "EAST"));
    table->addScreen(e);
    stage.advance(600);
}

// Ranking data keyed by nick, with six fields separated by slashes. The keys have to match the
// nicks used in the scenes. The map holds four players even for a match of two, so entries without
// a seat in the match are normal; the result of the match comes from the points given to the
// screen, not from here.
pf::MapPtr ranking() {
    return pf::Map::make({{"ana", pf::Value("3/1/200/20/1000/180")},
                          {"bia", pf::Value("8/1/200/20/1000/180")},
                          {"rui", pf::Value("5/2/-200/0/-1000/0")},
                          {"eva", pf::Value("9/2/-200/0/-1000/0")}});
}

/// The training set-up over a training table of the game, with a level selected.
std::shared_ptr<BotDificultyDialog> trainingSetup(TableStage& stage, const std::string& game,
                                                  const std::string& level) {
    // The lobby selection takes the game's name as written, such as "truco", while the table is
    // opened under its upper-case form "TRUCO" made below.
    LobbySelection::selectedGameType = game;
    LobbySelection::selectedRoomType = "TREINO";
    test::showTrainingSetup(game);
    std::string upper = game;
    // The cast to unsigned char is required: std::toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto table = stage.open<test::StandInTable>(upper, "TREINO");
    auto d = std::make_shared<BotDificultyDialog>();
    // The callback ignores its number, so nothing is started through it when a scene calls onPlay.
    d->init([](int) {});
    table->guiLayer->addChild(d);
    // "hard" gives 3 and "medium" 2. Any other text, a misspelt level included, falls through to
    // 1, which is how the scenes ask for "easy".
    d->selectLevel(level == "hard" ? 3 : level == "medium" ? 2 : 1);
    stage.advance(600);
    return d;
}

/// A tournament in its third of five rounds, with the standings of the players of these pictures.
void tournamentRunning() {
    // The round is handed over as functions, not numbers, so the reader asks for the values when
    // it needs them. Fixed answers keep the pictures alike from run to run.
    BuracoScoreboard::TournamentRound round;
    round.currentRound = [] { return 3; };
    round.totalRounds = [] { return 5; };
    round.remainingRoundTime = [] { return std::optional<std::string>("12:40"); };
    BuracoScoreboard::setTournamentRound(round);
    TournamentInfo::Hooks h;
    // The first nick in the list that is known decides for the whole team: {ana, bia} gives 36 and
    // {rui, eva} gives 30, with no adding up. A team of unknown nicks gives 0.
    h.getTeamPV = [](const Names& nicks) {
        for (const auto& n : nicks) {
            if (n == "ana") return 36;
            if (n == "rui") return 30;
            if (n == "eva") return 24;
            if (n == "bia") return 18;
        }
        return 0;
    };
    // Follows the same first-known-nick rule as the points, and the places have to agree with
    // them: 36, 30, 24 and 18 points are places 1, 2, 3 and 4. Change one table and the other must
    // follow.
    h.getTeamPosition = [](const Names& nicks) {
        for (const auto& n : nicks) {
            if (n == "ana") return 1;
            if (n == "rui") return 2;
            if (n == "eva") return 3;
            if (n == "bia") return 4;
        }
        return 0;
    };
    h.getTournamentTitle = [] { return std::string("TORNEIO"); };
    TournamentInfo::set(h);
}

/// The end screen of a tournament match as the table sets it up.
void tournamentEnd(TableStage& stage, const std::shared_ptr<GameFinalScreen>& s,
                   const std::shared_ptr<GameScreen>& table) {
    table->matchEnd().finalScreen = s;
    // init is called here by hand, after the table knows its end screen and before the avatars are
    // handed over. endScreen has no such step.
    s->init();
    // Three players are told apart first because their third side sits elsewhere: team3names goes
    // EAST with no west widget, while among four singles team3names is WEST and team4names EAST.
    // Couples and duels fall to giveAvatars, which seats them by the size of the second side.
    if (s->isThreePlayer)
        s->setAvatars(seatAvatar(s->team1names.at(0), "SOUTH"), seatAvatar(s->team2names.at(0), "NORTH"),
                      nullptr, seatAvatar(s->team3names.at(0), "EAST"));
    else if (s->single)
        s->setAvatars(seatAvatar(s->team1names.at(0), "SOUTH"), seatAvatar(s->team2names.at(0), "NORTH"),
                      seatAvatar(s->team3names.at(0), "WEST"), seatAvatar(s->team4names.at(0), "EAST"));
    else
        giveAvatars(*s, s->team1names, s->team2names);
    // Tournament scenes pass no ranking map and an empty text, where the ranked scenes pass
    // ranking() and a text such as "0/1000".
    s->setRankingData(nullptr, "");
    table->addScreen(s);
    stage.advance(3000);
}

/// The looks chooser over a training table of the game.
std::shared_ptr<CustomGameOverlay> chooser(TableStage& stage, const std::string& game) {
    LobbySelection::selectedRoomType = "TREINO";
    auto table = stage.open<test::StandInTable>(game, "TREINO");
    auto c = std::make_shared<CustomGameOverlay>(table);
    c->init();
    table->addChild(c);
    // Returned without moving the clock, so the caller can first choose a tab or page and then
    // decide how far the movement runs.
    return c;
}

/// The stake lobby of Truco with its seven levels, a balance of 6000 and players online.
std::shared_ptr<RankeadaProScreen> stakeLobby() {
    // The balance is in place before the lobby is built. main sets the cache to -1 after the
    // picture, so the 6000 does not reach the next scene.
    UserCredit::userCoinsCache = 6000;
    LobbySelection::selectedGameType = "truco";
    LobbySelection::selectedRoomType = "RANKEADAPRO";
    auto lobby = std::make_shared<RankeadaProScreen>();
    Screen::rootScreen()->addScreen(lobby);
    pf::List rows;
    // Chosen around the balance of 6000: the minimums 100, 500, 1000 and 5000 are within reach,
    // while 10000, 50000 and 100000 are not, so one picture shows open and blocked levels
    // together.
    const double mins[] = {100, 500, 1000, 5000, 10000, 50000, 100000};
    // Rows are read by position, so the order of the fields matters. For i = 2 the row is
    // {"RANKEADAPRO_3", 1000, -1, 1000, "", 11}, the last field growing by 5 from one level to the
    // next.
    for (int i = 0; i < 7; ++i)
        rows.push_back(pf::Value::list(
            {"RANKEADAPRO_" + std::to_string(i + 1), mins[i], -1, mins[i] * 1, "", i * 5 + 1}));
    // The answers are given straight to the lobby's own handlers, so no connection is needed. The
    // rooms come first and then seven online counts, as many as there are rows, falling from 34 to
    // 0.
    lobby->onGotAvaibleRooms(pf::Value(std::make_shared<pf::List>(rows)));
    lobby->onGotUsersOnline(pf::Value::list({34, 21, 12, 8, 3, 1, 0}));
    return lobby;
}

// Builds the list anew on each call, and main calls it once per orientation. The drive functions
// capture nothing, so a scene depends on the stage it is given and on process-wide state. Names
// must be unique: with the orientation added they become file names, and a repeated name would
// write to the same path.
std::vector<Shot> shots() {
    return {
        {"end_win_couples", "won, four panels with ranking rows, WE/THEY score, countdown footer",
         [](TableStage& s) {
             auto e = endScreen(s, "RANKEADAPRO", {"ana", "bia"}, {"rui", "eva"}, 12, 8);
             e->setRankingData(ranking(), "0/1000");
             s.advance(3000);
         }},
        {"end_loss_solo", "lost to one opponent, the lost score look",
         [](TableStage& s) {
             auto e = endScreen(s, "GALERA", {"ana"}, {"rui"}, 7, 12);
             e->setRankingData(ranking(), "0/-1000");
         }},
        {"end_emojis", "a training win with the emoji strip open and an emoji received from the opponent",
         [](TableStage& s) {
             auto e = endScreen(s, "TREINO", {"ana"}, {"bot-rui"}, 12, 7);
             e->openEmojiList();
             s.advance(400);
             // "NORTH" is the opponent's seat here, because giveAvatars puts the single player of
             // the second side there. The strip gets 400 ms to open before the emoji arrives.
             e->showEmojiFinalScreen("^^", "NORTH");
             s.advance(300);
         }},
        {"end_three_winner", "three players, east won: east framed in the winner's rays, then south, north",
         [](TableStage& s) {
             LobbySelection::selectedRoomType = "GALERA";
             auto table = s.open<test::StandInTable>("CONQUIAN", "GALERA");
             auto names = pf::Map::make({{"SOUTH", pf::Value("ana")},
                                         {"NORTH", pf::Value("conquian_bot-Lia")},
                                         {"EAST", pf::Value("rui")}});
             auto points =
                 pf::Map::make({{"SOUTH", pf::Value(6)}, {"NORTH", pf::Value(4)}, {"EAST", pf::Value(10)}});
             // The winner is named by nick and has to be one of the names in the map. rui's 10
             // points against 6 and 4 agree with it. There is no WEST entry, hence the null third
             // avatar below.
             auto e = GameFinalScreen::threePlayerGameFinal(names, points, "rui", table);
             table->matchEnd().finalScreen = e;
             e->setAvatars(seatAvatar("ana", "SOUTH"), seatAvatar("conquian_bot-Lia", "NORTH"), nullptr,
                           seatAvatar("rui", "EAST"));
             table->addScreen(e);
             s.advance(1200);
         }},
        {"end_win_singles", "four on their own, won: the winner's gold name on the score, four panels",
         [](TableStage& s) {
             // No winner is passed for four singles, unlike the call for three players. ana's 30
             // is the lowest of 30, 55, 61 and 90, and the picture is meant to show her winning,
             // so low points win here.
             singlesEnd(s, "HEARTS", "GALERA",
                        pf::Map::make({{"SOUTH", pf::Value("ana")},
                                       {"NORTH", pf::Value("rui")},
                                       {"WEST", pf::Value("eva")},
                                       {"EAST", pf::Value("bia")}}),
                        pf::Map::make({{"SOUTH", pf::Value(30)},
                                       {"NORTH", pf::Value(55)},
                                       {"WEST", pf::Value(61)},
                                       {"EAST", pf::Value(90)}}));
         }},
        {"end_loss_singles_long_nicks",
         "four on their own where fewer points win, lost: long bot nicks each within its place of the score",
         [](TableStage& s) {
             singlesEnd(s, "SCALA40", "TREINO", test::FourSeatSamples::longNicks(),
                        test::FourSeatSamples::longNicksPoints());
         }},
        {"end_entrance", "a device at 60 frames a second: the panels rising in one after the other",
         [](TableStage& s) {
             // Takes a copy of the current hooks and changes the frame rate alone, so the other
             // hooks keep working once the copy is installed.
             auto h = ScreenHooks::hooks();
             h.fps = [] { return 60.0; };
             ScreenHooks::set(h);
             auto e = endScreen(s, "RANKEADA", {"ana", "bia"}, {"rui", "eva"}, 12, 8);
             e->setRankingData(ranking(), "0/1000");
             // Together with the 600 ms inside endScreen the screen has run for 740 ms when the
             // picture is taken. The scene ends with settle set to false, because settling would
             // let the panels finish rising.
             s.advance(140);
             // The hooks outlive the scene, so the rate goes to 30 before it returns. Otherwise
             // the pictures that follow would run at 60 frames a second.
             h.fps = [] { return 30.0; };
             ScreenHooks::set(h);
         },
         false},
        {"end_draw_solo", "a draw of two players",
         [](TableStage& s) { endScreen(s, "TREINO", {"ana"}, {"bot-rui"}, 9, 9); }},
        {"end_kickedout", "the eliminated player's screen",
         [](TableStage& s) {
             LobbySelection::selectedRoomType = "GALERA";
             auto table = s.open<test::StandInTable>("SCALA40", "GALERA");
             // Both maps hold the SOUTH seat alone, as this screen is about the one player who is
             // out. No avatars are handed over.
             auto e = GameFinalScreen::lostGameScreenPlayerKickedOut(
                 pf::Map::make({{"SOUTH", pf::Value("ana")}}), pf::Map::make({{"SOUTH", pf::Value(87)}}),
                 table);
             table->matchEnd().finalScreen = e;
             table->addScreen(e);
             s.advance(600);
         }},
        {"end_coins_panel", "training win: the coins panel counting the prize along its bar",
         [](TableStage& s) {
             auto e = endScreen(s, "TREINO", {"ana"}, {"bot-rui"}, 12, 4);
             e->showRake();
             s.advance(4000);
         }},
        {"tournament_mano", "a tournament match of two won: round 3 of 5, the standings and the countdown",
         [](TableStage& s) {
             tournamentRunning();
             LobbySelection::selectedRoomType = "TORNEIO";
             LobbySelection::selectedGameType = "truco";
             auto table = s.open<test::StandInTable>("TRUCO", "TORNEIO");
             // The screen is built after tournamentRunning has installed the round and the
             // standings, and after the room type has been set to the tournament. tournamentEnd
             // then calls init on it.
             tournamentEnd(s, std::make_shared<GameFinalScreen>(Names{"ana"}, Names{"rui"}, 12, 7, table),
                           table);
         }},
        {"tournament_duplas", "a tournament match of two teams lost",
         [](TableStage& s) {
             tournamentRunning();
             LobbySelection::selectedRoomType = "TORNEIO";
             LobbySelection::selectedGameType = "buraco";
             auto table = s.open<test::StandInTable>("BURACO", "TORNEIO");
             tournamentEnd(s,
                           std::make_shared<GameFinalScreen>(Names{"ana", "bia"}, Names{"rui", "eva"}, 1450,
                                                             3020, table),
                           table);
         }},
        {"tournament_singles", "a tournament match of four on their own, drawn at the top",
         [](TableStage& s) {
             tournamentRunning();
             LobbySelection::selectedRoomType = "TORNEIO";
             LobbySelection::selectedGameType = "hearts";
             auto table = s.open<test::StandInTable>("HEARTS", "TORNEIO");
             auto names = pf::Map::make({{"SOUTH", pf::Value("ana")},
                                         {"NORTH", pf::Value("rui")},
                                         {"WEST", pf::Value("eva")},
                                         {"EAST", pf::Value("bia")}});
             auto points = pf::Map::make({{"SOUTH", pf::Value(40)},
                                          {"NORTH", pf::Value(55)},
                                          {"WEST", pf::Value(61)},
                                          {"EAST", pf::Value(90)}});
             tournamentEnd(s, GameFinalScreen::singleGameFinal(names, points, table), table);
         }},
        {"tournament_three", "a tournament match of three won",
         [](TableStage& s) {
             tournamentRunning();
             LobbySelection::selectedRoomType = "TORNEIO";
             LobbySelection::selectedGameType = "conquian";
             auto table = s.open<test::StandInTable>("CONQUIAN", "TORNEIO");
             auto names = pf::Map::make(
                 {{"SOUTH", pf::Value("ana")}, {"NORTH", pf::Value("rui")}, {"EAST", pf::Value("eva")}});
             auto points =
                 pf::Map::make({{"SOUTH", pf::Value(10)}, {"NORTH", pf::Value(6)}, {"EAST", pf::Value(4)}});
             tournamentEnd(s, GameFinalScreen::threePlayerGameFinal(names, points, "ana", table), table);
         }},
        {"pay_enough", "entry fee with enough balance: fee, prize, balance, play",
         [](TableStage& s) {
             UserCredit::userCoinsCache = 12500;
             // Balance and cost are both set before init. Here 12500 covers the fee of 1000; the
             // next scene has 40 against 100 and shows the short-balance layout.
             auto d = std::make_shared<PayGameDialog>();
             d->cost = 1000;
             d->rankedTable = "RANKEADAPRO_3";
             d->init("truco");
             d->textField("roomNameTxt")->setText("INTERMEDIÁRIO I");
             // The dialog is added as a plain child of the root, not as a screen. The loop in main
             // that closes screens does not reach it, which is why main looks for the type name
             // PayGameDialog among the root's children.
             Screen::rootScreen()->addChild(d);
             Screen::scaleObj(d);
             s.advance(600);
         }},
        {"pay_short", "entry fee with a short balance: red balance and the training alternative",
         [](TableStage& s) {
             UserCredit::userCoinsCache = 40;
             auto d = std::make_shared<PayGameDialog>();
             d->cost = 100;
             d->init("truco");
             d->textField("roomNameTxt")->setText("INICIANTE I");
             Screen::rootScreen()->addChild(d);
             Screen::scaleObj(d);
             s.advance(600);
         }},
        {"looks_decks",
         "the looks chooser on the deck tab of Truco: free backs, locked decks, the current one",
         [](TableStage& s) {
             auto c = chooser(s, "TRUCO");
             c->changePage(1);
             s.advance(600);
         }},
        {"looks_felts", "the looks chooser on the felt tab",
         [](TableStage& s) {
             auto c = chooser(s, "TRUCO");
             c->filterByTablesGames();
             s.advance(600);
         }},
        {"looks_sliding", "the felt tab half-way to its second page: one page leaves as the next comes in",
         [](TableStage& s) {
             auto c = chooser(s, "TRUCO");
             c->filterByTablesGames();
             s.advance(600);
             // The first 600 ms bring the felt tab to rest, so the 150 ms after changePage show
             // the slide between pages alone. With settle false the picture catches it half-way.
             c->changePage(1);
             s.advance(150);
         },
         false},
        {"looks_dominoes", "the looks chooser of a domino table: the domino sets",
         [](TableStage& s) {
             chooser(s, "DOMINO");
             s.advance(600);
         }},
        {"raise_vote", "the raise vote of a stake table: stakes, the other players, accept and refuse",
         [](TableStage& s) {
             LobbySelection::selectedRoomType = "RANKEADAPRO";
             auto table = s.open<test::StandInTable>("SUECA", "RANKEADAPRO");
             // The stake goes into the table's map before the vote is built, because the same map
             // is passed to the constructor.
             table->stakes().proCashBets->put("SOUTH", 100);
             auto players = pf::Map::make({{"P1", pf::Value("ana")},
                                           {"P2", pf::Value("rui")},
                                           {"P3", pf::Value("eva")},
                                           {"P4", pf::Value("bia")}});
             auto vote = std::make_shared<BetProposeScreen>("P2", players, "P1", table->stakes().proCashBets,
                                                            100, table);
             vote->open();
             // P3's acceptance arrives once the vote is open, so the picture shows one player
             // decided while others are still to answer.
             vote->onBetProposeDecision("P3", true);
             s.advance(1600);
             // Keeps the vote referenced by the table after this function returns, since main
             // takes the picture later than that.
             table->stakes().betProposeScreen = vote;
         }},
        {"training_setup", "the training set-up of Truco: medium selected, the prizes of each level, play",
         [](TableStage& s) { trainingSetup(s, "truco", "medium"); }},
        {"training_offer", "a signed-in player with a video ready: the rewarded-training offer beside play",
         [](TableStage& s) {
             auto remote = test::FakeRemoteConfig::start({{"REWARD_TRAINING_BTN", "true"}});
             // Keeps the hooks as they were, to be put back whole at the end; the changed copy
             // differs in the video check alone. The remote flag, this hook and the login flag are
             // all in place before trainingSetup builds the dialog.
             const auto before = ScreenHooks::hooks();
             auto h = before;
             h.isRewardedVideoReady = [] { return true; };
             ScreenHooks::set(h);
             LoginScreen::loggedIn = true;
             trainingSetup(s, "truco", "easy");
             // Login flag, hooks and remote configuration are put back before main takes the
             // picture, so the offer has to be laid out during the 600 ms that trainingSetup runs.
             // Left set, they would also bring the offer into later training pictures.
             LoginScreen::loggedIn = false;
             ScreenHooks::set(before);
             RemoteConfigFirebase::reset();
         }},
        {"training_lengths", "the Buraco set-up with its three match lengths, 2000 points chosen",
         [](TableStage& s) {
             auto d = trainingSetup(s, "buraco", "hard");
             d->selectDuration(2000);
         }},
        {"training_need_wifi", "offline at hard: the need-connection prompt over the set-up",
         [](TableStage& s) {
             auto d = trainingSetup(s, "truco", "hard");
             d->onPlay();
             s.advance(600);
         }},
        {"training_invitation", "after three training wins: the invitation to ranked play",
         [](TableStage& s) {
             auto& store = Register::getInstance();
             // The three values are written before the set-up is built and shown. They are deleted
             // at the end, or the invitation could come up over other training scenes, such as
             // those of the portrait round.
             store.setValue("timePlayWithBot", 3);
             store.setValue("timeToShowOverlay", 3);
             store.setValue("i_won_last_match", true);
             trainingSetup(s, "truco", "easy");
             s.advance(600);
             for (const char* key : {"timePlayWithBot", "timeToShowOverlay", "i_won_last_match"})
                 store.deleteKey(key);
         }},
        {"stake_levels", "the seven stake levels, the blocked ones grey, with players online",
         [](TableStage& s) {
             stakeLobby();
             s.advance(600);
         }},
        {"stake_levels_dragged", "the level list dragged to its end (portrait; the landscape list fits)",
         [](TableStage& s) {
             auto lobby = stakeLobby();
             if (auto* drag = lobby->dragPanel()) {
                 auto& list = *drag->_container;
                 // Moves the list up by as much as it overhangs the panel, and never down. A list
                 // of 1000 in a panel of 800 goes to -200; a list of 500 in a panel of 600 would
                 // give +100, which the minimum holds at 0.
                 list.setY(std::min(0.0, drag->panelBounds().height - list.height()));
             }
             s.advance(600);
         }},
    };
}

}  // namespace

// Returns 2 when the output folder is missing from the command line and 0 after a full run. A
// picture that cannot be saved does not change the exit code; it is missing from the printed paths
// and from the final count.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zt-matchend-shots OUTPUT_FOLDER [NAME_FILTER]\n";
        return 2;
    }
    const std::string out = argv[1];
    // A plain substring, compared with the name including its orientation. "tournament" picks the
    // four tournament scenes both ways, "_portrait" picks half of everything, and an empty filter
    // picks all.
    const std::string filter = argc > 2 ? argv[2] : "";
    std::filesystem::create_directories(out);
    TableStage stage;
    MatchEndClips::registerAll();
    // The games' colours, as the app's start leaves them.
    GameType::refreshAllGamesLists();
    // The emoji strip needs the emojis asset movie.
    ExternalMovieClipsLoader::loadNextMovieClips();
    // Gives the loader 1800 ms of stage time, in three steps, before the first scene opens a
    // screen that needs its clips.
    for (int i = 0; i < 3; ++i) stage.advance(600);
    int written = 0;
    for (bool landscape : {true, false})
        for (const auto& shot : shots()) {
            const std::string name = shot.name + (landscape ? "_landscape" : "_portrait");
            if (!filter.empty() && name.find(filter) == std::string::npos) continue;
            // The stage is turned before the scene runs, so that everything the scene builds is
            // laid out for the right shape.
            stage.orientation(landscape);
            shot.drive(stage);
            if (shot.settle) stage.settle();
            const std::string path = out + "/" + name + ".png";
            if (stage.host().saveScreenshot(path)) {
                std::cout << path << "  (should show: " << shot.shows << ")\n";
                ++written;
            }
            stage.closeTables();
            // Closes screens from the top of the stack down to the root, which stays. The loop
            // depends on close() making another screen the active one, and it also ends when no
            // screen is active.
            while (Screen* a = Screen::activeScreen()) {
                if (a == Screen::rootScreen()) break;
                a->close();
            }
            // The tables close without showing what lies below them: the next picture's root shows again.
            if (Screen* root = Screen::rootScreen()) {
                // Counts down because removing a child shifts the ones after it. With the dialog
                // at index 3 of 5, the child at 4 moves to 3, which has been looked at already.
                for (int i = root->numChildren() - 1; i >= 0; --i)
                    if (root->getChildAt(i)->typeName() == "PayGameDialog") root->removeChildAt(i);
                root->setVisible(true);
                if (!root->stage()) stage.host().stage().addChild(root->self());
            }
            LobbySelection::reset();
            UserCredit::userCoinsCache = -1;
        }
    std::cout << written << " pictures\n";
    return 0;
}
