#pragma once

namespace zt {

/// Puts the store into the app: its clips, and every opener of the store and every reader of the
/// day's items and prices (the menus, the chat panels) reaches the store's own.
class StoreAppSeams {
  public:
    static void registerClips();
    static void install();
};

}  // namespace zt
