#include "system/ZeraruRirfile.h"

#include <atomic>
#include <mutex>

namespace zt {

namespace {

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
    int t = UNKNOWN;
    const auto& keys = gameTypes();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == gameType) t = static_cast<int>(i);
    {
        std::lock_guard<std::mutex> hold(textLock);
        currentText() = gameType;
    }
    current.store(t, std::memory_order_relaxed);
}

std::string ZeraruRirfile::getGameType() {
    std::lock_guard<std::mutex> hold(textLock);
    return currentText();
}

bool ZeraruRirfile::isTrincaAllowed() {
    return isOneOf({TRANCA, TRANCAMANO, BURACOFECHADO, BURACOFECHADOSUJO, VEXABURACO, VEXABURACOMANO});
}

bool ZeraruRirfile::canGoOutWithDirty() {
    return isOneOf({VEXABURACO, VEXABURACOMANO, BURACOFECHADOSUJO});
}

bool ZeraruRirfile::isTrashOpen() {
    return !isOneOf({TRANCA, TRANCAMANO, BURACOFECHADOSUJO, BURACOFECHADO, BURACOJUSTIFICADOMANO,
                     BURACOFECHADOSEMTRINCA, BURACOFECHADOSEMTRINCAMANO});
}

bool ZeraruRirfile::footToDeck() {
    return !isOneOf({VEXABURACO, VEXABURACOMANO, TRANCA, TRANCAMANO});
}

bool ZeraruRirfile::hasJoker() {
    return !isOneOf({BURACO, BURACOJUSTIFICADOMANO, BURACOMANO, TRANCA, TRANCAMANO});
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
bool ZeraruRirfile::isTranca() {
    return isOneOf({TRANCA, TRANCAMANO});
}
bool ZeraruRirfile::isTrancaMano() {
    return type() == TRANCAMANO;
}
bool ZeraruRirfile::isMano() {
    return isOneOf(
        {BURACOMANO, BURACOJUSTIFICADOMANO, VEXABURACOMANO, TRANCAMANO, BURACOFECHADOSEMTRINCAMANO});
}

const std::vector<std::string>& ZeraruRirfile::positions() {
    static const std::vector<std::string> four = {"SOUTH", "EAST", "NORTH", "WEST"};
    static const std::vector<std::string> two = {"SOUTH", "NORTH"};
    return isMano() ? two : four;
}

}  // namespace zt
