#include "parchis/ParchisIdRotation.h"

#include <algorithm>
#include <cctype>

namespace zt {

namespace {

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c); });
}

int wrap(int v, int low, int high) {
    const int span = high - low + 1;
    return ((v - low) % span + span) % span + low;
}

// The first tile of each player's final row, players 1..4, on each board.
constexpr int PARCHIS_ROWS[4] = {93, 85, 77, 69};
constexpr int LUDO_ROWS[4] = {71, 53, 59, 65};
constexpr int PARCHIS_DOORS[4] = {68, 51, 34, 17};
constexpr int LUDO_DOORS[4] = {52, 13, 26, 39};

}  // namespace

ParchisIdRotation::ParchisIdRotation(bool parchis, int step)
    : parchis_(parchis), step_(((step % 4) + 4) % 4) {}

int ParchisIdRotation::stepOfPlayer(const std::string& id) {
    if (id.size() == 2 && id[0] == 'P' && id[1] >= '1' && id[1] <= '4') return id[1] - '1';
    return 0;
}

std::vector<std::string> ParchisIdRotation::colours(bool parchis, int step) {
    const std::vector<std::string> server = parchis
                                                ? std::vector<std::string>{"red", "yellow", "green", "blue"}
                                                : std::vector<std::string>{"yellow", "green", "blue", "red"};
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) out.push_back(server[static_cast<size_t>((i + step) % 4)]);
    return out;
}

bool ParchisIdRotation::isDoor(int n) const {
    const int* doors = parchis_ ? PARCHIS_DOORS : LUDO_DOORS;
    return std::find(doors, doors + 4, n) != doors + 4;
}

int ParchisIdRotation::rotateNumber(int n, int by) const {
    // `by` players forward on the screen: the screen player of server player p is p - step.
    const int ring = parchis_ ? 68 : 52;
    const int* rows = parchis_ ? PARCHIS_ROWS : LUDO_ROWS;
    if (n >= 1 && n <= ring) return parchis_ ? wrap(n + 17 * by, 1, ring) : wrap(n - 13 * by, 1, ring);
    const int last = parchis_ ? 100 : 76;
    if (n <= ring || n > last) return n;
    const int rowLength = parchis_ ? 8 : 6;
    for (int p = 0; p < 4; ++p)
        if (n >= rows[p] && n < rows[p] + rowLength) return rows[wrap(p - by, 0, 3)] + (n - rows[p]);
    return n;
}

std::string ParchisIdRotation::rotate(const std::string& id, int by) const {
    if (by % 4 == 0 || id.empty()) return id;
    if (id[0] == 'P') {
        if (id.size() < 2 || id[1] < '1' || id[1] > '4') return id;
        std::string out = id;
        out[1] = static_cast<char>('1' + wrap(id[1] - '1' - by, 0, 3));
        return out;
    }
    if (id.size() == 3 && !std::isdigit(static_cast<unsigned char>(id[2])) && allDigits(id.substr(0, 2)) &&
        isDoor(std::stoi(id.substr(0, 2))))
        return std::to_string(rotateNumber(std::stoi(id.substr(0, 2)), by)) + id[2];
    if (!allDigits(id) || id.size() > 4) return id;
    return std::to_string(rotateNumber(std::stoi(id), by));
}

std::string ParchisIdRotation::toScreen(const std::string& serverId) const {
    return rotate(serverId, step_);
}

std::string ParchisIdRotation::tileToServer(const std::string& screenTile) const {
    return rotate(screenTile, -step_);
}

std::string ParchisIdRotation::pieceToServer(const std::string& screenPiece) const {
    return rotate(screenPiece, -step_);
}

std::vector<std::string> ParchisIdRotation::piecesToScreen(
    const std::vector<std::string>& serverPieces) const {
    std::vector<std::string> out;
    for (const auto& id : serverPieces) out.push_back(rotate(id, step_));
    return out;
}

std::string ParchisIdRotation::convertFinalTileId(const std::string& t) const {
    if (parchis_ && t == "100") return t;
    if (t.size() < 3) return t;
    int base = 69;
    const std::string door = t.substr(0, 2);
    const int* doors = parchis_ ? PARCHIS_DOORS : LUDO_DOORS;
    const int* rows = parchis_ ? PARCHIS_ROWS : LUDO_ROWS;
    for (int p = 0; p < 4; ++p)
        if (door == std::to_string(doors[p])) base = rows[p];
    const char letter = t[2];
    return std::to_string(base + (letter >= 'a' && letter <= 'h' ? letter - 'a' : 0));
}

std::string ParchisIdRotation::ownFinalRowLettered(int tile) const {
    const int first = parchis_ ? 93 : 71;
    const int last = parchis_ ? 100 : 76;
    if (tile < first || tile > last) return std::to_string(tile);
    return std::to_string(parchis_ ? 68 : 52) + static_cast<char>('a' + (tile - first));
}

}  // namespace zt
