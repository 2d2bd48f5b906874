#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

/// What the chat asks of the store and of the seasonal events: today's chat
/// items on sale, their prices, the store button and the store itself, and
/// whether an event's items are on. The store installs its own answers where
/// the app is put together; until then the defaults answer from the remote
/// settings and the date.
class ChatShop {
  public:
    struct Hooks {
        /// The ids on sale today of a category ("emoji", "quickchat" or "reaction").
        std::function<std::vector<int>(const std::string& category)> onRotation;
        /// The coin price of an item.
        std::function<int(const std::string& category, int id)> itemPrice;
        std::function<bool()> storeButtonEnabled;
        /// Opens the store on its items tab.
        std::function<void()> openStore;
        /// Whether the items of an event ("halloween", "christmas", "carnaval", "easter", "worldcup") are on.
        std::function<bool(const std::string& event)> itemEnabledByEvent;
    };

    static Hooks& hooks();
    /// Installs the hooks; empty members take their defaults.
    static void set(Hooks hooks);
    static void reset();
    static Hooks defaults();

    static std::vector<int> onRotation(const std::string& category) { return hooks().onRotation(category); }
    static int itemPrice(const std::string& category, int id) { return hooks().itemPrice(category, id); }
    static bool itemEnabledByEvent(const std::string& event) { return hooks().itemEnabledByEvent(event); }
};

}  // namespace zt
