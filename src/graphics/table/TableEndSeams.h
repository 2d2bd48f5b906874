#pragma once

namespace zt {

/// What the screen framework asks of the table on screen about its closing,
/// its advert after leaving and its vote, and the bot level the platform
/// services name: installed where the app is put together.
class TableEndSeams {
  public:
    static void install();
};

}  // namespace zt
