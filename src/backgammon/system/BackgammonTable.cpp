/*
 * Keeps the board as pieces listed by id and as ordered stacks keyed by index, from the bar to the
 * trays. A piece object is shared by both, and its posIdx repeats the index of its stack, so a
 * change has to update the stack and posIdx together, as distribute and doMove do. doMove checks a
 * move completely before touching a stack. doAssertChecks then counts the pieces, while
 * integrityFault examines a board in full, for instance one read from a save. The record type at
 * the end turns the stacks into a map with text keys and back.
 */
#include "backgammon/system/BackgammonTable.h"

#include <algorithm>
#include <charconv>

#include "backgammon/system/BackGammonLogger.h"
#include "backgammon/system/BackgammonError.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt {

namespace {

// Both ids are included: {2, 6, 13} puts the five pieces 2 to 6 on point 13. Ids 0 to 14 are
// South's and 15 to 29 North's, and the two sides mirror each other, with matching points adding
// up to 25, such as 24 and 1 or 8 and 17.
struct Placement {
    int firstId;
    int lastId;
    int point;
};
// The opening position, in id order.
constexpr Placement OPENING[] = {{0, 1, 24},  {2, 6, 13},   {7, 9, 8},    {10, 14, 6},
                                 {15, 16, 1}, {17, 21, 12}, {22, 24, 17}, {25, 29, 19}};

// One shared empty stack lets stackAt return a reference for a missing index without adding an
// entry to the table.
const BackgammonTable::Stack& noStack() {
    static const BackgammonTable::Stack none;
    return none;
}

}  // namespace

// A board made for refresh stays empty whatever doInit says. Otherwise the pieces must exist
// before initTable, since distribute looks them up by id.
BackgammonTable::BackgammonTable(bool refresh, bool doInit) {
    if (refresh) {
        BackGammonLogger::detail([] { return std::string("BackgammonTable ignorou o construtor"); });
        return;
    }
    if (!doInit) return;
    createPieces();
    initTable(true);
}

std::string BackgammonTable::getColorWithPosition(const std::string& side) {
    if (side == SOUTH) return WHITE;
    if (side == NORTH) return BLACK;
    // Any other text, the empty one included, is an error, so callers need a valid side.
    throw BackgammonError("Deu erro aqui, position nao possivel");
}

void BackgammonTable::initTable(bool doDistribute) {
    table.clear();
    // Gives every index an entry, even an empty one, so a walk over the table meets all the
    // stacks.
    for (int i = BAR; i <= NORTH_OFF; ++i) table[i] = {};
    if (doDistribute) distribute();
}

void BackgammonTable::createPieces() {
    pieces.clear();
    // The id equals the place in the vector. pieceWithId's short way and integrityFault both rely
    // on this. The position index 0 holds until distribute sets the real one.
    for (int id = 0; id < NUM_PIECES; ++id)
        pieces.push_back(std::make_shared<BackgammonPiece>(0, id < 15 ? SOUTH : NORTH, id));
}

// Appends to the stacks, so they must be empty beforehand or pieces would stand twice. The last id
// placed on a point is the top one.
void BackgammonTable::distribute() {
    for (const auto& place : OPENING) {
        for (int id = place.firstId; id <= place.lastId; ++id) {
            const auto& piece = pieces.at(static_cast<size_t>(id));
            piece->posIdx = place.point;
            table[place.point].push_back(piece);
        }
    }
}

BackgammonTablePtr BackgammonTable::getClone() const {
    auto copy = std::make_shared<BackgammonTable>(false, false);
    copy->initTable(false);
    copy->pieces.reserve(pieces.size());
    // The pieces are copied before the stacks, which are then filled with the copy's own pieces,
    // found by id and in the same order. Moves on the copy therefore leave this board untouched.
    for (const auto& piece : pieces) copy->pieces.push_back(piece->getClone());
    for (const auto& [index, stack] : table) {
        auto& target = copy->table[index];
        target.reserve(stack.size());
        for (const auto& piece : stack) target.push_back(copy->pieceWithId(piece->id));
    }
    copy->hasGameBegun = hasGameBegun;
    copy->currentPosition = currentPosition;
    copy->doAssertChecks();
    return copy;
}

