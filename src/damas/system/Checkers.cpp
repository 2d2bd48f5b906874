/*
 * Sets up the board, guards access to it by row and column, and turns a whole game into two
 * outside forms and back: a compact list of six plain values and a named record for saved games.
 * Both forms use the small converters at the top, which write an absent square, step or result as
 * null. A position read back counts as playable once isSound() accepts it: fromValues() asks that
 * itself, while the record's setters just leave marks that make the test fail.
 */
#include "damas/system/Checkers.h"

#include <stdexcept>

#include "damas/system/CellRecord.h"
#include "platform/value/Map.h"
#include "utils/Logger.h"

namespace zt::damas {

namespace {

// getCell() hands out a reference to this one constant for every square off the board, so callers
// can look past an edge without a test of their own.
const Cell OOB_CELL{Cell::OFF_BOARD, false};

Logger& checkersLog() {
    static Logger& l = Logger::getLogger("damas::Checkers");
    return l;
}

// The cast is unchecked: the record passed in must really be a Checkers, as it is for the
// accessors of the record type below.
Checkers& checkersOf(pf::Record& r) {
    return static_cast<Checkers&>(r);
}
const Checkers& checkersOf(const pf::Record& r) {
    return static_cast<const Checkers&>(r);
}

pf::Value coordValue(const std::optional<Coordinate>& c) {
    if (!c) return pf::Value::null();
    return pf::Value(pf::Map::make({{"row", pf::Value(c->row)}, {"col", pf::Value(c->col)}}));
}

std::optional<Coordinate> coordFrom(const pf::Value& v) {
    auto m = v.map();
    // A value that is not a map, such as the null written by coordValue(), reads back as no
    // square.
    if (!m) return std::nullopt;
    // A damaged square throws; the restore's soundness test catches it.
    return Coordinate(m->get("row").toInt(), m->get("col").toInt());
}

pf::Value overValue(const std::optional<GameOver>& g) {
    if (!g) return pf::Value::null();
    return pf::Value(pf::Map::make(
        {{"victor", g->victor ? pf::Value(*g->victor) : pf::Value::null()}, {"draw", pf::Value(g->draw)}}));
}

std::optional<GameOver> overFrom(const pf::Value& v) {
    auto m = v.map();
    if (!m) return std::nullopt;
    // The victor is stored apart from the draw flag and may be null, so a result without a winner
    // survives the round trip.
    const pf::Value victor = m->get("victor");
    return GameOver(victor.isNullish() ? std::nullopt : std::optional<int>(victor.toInt()),
                    m->get("draw").toBoolean());
}

pf::Value moveValue(const std::optional<Move>& m) {
    if (!m) return pf::Value::null();
    return pf::Value(pf::Map::make({{"coordBegin", coordValue(m->coordBegin)},
                                    {"coordEnd", coordValue(m->coordEnd)},
                                    {"jumpOver", coordValue(m->jumpOver)},
                                    {"player", pf::Value(m->player)},
                                    {"king", pf::Value(m->king)},
                                    {"gameOver", overValue(m->gameOver)}}));
}

std::optional<Move> moveFrom(const pf::Value& v) {
    auto m = v.map();
    if (!m) return std::nullopt;
    auto begin = coordFrom(m->get("coordBegin"));
    auto end = coordFrom(m->get("coordEnd"));
    // A step needs both its end squares, but jumpOver may be absent: that is how a plain step
    // differs from a capture.
    if (!begin || !end) throw std::invalid_argument("a saved step without its squares");
    return Move(*begin, *end, coordFrom(m->get("jumpOver")), m->get("player").toInt(),
                m->get("king").toBoolean(), overFrom(m->get("gameOver")));
}

// For the engine's constants: the record type writes them through this and gives them empty
// setters, so a saved value can never change a rule.
pf::Value fixed(int v) {
    return pf::Value(v);
}

}  // namespace

Checkers::Checkers(int p, int rows, int cols) : player(p), numRows(rows), numCols(cols) {
    assertThat(rows % 2 == 0 && cols % 2 == 0);
    // The board is the game's 8 × 8; no other size is played.
    assertThat(rows == NUM_ROWS && cols == NUM_COLS);
    assertThat(p == PLAYER_ONE || p == PLAYER_TWO);
    for (const PlayerCoordinate& pc : getInitPosition())
        setCell(pc.coord.row, pc.coord.col, pc.player, pc.king);
}

// Unlike the standard assert macro, this check stays in every build, so callers can count on the
// std::logic_error.
void Checkers::assertThat(bool condition) {
    if (condition) return;
    checkersLog().debug("Assertion failed");
    throw std::logic_error("Assertion failed");
}

// Starting each row at column row % 2 keeps row + column even, which is what isSound() demands of
// every piece: row 0 gets columns 0, 2, 4, 6 and row 5 gets 1, 3, 5, 7. Three rows of four make 12
// pieces a side.
std::vector<PlayerCoordinate> Checkers::getInitPosition() const {
    // Each side fills three rows, so with fewer than six the two blocks would overlap.
    assertThat(numRows >= 6);
    std::vector<PlayerCoordinate> out;
    for (int row : {0, 1, 2})
        for (int col = row % 2; col < numCols; col += 2) out.emplace_back(PLAYER_TWO, Coordinate(row, col));
    for (int row : {numRows - 1, numRows - 2, numRows - 3})
        for (int col = row % 2; col < numCols; col += 2) out.emplace_back(PLAYER_ONE, Coordinate(row, col));
    return out;
}

// Apart from the side and the counter, everything is carried over, including lastMove and
// pieceMustPerformJump. Since hadJump() compares lastMove with the side to move, changing the side
// also changes its answer.
Checkers Checkers::deepCopy(int choosenPlayer) const {
    Checkers copy(*this);
    if (choosenPlayer >= 0) copy.player = choosenPlayer;
    copy.numPlaysWithoutJump = 0;
    return copy;
}

const Cell& Checkers::getCell(int row, int col) const {
    // This test has to come before the index is worked out: row 0, column 8 would give index 8,
    // which is the real square at row 1, column 0.
    if (!Coordinate::onBoard(row, col)) return OOB_CELL;
    return matrix[static_cast<size_t>(row * NUM_COLS + col)];
}

void Checkers::setCell(int row, int col, int p, bool king) {
    // Writing off the board does nothing, so the shared off-board cell is never altered.
    if (!Coordinate::onBoard(row, col)) return;
    Cell& c = matrix[static_cast<size_t>(row * NUM_COLS + col)];
    c.player = p;
    c.king = king;
}

int Checkers::countPieces(int p) const {
    int n = 0;
    for (const Cell& c : matrix) n += c.player == p ? 1 : 0;
    return n;
}

int Checkers::countKingPieces(int p) const {
    int n = 0;
    // The owner is tested along with the flag, because an emptied square may still carry the king
    // flag of the piece that left it.
    for (const Cell& c : matrix) n += c.player == p && c.king ? 1 : 0;
    return n;
}

// Checks the side, the sizes, the counter, every cell, the number of pieces and the forced piece.
// It does not look at lastMove or gameOver, nor at whether the position could arise in play.
bool Checkers::isSound() const {
    if (player != PLAYER_ONE && player != PLAYER_TWO) return false;
    if (numRows != NUM_ROWS || numCols != NUM_COLS || numPlaysWithoutJump < 0) return false;
    int pieces[3] = {0, 0, 0};
    for (int r = 0; r < NUM_ROWS; ++r)
        for (int c = 0; c < NUM_COLS; ++c) {
            const Cell& cell = getCell(r, c);
            // This range test also protects the count below, which uses the player value as an
            // index into three slots.
            if (cell.player < EMPTY || cell.player > PLAYER_TWO) return false;
            // Pieces stand on dark squares only.
            if (cell.player != EMPTY && (r + c) % 2 != 0) return false;
            ++pieces[cell.player];
        }
    if (pieces[1] > 12 || pieces[2] > 12) return false;
    // The forced piece must belong to the side to move. A square off the board fails as well,
    // since its cell holds -1.
    if (pieceMustPerformJump && getCell(*pieceMustPerformJump).player != player) return false;
    return true;
}

// ---------------------------------------------------------------------- plain values

pf::List Checkers::toValues() const {
    auto cells = pf::List::make();
    // One number holds a cell: the player in the low three bits and the king flag as 8. A man of
    // player 2 is 2 and a king of player 2 is 10.
    for (const Cell& c : matrix) cells->push(pf::Value(c.player + (c.king ? 8 : 0)));
    return pf::List({pf::Value(player), pf::Value(cells), coordValue(pieceMustPerformJump),
                     pf::Value(numPlaysWithoutJump), moveValue(lastMove), overValue(gameOver)});
}

Checkers Checkers::fromValues(const pf::List& values) {
    // Values beyond the sixth are ignored. The order read here must stay the same as the one
    // toValues() writes.
    if (values.size() < 6) throw std::invalid_argument("a checkers position needs six values");
    Checkers g;
    g.player = values.at(0).toInt();
    auto cells = values.at(1).list();
    if (!cells || cells->size() != g.matrix.size())
        throw std::invalid_argument("a checkers position needs 64 cells");
    for (size_t i = 0; i < g.matrix.size(); ++i) {
        const int v = cells->at(i).toInt();
        // Undoes the packing: 10 gives player 2 (10 & 7) with the king bit set. A number such as 5
        // gives player 5, which isSound() refuses at the end.
        g.matrix[i] = Cell{v & 7, (v & 8) != 0};
    }
    try {
        g.pieceMustPerformJump = coordFrom(values.at(2));
        g.numPlaysWithoutJump = values.at(3).toInt();
        g.lastMove = moveFrom(values.at(4));
        g.gameOver = overFrom(values.at(5));
    } catch (const std::exception& e) {
        // Whatever these four values throw is turned into std::invalid_argument, the type the
        // header promises, with the first message kept.
        throw std::invalid_argument(std::string("a damaged checkers position: ") + e.what());
    }
    // Comes last because the test compares the fields with each other, such as the forced piece
    // with the side to move.
    if (!g.isSound()) throw std::invalid_argument("a checkers position that cannot be played");
    return g;
}

// ---------------------------------------------------------------------- the saved record

void Checkers::registerSaveClasses() {
    // recordType() is a member function, so a Checkers object is needed to reach it; an empty one
    // is enough.
    static const Checkers sample;
    pf::RecordRegistry::instance().add(sample.recordType());
    pf::RecordRegistry::instance().add(CellRecord::type());
}

const pf::RecordType& Checkers::recordType() const {
    // Built once and shared by all games. Each field pairs a saved name with a member or with a
    // getter and setter, so renaming a field here would break the reading of games already saved.
    static const pf::RecordType type =
        pf::RecordType::of<Checkers>(ALIAS)
            .field(
                "PLAYER_ONE", [](const pf::Record&) { return fixed(PLAYER_ONE); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "PLAYER_TWO", [](const pf::Record&) { return fixed(PLAYER_TWO); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "UP_PLAYER", [](const pf::Record&) { return fixed(UP_PLAYER); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "DOWN_PLAYER", [](const pf::Record&) { return fixed(DOWN_PLAYER); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "MAXIMIZING_PLAYER", [](const pf::Record&) { return fixed(MAXIMIZING_PLAYER); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "MINIMIZING_PLAYER", [](const pf::Record&) { return fixed(MINIMIZING_PLAYER); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "DOWN_RIGHT", [](const pf::Record&) { return fixed(DOWN_RIGHT); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "DOWN_LEFT", [](const pf::Record&) { return fixed(DOWN_LEFT); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "UP_RIGHT", [](const pf::Record&) { return fixed(UP_RIGHT); },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "UP_LEFT", [](const pf::Record&) { return fixed(UP_LEFT); },
                [](pf::Record&, const pf::Value&) {})
            .field("player", &Checkers::player)
            .field("numRows", &Checkers::numRows)
            .field("numCols", &Checkers::numCols)
            .field(
                "matrix",
                [](const pf::Record& r) {
                    // The flat array is saved as eight lists of eight cell records; index 19, for
                    // example, becomes row 2, column 3.
                    const Checkers& g = checkersOf(r);
                    auto rows = pf::List::make();
                    for (int row = 0; row < NUM_ROWS; ++row) {
                        auto line = pf::List::make();
                        for (int col = 0; col < NUM_COLS; ++col) {
                            auto cell = std::make_shared<CellRecord>();
                            cell->player = pf::Value(g.getCell(row, col).player);
                            cell->king = pf::Value(g.getCell(row, col).king);
                            line->push(pf::Value(cell));
                        }
                        rows->push(pf::Value(line));
                    }
                    return pf::Value(rows);
                },
                [](pf::Record& r, const pf::Value& v) {
                    Checkers& g = checkersOf(r);
                    auto rows = v.list();
                    // A value that is not a list leaves the board as it was, which is empty in a
                    // game made by the default constructor.
                    if (!rows) return;
                    // The loops stop at the shorter of the board and the saved lists: surplus rows
                    // or cells are ignored, and squares without a saved cell keep their present
                    // content.
                    for (int row = 0; row < NUM_ROWS && row < int(rows->size()); ++row) {
                        auto line = rows->at(static_cast<size_t>(row)).list();
                        for (int col = 0; line && col < NUM_COLS && col < int(line->size()); ++col) {
                            auto cell = line->at(static_cast<size_t>(col)).recordAs<CellRecord>();
                            // An unreadable cell is marked off the board: the soundness test refuses it.
                            if (!cell)
                                g.setCell(row, col, Cell::OFF_BOARD);
                            else
                                g.setCell(row, col, cell->player.toInt(), cell->king.toBoolean());
                        }
                    }
                })
            .field(
                "OOB_CELL",
                [](const pf::Record&) {
                    // Written to the save but ignored on reading; the player is left unset here,
                    // and the engine keeps using its own constant.
                    auto cell = std::make_shared<CellRecord>();
                    cell->king = pf::Value(false);
                    return pf::Value(cell);
                },
                [](pf::Record&, const pf::Value&) {})
            .field(
                "gameOver", [](const pf::Record& r) { return overValue(checkersOf(r).gameOver); },
                [](pf::Record& r, const pf::Value& v) { checkersOf(r).gameOver = overFrom(v); })
            .field(
                "pieceMustPerformJump",
                [](const pf::Record& r) { return coordValue(checkersOf(r).pieceMustPerformJump); },
                [](pf::Record& r, const pf::Value& v) {
                    // The error is held here and turned into a player of 0, which isSound()
                    // rejects. The player field has to be filled before this one, or its value
                    // would overwrite the mark.
                    try {
                        checkersOf(r).pieceMustPerformJump = coordFrom(v);
                    } catch (const std::exception&) {
                        checkersOf(r).player = 0;  // unplayable: the restore refuses it
                    }
                })
            .field("numPlaysWithoutJump", &Checkers::numPlaysWithoutJump)
            .field(
                "lastMove", [](const pf::Record& r) { return moveValue(checkersOf(r).lastMove); },
                [](pf::Record& r, const pf::Value& v) {
                    // A damaged last step is marked in the same way, because isSound() itself
                    // never examines lastMove.
                    try {
                        checkersOf(r).lastMove = moveFrom(v);
                    } catch (const std::exception&) {
                        checkersOf(r).player = 0;
                    }
                });
    return type;
}

// Logs one line of eight player digits for each row, top row first; kings look the same as men.
void Checkers::printTable(bool espelhado) const {
    Logger& log = checkersLog();
    log.debug("---------- CHECKERSBOT, PRINT TABLE ---------");
    log.debug(std::string("---> espelhado: ") + (espelhado ? "true" : "false"));
    for (int i = 0; i < NUM_ROWS; ++i) {
        std::string line;
        // Mirrored, the columns run from 7 down to 0, so the opening's row 0 prints as 02020202
        // instead of 20202020.
        for (int j = 0; j < NUM_COLS; ++j) line += std::to_string(getCell(i, espelhado ? 7 - j : j).player);
        log.debug(line);
    }
    log.debug(std::string(45, '-'));
}

}  // namespace zt::damas
