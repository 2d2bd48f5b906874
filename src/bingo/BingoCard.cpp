/*
 * Turns the server's card data into BingoCard records and fixes how a cell number maps to the
 * grid. The setter for the numbers in type() checks the whole grid and leaves its verdict in
 * malformed; from() turns that flag into a refusal, so listFrom() hands out only cards with a full
 * grid. The practice cards bypass the setter and clear the flag themselves. The grid is stored row
 * by row, while callers count cells down the columns, and numberAt() and setNumberAt() convert
 * between the two.
 */
#include "bingo/BingoCard.h"

#include <algorithm>

#include "platform/value/Convert.h"
#include "platform/value/List.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& cardLog() {
    static Logger& l = Logger::getLogger("bingo::BingoCard");
    return l;
}

pf::Value intList(const std::vector<int32_t>& v) {
    auto l = std::make_shared<pf::List>();
    for (int32_t n : v) l->push_back(pf::Value::integer(n));
    return pf::Value(l);
}

}  // namespace

const pf::RecordType& BingoCard::type() {
    static const pf::RecordType t =
        pf::RecordType::of<BingoCard>(CLASS_NAME, {})
            .versioned()
            .field("bingoCardId", &BingoCard::bingoCardId)
            .field("bingoGameId", &BingoCard::bingoGameId)
            .field("playerId", &BingoCard::playerId)
            .field(
                "numbers",
                [](const pf::Record& r) {
                    // The grid goes out as five row lists, the same shape the setter takes back.
                    auto rows = std::make_shared<pf::List>();
                    for (const auto& row : static_cast<const BingoCard&>(r).numbers)
                        rows->push_back(intList(std::vector<int32_t>(row.begin(), row.end())));
                    return pf::Value(rows);
                },
                [](pf::Record& r, const pf::Value& v) {
                    auto& card = static_cast<BingoCard&>(r);
                    card.numbers = {};
                    // The flag goes up before the first check, so each early return leaves the
                    // card refused even when some cells are already filled in: a 76 in the third
                    // row stops the read with two rows copied.
                    card.malformed = true;
                    if (!v.isList() || v.list()->size() != SIZE) return;
                    for (size_t row = 0; row < SIZE; ++row) {
                        const auto& cells = v.list()->at(row);
                        if (!cells.isList() || cells.list()->size() != SIZE) return;
                        for (size_t col = 0; col < SIZE; ++col) {
                            const auto& n = cells.list()->at(col);
                            const auto k = n.isNumeric() ? pf::exactValue<int>(n) : std::nullopt;
                            if (!k || *k < -1 || *k > 75) return;
                            card.numbers[row][col] = *k;
                        }
                    }
                    card.malformed = false;
                })
            .field(
                "numbersMarked",
                [](const pf::Record& r) { return intList(static_cast<const BingoCard&>(r).numbersMarked); },
                [](pf::Record& r, const pf::Value& v) {
                    auto& marked = static_cast<BingoCard&>(r).numbersMarked;
                    // Marks are read leniently: the old ones go first, a value that is no list
                    // leaves none, and an entry that is not a number is skipped without refusing
                    // the card.
                    marked.clear();
                    if (!v.isList()) return;
                    for (const auto& n : *v.list())
                        if (auto k = n.isNumeric() ? pf::exactValue<int>(n) : std::nullopt)
                            marked.push_back(*k);
                })
            .field("bingo", &BingoCard::bingo)
            .field("special", &BingoCard::special);
    return t;
}

void BingoCard::registerRecord() {
    pf::RecordRegistry::instance().add(type());
}

BingoCardPtr BingoCard::from(const pf::Value& v) {
    BingoCardPtr card;
    if (v.isRecord()) {
        card = v.recordAs<BingoCard>();
    } else if (v.isMap()) {
        // A new card starts out malformed, so a map without a usable numbers field is refused
        // below as well.
        card = std::make_shared<BingoCard>();
        card->fromMap(*v.map());
    }
    if (!card) {
        cardLog().warn("Not a bingo card: {}", v.toText(120));
        return nullptr;
    }
    if (card->malformed) {
        cardLog().warn("A bingo card whose numbers are not 5 rows of 5 numbers from -1 to 75 left out: {}",
                       v.toText(200));
        return nullptr;
    }
    return card;
}

std::vector<BingoCardPtr> BingoCard::listFrom(const pf::Value& v) {
    std::vector<BingoCardPtr> out;
    if (!v.isList()) {
        // A null list is an empty hand and passes silently; another wrong kind is logged.
        if (!v.isNullish()) cardLog().warn("A card list that is not a list: {}", v.toText(120));
        return out;
    }
    for (const auto& item : *v.list())
        if (auto c = from(item)) out.push_back(c);
    return out;
}

BingoCardPtr BingoCard::tutorialCard(int id) {
    static const std::array<Grid, 4> grids = {{
        {{{15, 29, 42, 59, 71},
          {7, 27, 45, 49, 73},
          {11, 17, 0, 57, 68},
          {6, 25, 31, 48, 74},
          {3, 16, 40, 53, 70}}},
        {{{11, 30, 36, 47, 67},
          {5, 28, 44, 53, 74},
          {13, 25, 0, 56, 66},
          {15, 27, 38, 59, 65},
          {12, 18, 32, 48, 68}}},
        {{{13, 30, 43, 60, 66},
          {7, 17, 36, 51, 73},
          {9, 24, 0, 54, 71},
          {15, 23, 34, 55, 70},
          {1, 20, 31, 48, 72}}},
        {{{1, 27, 39, 54, 65},
          {15, 18, 44, 59, 62},
          {5, 29, 0, 46, 67},
          {11, 24, 35, 60, 75},
          {7, 30, 41, 57, 72}}},
    }};
    auto card = std::make_shared<BingoCard>();
    // Ids outside 0 to 3 take the nearest card, which keeps the array index in range: 7 gives card
    // 3 and -2 gives card 0.
    card->bingoCardId = std::clamp(id, 0, 3);
    card->numbers = grids[card->bingoCardId];
    card->malformed = false;
    return card;
}

int32_t BingoCard::numberAt(int cell) const {
    // The cell must be 1 to 25, as the indices are not checked. Cell 8 gives column 7 / 5 = 1 and
    // row 7 % 5 = 2, so numbers[2][1].
    const int c = (cell - 1) / SIZE, r = (cell - 1) % SIZE;
    return numbers[r][c];
}

void BingoCard::setNumberAt(int cell, int32_t number) {
    const int c = (cell - 1) / SIZE, r = (cell - 1) % SIZE;
    numbers[r][c] = number;
}

std::optional<int> BingoCard::cellOf(int32_t number) const {
    // The search runs down the columns, so of several jokers (-1) the one with the lowest cell
    // number is found.
    for (int cell = 1; cell <= SIZE * SIZE; ++cell)
        if (numberAt(cell) == number) return cell;
    return std::nullopt;
}

bool BingoCard::isMarked(int32_t number) const {
    // Looks at the record's own list; marks that BingoCards has not sent yet are not in it.
    return std::find(numbersMarked.begin(), numbersMarked.end(), number) != numbersMarked.end();
}

std::string BingoCard::describe() const {
    std::string s = "bingoCardId: " + std::to_string(bingoCardId) + " numbers: ";
    for (int r = 0; r < SIZE; ++r) {
        s += r ? "," : "";
        for (int c = 0; c < SIZE; ++c) s += (c ? "," : "") + std::to_string(numbers[r][c]);
    }
    return s;
}

}  // namespace zt