BackgammonPiecePtr BackgammonTable::pieceWithId(int id) const {
    // Usually the id is also the index; if the list is in another order, the search below finds
    // the piece, or returns null when there is none.
    if (id >= 0 && static_cast<size_t>(id) < pieces.size() && pieces[static_cast<size_t>(id)]->id == id)
        return pieces[static_cast<size_t>(id)];
    for (const auto& piece : pieces)
        if (piece->id == id) return piece;
    return nullptr;
}

BackgammonTable::Stack& BackgammonTable::stackRef(int index) {
    // For changing a stack: an index off the board throws, whereas stackAt answers such an index
    // with an empty stack.
    if (index < BAR || index > NORTH_OFF) throw BackgammonError("Invalid posIdx: " + std::to_string(index));
    return table[index];
}

const BackgammonTable::Stack& BackgammonTable::stackAt(int index) const {
    auto it = table.find(index);
    return it == table.end() ? noStack() : it->second;
}

void BackgammonTable::removeFrom(Stack& stack, int id) {
    // From the top down: the moved piece is the top one except on the bar, where both sides wait.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->id == id) {
            // A reverse iterator's base is one place further on, so the step forward is needed to
            // reach the found piece. In a stack 7, 8, 9 with 8 wanted, it.base() points at 9 and
            // std::next(it).base() at 8.
            stack.erase(std::next(it).base());
            return;
        }
    }
    throw BackgammonError("nao encontrou");
}

void BackgammonTable::doMove(const BackgammonMove* move) {
    if (!move || !move->pieceMoved) throw BackgammonError("Move == null");
    BackGammonLogger::detail([&] { return "doMove " + move->toString() + "\n" + tableToString(); });
    // The piece is looked up by id because the move may hold a different object for it, for
    // example one from a cloned board.
    auto piece = pieceWithId(move->pieceMoved->id);
    if (!piece) throw BackgammonError("nao encontrou");
    BackgammonPiecePtr taken;
    if (move->opponentTakenPiece) {
        if (move->opponentTakenPiece->position == piece->position)
            throw BackgammonError(
                "Posicao da peca tomada e da movimentada igual. Deveria ser diferente ja que eh uma captura "
                "de "
                "peca adversaria");
        taken = pieceWithId(move->opponentTakenPiece->id);
        if (!taken) throw BackgammonError("nao encontrou");
    }
    // Every check comes before the first change, so a refused move leaves the board as it was.
    auto& source = stackRef(move->from);
    auto& target = stackRef(move->to);
    // Matches by id as well, and the captured piece must stand on the target for the move to go
    // through.
    auto holds = [](const Stack& stack, int id) {
        return std::any_of(stack.begin(), stack.end(), [id](const auto& p) { return p->id == id; });
    };
    if (!holds(source, piece->id) || (taken && !holds(target, taken->id)))
        throw BackgammonError("nao encontrou");
    removeFrom(source, piece->id);
    // For a moment the mover lies on top of the captured piece; removal goes by id, so the right
    // one is taken out.
    target.push_back(piece);
    if (taken) {
        removeFrom(target, taken->id);
        table[BAR].push_back(taken);
        taken->posIdx = BAR;
        move->opponentTakenPiece->posIdx = BAR;
    }
    piece->posIdx = move->to;
    // The move's own piece is brought up to date too, as it need not be the same object as the
    // board's.
    move->pieceMoved->posIdx = move->to;
    BackGammonLogger::detail([&] { return tableToString(); });
    doAssertChecks();
}

void BackgammonTable::doAssertChecks() const {
    size_t south = 0;
    size_t north = 0;
    for (const auto& [index, stack] : table) {
        for (const auto& piece : stack) (piece->position == SOUTH ? south : north)++;
    }
    // Compares the total alone; the count by side goes into the log and the error text.
    if (south + north != static_cast<size_t>(NUM_PIECES)) {
        BackGammonLogger::log("doAssertChecks south: " + std::to_string(south) +
                              ", north: " + std::to_string(north));
        throw BackgammonError("Numa mesma casa i: " + std::to_string(south) + " south e " +
                              std::to_string(north) + " north nas casas");
    }
}

