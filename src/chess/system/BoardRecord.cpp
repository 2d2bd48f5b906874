/*
 * Describes how a board is saved and loaded: recordType pairs each field name with a function that
 * writes it as a value and one that reads it back. Arrays travel as lists, nested where the array
 * is nested, and the undo and move stacks as lists of records. The readers are lenient, accepting
 * short lists and older shapes, so a loaded board may hold nonsense until isSound has checked it.
 * registerSaveClasses enters the board's type and the types of its nested records in the registry.
 */
#include "chess/system/Board.h"
#include "chess/system/GenTRecord.h"
#include "chess/system/HistTRecord.h"
#include "platform/value/List.h"

namespace zt {

namespace {

template <class T, size_t N>
pf::Value chessListOf(const std::array<T, N>& a) {
    auto l = pf::List::make();
    for (const T& v : a) l->push(pf::Value(v));
    return pf::Value(l);
}

template <class T>
pf::Value chessListOf(const std::vector<T>& a) {
    auto l = pf::List::make();
    for (const T& v : a) l->push(pf::Value(v));
    return pf::Value(l);
}

// Missing or short lists leave the rest as it was; a damaged load is caught by isSound().
template <size_t N>
void chessReadList(std::array<int32_t, N>& a, const pf::Value& v, size_t offset = 0) {
    auto l = v.list();
    if (!l) return;
    // Stops at the end of the array or of the list, whichever comes first; offset lets one flat
    // list fill several arrays in turn.
    for (size_t i = 0; i < N && offset + i < l->size(); ++i) a[i] = l->at(offset + i).toInt();
}

// The cast is unchecked, so the record must really be a Board; the functions below are registered
// only in the type built for Board.
Board& boardOf(pf::Record& r) {
    return static_cast<Board&>(r);
}
const Board& boardOf(const pf::Record& r) {
    return static_cast<const Board&>(r);
}

// The read-only tables are written with the board, as every board holds them; a load keeps the
// program's own.
template <class Table>
pf::RecordField tableField(const char* name, const Table& table) {
    // The getter keeps a reference to the table, not a copy, so the table must outlive the record
    // type. The tables passed in are static members of Board, which last as long as the program.
    return pf::RecordField{name, [&table](const pf::Record&) { return chessListOf(table); },
                           [](pf::Record&, const pf::Value&) {}};
}

pf::Value nestedOffsets() {
    auto l = pf::List::make();
    for (const auto& row : Board::offset) l->push(chessListOf(row));
    return pf::Value(l);
}

pf::Value pieceChars() {
    auto l = pf::List::make();
    // Each character becomes a text of length one, so the list holds texts and not character
    // codes.
    for (char c : Board::piece_char) l->push(pf::Value(std::string(1, c)));
    return pf::Value(l);
}

pf::Value historyOf(const Board& b) {
    auto l = pf::List::make();
    for (const auto& from : b.history) l->push(chessListOf(from));
    return pf::Value(l);
}

void readHistory(Board& b, const pf::Value& v) {
    auto l = v.list();
    if (!l) return;
    // Rows beyond 64 are ignored, and rows the list lacks keep their present values.
    for (size_t f = 0; f < 64 && f < l->size(); ++f) chessReadList(b.history[f], l->at(f));
}

pf::Value genDatOf(const Board& b) {
    auto l = pf::List::make();
    for (const GenT& g : b.gen_dat) l->push(pf::Value(std::make_shared<GenTRecord>(g)));
    return pf::Value(l);
}

void readGenDat(Board& b, const pf::Value& v) {
    auto l = v.list();
    if (!l) return;
    // The stack never gets smaller than GEN_STACK, however short the saved list is: three saved
    // entries fill the first three places and the rest are default moves. A longer list keeps its
    // full length, so the loop below stays within bounds.
    b.gen_dat.assign(std::max<size_t>(l->size(), Board::GEN_STACK), GenT());
    // An entry that is not a GenTRecord is skipped and leaves its default, so the later entries
    // keep their index.
    for (size_t i = 0; i < l->size(); ++i)
        if (auto g = l->at(i).recordAs<GenTRecord>()) b.gen_dat[i] = g->value();
}

void readFirstMove(Board& b, const pf::Value& v) {
    auto l = v.list();
    if (!l) return;
    // The size is at least MAX_PLY + 1, as a list for ply p is bounded by the entries p and p + 1.
    b.first_move.assign(std::max<size_t>(l->size(), Board::MAX_PLY + 1), 0);
    for (size_t i = 0; i < l->size(); ++i) b.first_move[i] = l->at(i).toInt();
}

pf::Value histDatOf(const Board& b) {
    auto l = pf::List::make();
    for (const HistT& h : b.hist_dat) l->push(pf::Value(std::make_shared<HistTRecord>(h)));
    return pf::Value(l);
}

// Undo records as records, or, in saves of an older shape, as lists of six numbers.
void readHistDat(Board& b, const pf::Value& v) {
    auto l = v.list();
    if (!l) return;
    // Old undo records are all dropped first, so none from the previous game can remain behind the
    // loaded ones.
    b.hist_dat.assign(std::max<size_t>(l->size(), Board::HIST_STACK), HistT());
    for (size_t i = 0; i < l->size(); ++i) {
        const pf::Value& e = l->at(i);
        if (auto h = e.recordAs<HistTRecord>()) {
            b.hist_dat[i] = h->value();
            continue;
        }
        // These starting values stand for whatever a short list leaves out; an entry that is
        // neither a record nor a list ends up with all six.
        std::array<int32_t, 6> f{0, Board::EMPTY, 0, -1, 0, 0};
        chessReadList(f, e);
        // The move was stored as a signed number; the cast to uint32_t gives back the same 32
        // bits.
        b.hist_dat[i] = HistT{Move(uint32_t(f[0])), f[1], f[2], f[3], f[4], f[5]};
    }
}

// The keys are saved along with the board because hash and the hashes in hist_dat were made with
// them. With fresh keys, a recomputed hash would no longer match the history, and reps would miss
// earlier positions.
pf::Value hashPieceOf(const Board& b) {
    auto byColour = pf::List::make();
    for (const auto& byPiece : b.hash_piece) {
        auto pieces = pf::List::make();
        for (const auto& bySquare : byPiece) pieces->push(chessListOf(bySquare));
        byColour->push(pf::Value(pieces));
    }
    return pf::Value(byColour);
}

// Keys nested by colour and piece, or, in saves of an older shape, one flat list.
void readHashPiece(Board& b, const pf::Value& v) {
    auto l = v.list();
    if (!l) return;
    // The first element tells the two shapes apart: a list there means nested keys, a number means
    // the flat form.
    if (l->size() > 0 && l->at(0).list()) {
        for (size_t c = 0; c < 2 && c < l->size(); ++c) {
            auto pieces = l->at(c).list();
            if (!pieces) continue;
            for (size_t p = 0; p < 6 && p < pieces->size(); ++p) chessReadList(b.hash_piece[c][p], pieces->at(p));
        }
        return;
    }
    // The flat form runs through colour, then piece, then square, so a key sits at (colour * 6 +
    // piece) * 64 + square. Colour 1, piece 2, square 5 is read from index 8 * 64 + 5 = 517.
    size_t offset = 0;
    for (auto& byPiece : b.hash_piece)
        for (auto& bySquare : byPiece) {
            chessReadList(bySquare, v, offset);
            offset += 64;
        }
}

// The mirrored layout has its own castling masks: the saved masks tell the layout back.
void readCastleMask(Board& b, const pf::Value& v) {
    std::array<int32_t, 64> mask{};
    // A mask of 15 keeps all four rights, so a missing list fails the test below and selects the
    // normal layout.
    mask.fill(15);
    chessReadList(mask, v);
    // Light's king starts on 59 in the mirrored layout and on 60 in the normal one. Its mask is
    // 12, which clears light's two rights (bits 1 and 2) and keeps dark's (4 and 8). The saved
    // masks themselves are not copied to the board; they only choose the layout.
    b.setLayout(mask[59] == 12 && mask[60] == 15);
}

}  // namespace

const pf::RecordType& Board::recordType() const {
    // Built once, on the first call, and shared by all boards. The functions in it therefore take
    // the board as an argument and must not capture one.
    static const pf::RecordType type = [] {
        pf::RecordType t = pf::RecordType::of<Board>(ALIAS);
        t.field("side", &Board::side)
            .field("xside", &Board::xside)
            .field("castle", &Board::castle)
            .field("ep", &Board::ep)
            .field("fifty", &Board::fifty)
            .field("hash", &Board::hash)
            .field("ply", &Board::ply)
            .field("hply", &Board::hply)
            .field("hash_side", &Board::hash_side)
            .field(
                "color", [](const pf::Record& r) { return chessListOf(boardOf(r).color); },
                [](pf::Record& r, const pf::Value& v) { chessReadList(boardOf(r).color, v); })
            .field(
                "piece", [](const pf::Record& r) { return chessListOf(boardOf(r).piece); },
                [](pf::Record& r, const pf::Value& v) { chessReadList(boardOf(r).piece, v); })
            .field(
                "gen_dat", [](const pf::Record& r) { return genDatOf(boardOf(r)); },
                [](pf::Record& r, const pf::Value& v) { readGenDat(boardOf(r), v); })
            .field(
                "first_move", [](const pf::Record& r) { return chessListOf(boardOf(r).first_move); },
                [](pf::Record& r, const pf::Value& v) { readFirstMove(boardOf(r), v); })
            .field(
                "history", [](const pf::Record& r) { return historyOf(boardOf(r)); },
                [](pf::Record& r, const pf::Value& v) { readHistory(boardOf(r), v); })
            .field(
                "hist_dat", [](const pf::Record& r) { return histDatOf(boardOf(r)); },
                [](pf::Record& r, const pf::Value& v) { readHistDat(boardOf(r), v); })
            .field(
                "hash_piece", [](const pf::Record& r) { return hashPieceOf(boardOf(r)); },
                [](pf::Record& r, const pf::Value& v) { readHashPiece(boardOf(r), v); })
            .field(
                "hash_ep", [](const pf::Record& r) { return chessListOf(boardOf(r).hash_ep); },
                [](pf::Record& r, const pf::Value& v) { chessReadList(boardOf(r).hash_ep, v); });
        const pf::RecordField tables[] = {tableField("mailbox", mailbox), tableField("mailbox64", mailbox64),
                                          tableField("slide", slide), tableField("offsets", offsets)};
        for (const auto& f : tables) t.field(f.name, f.get, f.set);
        // Written out for each board, but the empty setter ignores it on load, as with the other
        // fixed tables.
        t.field(
             "offset", [](const pf::Record&) { return nestedOffsets(); }, [](pf::Record&, const pf::Value&) {})
            .field(
                "castle_mask", [](const pf::Record& r) { return chessListOf(boardOf(r).castle_mask); },
                [](pf::Record& r, const pf::Value& v) { readCastleMask(boardOf(r), v); })
            .field(
                "piece_char", [](const pf::Record&) { return pieceChars(); }, [](pf::Record&, const pf::Value&) {});
        const pf::RecordField inits[] = {tableField("init_color", init_color), tableField("init_piece", init_piece),
                                         tableField("init_piece_reversed", init_piece_reversed)};
        for (const auto& f : inits) t.field(f.name, f.get, f.set);
        // Read from saves of an older shape: the layout flag and the start position (always the
        // starting position in the app). Castling keys of those saves are not read.
        t.readOnly("playerBlacks", [](pf::Record& r, const pf::Value& v) { boardOf(r).setLayout(v.toBoolean()); })
            .readOnly("start_fen", [](pf::Record& r, const pf::Value& v) { boardOf(r).start_fen = v.toText(); });
        return t;
    }();
    return type;
}

void Board::registerSaveClasses() {
    // recordType is a member function, so an object is needed to call it; this board serves for
    // nothing else.
    static const Board sample;
    pf::RecordRegistry::instance().add(sample.recordType());
    pf::RecordRegistry::instance().add(GenTRecord::type());
    pf::RecordRegistry::instance().add(HistTRecord::type());
    pf::RecordRegistry::instance().add(MoveRecord::type());
}

// Checks the values that other code uses as array indexes, then the chess rules a position must
// meet. It changes nothing, so the caller decides what to do with a board that fails.
bool Board::isSound() const {
    if ((side != LIGHT && side != DARK) || xside != (side ^ 1)) return false;
    if (castle < 0 || castle > 15 || ep < -1 || ep > 63 || fifty < 0) return false;
    // hply may equal the size of hist_dat, since makemove grows the stack before writing. ply must
    // be 0, the state between searches, where the move list of the position itself is kept.
    if (hply < 0 || hply > int(hist_dat.size()) || ply != 0) return false;
    int kings[2] = {0, 0};
    for (int s = 0; s < 64; ++s) {
        const bool empty = color[s] == EMPTY;
        // Colour and piece must agree on whether the square is empty, and both must be in range.
        // This has to come before the king count, which uses the colour as an index into an array
        // of two.
        if ((empty != (piece[s] == EMPTY)) || color[s] < 0 || color[s] > EMPTY || piece[s] < 0 ||
            piece[s] > EMPTY)
            return false;
        if (empty) continue;
        if (piece[s] == KING) ++kings[color[s]];
        // A pawn never stands on a last row: it has been promoted.
        if (piece[s] == PAWN && (ROW(s) == 0 || ROW(s) == 7)) return false;
    }
    // takeback indexes the board with these squares and puts h.capture back on it, so each record
    // it can reach is checked. Records from hply on are leftovers and are not looked at.
    for (int i = 0; i < hply; ++i) {
        const HistT& h = hist_dat[i];
        if (h.capture < 0 || h.capture > EMPTY || h.m.from() > 63 || h.m.to() > 63) return false;
    }
    return kings[0] == 1 && kings[1] == 1;
}

}  // namespace zt
