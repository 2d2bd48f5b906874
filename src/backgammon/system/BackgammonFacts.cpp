/*
 * Builds the facts on the app's side; the play pass is looked up anew at each question, and having
 * no user means no pass.
 */
#include "backgammon/system/BackgammonFacts.h"

#include "game/DIVUUser.h"

namespace zt {

BackgammonFacts BackgammonFacts::fromApp() {
    BackgammonFacts facts;
    facts.readFromApp();
    facts.passportUser = [] {
        auto user = DIVUUser::getInstance();
        return user && user->passportUser();
    };
    return facts;
}

}  // namespace zt
