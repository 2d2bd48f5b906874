/*
 * Answers questions about a game key from a fixed table of facts and builds the game lists that
 * vary at run time. Most yes/no queries find a row through exact() or anyCase() and test one bit
 * or the family, so a key with no row falls through to false or a default. refreshAllGamesLists()
 * combines resources, register and deep link into the static lists and the category and colour
 * maps, which stay empty until it has run. The special tournament queries likewise read what their
 * own refresh left in RunState. Table keys are upper case, while list and map lookups expect lower
 * case.
 */
#include "game/GameType.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <map>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

pf::Map GameType::GAME_CATEGORY;
// Holds whatever setCurrentGame() was given, without a check against the table; its reader here
// converts the case itself.
std::optional<std::string> GameType::currentGame_;
std::vector<std::string> GameType::allGamesList;
std::vector<std::string> GameType::allSoloGamesList;
std::vector<std::string> GameType::allCouplesGamesList;

namespace {

// Each table row carries one family, and NONE marks a game that belongs to no group. The
// is...Family() queries compare for equality, so a game cannot be in two families.
enum Family { NONE, TRUCO_F, BURACO_F, DOMINO_F, SCOPA_F, CHESS_F, POKER_F, LUDO_F, CACHETA_F };

// One bit per yes/no fact, so a row joins its facts with OR and flag() tests one with AND. DAMAS
// has BG | FFA = 2 + 32 = 34: testing FFA gives 32, so true, and testing TFA (64) gives 0, so
// false. A new fact needs an unused bit.
enum Flag : uint32_t {
    CG = 1 << 0,
    BG = 1 << 1,
    SP = 1 << 2,
    NA = 1 << 3,
    D1 = 1 << 4,
    FFA = 1 << 5,
    TFA = 1 << 6,
    MANO = 1 << 7,
    MS = 1 << 8,
    LPB = 1 << 9,
    EL = 1 << 10,
    ST = 1 << 11,
    TU = 1 << 12,
    NI = 1 << 13,
};

// Rows fill these fields by position, so a field added or moved here means the same change in
// every row.
struct Facts {
    const char* key;
    Family family;
    // Published under the lower-case key in GAME_CATEGORY; the queries for card and board games
    // use the family and flags instead.
    const char* category;
    // Kept as text and parsed on demand by getIntGameColor().
    const char* colour;
    // Seats at a table by default; a key with no row gets 4 from getDefaultNumOfChairs().
    int seats;
    // Sides playing against each other: TRUCO has 4 seats and 2 sides, CACHETA 4 seats and 4
    // sides.
    int sides;
    uint32_t flags;
};

// Catalogue order. Stake rooms are not a column: every key has them but four.
const Facts TABLE[] = {
    {"TRUCOMINEIROMANO", TRUCO_F, "CARD", "0xc986c9", 2, 2, CG | SP | D1 | FFA | MANO | ST | TU},
    {"TRUCOMANO", TRUCO_F, "CARD", "0x7f89bb", 2, 2, CG | SP | D1 | FFA | MANO | ST | TU},
    {"CONQUIAN", NONE, "CARD", "0x27bd7d", 3, 3, CG | SP | D1 | FFA | TFA | ST | TU},
    {"TRUCO", TRUCO_F, "CARD", "0xe59ea7", 4, 2, CG | SP | D1 | ST | TU},
    {"BURACO", BURACO_F, "CARD", "0xffbb76", 4, 2, CG | ST | TU},
    {"TRANCA", BURACO_F, "CARD", "0x6de5ba", 4, 2, CG | ST | TU},
    {"TRANCAMANO", BURACO_F, "CARD", "0xcc88cc", 2, 2, CG | FFA | MANO | ST | TU},
    {"BURACOFECHADOSEMTRINCAMANO", BURACO_F, "CARD", "0xcc88cc", 2, 2, CG | FFA | MANO | ST | TU},
    {"BURACOFECHADOSEMTRINCA", BURACO_F, "CARD", "0xdd838e", 4, 2, CG | ST | TU},
    {"VEXABURACO", BURACO_F, "CARD", "0xffe078", 4, 2, CG | ST | TU},
    {"BURACOJUSTIFICADOMANO", BURACO_F, "CARD", "0x43cccc", 2, 2, CG | FFA | ST | TU},
    {"BURACOMANO", BURACO_F, "CARD", "0xf4bd82", 2, 2, CG | FFA | MANO | ST | TU},
    {"DOMINO", DOMINO_F, "BOARD", "0xffad76", 4, 2, BG | ST | TU},
    {"DOMINOMANO", DOMINO_F, "BOARD", "0x9cdbd8", 2, 2, BG | FFA | MANO | ST | TU},
    {"SKETCH", NONE, "MISC", "0xffc673", 4, 2, BG | FFA | TFA | MS},
    {"TRUCOMINEIRO", TRUCO_F, "CARD", "0xef9f6a", 4, 2, CG | SP | D1 | ST | TU},
    {"TRUCOESPANHOL", TRUCO_F, "CARD", "0x74acdf", 4, 2, CG | SP | D1 | ST},
    {"CHESS", CHESS_F, "BOARD", "0xc49a94", 2, 2, BG | FFA},
    {"DAMAS", CHESS_F, "BOARD", "0xfac77e", 2, 2, BG | FFA},
    {"MAUMAU", NONE, "CARD", "0xabce99", 4, 2, CG | TFA | MS | ST},
    {"SUECA", NONE, "CARD", "0xcc88cc", 4, 2, CG | D1 | ST | TU | NI},
    {"POKERTEXAS", POKER_F, "CARD", "0xaf8c8c", 4, 2, CG | D1 | FFA | TFA | MS | ST},
    {"CACHETA", CACHETA_F, "CARD", "0x6ba8c9", 4, 4, CG | SP | FFA | TFA | EL | ST | TU},
    {"POKER", POKER_F, "CARD", "0xbcbcbc", 4, 2, CG | D1 | FFA | TFA | MS | ST},
    {"SPADES", NONE, "CARD", "0xe28a97", 4, 2, CG | D1 | ST},
    {"HEARTS", NONE, "CARD", "0xddcabc", 4, 4, CG | D1 | FFA | TFA | LPB | ST},
    {"TRILHA", NONE, "BOARD", "0xa3d3d1", 2, 2, BG},
    {"PARCHIS", LUDO_F, "BOARD", "0x258d4c", 4, 4, BG | TFA},
    {"LUDO", LUDO_F, "BOARD", "0x016ba0", 4, 4, BG},
    {"BINGO", NONE, "BINGO", "0x687cd5", 4, 2, 0},
    {"PIFPAF", CACHETA_F, "CARD", "0xdf7380", 2, 2, CG | SP | FFA | ST | TU},
    {"VEXABURACOMANO", BURACO_F, "CARD", "0x96bf82", 2, 2, CG | FFA | MANO | ST | TU},
    {"BURACOFECHADO", BURACO_F, "CARD", "0x9fd487", 4, 2, CG | ST | TU},
    {"BURACOFECHADOSUJO", BURACO_F, "CARD", "0xc5da81", 4, 2, CG | ST | TU},
    {"SCALA40", NONE, "CARD", "0x54e1e0", 4, 4, CG | FFA | TFA | LPB | EL | ST | TU},
    {"BACKGAMMON", NONE, "BOARD", "0x9fd487", 2, 2, BG | FFA},
    {"BELOTE", NONE, "CARD", "0x89b5ce", 4, 2, CG | D1 | ST},
    {"CHINCHON", CACHETA_F, "CARD", "0x81d8b6", 2, 2, CG | SP | D1 | FFA | LPB | ST | TU},
    {"ROUBAMONTE", NONE, "CARD", "0x82ccf4", 4, 4, CG | D1 | FFA | TFA | ST},
    {"DOMINODRAW", DOMINO_F, "BOARD", "0xB7739D", 4, 2, BG | ST | TU},
    {"SCOPA", SCOPA_F, "CARD", "0x619c6b", 2, 2, CG | NA | D1 | ST | TU | NI},
    {"SCOPONE", SCOPA_F, "CARD", "0xc5da81", 4, 2, CG | NA | D1 | ST},
    {"SOLITAIRE", NONE, "CARD", "0xc0c896", 1, 2, CG | D1 | ST | TU},
    {"GINRUMMY", NONE, "CARD", "0x266ed5", 2, 2, CG | D1 | FFA | ST | TU},
};

// Rule tags by upper-case key. A game with no entry, such as CHESS, simply has no mini rules, so
// adding an entry here is enough to make hasMiniRules() true for it.
const std::map<std::string, std::vector<std::string>>& rules() {
    static const std::map<std::string, std::vector<std::string>> r = {
        {"DOMINO", {"duo", "NoBuy", "7pieces"}},
        {"DOMINODRAW", {"duo", "BuyTillPlay", "5pieces"}},
        {"DOMINOMANO", {"mano", "BuyTillPlay", "7pieces"}},
        {"BURACO",
         {"clean", "no_trio", "trash_open", "no_joker", "canastra1000", "move_extra_hand_to_trash"}},
        {"TRANCA", {"clean", "trio", "trash_closed", "no_joker"}},
        {"BURACOFECHADO",
         {"clean", "trio", "trash_closed", "joker", "canastra1000", "move_extra_hand_to_trash"}},
        {"BURACOFECHADOSEMTRINCA",
         {"clean", "no_trio", "trash_closed", "joker", "canastra1000", "move_extra_hand_to_trash"}},
        {"BURACOFECHADOSEMTRINCAMANO",
         {"clean", "no_trio", "trash_closed", "joker", "canastra1000", "mano", "move_extra_hand_to_trash"}},
        {"TRANCAMANO", {"clean", "trio", "trash_closed", "no_joker", "mano"}},
        {"BURACOFECHADOSUJO",
         {"dirty", "trio", "trash_closed", "joker", "canastra1000", "move_extra_hand_to_trash"}},
        {"BURACOJUSTIFICADOMANO",
         {"clean", "no_trio", "trash_closed", "no_joker", "canastra1000", "mano",
          "move_extra_hand_to_trash"}},
        {"BURACOMANO",
         {"clean", "no_trio", "trash_open", "no_joker", "canastra1000", "mano", "move_extra_hand_to_trash"}},
        {"VEXABURACO", {"dirty", "trio", "trash_open", "joker"}},
        {"VEXABURACOMANO", {"dirty", "trio", "trash_open", "no_joker", "mano"}},
        {"CACHETA", {"9cards", "joker", "individual"}},
        {"PIFPAF", {"9cards", "no_joker", "mano"}},
        {"CHINCHON", {"7cards", "joker", "mano"}},
        {"GINRUMMY", {"trio", "sequence", "no_joker", "mano"}},
        {"LUDO",
         {"6inicial", "capture_1_play", "final_space_1_play", "no_barrier", "no_limit_slot", "clockwise"}},
        {"PARCHIS",
         {"5inicial", "plus_20_capture", "plus_10_finish", "barrier", "2_limit_slot", "anti_clockwise"}},
        {"TRUCO", {"starts_with_1_points", "truco_paulista", "variable_trump", "iron_hand_11"}},
        {"TRUCOMANO", {"starts_with_1_points", "truco_paulista", "variable_trump", "iron_hand_11"}},
        {"TRUCOMINEIRO", {"starts_with_2_points", "truco_mineiro", "fixed_trump", "iron_hand_10"}},
        {"TRUCOMINEIROMANO", {"starts_with_2_points", "truco_mineiro", "fixed_trump", "iron_hand_10"}},
        {"TRUCOESPANHOL", {"starts_with_1_points", "truco_espanhol", "fixed_trump"}},
        {"SCALA40", {"13cards", "individual", "joker"}},
        {"CONQUIAN", {"trio", "sequence", "individual"}},
        {"SCOPA",
         {"3cards", "scopaPoints", "settebelloPoints", "moreCardsPoints", "primieraPoints",
          "moreDiamondsPoints"}},
        {"SUECA", {"10cards", "duo", "variable_trump_sueca"}},
    };
    return r;
}

// Pairs a game with its other mode. The lookup goes one way, so each pair is listed in both
// directions; with one line left out, the switch would work from one mode but not back.
const std::map<std::string, std::string>& alternatives() {
    static const std::map<std::string, std::string> a = {
        {"BURACO", "BURACOMANO"},
        {"BURACOMANO", "BURACO"},
        {"BURACOFECHADOSEMTRINCA", "BURACOFECHADOSEMTRINCAMANO"},
        {"BURACOFECHADOSEMTRINCAMANO", "BURACOFECHADOSEMTRINCA"},
        {"DOMINO", "DOMINOMANO"},
        {"DOMINOMANO", "DOMINO"},
        {"VEXABURACO", "VEXABURACOMANO"},
        {"VEXABURACOMANO", "VEXABURACO"},
        {"TRANCA", "TRANCAMANO"},
        {"TRANCAMANO", "TRANCA"},
    };
    return a;
}

// Groups are searched in order and the first one holding the key wins, so a key should stand in
// one group only. They are independent of Family: CHINCHON is in CACHETA_F but not in the group of
// CACHETA.
const std::vector<std::vector<std::string>>& similarGroups() {
    static const std::vector<std::vector<std::string>> g = {
        {"DOMINO", "DOMINODRAW", "DOMINOMANO"},
        {"BURACO", "TRANCA", "BURACOFECHADO", "BURACOFECHADOSEMTRINCA", "BURACOFECHADOSEMTRINCAMANO",
         "TRANCAMANO", "BURACOFECHADOSUJO", "BURACOJUSTIFICADOMANO", "BURACOMANO", "VEXABURACO",
         "VEXABURACOMANO"},
        {"CACHETA", "PIFPAF"},
        {"TRUCO", "TRUCOMINEIRO", "TRUCOMANO", "TRUCOMINEIROMANO", "TRUCOESPANHOL"},
    };
    return g;
}

/// Game keys are ASCII; localised names may not be.
std::string gameTypeUpper(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
std::string lowerAscii(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
// Lower-cases through ICU, because a byte-wise conversion would leave accented letters as they
// are. ICU applies the default locale's case rules, so both sides of a comparison must pass
// through here.
std::string lowerText(const std::string& s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    u.toLower();
    std::string out;
    u.toUTF8String(out);
    return out;
}

/// The facts of a key compared unchanged (upper case only).
const Facts* exact(const std::string& key) {
    for (const auto& f : TABLE)
        if (key == f.key) return &f;
    return nullptr;
}
// Accepts a key in any mix of cases, so "Truco" and "truco" both reach the TRUCO row.
const Facts* anyCase(const std::string& key) {
    return exact(gameTypeUpper(key));
}

// Takes the null of a failed lookup and answers false, which lets callers pass the result of
// exact() or anyCase() straight in.
bool flag(const Facts* f, uint32_t bit) {
    return f && (f->flags & bit);
}
bool family(const std::string& key, Family fam) {
    const Facts* f = anyCase(key);
    return f && f->family == fam;
}

// Empty text gives no items, but empty fields are kept and spaces are not trimmed: "truco,,ludo"
// gives "truco", "" and "ludo". Without the early return, empty text would give one empty item.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    size_t start = 0;
    for (;;) {
        size_t c = s.find(',', start);
        out.push_back(s.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    return out;
}
// Compares whole items, so a list holding just "trucomano" does not count as holding "truco".
bool isItem(const std::string& list, const std::string& item) {
    auto items = split(list);
    return std::find(items.begin(), items.end(), item) != items.end();
}
bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Created on first use, and shared by the refresh that fills it and the colour getters that read
// it.
pf::Map& gameColors() {
    static pf::Map m;
    return m;
}

struct RunState {
    // The order set by a deep link in this run. While it is set, refreshAllGamesLists() uses it
    // instead of building the list again.
    std::optional<std::vector<std::string>> forced;
    std::vector<std::string> specialGames;
    std::string specialType;
};
// The single RunState of the process; callers get a reference, so what one method writes the
// others see.
RunState& run() {
    static RunState r;
    return r;
}

/// A kept order as it stands, but never with a game for adults when the user is under age: the
/// order may have been kept before the user signed in, or for another user of the device.
std::vector<std::string> keptOrder(std::vector<std::string> order) {
    // With no user present nothing is removed. The filter works on the by-value parameter, so the
    // caller's order keeps its adult games for a later user who may see them.
    auto user = DIVUUser::getInstance();
    if (user && user->isUnderage)
        order.erase(std::remove_if(order.begin(), order.end(),
                                   [](const std::string& g) { return GameTraits::of(g).adultsOnly; }),
                    order.end());
    return order;
}

}  // namespace

// Built once from the table on the first call and unchanged afterwards, so the returned reference
// stays valid and later calls cost nothing.
const std::vector<std::string>& GameType::ALL() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v;
        for (const auto& f : TABLE) v.emplace_back(f.key);
        return v;
    }();
    return all;
}

const std::vector<std::string>& GameType::GAMES_WITH_ONE_DECK() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        for (const auto& f : TABLE)
            if (f.flags & D1) out.emplace_back(f.key);
        return out;
    }();
    return v;
}

