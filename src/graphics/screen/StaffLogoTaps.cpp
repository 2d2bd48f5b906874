/*
 * Counts logo presses, replacing the pending reset each time, so that a pause clears the count.
 */
#include "graphics/screen/StaffLogoTaps.h"

#include "graphics/screen/EnvPassDialog.h"

namespace zt {

void StaffLogoTaps::press() {
    ++count_;
    owner_.cancelAll();
    owner_.delayedCall(RESET_S, [this] { count_ = 0; });
    if (count_ >= PRESSES) EnvPassDialog::showPassDialog(onPass_);
}

}  // namespace zt
