/*
 * Connects the referee's hooks to the app's services: message texts, stored flags and the bot
 * count, each looked up when the hook is called.
 */
#include "domino/system/DominoFacts.h"

#include "game/AvatarBotChooser.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

DominoFacts DominoFacts::fromApp() {
    DominoFacts f;
    // Fills the inherited part; the hooks below are this struct's own.
    f.readFromApp();
    f.messageText = [](const std::string& key) { return ResourceBundle::get(key); };
    f.storeFlag = [](const std::string& key, bool value) {
        Register::getInstance().setValue(key, pf::Value(value));
        Register::getInstance().save();
    };
    f.clearStoreKey = [](const std::string& key) {
        Register::getInstance().setValue(key, pf::Value::null());
    };
    f.botNameCount = [] { return AvatarBotChooser::getBotsLength(); };
    return f;
}

}  // namespace zt
