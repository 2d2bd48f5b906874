#include "graphics/util/Backdrop.h"

#include "platform/display/Palette.h"
#include "platform/loop/Event.h"

namespace zt {

Backdrop::Backdrop(double fillAlpha) : fillAlpha_(fillAlpha) {
    addEventListener(
        pf::Event::ADDED_TO_STAGE,
        [this](pf::Event& e) {
            if (e.target() != this) return;
            pf::Event joined(JOINED_STAGE, true);
            dispatchEvent(joined);
        },
        owner());
}

Backdrop::Backdrop(double w, double h, double alpha) : Backdrop(alpha) {
    graphics().beginFill(pf::Palette::OVERLAY, alpha);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
}

double Backdrop::shade() const {
    if (!stage()) return 0;
    double a = fillAlpha_;
    for (const pf::DisplayObject* p = this; p; p = p->parent()) {
        if (!p->visible()) return 0;
        a *= p->alpha();
    }
    return a;
}

}  // namespace zt
