#pragma once

#include "graphics/lobby/TableWidget.h"
#include "platform/loop/Owner.h"

namespace zt {

/// The table widget of every game but the multi-size ones: 2, 3 or 4 seats
/// on the "TableBase" clip (frame 1 the grid look, frame 2 a list row). A
/// two-seat table sits its players face to face, at places 1 and 3.
class Table : public TableWidget {
  public:
    Table(int n, TableRoom* room, int numChairs = 4, bool facebookTable = false);
    std::string typeName() const override { return "Table"; }

    /// Re-reads the places of the clip's current frame, hides them and wires the taps.
    void initTable();
    void updateChairs() override;

  private:
    pf::Owner taps_;
};

}  // namespace zt
