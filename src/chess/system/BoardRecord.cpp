#include "chess/system/Board.h"
#include "platform/value/List.h"

namespace zt {

namespace {

template <size_t N>
pf::Value chessListOf(const std::array<int32_t, N>& a) {
    auto l = pf::List::make();
    for (int32_t v : a) l->push(pf::Value(v));
    return pf::Value(l);
}

// Missing or short lists leave the rest as it was; a damaged load is caught by isSound().
template <size_t N>
void chessReadList(std::array<int32_t, N>& a, const pf::Value& v, size_t offset = 0) {
    auto l = v.list();
    if (!l) return;
    for (size_t i = 0; i < N && offset + i < l->size(); ++i) a[i] = l->at(offset + i).toInt();
}

Board& boardOf(pf::Record& r) {
    return static_cast<Board&>(r);
}
const Board& boardOf(const pf::Record& r) {
    return static_cast<const Board&>(r);
}

}  // namespace

const pf::RecordType& Board::recordType() const {
    static const pf::RecordType type =
        pf::RecordType::of<Board>(ALIAS)
            .field("side", &Board::side)
            .field("xside", &Board::xside)
            .field("castle", &Board::castle)
            .field("ep", &Board::ep)
            .field("fifty", &Board::fifty)
            .field("hash", &Board::hash)
            .field("ply", &Board::ply)
            .field("hply", &Board::hply)
            .field("hash_side", &Board::hash_side)
            .field("start_fen", &Board::start_fen)
            .field(
                "playerBlacks", [](const pf::Record& r) { return pf::Value(boardOf(r).playerBlacks); },
                [](pf::Record& r, const pf::Value& v) { boardOf(r).setLayout(v.toBoolean()); })
            .field(
                "color", [](const pf::Record& r) { return chessListOf(boardOf(r).color); },
                [](pf::Record& r, const pf::Value& v) { chessReadList(boardOf(r).color, v); })
            .field(
                "piece", [](const pf::Record& r) { return chessListOf(boardOf(r).piece); },
                [](pf::Record& r, const pf::Value& v) { chessReadList(boardOf(r).piece, v); })
            .field(
                "hist_dat",
                [](const pf::Record& r) {
                    const Board& b = boardOf(r);
                    auto l = pf::List::make();
                    for (int i = 0; i < b.hply && i < int(b.hist_dat.size()); ++i) {
                        const HistT& h = b.hist_dat[i];
                        l->push(pf::Value(
                            pf::List::make({pf::Value(h.m.u()), pf::Value(h.capture), pf::Value(h.castle),
                                            pf::Value(h.ep), pf::Value(h.fifty), pf::Value(h.hash)})));
                    }
                    return pf::Value(l);
                },
                [](pf::Record& r, const pf::Value& v) {
                    Board& b = boardOf(r);
                    auto l = v.list();
                    if (!l) return;
                    b.hist_dat.assign(std::max<size_t>(l->size() * 2, HIST_STACK), HistT());
                    for (size_t i = 0; i < l->size(); ++i) {
                        std::array<int32_t, 6> f{0, EMPTY, 0, -1, 0, 0};
                        chessReadList(f, l->at(i));
                        b.hist_dat[i] = HistT{Move(uint32_t(f[0])), f[1], f[2], f[3], f[4], f[5]};
                    }
                })
            .field(
                "hash_piece",
                [](const pf::Record& r) {
                    auto l = pf::List::make();
                    for (const auto& byPiece : boardOf(r).hash_piece)
                        for (const auto& bySquare : byPiece)
                            for (int32_t k : bySquare) l->push(pf::Value(k));
                    return pf::Value(l);
                },
                [](pf::Record& r, const pf::Value& v) {
                    size_t offset = 0;
                    for (auto& byPiece : boardOf(r).hash_piece)
                        for (auto& bySquare : byPiece) {
                            chessReadList(bySquare, v, offset);
                            offset += 64;
                        }
                })
            .field(
                "hash_ep", [](const pf::Record& r) { return chessListOf(boardOf(r).hash_ep); },
                [](pf::Record& r, const pf::Value& v) { chessReadList(boardOf(r).hash_ep, v); })
            .field(
                "hash_castle", [](const pf::Record& r) { return chessListOf(boardOf(r).hash_castle); },
                [](pf::Record& r, const pf::Value& v) { chessReadList(boardOf(r).hash_castle, v); });
    return type;
}

void Board::registerSaveClasses() {
    static const Board sample;
    pf::RecordRegistry::instance().add(sample.recordType());
}

bool Board::isSound() const {
    if ((side != LIGHT && side != DARK) || xside != (side ^ 1)) return false;
    if (castle < 0 || castle > 15 || ep < -1 || ep > 63 || fifty < 0) return false;
    if (hply < 0 || hply > int(hist_dat.size()) || ply != 0) return false;
    int kings[2] = {0, 0};
    for (int s = 0; s < 64; ++s) {
        const bool empty = color[s] == EMPTY;
        if ((empty != (piece[s] == EMPTY)) || color[s] < 0 || color[s] > EMPTY || piece[s] < 0 ||
            piece[s] > EMPTY)
            return false;
        if (empty) continue;
        if (piece[s] == KING) ++kings[color[s]];
        // A pawn never stands on a last row: it has been promoted.
        if (piece[s] == PAWN && (ROW(s) == 0 || ROW(s) == 7)) return false;
    }
    for (int i = 0; i < hply; ++i) {
        const HistT& h = hist_dat[i];
        if (h.capture < 0 || h.capture > EMPTY || h.m.from() > 63 || h.m.to() > 63) return false;
    }
    return kings[0] == 1 && kings[1] == 1;
}

}  // namespace zt