const std::vector<std::string>& GameType::noIcons() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        for (const auto& f : TABLE)
            if (f.flags & NI) out.emplace_back(f.key);
        return out;
    }();
    return v;
}

std::optional<std::string> GameType::getGameType(const std::string& gameName) {
    if (gameName.empty()) return std::nullopt;
    // The name is lowered once, before the loop. A key must match exactly as written, while a
    // localised name matches in any case; if two games share a name, the earlier row wins.
    std::string wanted = lowerText(gameName);
    for (const auto& key : ALL())
        if (key == gameName || lowerText(getGameName(key)) == wanted) return key;
    return std::nullopt;
}

std::string GameType::getGameName(const std::string& gameType) {
    // Text resources are looked up by the lower-case key, so "TRUCO" asks for "truco".
    return ResourceBundle::get(lowerAscii(gameType));
}

int GameType::getDefaultNumOfChairs(const std::string& g) {
    const Facts* f = anyCase(g);
    return f ? f->seats : 4;
}
int GameType::getTeamsSize(const std::string& g) {
    // Needs the upper-case key: "CACHETA" gives 4, while "cacheta" finds no row and gets the
    // default 2.
    const Facts* f = exact(g);
    return f ? f->sides : 2;
}
bool GameType::hasMultiSizeTable(const std::string& g) {
    return flag(anyCase(g), MS);
}
bool GameType::hasRankeadaPro(const std::string& g) {
    std::string u = gameTypeUpper(g);
    // A list of exceptions, not a table lookup, so an unknown or empty key gives true.
    // getGuidedTutorialGameType() relies on this when no game is chosen.
    return u != "SKETCH" && u != "MAUMAU" && u != "POKER" && u != "POKERTEXAS";
}
bool GameType::isFreeForAll(const std::string& g) {
    return flag(anyCase(g), FFA);
}
bool GameType::isTournamentFreeForAll(const std::string& g) {
    return flag(anyCase(g), TFA);
}
bool GameType::isLessPointsBetter(const std::string& g) {
    return flag(anyCase(g), LPB);
}
bool GameType::isEliminationGame(const std::string& g) {
    return flag(anyCase(g), EL);
}
bool GameType::isManoGame(const std::string& g) {
    return flag(anyCase(g), MANO);
}
bool GameType::hasOneDeck(const std::string& g) {
    return flag(anyCase(g), D1);
}
bool GameType::isBuracoFamily(const std::string& g) {
    return family(g, BURACO_F);
}
bool GameType::isScopaFamily(const std::string& g) {
    return family(g, SCOPA_F);
}
bool GameType::isTrucoFamily(const std::string& g) {
    return family(g, TRUCO_F);
}
bool GameType::isDominoFamily(const std::string& g) {
    return family(g, DOMINO_F);
}
bool GameType::isChessFamily(const std::string& g) {
    return family(g, CHESS_F);
}
bool GameType::isPokerFamily(const std::string& g) {
    return family(g, POKER_F);
}
bool GameType::isLudoFamily(const std::string& g) {
    return family(g, LUDO_F);
}
bool GameType::isCachetaFamily(const std::string& g) {
    return family(g, CACHETA_F);
}
bool GameType::hasSpanishCards(const std::string& g) {
    return flag(anyCase(g), SP);
}
bool GameType::hasNapolitanCards(const std::string& g) {
    return flag(anyCase(g), NA);
}
bool GameType::supportCardChange(const std::string& g) {
    return flag(anyCase(g), ST);
}
bool GameType::isCardGame(const std::string& g) {
    // The family checks accept any case, but the final flag check needs upper case: "truco" is
    // true through its family, whereas SUECA has no family and is found only as "SUECA".
    return isTrucoFamily(g) || isBuracoFamily(g) || isScopaFamily(g) || isPokerFamily(g) ||
           isCachetaFamily(g) || flag(exact(g), CG);
}
bool GameType::isBoardGame(const std::string& g) {
    // Mixes cases as isCardGame() does: "ludo" passes through its family, while BACKGAMMON needs
    // the exact key.
    return isDominoFamily(g) || isChessFamily(g) || isLudoFamily(g) || flag(exact(g), BG);
}
bool GameType::isThreePlayersGame(const std::string& g) {
    return g == CONQUIAN;
}

