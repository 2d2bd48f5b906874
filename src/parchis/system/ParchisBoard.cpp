#include "parchis/system/ParchisBoard.h"

#include <algorithm>
#include <cctype>

namespace zt {

namespace {

struct Colour {
    int start;
    int entry;
    int finalRow;
};

// Per player P1..P4: start tile, entry tile (the last ring tile of the path) and first final-row tile.
constexpr Colour PARCHIS_COLOURS[4] = {{5, 68, 93}, {56, 51, 85}, {39, 34, 77}, {22, 17, 69}};
constexpr Colour LUDO_COLOURS[4] = {{2, 52, 71}, {15, 13, 53}, {28, 26, 59}, {41, 39, 65}};

}  // namespace

ParchisBoard::ParchisBoard(bool parchis)
    : parchis_(parchis), ring_(parchis ? 68 : 52), maxTile_(parchis ? 100 : 76) {
    const Colour* colours = parchis ? PARCHIS_COLOURS : LUDO_COLOURS;
    const int rowLength = parchis ? 8 : 6;
    for (int p = 0; p < PLAYERS; ++p) {
        std::vector<int> path;
        for (int t = colours[p].start;; t = t % ring_ + 1) {
            path.push_back(t);
            if (t == colours[p].entry) break;
        }
        for (int i = 0; i < rowLength; ++i) path.push_back(colours[p].finalRow + i);
        paths_.push_back(std::move(path));
    }
    safe_ = parchis ? std::vector<int>{5, 12, 17, 22, 29, 34, 39, 46, 51, 56, 63, 68}
                    : std::vector<int>{2, 10, 15, 23, 28, 36, 41, 49};
}

const ParchisBoard& ParchisBoard::parchis() {
    static const ParchisBoard board(true);
    return board;
}

const ParchisBoard& ParchisBoard::ludo() {
    static const ParchisBoard board(false);
    return board;
}

const ParchisBoard& ParchisBoard::of(const std::string& gameType) {
    return gameType == PARCHIS ? parchis() : ludo();
}

std::string ParchisBoard::seat(int player) {
    return std::string(1, static_cast<char>('A' + player));
}

int ParchisBoard::seatIndex(const std::string& seat) {
    if (seat.size() != 1 || seat[0] < 'A' || seat[0] > 'D') return -1;
    return seat[0] - 'A';
}

std::string ParchisBoard::pieceId(int player, int piece) {
    return "P" + std::to_string(player + 1) + std::to_string(piece + 1);
}

std::optional<std::pair<int, int>> ParchisBoard::parsePiece(const std::string& id) {
    if (id.size() != 3 || id[0] != 'P' || id[1] < '1' || id[1] > '4' || id[2] < '1' || id[2] > '4')
        return std::nullopt;
    return std::make_pair(id[1] - '1', id[2] - '1');
}

const std::vector<std::string>& ParchisBoard::allPieces() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (int p = 0; p < PLAYERS; ++p)
            for (int i = 0; i < PIECES; ++i) out.push_back(pieceId(p, i));
        return out;
    }();
    return ids;
}

int ParchisBoard::pathIndex(int player, int tile) const {
    const auto& p = paths_[player];
    const auto it = std::find(p.begin(), p.end(), tile);
    return it == p.end() ? -1 : static_cast<int>(it - p.begin());
}

bool ParchisBoard::isSafe(int tile) const {
    return std::find(safe_.begin(), safe_.end(), tile) != safe_.end();
}

bool ParchisBoard::isGoal(int tile) const {
    for (int p = 0; p < PLAYERS; ++p)
        if (goalTile(p) == tile) return true;
    return false;
}

bool ParchisBoard::inFinalRow(int player, int tile) const {
    return pathIndex(player, tile) >= ringPathLength();
}

std::optional<int> ParchisBoard::readTile(const std::string& id) const {
    if (id.empty() || id.size() > 4) return std::nullopt;
    const bool lettered = !std::isdigit(static_cast<unsigned char>(id.back()));
    const std::string digits = lettered ? id.substr(0, id.size() - 1) : id;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); }))
        return std::nullopt;
    int n = std::stoi(digits);
    if (lettered) {
        const char letter = id.back();
        const int rowLength = static_cast<int>(paths_[0].size()) - ringPathLength();
        if (letter < 'a' || letter >= 'a' + rowLength) return std::nullopt;
        // An entry tile's final row starts the count; any other number is its own base.
        for (int p = 0; p < PLAYERS; ++p)
            if (entryTile(p) == n) {
                n = firstFinalTile(p);
                break;
            }
        n += letter - 'a';
    }
    if (n < 0 || n > maxTile_) return std::nullopt;
    return n;
}

std::string ParchisBoard::letterForm(int tile) const {
    for (int p = 0; p < PLAYERS; ++p) {
        const int row = tile - firstFinalTile(p);
        if (row >= 0 && tile <= goalTile(p))
            return std::to_string(entryTile(p)) + static_cast<char>('a' + row);
    }
    return std::to_string(tile);
}

}  // namespace zt
