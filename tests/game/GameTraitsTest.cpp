/*
 * Checks the per-game traits by reading them as text and comparing that text with written-out
 * expectations. Two constant tables pair a read function with the game keys that matter for it,
 * and one test walks each table: it finds the traits through the field's own look-up function,
 * passes them to the read function and compares strings. The look-up is GameTraits::of unless a
 * field names another, as those asked by table clip or by exact spelling do. The first test also
 * checks the order of the card frames and their look-up by label. Both tests share the small text
 * helpers, so a change in how a helper writes flags or lists changes the expectations of both
 * tables.
 */
#include "game/GameTraits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zt::GameTraits;

// Flags are often run together with no separator, so "yesno" is a first flag that is true and a
// second that is false. Such a string can be split in just one way, because the two words begin
// with different letters.
std::string yesNo(bool b) {
    return b ? "yes" : "no";
}

// The comma depends on whether some text has been written yet, not on the position of the item. An
// empty list gives "", and empty items at the front leave no mark: {"", "a"} reads as "a".
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ",") + i;
    return out;
}

// Works as joined does, for whole numbers: {4, 7, 25} reads as "4,7,25" and an empty list as "".
std::string numbers(const std::vector<int>& items) {
    std::string out;
    for (int i : items) out += (out.empty() ? "" : ",") + std::to_string(i);
    return out;
}

using Lookup = const GameTraits& (*)(const std::string&);

