#include "sketch/DIVUPaintEvent.h"

#include <cmath>
#include <limits>

#include "platform/value/List.h"

namespace zt {

namespace {

/// A whole coordinate goes as an integer, one with a fraction as a double.
pf::Value coordinate(double c) {
    if (std::trunc(c) == c && c >= std::numeric_limits<int32_t>::min() &&
        c <= std::numeric_limits<int32_t>::max())
        return pf::Value::integer(static_cast<int32_t>(c));
    return pf::Value::number(c);
}

}  // namespace

const pf::RecordType& DIVUPaintEvent::type() {
    static const pf::RecordType t =
        pf::RecordType::of<DIVUPaintEvent>(CLASS_NAME, {TYPE_NAME})
            .versioned()
            .field("tool", &DIVUPaintEvent::tool)
            .field("color", &DIVUPaintEvent::color)
            .field(
                "points",
                [](const pf::Record& r) {
                    auto l = std::make_shared<pf::List>();
                    for (double c : static_cast<const DIVUPaintEvent&>(r).points) l->push_back(coordinate(c));
                    return pf::Value(l);
                },
                [](pf::Record& r, const pf::Value& v) {
                    auto& points = static_cast<DIVUPaintEvent&>(r).points;
                    points.clear();
                    if (!v.isList()) return;
                    // Anything but a number is kept as not-a-number, so the pairs stay in step and the replay
                    // skips it.
                    for (const auto& c : *v.list())
                        points.push_back(c.isNumeric() ? c.toNumber()
                                                       : std::numeric_limits<double>::quiet_NaN());
                });
    return t;
}

void DIVUPaintEvent::registerRecord() {
    pf::RecordRegistry::instance().add(type());
}

}  // namespace zt
