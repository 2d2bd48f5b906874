#include "conquian/system/ConquianFacts.h"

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
    return f;
}

}  // namespace zt