std::vector<std::string> GameType::getGameRules(const std::string& g) {
    // Looks the key up unchanged, so only upper-case keys find rules; a miss gives an empty list,
    // not an error.
    auto it = rules().find(g);
    return it == rules().end() ? std::vector<std::string>{} : it->second;
}
bool GameType::hasMiniRules(const std::string& g) {
    return !getGameRules(g).empty();
}

bool GameType::gameHasTutorial(const std::string& g) {
    // In production the table flag is not consulted for keys containing "TRUCO": TRUCO itself
    // depends on a remote switch that is off by default, and the others, such as TRUCOMANO, get
    // false. Elsewhere the TU flag decides.
    if (AppShell::getEnviroment() == "prod" && g.find("TRUCO") != std::string::npos)
        return g == TRUCO && CoreServices::remoteBoolean("TUTORIAL_TRUCO_PAULISTA_ENABLED", false);
    return flag(exact(g), TU);
}

bool GameType::isGameWithAlternativeMode(const std::string& g) {
    return alternatives().count(gameTypeUpper(g)) > 0;
}
std::string GameType::getAlternativeMode(const std::string& g) {
    auto it = alternatives().find(gameTypeUpper(g));
    // A game without another mode comes back exactly as passed in, with its case kept: "domino"
    // gives "DOMINOMANO", but "truco" gives "truco".
    return it == alternatives().end() ? g : it->second;
}

