#pragma once

#include <vector>

#include "graphics/lobby/TableWidget.h"

namespace zt {

/// The table widget of the drawing game: an easel and 4, 6 or 8 chairs by the
/// table number (as the Mau-Mau tables), on "SketchTable4/6/8". With a bot
/// at the table only the taken chairs show.
class SketchTable : public TableWidget {
  public:
    SketchTable(int n, TableRoom* room, bool facebookTable = false);
    std::string typeName() const override { return "SketchTable"; }

    void updateChairs() override;

  protected:
    void seat(int tableSeat, const std::optional<std::string>& nick) override;
};

}  // namespace zt
