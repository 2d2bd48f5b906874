#pragma once

#include <cstdint>
#include <vector>

#include "serialization/SerializationBase.h"

namespace zt {

/// One stroke as it travels between tables: the tool's id, the colour (0xRRGGBB) and the stroke's
/// points as one flat list x0, y0, x1, y1 … in pixels of the board it was drawn on.
class DIVUPaintEvent : public SerializationBase {
  public:
    /// The name the record is sent under.
    static constexpr const char* CLASS_NAME = "com.nordel.mobile.games.sketch.DIVUPaintEvent";
    /// The name received records carry.
    static constexpr const char* TYPE_NAME = "com.nordel.mobile.sketch.DIVUPaintEvent";

    explicit DIVUPaintEvent(int32_t tool = -1, int32_t color = 0) : tool(tool), color(color) {}

    int32_t tool;
    int32_t color;
    std::vector<double> points;

    void addPoint(double x, double y) {
        points.push_back(x);
        points.push_back(y);
    }

    static const pf::RecordType& type();
    const pf::RecordType& recordType() const override { return type(); }
    static void registerRecord();
};

using DIVUPaintEventPtr = std::shared_ptr<DIVUPaintEvent>;

}  // namespace zt
