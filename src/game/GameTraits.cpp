/*
 * Holds one record of settings for each game key in the catalogue, covering looks, table, seats,
 * menu, lobby, match end and sounds. The first lookup builds the whole table: each key gets a
 * default record, then a run of blocks overwrites fields for lists of keys or families. Later
 * blocks win, so their order is part of the data. Lookups go by key in either case, by exact key
 * or by the symbol of a table clip, and an unknown one gets the default record. The finished table
 * never changes, so references to it stay valid.
 */
#include "game/GameTraits.h"

#include <functional>
#include <map>

#include "game/GameType.h"

namespace zt {

namespace {

using Keys = std::vector<std::string>;
using Frame = GameTraits::CardFrame;

/// Game keys are ASCII.
std::string upperKey(std::string s) {
    // Only a to z change, whatever the locale; other bytes pass through, so "chess" and "Chess"
    // both become "CHESS".
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

/// The catalogue's keys of a family, in catalogue order.
Keys family(bool (*in)(const std::string&)) {
    // Filtering the catalogue itself means that each key returned has a row in the table, so a
    // family cannot trip the refusal of unknown keys in build.
    Keys out;
    for (const auto& key : GameType::ALL())
        if (in(key)) out.push_back(key);
    return out;
}

// Appends the lists in the order given and keeps duplicates. In a list of keys a duplicate only
// repeats an assignment, but in a list of decks it would stay in the result, so the deck lists
// below are put together with no deck twice.
Keys join(std::initializer_list<Keys> lists) {
    Keys out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

const Frame& commonFrame() {
    static const Frame f;
    return f;
}

// Fields that an entry leaves out keep their defaults. Standard C++ wants the named fields in the
// order CardFrame declares them, and each label must stay unique because the searches stop at the
// first match.
const std::vector<Frame>& labelledFrames() {
    static const std::vector<Frame> frames = {
        {.label = "cacheta", .trickMarks = false, .meldMark = true},
        {.label = "buraco", .modernFaces = true, .trickMarks = false},
        {.label = "solitaire", .alwaysModern = true, .trickMarks = false},
        {.label = "trucoespanhol", .meldMark = true, .pointsMark = true},
        {.label = "truco", .meldMark = true, .pointsMark = true},
        {.label = "scopa", .trickMarks = false},
        {.label = "maumau", .bigValue = true, .trickMarks = false},
        {.label = "belote", .pointsBadge = true},
        {.label = "conquian", .trickMarks = false, .meldMark = true, .forcedMark = true},
        {.label = "poker", .trickMarks = false, .handStrength = true},
        {.label = "hearts", .pointsBadge = true},
    };
    return frames;
}

// Compares the whole label, so "truco" does not pick up "trucoespanhol", although that entry comes
// first. A label without an entry gives the common frame and no error, whereas cardFrameOf returns
// null for it.
const Frame& frameOf(const std::string& label) {
    for (const auto& f : labelledFrames())
        if (f.label == label) return f;
    return commonFrame();
}

// The blocks in build change rows alone; defaults stays untouched and answers for keys and clips
// that match no row.
struct Table {
    std::map<std::string, GameTraits> rows;
    GameTraits defaults;
};

/// Every catalogue key starts from the defaults; each block below then sets one field for the keys and
/// families that answer otherwise, and a later block may refine an earlier one (TRUCOESPANHOL within
/// its family). A key the catalogue lacks is refused (std::out_of_range), so a misspelt key cannot
/// leave the real one on the defaults.
Table build() {
    // Order matters wherever two blocks write the same field. The logo art, for example, is set to
    // Board for the chess family and then to Chess, Checkers and Morris for CHESS, DAMAS and
    // TRILHA; with the family line last, any of those keys in the family would end up with Board.
    Table table;
    auto& rows = table.rows;
    // The rows must exist before the first block runs, because set finds them with at, which
    // throws for a missing key where the index operator would add one.
    for (const auto& key : GameType::ALL()) rows.try_emplace(key);
    // Runs the change at once for each key and keeps no copy of it, which is what lets the helpers
    // below capture their parameters by reference.
    auto set = [&rows](const Keys& keys, const std::function<void(GameTraits&)>& change) {
        for (const auto& key : keys) change(rows.at(key));
    };

    // A key added to one of these families picks up the blocks written for the family, but not
    // those that spell their keys out, such as the fallback deck of SCOPA and SCOPONE beside the
    // default deck of the whole scopa family. Check both kinds when adding a game.
    const Keys buraco = family(&GameType::isBuracoFamily), truco = family(&GameType::isTrucoFamily),
               domino = family(&GameType::isDominoFamily), poker = family(&GameType::isPokerFamily),
               scopa = family(&GameType::isScopaFamily), chess = family(&GameType::isChessFamily),
               ludo = family(&GameType::isLudoFamily);

    // ---------------------------------------------------------------- cards and looks

    set({"CACHETA", "CHINCHON", "SCALA40", "PIFPAF", "GINRUMMY"},
        [](GameTraits& t) { t.cardFrame = frameOf("cacheta"); });
    set(buraco, [](GameTraits& t) { t.cardFrame = frameOf("buraco"); });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.cardFrame = frameOf("solitaire"); });
    set(truco, [](GameTraits& t) { t.cardFrame = frameOf("truco"); });
    set({"TRUCOESPANHOL"}, [](GameTraits& t) { t.cardFrame = frameOf("trucoespanhol"); });
    set({"SCOPA", "SCOPONE"}, [](GameTraits& t) { t.cardFrame = frameOf("scopa"); });
    set({"MAUMAU"}, [](GameTraits& t) { t.cardFrame = frameOf("maumau"); });
    set({"BELOTE", "SUECA"}, [](GameTraits& t) { t.cardFrame = frameOf("belote"); });
    set({"CONQUIAN"}, [](GameTraits& t) { t.cardFrame = frameOf("conquian"); });
    set(poker, [](GameTraits& t) { t.cardFrame = frameOf("poker"); });
    set({"HEARTS"}, [](GameTraits& t) { t.cardFrame = frameOf("hearts"); });

    set(buraco, [](GameTraits& t) { t.fallbackDeck = "VEXA"; });
    set({"SCOPA", "SCOPONE"}, [](GameTraits& t) { t.fallbackDeck = "NAPOLITAN"; });
    set({"CHINCHON"}, [](GameTraits& t) { t.fallbackDeck = "ESPANHOL"; });
    set({"CONQUIAN"}, [](GameTraits& t) { t.fallbackDeck = "CONQUIAN"; });
    set(poker, [](GameTraits& t) { t.fallbackDeck = "POKER"; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.fallbackDeck = "SOLITAIRE1"; });

    set(buraco, [](GameTraits& t) { t.defaultDeck = "VEXA"; });
    set(scopa, [](GameTraits& t) { t.defaultDeck = "NAPOLITAN"; });
    set({"CHINCHON", "TRUCOESPANHOL"}, [](GameTraits& t) { t.defaultDeck = "ESPANHOL"; });
    set({"CONQUIAN"}, [](GameTraits& t) { t.defaultDeck = "CONQUIAN"; });
    set(poker, [](GameTraits& t) { t.defaultDeck = "POKER"; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.defaultDeck = "SOLITAIRE1"; });

    set(truco, [](GameTraits& t) { t.swapsSpanishCourts = true; });
    set({"BELOTE"}, [](GameTraits& t) { t.frenchCourtLetters = true; });

    // The decks on offer: most games end with these, after the seasonal ones.
    const Keys common = {"VEXA_COPAS", "HALLOWEEN", "VEXA_20", "POKER"};
    // A deck added here reaches each list below that joins late. Truco and SOLITAIRE spell their
    // lists out and need it added by hand, and TRUCOESPANHOL offers none of these.
    const Keys late = {"SOLITAIRE1",      "SOLITAIRE2", "SOLITAIRE3",  "FESTAJUNINE",
                       "ANNIVERSARY2025", "CHRISTMAS3", "CARNAVAL2026"};
    // Replaces both lists of each key instead of adding to them, so a second call for a key
    // discards the first. The lists are copied, not moved, since one call may serve several keys.
    auto decks = [&set](const Keys& keys, Keys own, Keys more) {
        set(keys, [&own, &more](GameTraits& t) {
            t.ownDecks = own;
            t.moreDecks = more;
        });
    };
    // Worked through, moreDecks is the 4 common decks, TARVO_139 and the 7 late ones, 12 in all;
    // with the 2 own decks a buraco game has 14.
    decks(buraco, {"VEXA", "TRADICIONAL"}, join({common, {"TARVO_139"}, late}));
    decks(scopa, {"NAPOLITAN", "TRADICIONAL", "ESPANHOL"}, join({common, {"TARVO_139", "CONQUIAN"}, late}));
    decks({"CHINCHON"}, {"ESPANHOL", "TRADICIONAL"},
          join({common, {"TARVO_139", "TARVO_ESPANHOL", "CONQUIAN"}, late}));
    // Truco has the same seven late decks, but with FESTAJUNINE ahead of the SOLITAIRE ones, so
    // they are written out; joining late here would change the order.
    decks(truco, {"TRADICIONAL", "ESPANHOL"},
          join({common,
                {"TARVO_139", "TARVO_ESPANHOL", "CONQUIAN", "FESTAJUNINE", "SOLITAIRE1", "SOLITAIRE2",
                 "SOLITAIRE3", "ANNIVERSARY2025", "CHRISTMAS3", "CARNAVAL2026"}}));
    // Has to come after the truco call, which would otherwise put the family's lists back. The
    // empty second list clears the 14 further decks which that call gave this key.
    decks({"TRUCOESPANHOL"}, {"ESPANHOL", "CONQUIAN", "TARVO_ESPANHOL"}, {});
    set({"TRUCOESPANHOL"}, [](GameTraits& t) { t.seasonalDecks = false; });
    decks({"CONQUIAN"}, {"TRADICIONAL", "ESPANHOL", "CONQUIAN"},
          join({common, {"TARVO_139", "TARVO_ESPANHOL"}, late}));
    // POKER is an own deck here, so the common decks are spelled out without it; joining common
    // would list POKER twice. That leaves 3 + 7 = 10 further decks.
    decks(poker, {"POKER", "TRADICIONAL"}, join({{"VEXA_COPAS", "HALLOWEEN", "VEXA_20"}, late}));
    decks({"MAUMAU"}, {"TRADICIONAL"}, join({common, late}));
    // The three SOLITAIRE decks are the game's own, so the late ones are spelled out without them:
    // 4 common and 4 late decks make 8.
    decks({"SOLITAIRE"}, {"SOLITAIRE1", "SOLITAIRE2", "SOLITAIRE3"},
          {"VEXA_COPAS", "HALLOWEEN", "VEXA_20", "POKER", "FESTAJUNINE", "ANNIVERSARY2025", "CHRISTMAS3",
           "CARNAVAL2026"});

    set(join({scopa, {"CONQUIAN"}}), [](GameTraits& t) { t.freeDecks = 3; });
    set(join({buraco, {"CHINCHON"}, truco, poker}), [](GameTraits& t) { t.freeDecks = 2; });

    set(join({poker, {"SKETCH", "BINGO"}}), [](GameTraits& t) { t.classicFeltsOnly = true; });
    set(domino, [](GameTraits& t) { t.looksAreTiles = true; });
    set(poker, [](GameTraits& t) { t.ownsGreenFelts = true; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.hasLooksChooser = false; });
    set(join({domino, {"CHINCHON", "SCOPA", "SCOPONE"}}),
        [](GameTraits& t) { t.offersThemedDeckDialog = false; });
    // East's hand runs up under the menu: the icon takes the top row, left of the chat's buttons.
    set(join({domino, {"ROUBAMONTE", "SCOPA", "SCOPONE"}}), [](GameTraits& t) {
        t.looksIconFromRightInLandscape = 258;
        t.looksIconYInLandscape = 44;
    });
    // East's avatar sits under the menu and the score fills the top row: the icon stands left of the
    // avatar, below the emoji button.
    set({"BELOTE"}, [](GameTraits& t) {
        t.looksIconFromRightInLandscape = 187;
        t.looksIconYInLandscape = 156;
    });

    // ---------------------------------------------------------------- the table

    set({"POKER", "POKERTEXAS"}, [](GameTraits& t) { t.feltChild = "poker_table"; });
    set(buraco, [](GameTraits& t) { t.hasNewFelt = true; });
    set(join({poker, buraco}), [](GameTraits& t) { t.tableDrawsFelt = true; });
    set(poker, [](GameTraits& t) { t.feltFramesByColour = true; });
    set({"PARCHIS", "LUDO", "TRILHA"}, [](GameTraits& t) { t.boardFelt = true; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.greenFeltFrame = "solitaire_green"; });
    set({"BINGO"}, [](GameTraits& t) { t.tableClipFollowsOrientation = false; });
    set({"PARCHIS", "LUDO"}, [](GameTraits& t) { t.keepsMessageStrip = true; });
    set({"BURACOFECHADOSEMTRINCA"}, [](GameTraits& t) { t.analyticsScreenName = "BuracoStblGameScreen"; });
    set({"BURACOFECHADOSEMTRINCAMANO"},
        [](GameTraits& t) { t.analyticsScreenName = "BuracoStblManoGameScreen"; });
    set({"BURACOJUSTIFICADOMANO"}, [](GameTraits& t) { t.analyticsScreenName = "BuracoJustManoGameScreen"; });
    set(ludo, [](GameTraits& t) { t.letteredSeats = true; });
    set(ludo, [](GameTraits& t) { t.soloWinnerAvatar = t.teamWinnerAvatar = "avatar_game_"; });
    set(buraco, [](GameTraits& t) { t.soloWinnerAvatar = t.teamWinnerAvatar = "avatar_off_"; });
    set({"CONQUIAN", "BACKGAMMON", "TRILHA"}, [](GameTraits& t) { t.soloWinnerAvatar = "avatar_game_"; });
    set({"CHESS", "DAMAS"}, [](GameTraits& t) { t.soloWinnerAvatar = "avatar_hide_"; });
    set({"BELOTE", "SPADES", "SUECA"}, [](GameTraits& t) { t.teamWinnerAvatar = "avatar_game_"; });
    set({"PARCHIS", "LUDO"}, [](GameTraits& t) { t.waitingTextInBox = true; });
    set(join({buraco, chess, poker, domino, {"SCALA40", "TRILHA", "MAUMAU"}}),
        [](GameTraits& t) { t.compactBalloon = true; });
    set({"POKER", "POKERTEXAS"}, [](GameTraits& t) { t.chatLogSwitch = "pokerLog"; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.hasTableChat = false; });
    set({"BINGO"}, [](GameTraits& t) { t.chatIsRoomWide = true; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.chatReactionsOnly = true; });
    set({"POKER", "POKERTEXAS"}, [](GameTraits& t) { t.emojiBottomLeftInLandscape = true; });
    set({"BACKGAMMON", "SOLITAIRE", "CACHETA"}, [](GameTraits& t) { t.swipeOpensChat = false; });
    set({"BINGO", "SOLITAIRE"}, [](GameTraits& t) { t.offersOrientationIcon = false; });
    set(buraco, [](GameTraits& t) { t.versionLineLowInPortrait = true; });
    set({"BINGO"}, [](GameTraits& t) { t.bannerPlayArea = 1250; });
    set({"CHESS",
         "DAMAS",
         "BACKGAMMON",
         "TRILHA",
         "TRUCO",
         "HEARTS",
         "SPADES",
         "ROUBAMONTE",
         "CACHETA",
         "PIFPAF",
         "BELOTE",
         "SUECA",
         "CHINCHON",
         "BURACO",
         "TRANCA",
         "BURACOFECHADOSEMTRINCA",
         "BURACOFECHADOSEMTRINCAMANO",
         "VEXABURACO",
         "BURACOFECHADO",
         "BURACOFECHADOSUJO",
         "BURACOMANO",
         "BURACOJUSTIFICADOMANO",
         "VEXABURACOMANO",
         "SCOPA",
         "SCOPONE",
         "TRANCAMANO",
         "CONQUIAN",
         "DOMINO",
         "DOMINODRAW",
         "DOMINOMANO"},
        [](GameTraits& t) { t.smallTurnTimer = true; });
    set({"MAUMAU"}, [](GameTraits& t) {
        t.ownLightIsFirst = true;
        t.turnLightsStill = true;
        t.showsTimeBonus = false;
    });
    set({"HEARTS"}, [](GameTraits& t) { t.lightsOutWithoutTurn = true; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.keepsLoopOnDeal = true; });
    set(poker, [](GameTraits& t) { t.waitsAgainAfterMatch = true; });
    set({"POKERTEXAS", "POKER", "SKETCH", "MAUMAU"}, [](GameTraits& t) { t.hasEndOfMatchScreen = false; });
    set({"SOLITAIRE"}, [](GameTraits& t) {
        t.paysOwnCoins = true;
        t.sendsTrainingStatsAlways = true;
    });

    // ---------------------------------------------------------------- seats, bots and leaving

    set({"CHESS"}, [](GameTraits& t) { t.refusesBots = true; });
    set({"SCOPA"}, [](GameTraits& t) { t.trainingTableStartsOwnBots = true; });
    set({"CONQUIAN"}, [](GameTraits& t) {
        t.botsWithoutVideo = true;
        t.ownPeopleBots = true;
    });
    set({"BELOTE"}, [](GameTraits& t) { t.avatarStaysOnEnter = true; });
    set({"PARCHIS", "LUDO"}, [](GameTraits& t) { t.avatarWithoutBorder = true; });
    set({"SCALA40", "CACHETA"}, [](GameTraits& t) { t.leftSeatKeepsName = true; });
    set({"BINGO"}, [](GameTraits& t) { t.seatInvites = false; });
    set({"SKETCH", "MAUMAU"}, [](GameTraits& t) { t.socialMarkInList = true; });
    set({"SOLITAIRE"}, [](GameTraits& t) {
        t.keepsTrainingRoomOnLeave = true;
        t.matchTimeInSystem = true;
        t.leavingQuitsSingleEdition = true;
    });
    set({"SCALA40"}, [](GameTraits& t) { t.autoSavesTraining = false; });

    // ---------------------------------------------------------------- the table's menu

    set({"SOLITAIRE"}, [](GameTraits& t) { t.soloMenu = true; });
    set({"POKER", "POKERTEXAS"}, [](GameTraits& t) { t.menuOffersAnnulment = false; });
    // The symbol is also what ofTableClip searches for, so it has to equal the name the caller
    // asks with, including case.
    auto clip = [&set](const Keys& keys, const char* symbol) {
        set(keys, [symbol](GameTraits& t) { t.tableClip = symbol; });
    };
    clip(truco, "TrucoScreen");
    clip({"BACKGAMMON"}, "BackgammonScreen");
    clip({"BELOTE"}, "BeloteScreen");
    clip({"SUECA"}, "SuecaScreen");
    clip({"SCALA40"}, "Scala40Screen");
    clip({"PARCHIS"}, "ParchisScreen");
    clip(buraco, "BuracoScreen");
    // Only DOMINO is given this clip. DOMINODRAW and DOMINOMANO keep the default tableClip, so a
    // lookup by this symbol gives the DOMINO row.
    clip({"DOMINO"}, "DominoScreen");
    clip({"CHESS"}, "ChessScreen");
    // The hints block that follows covers the same keys as the clip calls except BINGO, which gets
    // bareMenu. A game given a clip here does not get menuHints by itself.
    clip({"BINGO"}, "BingoScreen");
    set(join({truco, {"BACKGAMMON", "BELOTE", "SUECA", "SCALA40", "PARCHIS"}, buraco, {"DOMINO", "CHESS"}}),
        [](GameTraits& t) { t.menuHints = true; });
    set({"BINGO"}, [](GameTraits& t) { t.bareMenu = true; });

    // ---------------------------------------------------------------- the bot-level set-up

    const std::vector<GameTraits::MatchLength> buracoLengths = {
        {1, "matchesChoice1"}, {2000, "matchesChoice2"}, {3000, "matchesChoice3"}};
    // GINRUMMY and CHINCHON use this list as well as the domino family, so a change here reaches
    // both blocks below.
    const std::vector<GameTraits::MatchLength> dominoLengths = {{50, "matchesDominoChoice1"},
                                                                {100, "matchesDominoChoice2"}};
    set(buraco, [&](GameTraits& t) {
        t.durationFrames = "_buraco";
        t.durationConfigKey = "BURACO_DURATION_WITH_DIFFICULTY";
        t.durationLengths = buracoLengths;
        t.botSetUpSkippedOnce = true;
    });
    set(domino, [&](GameTraits& t) {
        t.durationFrames = "_domino";
        t.durationConfigKey = "DOMINO_DURATION_WITH_DIFFICULTY";
        t.durationLengths = dominoLengths;
    });
    set({"GINRUMMY", "CHINCHON"}, [&](GameTraits& t) {
        // Frames and lengths are the domino ones, but durationConfigKey stays at its default and
        // durationKeyOfItsOwn is set instead. CHINCHON then gets 100 as its default duration, the
        // second entry of dominoLengths, while GINRUMMY keeps the general default.
        t.durationFrames = "_domino";
        t.durationLengths = dominoLengths;
        t.durationKeyOfItsOwn = true;
    });
    set({"CHINCHON"}, [](GameTraits& t) { t.defaultDuration = 100; });

    // ---------------------------------------------------------------- the scoreboard

    set({"CACHETA", "PIFPAF", "CHINCHON", "GINRUMMY", "SCALA40", "HEARTS", "TRILHA", "DAMAS", "CHESS",
         "PARCHIS", "LUDO", "BACKGAMMON", "ROUBAMONTE"},
        [](GameTraits& t) { t.scoreboard = GameTraits::Scoreboard::Seats; });
    set(truco, [](GameTraits& t) { t.scoreboard = GameTraits::Scoreboard::TricksAndStake; });
    set({"TRILHA", "CHESS", "DAMAS", "PARCHIS", "LUDO", "ROUBAMONTE", "CONQUIAN"},
        [](GameTraits& t) { t.scoreboardOpensFully = true; });
    set(join({{"CACHETA", "SCALA40", "PIFPAF", "CHINCHON", "GINRUMMY", "HEARTS", "BACKGAMMON"}, buraco}),
        [](GameTraits& t) { t.scoreboardHasHalfState = false; });
    set({"CONQUIAN"}, [](GameTraits& t) { t.scoreboardHidesTotals = true; });

    // ---------------------------------------------------------------- lobby and start

    set({"MAUMAU", "SKETCH"}, [](GameTraits& t) { t.oldRankedRoom = GameTraits::OldRankedRoom::Kept; });
    set({"BURACO", "TRANCA", "BURACOFECHADOSEMTRINCA", "BURACOJUSTIFICADOMANO"},
        [](GameTraits& t) { t.oldRankedRoom = GameTraits::OldRankedRoom::KeptForPassport; });
    set({"BINGO"}, [](GameTraits& t) {
        // The two lists run in the same order, LEVEL_1 with "10", LEVEL_2 with "500" and LEVEL_3
        // with "2000", so keep them the same length when a level is added or removed.
        t.roomLevels = {"LEVEL_1", "LEVEL_2", "LEVEL_3"};
        t.levelAmounts = {"10", "500", "2000"};
        t.roomChoiceFrames = "bingo";
        t.showsGuidedTutorial = false;
        t.startsTableAudios = true;
        t.restartPlaysLevel = true;
    });
    set({"SOLITAIRE"}, [](GameTraits& t) {
        t.opensStraightToTraining = true;
        t.advertBeforeTable = false;
        t.reportsOfflinePlay = false;
        t.opensWithoutLoadingBanner = true;
    });
    set({"CONQUIAN"}, [](GameTraits& t) { t.firstMatchTrainingByDefault = true; });
    set(ludo, [](GameTraits& t) { t.sixRules = true; });
    set({"POKER", "POKERTEXAS"}, [](GameTraits& t) { t.rankButtonPlaysRale = true; });
    set(domino, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Dominoes; });
    set(ludo, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Ludo; });
    set({"BINGO"}, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Bingo; });
    set(chess, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Board; });
    set({"CHESS"}, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Chess; });
    set({"DAMAS"}, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Checkers; });
    set({"TRILHA"}, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Morris; });
    set({"BACKGAMMON"}, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Backgammon; });
    set({"SKETCH"}, [](GameTraits& t) { t.logoArt = GameTraits::LogoArt::Sketch; });
    set({"LUDO"}, [](GameTraits& t) { t.logoInset = 25; });

    set({"SKETCH"}, [](GameTraits& t) { t.roomTable = GameTraits::RoomTable::Sketch; });
    set({"MAUMAU", "POKERTEXAS", "POKER"},
        [](GameTraits& t) { t.roomTable = GameTraits::RoomTable::MauMau; });
    set({"POKER", "POKERTEXAS"}, [](GameTraits& t) { t.subscriberTablesColoured = true; });
    set({"POKERTEXAS", "POKER", "MAUMAU"}, [](GameTraits& t) { t.roomSkipsCreditCheck = true; });
    set({"POKERTEXAS"}, [](GameTraits& t) { t.stakeWordIsBlind = true; });
    set({"BINGO"}, [](GameTraits& t) {
        t.statsVictoryLabel = "Bingos";
        t.statsDefeatLabel = "Partidas";
    });
    set({"SOLITAIRE"}, [](GameTraits& t) {
        t.offersSavedGame = false;
        t.firstAccessTutorial = false;
    });
    // Frame names do not follow the game keys, as CHESS has xadrez and BACKGAMMON has gamao, so
    // the frame cannot be worked out from the key and is given for each game.
    auto drawing = [&set](const Keys& keys, const char* frame) {
        set(keys, [frame](GameTraits& t) { t.matchmakingTable = frame; });
    };
    drawing({"LUDO", "PARCHIS"}, "ludo");
    drawing({"DAMAS"}, "damas");
    drawing({"CHESS"}, "xadrez");
    drawing({"TRILHA"}, "trilha");
    drawing({"BACKGAMMON"}, "gamao");
    // The keys are written out and not taken from the family, so a further domino key keeps the
    // default drawing until it is added here.
    drawing({"DOMINO", "DOMINOMANO", "DOMINODRAW"}, "domino7");
    set({"GINRUMMY", "CONQUIAN", "SOLITAIRE"}, [](GameTraits& t) { t.newFlag = true; });
    set({"POKER", "BINGO", "POKERTEXAS"}, [](GameTraits& t) { t.adultsOnly = true; });
    set({"BINGO"}, [](GameTraits& t) { t.listAdvert = GameTraits::ListAdvert::Always; });
    set({"POKER", "POKERTEXAS"}, [](GameTraits& t) { t.listAdvert = GameTraits::ListAdvert::WhenSwitchOn; });
    set({"BINGO"}, [](GameTraits& t) { t.playNow = GameTraits::PlayNow::Never; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.playNow = GameTraits::PlayNow::Always; });

    // ---------------------------------------------------------------- the end of a match

    set(buraco, [](GameTraits& t) { t.endOfMatchAdverts = false; });
    set({"HEARTS"}, [](GameTraits& t) { t.finalScreenSeconds = 15; });
    set({"SOLITAIRE"}, [](GameTraits& t) {
        t.prizeVideoAtAnyLevel = true;
        t.rankedPerMode = true;
    });
    set(join({{"BINGO"}, poker}), [](GameTraits& t) { t.rankingPointsOnly = true; });
    set({"POKER", "POKERTEXAS"}, [](GameTraits& t) { t.rankedLevelsEnterDirectly = true; });
    set({"POKERTEXAS"}, [](GameTraits& t) { t.holdemLevelNames = true; });
    set({"SOLITAIRE"}, [](GameTraits& t) { t.finalScreenEntrance = false; });

    // ---------------------------------------------------------------- editions

    set({"TRANCA"}, [](GameTraits& t) { t.editionHidesSimilarGames = true; });
    set({"SOLITAIRE"}, [](GameTraits& t) {
        t.editionCountsDailyMissions = false;
        t.editionShowsExitAdvert = false;
        t.editionOrientationAppWide = true;
        t.editionSignOutToGameChoice = true;
    });

    set({"PARCHIS", "SCALA40"}, [](GameTraits& t) { t.editionLongMatches = true; });

    // ---------------------------------------------------------------- sounds and avatars

    using Need = GameTraits::SoundNeed;
    // Sets the need and the groups together, so a second call for a key replaces both. A group may
    // serve several games: 25 is listed for TRUCO, SUECA and SPADES, among others.
    auto sounds = [&set](const Keys& keys, Need need, std::vector<int> groups) {
        set(keys, [need, &groups](GameTraits& t) {
            t.soundNeed = need;
            t.soundGroups = groups;
        });
    };
    // BURACO alone is named, so the other keys of its family keep the default need and groups.
    sounds({"BURACO"}, Need::WhenAvailable, {2, 4});
    sounds({"DOMINO", "DOMINODRAW", "DOMINOMANO"}, Need::WhenAvailable, {3, 6});
    sounds({"POKER", "POKERTEXAS"}, Need::WhenAvailable, {3, 13, 14});
    sounds({"CACHETA", "PIFPAF", "CHINCHON"}, Need::WhenAvailable, {5, 8});
    sounds({"CHESS", "DAMAS"}, Need::WhenAvailable, {6, 15});
    sounds({"TRUCO", "TRUCOMINEIRO"}, Need::WhenAvailable, {4, 7, 25});
    sounds({"PARCHIS", "LUDO"}, Need::WhenAvailable, {9, 11});
    // Group 19 is also in SOLITAIRE's list below, but there under WhenListed: the need belongs to
    // the game, not to the group.
    sounds({"SCOPA", "SCOPONE"}, Need::WhenAvailable, {19});
    sounds({"SCALA40"}, Need::WhenListed, {8, 12});
    sounds({"BACKGAMMON"}, Need::WhenListed, {10, 11, 12, 13, 17});
    sounds({"BINGO"}, Need::WhenListed, {13, 23});
    sounds({"TRILHA"}, Need::WhenListed, {13, 17, 21});
    sounds({"SUECA"}, Need::WhenListed, {16, 25});
    sounds({"MAUMAU"}, Need::WhenListed, {18});
    sounds({"SKETCH"}, Need::WhenListed, {22});
    sounds({"CONQUIAN"}, Need::WhenListed, {24});
    sounds({"SPADES", "HEARTS", "BELOTE"}, Need::WhenListed, {25});
    sounds({"SOLITAIRE"}, Need::WhenListed, {19, 20});
    set({"SOLITAIRE"}, [](GameTraits& t) {
        t.soundsInOwnEdition = true;
        t.devicePictureOnlyForSelf = true;
    });
    return table;
}

