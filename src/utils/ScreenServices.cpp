/*
 * Holds the one hook table, made on first use and returned by reference, so changes reach later
 * callers.
 */
#include "utils/ScreenServices.h"

namespace zt {

ScreenServices::Hooks& ScreenServices::hooks() {
    static Hooks h;
    return h;
}

}  // namespace zt
