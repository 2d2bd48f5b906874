#pragma once

#include <vector>

#include "graphics/lobby/TableWidget.h"

namespace zt {

/// The table widget of Mau-Mau and the poker games, on the "PokerTable" clip
/// of eight places: tables of 4, 6 or 8 seats by their number (tables 1 and
/// 2 four seats, 3 and 4 six, 5 and 6 eight, and again from 7), each using
/// some of the eight server seats. In the poker games' stake rooms the felt
/// takes its page's level colour.
class MauMauTable : public TableWidget {
  public:
    MauMauTable(int n, TableRoom* room, bool facebookTable = false);
    std::string typeName() const override { return "MauMauTable"; }

    void updateChairs() override;

    /// The seat count of table number n: 4, 6 or 8.
    static int sizeOf(int n);
    /// The server seats a table of that size uses, in table-seat order.
    static std::vector<int> slotsOf(int size);

  protected:
    void seat(int tableSeat, const std::optional<std::string>& nick) override;
};

}  // namespace zt
