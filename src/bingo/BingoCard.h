#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "serialization/SerializationBase.h"

namespace zt {

/// A bingo card as the server deals it: its id, its round's id, its owner, the 5 × 5 numbers
/// (numbers[row][column]; 0 the free centre, -1 a joker), the numbers the server holds as marked
/// and the won and special flags. The client only reads it, except for the marks it reports.
class BingoCard : public SerializationBase {
  public:
    static constexpr const char* CLASS_NAME = "com.nordel.mobile.bingo.system.BingoCard";
    static constexpr int SIZE = 5;
    using Grid = std::array<std::array<int32_t, SIZE>, SIZE>;

    int32_t bingoCardId = 0;
    int32_t bingoGameId = 0;
    int32_t playerId = 0;
    Grid numbers{};
    std::vector<int32_t> numbersMarked;
    bool bingo = false;
    bool special = false;

    static const pf::RecordType& type();
    const pf::RecordType& recordType() const override { return type(); }
    static void registerRecord();

    /// A card from what the server sent (a record of this class or its field map); none, with a log
    /// line, when it is neither or its numbers are not 5 rows of 5 numbers from -1 to 75.
    static std::shared_ptr<BingoCard> from(const pf::Value& v);
    /// The cards of a server list; the ones that are not cards are left out with a log line.
    static std::vector<std::shared_ptr<BingoCard>> listFrom(const pf::Value& v);
    /// One of the four fixed practice cards (ids 0 to 3).
    static std::shared_ptr<BingoCard> tutorialCard(int id);

    /// The number of a cell, numbered 1 to 25 down the columns (cell 5c + r + 1).
    int32_t numberAt(int cell) const;
    void setNumberAt(int cell, int32_t number);
    /// The first cell holding the number, if any.
    std::optional<int> cellOf(int32_t number) const;
    bool isMarked(int32_t number) const;
    /// For logs only.
    std::string describe() const;

    /// Set when the grid read from the server was not 5 × 5 numbers in range.
    bool malformed = true;
};

using BingoCardPtr = std::shared_ptr<BingoCard>;

}  // namespace zt