std::vector<std::string> GameType::getSimilarGames(const std::string& g) {
    std::string u = gameTypeUpper(g);
    for (const auto& group : similarGroups())
        if (contains(group, u)) return group;
    return {};
}

std::string GameType::getGuidedTutorialGameType() {
    // With no current game the key is empty, matches none of the special cases and ends as
    // "game_with_tournament".
    std::string g = gameTypeUpper(currentGame_.value_or(""));
    // Both poker keys also fail hasRankeadaPro(), so this test has to come first; below it they
    // would be reported as "game_without_rankeada".
    if (g == POKERTEXAS || g == POKER) return "poker";
    if (g == TRILHA) return "game_without_tournament";
    if (!hasRankeadaPro(g)) return "game_without_rankeada";
    return "game_with_tournament";
}

std::optional<std::string> GameType::getStringGameColor(const std::string& g) {
    // The map is keyed in lower case and the key is used as given, so the caller must pass it in
    // lower case.
    pf::Value v = gameColors().getValue(g);
    if (v.isNullish()) return std::nullopt;
    return v.toText();
}

uint32_t GameType::getIntGameColor(const std::string& g) {
    // For example "0xc986c9" loses its prefix and is read in base 16 as 13207241. The result is
    // red, green and blue without an alpha byte.
    auto c = getStringGameColor(g);
    if (!c) return 0;
    std::string hex = *c;
    if (hex.rfind("0x", 0) == 0 || hex.rfind("0X", 0) == 0) hex = hex.substr(2);
    try {
        return static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    } catch (const std::exception&) {
        // std::stoul throws on text with no hex digits or a number out of range; both end as 0,
        // the same answer as for a game without a colour.
        return 0;
    }
}

