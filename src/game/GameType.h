/*
 * Declares a purely static catalogue: nothing needs an instance, and the state lives in static
 * members shared by the whole app. Callers set the current game and run the refresh methods; the
 * queries then combine that state with fixed facts about a key. Queries about unknown keys return
 * a default, false or an empty result instead of failing. Some queries accept a key in any case
 * and others only one case, so the safest input for the fixed facts is the upper-case constant.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/Map.h"

namespace zt {

/// The catalogue of game types: the 44 upper-case game keys and the facts the
/// app asks about each, plus the game lists that change with the edition,
/// the configuration, the user and a deep link.
class GameType {
  public:
// Makes the constant's name and its text the same: ZT_GAME_KEY(TRUCO) declares TRUCO with the
// value "TRUCO". The constants are plain char pointers, so compare them with a std::string, not
// with each other. A constant alone does not add a game: SOLITAIRE1 and SOLITAIRE3 have no
// catalogue row, so the queries treat them as unknown keys.
#define ZT_GAME_KEY(name) static constexpr const char* name = #name;
    ZT_GAME_KEY(TRUCOMINEIROMANO)
    ZT_GAME_KEY(TRUCOMANO)
    ZT_GAME_KEY(CONQUIAN)
    ZT_GAME_KEY(TRUCO)
    ZT_GAME_KEY(BURACO)
    ZT_GAME_KEY(TRANCA)
    ZT_GAME_KEY(TRANCAMANO)
    ZT_GAME_KEY(BURACOFECHADOSEMTRINCAMANO)
    ZT_GAME_KEY(BURACOFECHADOSEMTRINCA)
    ZT_GAME_KEY(VEXABURACO)
    ZT_GAME_KEY(BURACOJUSTIFICADOMANO)
    ZT_GAME_KEY(BURACOMANO)
    ZT_GAME_KEY(DOMINO)
    ZT_GAME_KEY(DOMINOMANO)
    ZT_GAME_KEY(SKETCH)
    ZT_GAME_KEY(TRUCOMINEIRO)
    ZT_GAME_KEY(TRUCOESPANHOL)
    ZT_GAME_KEY(CHESS)
    ZT_GAME_KEY(DAMAS)
    ZT_GAME_KEY(MAUMAU)
    ZT_GAME_KEY(SUECA)
    ZT_GAME_KEY(POKERTEXAS)
    ZT_GAME_KEY(CACHETA)
    ZT_GAME_KEY(POKER)
    ZT_GAME_KEY(SPADES)
    ZT_GAME_KEY(HEARTS)
    ZT_GAME_KEY(TRILHA)
    ZT_GAME_KEY(PARCHIS)
    ZT_GAME_KEY(LUDO)
    ZT_GAME_KEY(BINGO)
    ZT_GAME_KEY(PIFPAF)
    ZT_GAME_KEY(VEXABURACOMANO)
    ZT_GAME_KEY(BURACOFECHADO)
    ZT_GAME_KEY(BURACOFECHADOSUJO)
    ZT_GAME_KEY(SCALA40)
    ZT_GAME_KEY(BACKGAMMON)
    ZT_GAME_KEY(BELOTE)
    ZT_GAME_KEY(CHINCHON)
    ZT_GAME_KEY(ROUBAMONTE)
    ZT_GAME_KEY(DOMINODRAW)
    ZT_GAME_KEY(SCOPA)
    ZT_GAME_KEY(SCOPONE)
    ZT_GAME_KEY(SOLITAIRE)
    ZT_GAME_KEY(GINRUMMY)
    ZT_GAME_KEY(SOLITAIRE1)
    ZT_GAME_KEY(SOLITAIRE3)
#undef ZT_GAME_KEY

    /// The 44 keys in catalogue order (the search order of the name lookup).
    static const std::vector<std::string>& ALL();
    static const std::vector<std::string>& GAMES_WITH_ONE_DECK();
    static const std::vector<std::string>& noIcons();
    /// Lower-case key to category and to colour text; built by each refresh of the game lists.
    static pf::Map GAME_CATEGORY;

    // Turns a localised name or an exact key into the upper-case key; empty or unknown text gives
    // no value.
    static std::optional<std::string> getGameType(const std::string& gameName);
    static std::string getGameName(const std::string& gameType);
    /// The game being played, or none (no game chosen yet in this run).
    static void setCurrentGame(std::optional<std::string> game) {
        // The parameter is already the caller's copy, so it is moved in; passing std::nullopt
        // clears the current game.
        currentGame_ = std::move(game);
    }
    // Returns a reference to the shared value, so a later setCurrentGame() changes what the holder
    // sees; copy it to keep it.
    static const std::optional<std::string>& getCurrentGame() {
        return currentGame_;
    }

    static int getDefaultNumOfChairs(const std::string& gameType);
    static int getTeamsSize(const std::string& gameType);
    static bool hasMultiSizeTable(const std::string& gameType);
    // True unless the game is one of four exceptions, so it does not prove that the key exists.
    static bool hasRankeadaPro(const std::string& gameType);
    static bool isFreeForAll(const std::string& gameType);
    static bool isTournamentFreeForAll(const std::string& gameType);
    static bool isLessPointsBetter(const std::string& gameType);
    static bool isEliminationGame(const std::string& gameType);
    static bool isManoGame(const std::string& gameType);
    static bool hasOneDeck(const std::string& gameType);
    static bool isBuracoFamily(const std::string& gameType);
    static bool isScopaFamily(const std::string& gameType);
    static bool isTrucoFamily(const std::string& gameType);
    static bool isDominoFamily(const std::string& gameType);
    static bool isChessFamily(const std::string& gameType);
    static bool isPokerFamily(const std::string& gameType);
    static bool isLudoFamily(const std::string& gameType);
    static bool isCachetaFamily(const std::string& gameType);
    static bool hasSpanishCards(const std::string& gameType);
    static bool hasNapolitanCards(const std::string& gameType);
    static bool supportCardChange(const std::string& gameType);
    static bool isCardGame(const std::string& gameType);
    static bool isBoardGame(const std::string& gameType);
    static bool isThreePlayersGame(const std::string& gameType);
    static std::vector<std::string> getGameRules(const std::string& gameType);
    static bool hasMiniRules(const std::string& gameType);
    // The answer can differ between production and other environments for the truco games.
    static bool gameHasTutorial(const std::string& gameType);
    static bool isGameWithAlternativeMode(const std::string& gameType);
    static std::string getAlternativeMode(const std::string& gameType);
    static std::vector<std::string> getSimilarGames(const std::string& gameType);
    static std::string getGuidedTutorialGameType();
    // The colour and category getters read maps that a refresh fills, and expect the lower-case
    // key.
    static std::optional<std::string> getStringGameColor(const std::string& gameType);
    // Returns 0 when there is no colour, so black cannot be told apart from a missing one.
    static uint32_t getIntGameColor(const std::string& gameType);
    static std::optional<std::string> getGameCategory(const std::string& gameType);

    // Game lists.
    static std::vector<std::string> allGamesList;
    // A game is placed in at most one of the solo and couples lists by a refresh.
    static std::vector<std::string> allSoloGamesList;
    static std::vector<std::string> allCouplesGamesList;

    // Call this before reading the lists, colours or categories, and again when the user or
    // configuration changes.
    static void refreshAllGamesLists();
    static bool hasOffline(const std::string& gameType);
    static bool isOriantationChangeEnabled(const std::string& game);
    static bool hasAchievements(const std::string& gameType);
    static bool isGameAvailable(const std::string& gameType);
    static bool hasClientServer(const std::string& gameType);
    // Must run before the two queries below, which otherwise report no special tournament.
    static void refreshGamesWithSpecialTournamentList();
    static bool isGameWithSpecialTournamentActive(const std::string& gameType);
    static std::string getTypeOfSpecialTournament();

    /// Forgets the run's lists, current game and forced order (tests).
    static void resetRunState();

  private:
    // Private so that changes go through setCurrentGame() or resetRunState().
    static std::optional<std::string> currentGame_;
};

}  // namespace zt
