#include "graphics/cards/CosmeticChoices.h"

#include <cctype>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/cards/CardStyle.h"
#include "utils/Register.h"

namespace zt {

namespace {

std::string upper(const std::string& s) {
    return CardStyle::upper(s);
}

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Register& store() {
    return Register::getInstance();
}

/// The stored text of a key; an empty text counts as nothing.
std::optional<std::string> read(const std::string& key) {
    const pf::Value v = store().getValue(key);
    if (v.isNullish()) return std::nullopt;
    std::string text = v.toText();
    if (text.empty()) return std::nullopt;
    return text;
}

/// The per-user choice, else the game-only one, which moves to the user's key when there is a user
/// record.
std::optional<std::string> readMoving(const std::string& kind, const std::string& game) {
    const std::string g = upper(game);
    const bool user = DIVUUser::getInstance() != nullptr;
    if (user)
        if (auto mine = read(CosmeticChoices::key(kind, g))) return mine;
    auto shared = read(kind + g);
    if (shared && user) {
        store().setValue(kind + g, pf::Value::null());
        store().setValue(CosmeticChoices::key(kind, g), *shared);
    }
    return shared;
}

}  // namespace

std::string CosmeticChoices::key(const std::string& kind, const std::string& gameType) {
    std::string k = kind + upper(gameType);
    if (auto user = DIVUUser::getInstance()) k += user->alias;
    return k;
}

std::optional<std::string> CosmeticChoices::chosenCardType(const std::string& gameType) {
    // Without a user record a game-only deck stays where it is and the game's default is drawn.
    if (!DIVUUser::getInstance()) return std::nullopt;
    return readMoving("cardType_", gameType);
}

std::string CosmeticChoices::defaultCardType(const std::string& gameType) {
    const std::string& style = GameTraits::of(gameType).defaultDeck;
    return GameType::hasOneDeck(upper(gameType)) ? style + "a" : style;
}

std::string CosmeticChoices::getCardType(const std::string& gameType) {
    if (auto chosen = chosenCardType(gameType)) return *chosen;
    return defaultCardType(gameType);
}

std::string CosmeticChoices::getDominoType(const std::string& gameType) {
    if (auto chosen = readMoving("dominoType_", gameType)) return *chosen;
    return "normal";
}

std::string CosmeticChoices::stakeColor(const std::string& room) {
    if (room == "RANKEADAPRO_1" || room == "RANKEADAPRO_2") return "green";
    if (room == "RANKEADAPRO_3" || room == "RANKEADAPRO_4") return "blue";
    if (room == "RANKEADAPRO_5" || room == "RANKEADAPRO_6") return "red";
    if (room == "RANKEADAPRO_7") return "black";
    return "";
}

std::string CosmeticChoices::getTableColor(const std::string& gameType, const std::string& room) {
    const std::string g = upper(gameType);
    std::optional<std::string> colour;
    if (DIVUUser::getInstance()) colour = read(key("tableColor_", g));
    if (!colour) colour = read("tableColor_" + g);
    // Some writers keep the felt in upper case: every reader gets it in lower case.
    if (colour) return lower(*colour);
    const std::string stake = stakeColor(room);
    return stake.empty() ? "green" : stake;
}

std::string CosmeticChoices::getTableType(const std::string& gameType) {
    const std::string g = upper(gameType);
    // Only the user's own key: a game-only felt type is never read.
    if (DIVUUser::getInstance())
        if (auto type = read(key("tableType_", g))) return lower(*type);
    return "classico";
}

void CosmeticChoices::setCardType(const std::string& gameType, const std::string& style) {
    store().setValue(key("cardType_", gameType), style);
}

void CosmeticChoices::setDominoType(const std::string& gameType, const std::string& set) {
    store().setValue(key("dominoType_", gameType), set);
}

void CosmeticChoices::setTable(const std::string& gameType, const std::string& type,
                               const std::string& color) {
    store().setValue(key("tableColor_", gameType), upper(color));
    store().setValue(key("tableType_", gameType), upper(type));
}

}  // namespace zt
