#pragma once
// Fields and texts that a layout must stay bounded for; shared by the text
// field's cost test and its benchmark, so both measure the same thing.
#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace zt::test {

/// A wrapping multi-line field of the width, 120 high, in a 16-point face.
inline std::shared_ptr<pf::TextField> wrappingField(double width) {
    auto tf = std::make_shared<pf::TextField>();
    pf::TextFormat f;
    f.size = 16;
    tf->setDefaultTextFormat(f);
    tf->setWidth(width);
    tf->setHeight(120);
    tf->setWordWrap(true);
    tf->setMultiline(true);
    return tf;
}

/// "0,1,2,…" up to count numbers: a long text with no place to break.
inline std::string commaNumbers(size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(i);
    return out;
}

}  // namespace zt::test
