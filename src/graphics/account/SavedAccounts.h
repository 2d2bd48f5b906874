#pragma once

#include <optional>
#include <string>

namespace zt {

/// The three accounts remembered on this device, in the local store: slot 1
/// is the most recent; slots stay contiguous from 1. A slot's password is
/// the empty text when the user keeps no password on the device (the store
/// keeps passwords in the credential store).
class SavedAccounts {
  public:
    static constexpr int SLOTS = 3;

    struct Slot {
        std::string alias;
        std::string password;
        bool guest = false;
    };

    static std::string aliasKey(int n) { return "savedUser" + std::to_string(n) + "Alias"; }
    static std::string passwordKey(int n) { return "savedUser" + std::to_string(n) + "Password"; }
    static std::string guestKey(int n) { return "savedUser" + std::to_string(n) + "Guest"; }

    /// The slot, when it exists.
    static std::optional<Slot> slot(int n);
    /// How many slots exist (1 to 3), counting from slot 1.
    static int count();
    /// Records the signed-in account in slot 1, moving the others down (the
    /// oldest of a fourth account is dropped); flushes the store.
    static void saveOnLastUsers(const std::string& alias, const std::string& password, bool guest);
    /// Clears slot n and closes the gap; flushes the store.
    static void forget(int n);

  private:
    static void move(int from, int to);
    static void clear(int n);
};

}  // namespace zt