std::optional<std::string> GameType::getGameCategory(const std::string& g) {
    pf::Value v = GAME_CATEGORY.getValue(g);
    if (v.isNullish()) return std::nullopt;
    return v.toText();
}

void GameType::refreshAllGamesLists() {
    auto& r = run();
    // Once a deep link has set the order, later refreshes end here and leave the solo and couples
    // lists, the categories and the colours untouched. keptOrder() receives a copy, so the age
    // filter is applied afresh each time and the forced order stays complete.
    if (r.forced) {
        allGamesList = keptOrder(*r.forced);
        return;
    }
    // The unlocked games, less those the play pass hides.
    allGamesList = split(ResourceBundle::unlockedGames);
    if (Register::getInstance().getBoolean("play_pass")) {
        allGamesList.erase(std::remove_if(allGamesList.begin(), allGamesList.end(),
                                          [](const std::string& g) {
                                              // adGameTest() is asked with the upper-case key, and
                                              // any result other than 0 hides the game.
                                              return CoreServices::adGameTest(gameTypeUpper(g)) != 0;
                                          }),
                           allGamesList.end());
    }
    auto solo = split(ResourceBundle::getConf("solo_games"));
    auto couples = split(ResourceBundle::getConf("couples_games"));
    if (AppShell::getAppGameType() == "zentaro") {
        std::string fam = CoreServices::deepLinkFamily();
        if (!fam.empty()) {
            // A stable split: games of the linked family move to the front and both parts keep
            // their order. With "truco", the list buraco, truco, ludo, trucomano becomes truco,
            // trucomano, buraco, ludo. An unknown family leaves the order as it was.
            std::vector<std::string> first, second;
            for (const auto& g : allGamesList) {
                bool in = (fam == "buraco" && isBuracoFamily(g)) || (fam == "domino" && isDominoFamily(g)) ||
                          (fam == "truco" && isTrucoFamily(g)) || (fam == "ludo" && isLudoFamily(g));
                (in ? first : second).push_back(g);
            }
            allGamesList = first;
            allGamesList.insert(allGamesList.end(), second.begin(), second.end());
            auto stored = pf::List::make();
            for (const auto& g : allGamesList) stored->push(g);
            // Saved so that a later start without a deep link finds the same order in the branch
            // below.
            Register::getInstance().setValue("FORCE_GAME_LIST", pf::Value(stored));
            Register::getInstance().save();
            r.forced = allGamesList;
        } else {
            pf::Value stored = Register::getInstance().getValue("FORCE_GAME_LIST");
            // An absent value, or one that is not a list, leaves the order built above in place.
            if (stored.isList()) {
                std::vector<std::string> order;
                for (const auto& v : *stored.list()) order.push_back(v.toText());
                allGamesList = keptOrder(std::move(order));
            }
        }
    }
    allSoloGamesList.clear();
    allCouplesGamesList.clear();
    // Runs after any reordering, so both lists follow the final order. Solo is tested first: a
    // game named in both settings lands only in solo, and one named in neither is in allGamesList
    // alone.
    for (const auto& g : allGamesList) {
        if (contains(solo, g))
            allSoloGamesList.push_back(g);
        else if (contains(couples, g))
            allCouplesGamesList.push_back(g);
    }
    // Cleared before refilling so that the maps hold exactly the table's rows, under lower-case
    // keys.
    GAME_CATEGORY.clear();
    gameColors().clear();
    for (const auto& f : TABLE) {
        std::string lower = lowerAscii(f.key);
        GAME_CATEGORY.put(lower, f.category);
        gameColors().put(lower, f.colour);
    }
}

