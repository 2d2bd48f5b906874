#pragma once

namespace zt {

/// Where the app is put together: the Buraco family table's clips and its maker in the game factory.
class BuracoSeams {
  public:
    static void install();
};

}  // namespace zt
