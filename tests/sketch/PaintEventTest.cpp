// The drawing tools, the paint-event record and its wire form.
#include <gtest/gtest.h>

#include "serialization/Serializer.h"
#include "sketch/DIVUPaintEvent.h"
#include "sketch/PaintToolType.h"

namespace {

using zt::DIVUPaintEvent;
using zt::PaintToolType;

TEST(PaintToolTypeTest, ToolsAreFoundByIdOrNameAndAnythingElseIsTheEraser) {
    // A tool is found by its number, by that number as text, or by its exact upper-case name.
    // Hence "brush" falls back to the eraser, as do the unknown ids 7 and -1 and an undefined
    // value, while 3.0 still matches id 3.
    const std::vector<std::pair<pf::Value, const PaintToolType*>> cases = {
        {pf::Value(2), &PaintToolType::BRUSH},        {pf::Value("2"), &PaintToolType::BRUSH},
        {pf::Value("BRUSH"), &PaintToolType::BRUSH},  {pf::Value("brush"), &PaintToolType::ERASER},
        {pf::Value(7), &PaintToolType::ERASER},       {pf::Value(-1), &PaintToolType::ERASER},
        {pf::Value(3.0), &PaintToolType::FILL},       {pf::Value(), &PaintToolType::ERASER},
        {pf::Value("PINCEL"), &PaintToolType::PINCEL}};
    // Compares addresses, since fromString must return the shared tool object itself; other code
    // compares tools by pointer.
    for (const auto& [value, tool] : cases)
        EXPECT_EQ(&PaintToolType::fromString(value), tool) << value.toText();
    EXPECT_EQ(PaintToolType::FILL.toString(), "FILL");
    EXPECT_EQ(PaintToolType::PINCEL.getId(), 1);
}

TEST(PaintEventTest, AnEventTravelsUnderItsClassNameWithWholeAndFractionalCoordinates) {
    DIVUPaintEvent::registerRecord();
    auto e = std::make_shared<DIVUPaintEvent>(1, 0xED1C24);
    e->addPoint(10, 20);
    e->addPoint(10.5, 21.25);
    EXPECT_EQ(e->getClassName(), "com.nordel.mobile.games.sketch.DIVUPaintEvent");
    auto map = e->toMap();
    EXPECT_EQ(map->get("VERSION").toText(), "1");
    auto points = map->get("points").list();
    ASSERT_EQ(points->size(), 4u);
    // Coordinates are stored as doubles, yet toMap gives a whole one such as 10 as an integer and
    // 10.5 as a number.
    EXPECT_TRUE(points->at(0).isInt());
    EXPECT_TRUE(points->at(2).isNumber());

    auto bytes = zt::Serializer::serialize(pf::Value(e));
    bytes->setPosition(0);
    const std::string wire(reinterpret_cast<const char*>(bytes->data()), bytes->length());
    EXPECT_NE(wire.find("com.nordel.mobile.games.sketch.DIVUPaintEvent"), std::string::npos);
    // Deserializing starts at the cursor, so it has to stand on the record's tag.
    bytes->setPosition(0);
    auto back = zt::Serializer::deserialize(*bytes).recordAs<DIVUPaintEvent>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tool, 1);
    EXPECT_EQ(back->color, 0xED1C24);
    EXPECT_EQ(back->points, (std::vector<double>{10, 20, 10.5, 21.25}));
}

TEST(PaintEventTest, AReceivedEventUnderTheTypesOwnNameIsReadAndItsJunkKeptOutOfStep) {
    DIVUPaintEvent::registerRecord();
    auto e = std::make_shared<DIVUPaintEvent>();
    // The "x" becomes NaN instead of being dropped, so the pairs stay (4, NaN) and (6, 7).
    // Dropping it would shift them to (4, 6) with a stray 7.
    e->fromMap(*pf::Map::make(
        {{"VERSION", "1"}, {"tool", 3}, {"color", 255}, {"points", pf::Value::list({4, "x", 6, 7})}}));
    EXPECT_EQ(e->tool, 3);
    ASSERT_EQ(e->points.size(), 4u);
    // NaN is not equal to itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(e->points[1]));
    // A built event without a tool is replayed with the eraser.
    EXPECT_EQ(&PaintToolType::fromString(pf::Value(DIVUPaintEvent().tool)), &PaintToolType::ERASER);
    // This differs from the name that getClassName returns; the registry must know the type under
    // both.
    EXPECT_NE(pf::RecordRegistry::instance().find("com.nordel.mobile.sketch.DIVUPaintEvent"), nullptr);
}

}  // namespace
