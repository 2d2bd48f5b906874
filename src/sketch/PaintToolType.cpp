/*
 * Defines the four shared tool instances and finds one from a received number or text, falling
 * back to the eraser.
 */
#include "sketch/PaintToolType.h"

#include <array>
#include <cmath>

#include "utils/Logger.h"

namespace zt {

const PaintToolType PaintToolType::ERASER{0, "ERASER"};
const PaintToolType PaintToolType::PINCEL{1, "PINCEL"};
const PaintToolType PaintToolType::BRUSH{2, "BRUSH"};
const PaintToolType PaintToolType::FILL{3, "FILL"};

const PaintToolType& PaintToolType::fromString(const pf::Value& value) {
    // Holds addresses, not copies, because tools are compared by identity.
    static const std::array<const PaintToolType*, 4> tools = {&ERASER, &PINCEL, &BRUSH, &FILL};
    if (value.isNumeric()) {
        const double n = value.toNumber();
        // Compared as doubles, so 1.5 matches no id and is not cut to 1.
        for (const auto* t : tools)
            if (n == t->id_) return *t;
    } else if (value.isText()) {
        const std::string& s = value.text();
        for (const auto* t : tools)
            if (s == t->name_ || s == std::to_string(t->id_)) return *t;
    }
    static Logger& log = Logger::getLogger("sketch::PaintToolType");
    log.debug("PaintToolType not found: {}", value.toText());
    return ERASER;
}

}  // namespace zt