// Returns the first fault found, or an empty text for a sound board. The piece list is checked
// first, so the walk over the stacks can use an id as an index into it.
std::string BackgammonTable::integrityFault() const {
    if (pieces.size() != static_cast<size_t>(NUM_PIECES)) return "pieces: " + std::to_string(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& piece = pieces[i];
        if (!piece) return "no piece " + std::to_string(i);
        const std::string side = i < 15 ? SOUTH : NORTH;
        if (piece->id != static_cast<int>(i) || piece->position != side) return "piece " + std::to_string(i);
        if (piece->posIdx < BAR || piece->posIdx > NORTH_OFF) return "piece index " + std::to_string(i);
    }
    // Counts how often a piece stands in a stack. The last loop wants exactly 1: 0 means the piece
    // is missing, 2 that it stands twice.
    std::vector<int> seen(static_cast<size_t>(NUM_PIECES), 0);
    for (const auto& [index, stack] : table) {
        if (index < BAR || index > NORTH_OFF) return "stack " + std::to_string(index);
        bool south = false;
        bool north = false;
        for (const auto& piece : stack) {
            if (!piece || piece->id < 0 || piece->id >= NUM_PIECES)
                return "stack piece at " + std::to_string(index);
            // Compares the objects themselves, not just the ids: the stack must share the piece
            // with the list, or a later change of posIdx would reach one of them and not the
            // other.
            if (piece != pieces[static_cast<size_t>(piece->id)] || piece->posIdx != index)
                return "piece " + std::to_string(piece->id) + " in stack " + std::to_string(index);
            ++seen[static_cast<size_t>(piece->id)];
            (piece->position == SOUTH ? south : north) = true;
        }
        // The bar is the one place both sides may share, and a tray takes pieces of its own side.
        if (index != BAR && south && north) return "both sides on " + std::to_string(index);
        if ((index == SOUTH_OFF && north) || (index == NORTH_OFF && south))
            return "tray " + std::to_string(index);
    }
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i] != 1)
            return "piece " + std::to_string(i) + " stands " + std::to_string(seen[i]) + " times";
    return {};
}

std::string BackgammonTable::tableToString() const {
    std::string s = "side to move: " + currentPosition.value_or("none") + "\n";
    for (const auto& [index, stack] : table) {
        if (stack.empty()) continue;
        s += std::to_string(index) + ":";
        // Pieces appear from bottom to top as the id followed by the first letter of the side.
        for (const auto& piece : stack) s += " " + std::to_string(piece->id) + piece->position.substr(0, 1);
        s += "\n";
    }
    for (const auto& piece : pieces) s += piece->toString();
    return s;
}

void BackgammonTable::printTable() const {
    BackGammonLogger::log(tableToString());
}

const pf::RecordType& BackgammonTable::type() {
    static const pf::RecordType t =
        pf::RecordType::of<BackgammonTable>(ALIAS)
            .field("pieces", &BackgammonTable::pieces)
            .field(
                "table",
                [](const pf::Record& r) {
                    auto map = pf::Map::make();
                    for (const auto& [index, stack] : static_cast<const BackgammonTable&>(r).table)
                        map->put(index, pf::toValue(stack));
                    return pf::Value(map);
                },
                [](pf::Record& r, const pf::Value& v) {
                    auto& board = static_cast<BackgammonTable&>(r);
                    board.table.clear();
                    auto map = v.map();
                    // Without a map the board keeps no stacks, and integrityFault then reports
                    // that piece 0 stands 0 times.
                    if (!map) return;
                    for (const auto& [key, stack] : map->entries()) {
                        // A key that is no index is left out; the integrity check then refuses the board.
                        int index = 0;
                        const auto end = key.data() + key.size();
                        const auto [last, fault] = std::from_chars(key.data(), end, index);
                        // The whole key must be a number on the board: "12" is taken, while "12a"
                        // stops before its end and is left out.
                        if (fault != std::errc() || last != end || index < BAR || index > NORTH_OFF) continue;
                        board.table[index] = pf::fromValue<Stack>(stack);
                    }
                })
            .field("hasGameBegun", &BackgammonTable::hasGameBegun)
            .field("currentPosition", &BackgammonTable::currentPosition);
    return t;
}

}  // namespace zt
