/*
 * Builds the facts by letting a fresh object fill itself.
 */
#include "chess/system/ChessFacts.h"

namespace zt {

ChessFacts ChessFacts::fromApp() {
    ChessFacts f;
    f.readFromApp();
    return f;
}

}  // namespace zt