// Built on the first call and kept until the program ends; the language makes this initialisation
// thread-safe. If build throws over an unknown key, the exception reaches the caller and the next
// call tries to build again.
const Table& table() {
    static const Table t = build();
    return t;
}

}  // namespace

// Use this where the case of the key is uncertain: "poker" and "POKER" give the same row.
const GameTraits& GameTraits::of(const std::string& gameType) {
    return ofExactKey(upperKey(gameType));
}

// Case matters here: "poker" finds no row and gets the defaults. Since an unknown key raises no
// error, the result does not tell whether the game exists.
const GameTraits& GameTraits::ofExactKey(const std::string& gameType) {
    const Table& t = table();
    auto it = t.rows.find(gameType);
    return it == t.rows.end() ? t.defaults : it->second;
}

// Goes through the catalogue in order and returns the first row with this clip. For a clip shared
// by a family, such as TrucoScreen, that may be another game than the one in play, so only fields
// with the same value across the family can be relied on; TRUCOESPANHOL, for one, has its own card
// frame and decks.
const GameTraits& GameTraits::ofTableClip(const std::string& symbol) {
    const Table& t = table();
    // An empty symbol goes straight to the defaults; in the loop it could match a row whose clip
    // is empty.
    if (!symbol.empty())
        for (const auto& key : GameType::ALL())
            if (const GameTraits& row = ofExactKey(key); row.tableClip == symbol) return row;
    return t.defaults;
}

// The common frame is not in this list, so code that has to cover each look must also ask
// cardFrameOf with an empty label.
const std::vector<GameTraits::CardFrame>& GameTraits::cardFrames() {
    return labelledFrames();
}

// Tells three cases apart: an empty label gives the common frame, a known label its entry, and an
// unknown one null, which the caller has to check for. The frames are statics, so the pointers
// stay valid and are not the caller's to delete.
const GameTraits::CardFrame* GameTraits::cardFrameOf(const std::string& label) {
    if (label.empty()) return &commonFrame();
    for (const auto& f : labelledFrames())
        if (f.label == label) return &f;
    return nullptr;
}

}  // namespace zt
