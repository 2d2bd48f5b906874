/*
 * Keeps one game type for the whole process and answers rule questions about it. setGameType turns
 * the text into an index into gameTypes; the type checks compare that index, while the rule
 * switches read the BuracoVariant profile it selects. Setting a new type therefore changes the
 * answers for all callers at once.
 */
#include "system/ZeraruRirfile.h"

#include <atomic>
#include <mutex>

namespace zt {

namespace {

// The values double as indexes into gameTypes and profiles, so a new type must take the same place
// in this list and in gameTypes.
enum Type : int {
    UNKNOWN = -1,
    BURACO,
    BURACOFECHADO,
    BURACOFECHADOSUJO,
    BURACOFECHADOSEMTRINCA,
    VEXABURACO,
    TRANCA,
    BURACOMANO,
    BURACOJUSTIFICADOMANO,
    BURACOFECHADOSEMTRINCAMANO,
    VEXABURACOMANO,
    TRANCAMANO,
};

// The search may read the type from the background worker: the switches read
// one atomic index, the text is kept beside it for getGameType.
std::atomic<int> current{UNKNOWN};
std::mutex textLock;
// Built on first use, so it is ready even when called during static initialisation; callers must
// hold textLock.
std::string& currentText() {
    static std::string text;
    return text;
}

int type() {
    return current.load(std::memory_order_relaxed);
}

bool isOneOf(std::initializer_list<int> types) {
    const int t = type();
    for (int x : types)
        if (x == t) return true;
    return false;
}

}  // namespace

const std::vector<std::string>& ZeraruRirfile::gameTypes() {
    static const std::vector<std::string> keys = {
        "BURACO",    "BURACOFECHADO", "BURACOFECHADOSUJO",     "BURACOFECHADOSEMTRINCA",     "VEXABURACO",
        "TRANCA",    "BURACOMANO",    "BURACOJUSTIFICADOMANO", "BURACOFECHADOSEMTRINCAMANO", "VEXABURACOMANO",
        "TRANCAMANO"};
    return keys;
}

void ZeraruRirfile::setGameType(const std::string& gameType) {
    // Text that matches no key leaves the index UNKNOWN but is still stored, so getGameType
    // returns it as given.
    int t = UNKNOWN;
    const auto& keys = gameTypes();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == gameType) t = static_cast<int>(i);
    {
        std::lock_guard<std::mutex> hold(textLock);
        currentText() = gameType;
    }
    // Relaxed order makes only the index itself atomic; it does not tie it to the text, so the two
    // are not switched as one.
    current.store(t, std::memory_order_relaxed);
}

// Returns a copy, because a reference would be read after the lock is released.
std::string ZeraruRirfile::getGameType() {
    std::lock_guard<std::mutex> hold(textLock);
    return currentText();
}

const BuracoVariant& ZeraruRirfile::profile() {
    // One profile per key, and the defaults at the end for a type outside the eleven.
    static const std::vector<BuracoVariant> profiles = [] {
        std::vector<BuracoVariant> out;
        for (const auto& key : gameTypes()) out.push_back(BuracoVariant::of(key));
        out.push_back(BuracoVariant::of(""));
        return out;
    }();
    const int t = type();
    // The last entry is kept for the defaults: with twelve profiles, type 10 passes as 11 < 12,
    // while UNKNOWN falls through to the last.
    return t >= 0 && static_cast<size_t>(t) + 1 < profiles.size() ? profiles[static_cast<size_t>(t)]
                                                                  : profiles.back();
}

bool ZeraruRirfile::isTrincaAllowed() {
    return profile().trincaAllowed;
}

bool ZeraruRirfile::canGoOutWithDirty() {
    return profile().goOutWithDirty;
}

bool ZeraruRirfile::isTrashOpen() {
    return profile().trashOpen;
}

bool ZeraruRirfile::footToDeck() {
    return profile().footToDeck;
}

bool ZeraruRirfile::hasJoker() {
    return profile().joker;
}

bool ZeraruRirfile::isBuraco() {
    return type() == BURACO;
}
bool ZeraruRirfile::isBuracoMano() {
    return type() == BURACOMANO;
}
bool ZeraruRirfile::isBuracoJustificadoMano() {
    return type() == BURACOJUSTIFICADOMANO;
}
bool ZeraruRirfile::isBuracoFechado() {
    return type() == BURACOFECHADO;
}
bool ZeraruRirfile::isBuracoFechadoSujo() {
    return type() == BURACOFECHADOSUJO;
}
// Unlike its neighbours this covers two types, so it also holds when isBuracoFechadoSemTrincaMano
// does.
bool ZeraruRirfile::isBuracoFechadoSemTrinca() {
    return isOneOf({BURACOFECHADOSEMTRINCA, BURACOFECHADOSEMTRINCAMANO});
}
bool ZeraruRirfile::isBuracoFechadoSemTrincaMano() {
    return type() == BURACOFECHADOSEMTRINCAMANO;
}
bool ZeraruRirfile::isVexaBuraco() {
    return type() == VEXABURACO;
}
bool ZeraruRirfile::isVexaBuracoMano() {
    return type() == VEXABURACOMANO;
}
// Follows the profile's flag and not the type index, as isMano does.
bool ZeraruRirfile::isTranca() {
    return profile().tranca;
}
bool ZeraruRirfile::isTrancaMano() {
    return type() == TRANCAMANO;
}
bool ZeraruRirfile::isMano() {
    return profile().mano;
}

// Both lists are static, so a returned reference stays valid, but one kept across setGameType does
// not follow the new type.
const std::vector<std::string>& ZeraruRirfile::positions() {
    static const std::vector<std::string> four = {"SOUTH", "EAST", "NORTH", "WEST"};
    static const std::vector<std::string> two = {"SOUTH", "NORTH"};
    return isMano() ? two : four;
}

}  // namespace zt
