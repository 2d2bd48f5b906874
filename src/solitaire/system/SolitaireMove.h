#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Record.h"
#include "system/SysContainer2.h"

namespace zt {

/// The record of one Klondike move, kept in the engine's undo history and saved with it.
class SolitaireMove : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.solitaire.system.SolitaireMove";
    static constexpr const char* COLUMN = "COLUMN";
    static constexpr const char* FOUNDATION = "MOVE_FOUNDATION";
    static constexpr const char* DECK = "BUY_DECK";
    static constexpr const char* STOCK = "STOCK";

    SolitaireMove();
    explicit SolitaireMove(std::string kind);

    /// Appends every card of the list to `cards`.
    void addCard(const std::vector<int>& list);

    std::string moveType;
    std::shared_ptr<SysContainer2> cards;
    int from = 0;
    int to = 0;
    bool flippedFrom = false;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
};

using SolitaireMovePtr = std::shared_ptr<SolitaireMove>;

}  // namespace zt
