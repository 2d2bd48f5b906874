/*
 * Echoes the user's chat line to the table and then, where cheats are allowed, reads it as a
 * placement, as the switch that gives the user's seat to the bot, or as digits for the dice queue,
 * in that order. A placement is parsed into player, piece and target, checked against that
 * player's path and carried out by place. Placing applies no rule of movement or capture and
 * passes no turn.
 */
#include <algorithm>
#include <cctype>

#include "parchis/system/ParchisLog.h"
#include "parchis/system/ParchisSystem.h"

namespace zt {

namespace {

std::string lowered(std::string s) {
    // tolower is undefined for negative values, which a plain char outside ASCII can have, hence
    // the cast.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// A whole number of at most four digits; none for anything else.
std::optional<int> number(const std::string& s) {
    // The limit of four digits also keeps stoi below from overflowing.
    if (s.empty() || s.size() > 4 || !std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(s);
}

/// Written as a whole number, signed or not, of any length: not a word that means home.
bool numeric(const std::string& s) {
    // A lone "-" has no digits and so is no number, while "-5" is one. target() therefore reads
    // "-" as home but rejects "-5".
    const size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
    return s.size() > digits &&
           std::all_of(s.begin() + static_cast<std::ptrdiff_t>(digits), s.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Empty parts are kept, so positions still match piece numbers: "5,,7" gives "5", "" and "7".
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at = s.find(by); at != std::string::npos; at = s.find(by, start)) {
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(s.substr(start));
    return out;
}

}  // namespace

void ParchisSystem::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {facts_.alias(), text, "A"});
    // Everything below is for staff only: placements, the bot for the user and queued dice.
    if (!facts_.cheats()) return;
    if (placementCommand(text)) return;
    if (text == "kil_drume_vak_tu" || lowered(text) == "robotturnsnow") {
        // From here on botToMove() also holds while P1 is the current player.
        autoUserSeat = true;
        return;
    }
    // Digits are taken one by one wherever they stand in the text: "6035" queues 6, clears the
    // queue at 0 and leaves 3 and 5.
    for (char c : text) {
        if (c == '0')
            cheatDices.clear();
        else if (c >= '1' && c <= '6')
            cheatDices.push_back(c - '0');
    }
}

bool ParchisSystem::placementCommand(const std::string& text) {
    if (text.size() < 3 || text[0] != 'P' || text[1] < '1' || text[1] > '4' || text[2] != ':') return false;
    // The prefix alone makes it a placement. Answering true even when nothing is placed keeps the
    // digits of "P2:5" out of the dice queue.
    if (!started()) return true;
    const int player = text[1] - '1';
    const std::string rest = text.substr(3);
    // A target off the board, or off the player's own path, is no place for its piece.
    auto target = [&](const std::string& s) -> std::optional<int> {
        if (!numeric(s)) return ParchisBoard::HOME;
        const auto n = number(s);
        if (!n || *n > board().maxTile()) return std::nullopt;
        if (*n == ParchisBoard::HOME || board().pathIndex(player, *n) >= 0) return n;
        parchisLog().warn("Ignored a placement on tile " + s + ", off the path of P" +
                          std::to_string(player + 1));
        return std::nullopt;
    };
    // The form "P2:0>12" moves one piece from a source tile to a target, here P2's first piece at
    // home to tile 12. An unreadable source or target, or a source without such a piece, changes
    // nothing.
    if (rest.find('>') != std::string::npos) {
        const auto parts = split(rest, '>');
        const auto source = number(parts[0]);
        const auto to = target(parts[1]);
        if (!source || *source > board().maxTile() || !to) return true;
        // Home: the first of the player's pieces there; a tile: the first of them listed on it.
        std::optional<int> which;
        if (*source == ParchisBoard::HOME) {
            const auto& tiles = pieceTiles(player);
            const auto at = std::find(tiles.begin(), tiles.end(), ParchisBoard::HOME);
            if (at != tiles.end()) which = static_cast<int>(at - tiles.begin());
        } else {
            for (const auto& id : boardTiles[static_cast<size_t>(*source)])
                if (const auto piece = ParchisBoard::parsePiece(id); piece && piece->first == player) {
                    which = piece->second;
                    break;
                }
        }
        if (which) place(player, *which, *to);
        return true;
    }
    // The list form sets pieces by position: "P1:x,7,0" leaves the first alone, puts the second on
    // 7 if that is on the path, sends the third home and does not touch the fourth. An empty part
    // is no number and means home.
    const auto parts = split(rest, ',');
    for (size_t j = 0; j < parts.size() && j < ParchisBoard::PIECES; ++j) {
        if (parts[j] == "x") continue;
        if (const auto to = target(parts[j])) place(player, static_cast<int>(j), *to);
    }
    return true;
}

void ParchisSystem::place(int player, int piece, int to) {
    const std::string id = ParchisBoard::pieceId(player, piece);
    const int from = tileOf(player, piece);
    // Home has no list of its own, so only a piece on the board is taken off one. Other pieces on
    // the target tile stay where they are.
    if (from != ParchisBoard::HOME) {
        auto& old = boardTiles[static_cast<size_t>(from)];
        old.erase(std::remove(old.begin(), old.end(), id), old.end());
    }
    pieceTiles(player)[static_cast<size_t>(piece)] = to;
    if (to != ParchisBoard::HOME) boardTiles[static_cast<size_t>(to)].push_back(id);
    tell("updateBoard", {pf::Value(boardStatus()), false});
    tell("updatePiecesInHouse", {tileContent(from), std::to_string(from)});
    if (to != ParchisBoard::HOME) tell("updatePiecesInHouse", {tileContent(to), std::to_string(to)});
    tell("updateBoardOnStartTurn");
}

}  // namespace zt
