#include "conquian/system/ConquianFacts.h"

#include "savegame/SaveGame.h"
#include "utils/Register.h"

namespace zt {

ConquianFacts ConquianFacts::fromApp() {
    ConquianFacts f;
    f.readFromApp();
    // Absent counts as due: the table stores false when the lesson ends.
    f.tutorialDue = [] {
        const auto& store = Register::getInstance();
        return !store.hasKey("tutorialCONQUIAN") || store.getValue("tutorialCONQUIAN").toBoolean();
    };
    f.deleteSaves = [] { SaveGame::deleteSaveGame("CONQUIAN"); };
    return f;
}

}  // namespace zt