/// One field, read as text, and the keys whose rows matter for it; "NOGAME" stands for a key the
/// catalogue does not know, which gets the defaults. A row is found by its key in any case unless the
/// field says how.
struct Field {
    // Used in the failure trace alone, so it may be a description and need not be the name of a
    // member.
    const char* name;
    // May put several traits into one string; the order in which it reads them is then the order
    // of the words in the expected text.
    std::function<std::string(const GameTraits&)> read;
    // The key comes first and the expected text second. Both are plain pointers, so they must
    // point to text that lives as long as the static tables, as string literals do.
    std::vector<std::pair<const char*, const char*>> rows;
    // An entry that leaves this out of its braces gets GameTraits::of. An entry that sets it
    // decides what its row keys mean, for instance table clip names instead of game keys.
    Lookup lookup = &GameTraits::of;
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid while a test walks it.
const std::vector<Field>& fields() {
    static const std::vector<Field> f = {
        {"cardFrame parts",
         [](const GameTraits& t) {
             // Inside this function f is the card frame and hides the table of the same name
             // outside.
             const auto& f = t.cardFrame;
             // Nine flags in a fixed order. TRUCO's "nononoyesyesyesnonono" therefore means that
             // trickMarks, meldMark and pointsMark are set and the other six are not. Moving one
             // call shifts the meaning of the expected strings below.
             return yesNo(f.bigValue) + yesNo(f.modernFaces) + yesNo(f.alwaysModern) + yesNo(f.trickMarks) +
                    yesNo(f.meldMark) + yesNo(f.pointsMark) + yesNo(f.handStrength) + yesNo(f.forcedMark) +
                    yesNo(f.pointsBadge);
         },
         {{"MAUMAU", "yesnononononononono"},
          {"TRANCA", "noyesnonononononono"},
          {"SOLITAIRE", "nonoyesnononononono"},
          {"TRUCO", "nononoyesyesyesnonono"},
          {"CONQUIAN", "nonononoyesnonoyesno"},
          {"BELOTE", "nononoyesnonononoyes"},
          {"NOGAME", "nononoyesnonononono"}}},
        {"cardFrame",
         [](const GameTraits& t) { return t.cardFrame.label; },
         {{"GINRUMMY", "cacheta"},
          {"VEXABURACOMANO", "buraco"},
          {"TRUCOESPANHOL", "trucoespanhol"},
          {"TRUCOMINEIRO", "truco"},
          {"SUECA", "belote"},
          {"POKERTEXAS", "poker"},
          {"SPADES", ""},
          {"NOGAME", ""}}},
        {"fallbackDeck",
         [](const GameTraits& t) { return t.fallbackDeck; },
         {{"SCOPONE", "NAPOLITAN"},
          {"TRUCOESPANHOL", "VEXA"},
          {"SOLITAIRE", "SOLITAIRE1"},
          {"NOGAME", "VEXA"}}},
        {"defaultDeck",
         [](const GameTraits& t) { return t.defaultDeck; },
         {{"TRANCA", "VEXA"}, {"TRUCOESPANHOL", "ESPANHOL"}, {"POKER", "POKER"}, {"NOGAME", "TRADICIONAL"}}},
        {"swapsSpanishCourts",
         [](const GameTraits& t) { return yesNo(t.swapsSpanishCourts); },
         {{"TRUCOMANO", "yes"}, {"CHINCHON", "no"}}},
        {"frenchCourtLetters",
         [](const GameTraits& t) { return yesNo(t.frenchCourtLetters); },
         {{"BELOTE", "yes"}, {"SUECA", "no"}}},
        {"decks",
         [](const GameTraits& t) {
             // The text between the two lists carries the seasonal flag. When there are no further
             // decks the text ends with the separator, which is why TRUCOESPANHOL's row closes
             // with " + ".
             return joined(t.ownDecks) + (t.seasonalDecks ? " + seasonal + " : " + ") + joined(t.moreDecks);
         },
         {{"TRUCOESPANHOL", "ESPANHOL,CONQUIAN,TARVO_ESPANHOL + "},
          {"POKER",
           "POKER,TRADICIONAL + seasonal + VEXA_COPAS,HALLOWEEN,VEXA_20,SOLITAIRE1,SOLITAIRE2,SOLITAIRE3,"
           "FESTAJUNINE,ANNIVERSARY2025,CHRISTMAS3,CARNAVAL2026"},
          {"NOGAME",
           "TRADICIONAL + seasonal + VEXA_COPAS,HALLOWEEN,VEXA_20,POKER,TARVO_139,SOLITAIRE1,SOLITAIRE2,"
           "SOLITAIRE3,FESTAJUNINE,ANNIVERSARY2025,CHRISTMAS3,CARNAVAL2026"}}},
        {"freeDecks",
         [](const GameTraits& t) { return std::to_string(t.freeDecks); },
         {{"SCOPA", "3"}, {"CONQUIAN", "3"}, {"TRUCO", "2"}, {"CHINCHON", "2"}, {"HEARTS", "1"}}},
        {"felts",
         [](const GameTraits& t) { return yesNo(t.classicFeltsOnly) + "/" + yesNo(t.ownsGreenFelts); },
         {{"POKER", "yes/yes"}, {"BINGO", "yes/no"}, {"CHESS", "no/no"}}},
        {"looksAreTiles",
         [](const GameTraits& t) { return yesNo(t.looksAreTiles); },
         {{"DOMINODRAW", "yes"}, {"CHESS", "no"}}},
        {"offersThemedDeckDialog",
         [](const GameTraits& t) { return yesNo(t.offersThemedDeckDialog); },
         {{"DOMINO", "no"}, {"SCOPONE", "no"}, {"BURACO", "yes"}}},
        {"feltChild",
         [](const GameTraits& t) { return t.feltChild + "/" + yesNo(t.hasNewFelt); },
         {{"POKERTEXAS", "poker_table/no"}, {"BURACOFECHADO", "/yes"}, {"NOGAME", "/no"}}},
        {"analyticsScreenName",
         [](const GameTraits& t) { return t.analyticsScreenName; },
         {{"BURACOJUSTIFICADOMANO", "BuracoJustManoGameScreen"}, {"BURACO", ""}}},
        {"seats and winners' avatars",
         [](const GameTraits& t) {
             // The solo prefix comes before the team prefix. SPADES tells the two apart, with
             // avatar_mini_ for a solo winner and avatar_game_ for a team; in the other rows but
             // DAMAS they are equal, so a swap would go unseen there.
             return yesNo(t.letteredSeats) + " " + t.soloWinnerAvatar + " " + t.teamWinnerAvatar;
         },
         {{"LUDO", "yes avatar_game_ avatar_game_"},
          {"TRANCA", "no avatar_off_ avatar_off_"},
          {"DAMAS", "no avatar_hide_ avatar_mini_"},
          {"SPADES", "no avatar_mini_ avatar_game_"},
          {"NOGAME", "no avatar_mini_ avatar_mini_"}}},
        {"compactBalloon",
         [](const GameTraits& t) { return yesNo(t.compactBalloon); },
         {{"MAUMAU", "yes"}, {"DOMINOMANO", "yes"}, {"TRUCO", "no"}}},
        {"chatLogSwitch",
         [](const GameTraits& t) { return t.chatLogSwitch; },
         {{"POKER", "pokerLog"}, {"BINGO", ""}}},
        {"swipeOpensChat",
         [](const GameTraits& t) { return yesNo(t.swipeOpensChat); },
         {{"CACHETA", "no"}, {"PIFPAF", "yes"}}},
        {"smallTurnTimer",
         [](const GameTraits& t) { return yesNo(t.smallTurnTimer); },
         {{"TRUCO", "yes"}, {"TRUCOMINEIRO", "no"}, {"DOMINODRAW", "yes"}, {"MAUMAU", "no"}}},
        {"turn lights",
         [](const GameTraits& t) {
             // MAUMAU's "yesyesno" sets the first two flags and HEARTS's "nonoyes" the third
             // alone, so between them the rows see each flag both on and off.
             return yesNo(t.ownLightIsFirst) + yesNo(t.turnLightsStill) + yesNo(t.showsTimeBonus);
         },
         {{"MAUMAU", "yesyesno"}, {"HEARTS", "nonoyes"}}},
        {"hasEndOfMatchScreen",
         [](const GameTraits& t) { return yesNo(t.hasEndOfMatchScreen); },
         {{"SKETCH", "no"}, {"POKERTEXAS", "no"}, {"SCALA40", "yes"}}},
        {"menu",
         [](const GameTraits& t) {
             // The clip name comes last, so a game without one leaves a space at the end:
             // SOLITAIRE reads as "yes yes " and the expected text must keep that space.
             return yesNo(t.soloMenu) + " " + yesNo(t.menuOffersAnnulment) + " " + t.tableClip;
         },
         {{"SOLITAIRE", "yes yes "}, {"POKER", "no no "}, {"TRUCOMANO", "no yes TrucoScreen"}}},
        {"durations",
         [](const GameTraits& t) {
             // A comma follows each length, the last one too, unlike the lists written by joined.
             // DOMINO's two lengths read as "50,100," and a game without lengths adds nothing.
             std::string lengths;
             for (const auto& l : t.durationLengths) lengths += std::to_string(l.value) + ",";
             // The spaces stay even where a part is empty. TRUCO has no frames, no key and no
             // lengths, so its text starts with three spaces before "no 0"; CHINCHON lacks just
             // the key and shows two spaces after "_domino".
             return t.durationFrames + " " + t.durationConfigKey + " " + lengths + " " +
                    yesNo(t.durationKeyOfItsOwn) + " " + std::to_string(t.defaultDuration);
         },
         {{"BURACOMANO", "_buraco BURACO_DURATION_WITH_DIFFICULTY 1,2000,3000, no 0"},
          {"DOMINO", "_domino DOMINO_DURATION_WITH_DIFFICULTY 50,100, no 0"},
          {"CHINCHON", "_domino  50,100, yes 100"},
          {"TRUCO", "   no 0"}}},
        {"botSetUpSkippedOnce",
         [](const GameTraits& t) { return yesNo(t.botSetUpSkippedOnce); },
         {{"VEXABURACO", "yes"}, {"DOMINO", "no"}}},
        {"scoreboard",
         [](const GameTraits& t) {
             // The enum's number picks the word, so the words must stand in the enum's order. A
             // value added to the enum needs its word here before a row can use it, as the array
             // has no entry past index 2.
             const char* names[] = {"teams", "seats", "stake"};
             return std::string(names[static_cast<int>(t.scoreboard)]) + " " + yesNo(t.scoreboardOpensFully) +
                    " " + yesNo(t.scoreboardHasHalfState) + " " + yesNo(t.scoreboardHidesTotals);
         },
         {{"TRUCOESPANHOL", "stake no yes no"},
          {"ROUBAMONTE", "seats yes yes no"},
          {"BURACO", "teams no no no"},
          {"CONQUIAN", "teams yes yes yes"},
          {"SPADES", "teams no yes no"}}},
        {"oldRankedRoom",
         [](const GameTraits& t) { return std::to_string(static_cast<int>(t.oldRankedRoom)); },
         {{"SKETCH", "2"}, {"BURACOFECHADOSEMTRINCA", "1"}, {"BURACOMANO", "0"}}},
        {"rooms",
         [](const GameTraits& t) {
             // LUDO has neither levels, amounts nor frames, so its text is three spaces and then
             // "yes" for the guided tutorial.
             return joined(t.roomLevels) + " " + joined(t.levelAmounts) + " " + t.roomChoiceFrames + " " +
                    yesNo(t.showsGuidedTutorial);
         },
         {{"BINGO", "LEVEL_1,LEVEL_2,LEVEL_3 10,500,2000 bingo no"}, {"LUDO", "   yes"}}},
        {"start",
         [](const GameTraits& t) {
             // The three rows set one flag apiece, in the order read here, so two flags that were
             // mixed up would fail in two rows.
             return yesNo(t.opensStraightToTraining) + yesNo(t.firstMatchTrainingByDefault) +
                    yesNo(t.rankButtonPlaysRale);
         },
         {{"SOLITAIRE", "yesnono"}, {"CONQUIAN", "noyesno"}, {"POKERTEXAS", "nonoyes"}}},
        {"logo",
         [](const GameTraits& t) {
             // The art is compared by its enum number, so reordering that enum changes these rows.
             // The inset is a floating-point value and std::to_string writes six decimals, which
             // turns 25 into "25.000000".
             return std::to_string(static_cast<int>(t.logoArt)) + " " + std::to_string(t.logoInset);
         },
         {{"DOMINOMANO", "1 0.000000"},
          {"CHESS", "3 0.000000"},
          {"DAMAS", "4 0.000000"},
          {"TRILHA", "5 0.000000"},
          {"LUDO", "6 25.000000"},
          {"BINGO", "7 0.000000"},
          {"BACKGAMMON", "8 0.000000"},
          {"SKETCH", "9 0.000000"}}},
        {"end of match",
         [](const GameTraits& t) {
             // The seconds are a whole-number type, so 15 is written without decimals, unlike the
             // logo's inset.
             return yesNo(t.endOfMatchAdverts) + " " + std::to_string(t.finalScreenSeconds) + " " +
                    yesNo(t.rankingPointsOnly);
         },
         {{"TRANCAMANO", "no 0 no"}, {"HEARTS", "yes 15 no"}, {"BINGO", "yes 0 yes"}}},
        {"editions",
         [](const GameTraits& t) {
             return yesNo(t.editionHidesSimilarGames) + yesNo(t.editionCountsDailyMissions) +
                    yesNo(t.editionOrientationAppWide);
         },
         {{"TRANCA", "yesyesno"}, {"SOLITAIRE", "nonoyes"}}},
        {"sounds",
         [](const GameTraits& t) {
             // A need other than WhenAvailable reads as "listed". The space before the word stays
             // when there are no sound groups, so TRUCOMANO's text is " listed".
             return numbers(t.soundGroups) +
                    (t.soundNeed == GameTraits::SoundNeed::WhenAvailable ? " available" : " listed");
         },
         {{"TRUCOMINEIRO", "4,7,25 available"},
          {"TRUCOMANO", " listed"},
          {"BACKGAMMON", "10,11,12,13,17 listed"},
          {"SOLITAIRE", "19,20 listed"}}},
        {"the menu, by the table clip",
         [](const GameTraits& t) { return yesNo(t.menuHints) + " " + yesNo(t.bareMenu); },
         {{"TrucoScreen", "yes no"},
          {"BuracoScreen", "yes no"},
          {"ChessScreen", "yes no"},
          {"BingoScreen", "no yes"},
          {"OtherScreen", "no no"},
          {"", "no no"}},
         &GameTraits::ofTableClip},
    };
    return f;
}

// A mismatch in a row does not end the walk, because EXPECT_EQ lets the test go on, so one run
// reports all the rows that differ.
TEST(GameTraitsTest, TheRowsThatDecideTheSharedScreens) {
    for (const auto& field : fields()) {
        for (const auto& [key, expected] : field.rows) {
            // The trace lasts until the end of this pass of the loop and names just the row being
            // checked. The name is made a std::string first because two plain character pointers
            // cannot be added.
            SCOPED_TRACE(std::string(field.name) + " of " + key);
            // The left side is a std::string, so the comparison is by characters even though the
            // expected value is a pointer.
            EXPECT_EQ(field.read(field.lookup(key)), expected);
        }
    }
    // The card clip's labelled frames, in frame order, and their look-up by label.
    std::vector<std::string> labels;
    for (const auto& f : GameTraits::cardFrames()) labels.push_back(f.label);
    // One string holds the whole list, so a moved, missing or added label fails. A frame with an
    // empty label at the front would not show here, since joined writes no comma before the first
    // text; the empty label is looked up on its own next.
    EXPECT_EQ(joined(labels),
              "cacheta,buraco,solitaire,trucoespanhol,truco,scopa,maumau,belote,conquian,poker,hearts");
    // ASSERT ends the test when nothing is found, which keeps the next line from reading through
    // an empty result.
    ASSERT_TRUE(GameTraits::cardFrameOf(""));
    EXPECT_EQ(GameTraits::cardFrameOf("")->label, "");
    ASSERT_TRUE(GameTraits::cardFrameOf("poker"));
    EXPECT_TRUE(GameTraits::cardFrameOf("poker")->handStrength);
    // An unknown label finds nothing, while an unknown game key gets a full set of defaults.
    // Callers of cardFrameOf therefore have to test the result before using it.
    EXPECT_FALSE(GameTraits::cardFrameOf("nosuchframe"));
}

/// The rows the table's seats, bots and leaving, the lobby and the end of a match ask.
const std::vector<Field>& seatLobbyAndEndFields() {
    // Several keys here are in lower case to show that GameTraits::of accepts them. The two
    // entries that use ofExactKey show the opposite: there "chess" and "bingo" miss the values
    // that "CHESS" and "BINGO" have.
    static const std::vector<Field> f = {
        {"bots",
         [](const GameTraits& t) {
             // The lower-case "conquian" must set botsWithoutVideo and ownPeopleBots, the last two
             // words of "nonoyesyes".
             return yesNo(t.refusesBots) + yesNo(t.trainingTableStartsOwnBots) + yesNo(t.botsWithoutVideo) +
                    yesNo(t.ownPeopleBots);
         },
         {{"CHESS", "yesnonono"},
          {"SCOPA", "noyesnono"},
          {"SCOPONE", "nononono"},
          {"conquian", "nonoyesyes"},
          {"NOGAME", "nononono"}}},
        {"seats",
         [](const GameTraits& t) {
             // An unknown key has seatInvites set, so BINGO's five times "no" checks that a game
             // can turn a default off.
             return yesNo(t.avatarStaysOnEnter) + yesNo(t.avatarWithoutBorder) + yesNo(t.leftSeatKeepsName) +
                    yesNo(t.seatInvites) + yesNo(t.socialMarkInList);
         },
         {{"BELOTE", "yesnonoyesno"},
          {"LUDO", "noyesnoyesno"},
          {"CACHETA", "nonoyesyesno"},
          {"BINGO", "nonononono"},
          {"maumau", "nononoyesyes"},
          {"NOGAME", "nononoyesno"}}},
        {"leaving",
         [](const GameTraits& t) {
             // autoSavesTraining is on by default; SCALA40 is the row that turns it off.
             return yesNo(t.keepsTrainingRoomOnLeave) + yesNo(t.matchTimeInSystem) +
                    yesNo(t.autoSavesTraining) + yesNo(t.leavingQuitsSingleEdition);
         },
         {{"SOLITAIRE", "yesyesyesyes"}, {"SCALA40", "nononono"}, {"NOGAME", "nonoyesno"}}},
        {"roomTable",
         [](const GameTraits& t) { return std::to_string(static_cast<int>(t.roomTable)); },
         {{"sketch", "1"}, {"POKERTEXAS", "2"}, {"MAUMAU", "2"}, {"TRUCO", "0"}}},
        {"rooms",
         [](const GameTraits& t) {
             // The two poker rows differ in the third and fourth words alone: POKERTEXAS sets
             // stakeWordIsBlind and holdemLevelNames, and POKER does not.
             return yesNo(t.subscriberTablesColoured) + yesNo(t.roomSkipsCreditCheck) +
                    yesNo(t.stakeWordIsBlind) + yesNo(t.holdemLevelNames) +
                    yesNo(t.rankedLevelsEnterDirectly);
         },
         {{"POKER", "yesyesnonoyes"},
          {"POKERTEXAS", "yesyesyesyesyes"},
          {"MAUMAU", "noyesnonono"},
          {"NOGAME", "nonononono"}}},
        {"room choice and play-now",
         [](const GameTraits& t) {
             // The slash is written even when both labels are empty, so "/ yesyes 0" means no
             // labels, both flags set and a playNow of 0.
             return t.statsVictoryLabel + "/" + t.statsDefeatLabel + " " + yesNo(t.offersSavedGame) +
                    yesNo(t.firstAccessTutorial) + " " + std::to_string(static_cast<int>(t.playNow));
         },
         {{"bingo", "Bingos/Partidas yesyes 1"}, {"SOLITAIRE", "/ nono 2"}, {"NOGAME", "/ yesyes 0"}}},
        {"matchmakingTable, by the exact spelling",
         [](const GameTraits& t) { return t.matchmakingTable; },
         {{"PARCHIS", "ludo"},
          {"CHESS", "xadrez"},
          {"BACKGAMMON", "gamao"},
          {"DOMINODRAW", "domino7"},
          {"chess", ""},
          {"TRUCO", ""}},
         &GameTraits::ofExactKey},
        {"game list",
         [](const GameTraits& t) {
             return yesNo(t.adultsOnly) + " " + std::to_string(static_cast<int>(t.listAdvert));
         },
         {{"poker", "yes 1"}, {"BINGO", "yes 2"}, {"SKETCH", "no 0"}}},
        {"newFlag",
         [](const GameTraits& t) { return yesNo(t.newFlag); },
         {{"GINRUMMY", "yes"}, {"solitaire", "yes"}, {"TRUCO", "no"}}},
        {"chat, by the exact spelling",
         [](const GameTraits& t) { return yesNo(t.chatIsRoomWide) + yesNo(t.chatReactionsOnly); },
         {{"BINGO", "yesno"}, {"SOLITAIRE", "noyes"}, {"bingo", "nono"}, {"POKER", "nono"}},
         &GameTraits::ofExactKey},
        {"end and editions",
         [](const GameTraits& t) {
             // finalScreenEntrance is on by default, so SOLITAIRE's leading "no" checks that it is
             // switched off for that game.
             return yesNo(t.finalScreenEntrance) + yesNo(t.editionSignOutToGameChoice) +
                    yesNo(t.editionLongMatches);
         },
         {{"SOLITAIRE", "noyesno"}, {"parchis", "yesnoyes"}, {"SCALA40", "yesnoyes"}, {"NOGAME", "yesnono"}}},
    };
    return f;
}

TEST(GameTraitsTest, TheRowsThatDecideSeatsLobbyAndEnd) {
    for (const auto& field : seatLobbyAndEndFields()) {
        for (const auto& [key, expected] : field.rows) {
            SCOPED_TRACE(std::string(field.name) + " of " + key);
            EXPECT_EQ(field.read(field.lookup(key)), expected);
        }
    }
}

}  // namespace