bool GameType::hasOffline(const std::string& g) {
    // The resource lists hold lower-case keys, hence the conversion before the whole-item
    // comparison.
    return isItem(ResourceBundle::offlineGames, lowerAscii(g));
}
bool GameType::isOriantationChangeEnabled(const std::string& g) {
    return isItem(ResourceBundle::portraitGames, lowerAscii(g));
}
bool GameType::hasAchievements(const std::string& g) {
    return isItem(ResourceBundle::gamesWithAchievements, lowerAscii(g));
}
bool GameType::isGameAvailable(const std::string& g) {
    // Needs a refreshed allGamesList; before the first refresh it is empty and the answer is false
    // for every game.
    return contains(allGamesList, lowerAscii(g)) && CoreServices::adGameTest(gameTypeUpper(g)) == 0;
}

bool GameType::hasClientServer(const std::string& g) {
    // A text search, as the remote value is written: "TRUCOMINEIRO" also names "TRUCO".
    return CoreServices::remoteString("GAME_SERVER_ENABLED", "").find(gameTypeUpper(g)) != std::string::npos;
}

void GameType::refreshGamesWithSpecialTournamentList() {
    run().specialGames =
        split(gameTypeUpper(CoreServices::remoteString("GAMES_WITH_SPECIAL_TOURNAMENT", "")));
    run().specialType = gameTypeUpper(CoreServices::remoteString("SPECIAL_TOURNAMENT_TYPE", ""));
}

bool GameType::isGameWithSpecialTournamentActive(const std::string& g) {
    if (DeviceID::isQuelmarDevice()) return false;
    // The stored names are upper case and the key is compared unchanged, so it has to be upper
    // case too.
    return contains(run().specialGames, g);
}

std::string GameType::getTypeOfSpecialTournament() {
    if (DeviceID::isQuelmarDevice()) return {};
    return run().specialType;
}

void GameType::resetRunState() {
    // A fresh RunState drops the forced order, so the next refresh builds everything again. The
    // order saved in the register is not erased and can still be picked up by that refresh.
    run() = RunState{};
    currentGame_.reset();
    allGamesList.clear();
    allSoloGamesList.clear();
    allCouplesGamesList.clear();
    GAME_CATEGORY.clear();
    gameColors().clear();
}

}  // namespace zt
