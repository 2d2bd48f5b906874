/*
 * Covers how display objects are parented, named, transformed, measured and hit-tested. Trees are
 * built largely from box(), a filled sprite whose known size lets the expected bounds be worked
 * out by hand, and are attached to the fixture's stage where global coordinates or stage events
 * matter. Tolerances appear where rotation brings in sines and cosines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayFixture.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace pf;
using zt::test::DisplayTest;

namespace {

std::shared_ptr<Sprite> box(double w, double h, const std::string& name = "") {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setName(name);
    return s;
}

}  // namespace

TEST_F(DisplayTest, ChildrenKeepOrderAndMoveBetweenParents) {
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    auto c1 = box(10, 10, "one"), c2 = box(10, 10, "two"), c3 = box(10, 10, "three");
    a->addChild(c1);
    a->addChild(c2);
    // Inserting at 0 gives three, one, two. Moving three to index 2 gives one, two, three, and the
    // swap then gives two, one, three.
    a->addChildAt(c3, 0);
    ASSERT_EQ(a->numChildren(), 3);
    EXPECT_EQ(a->getChildAt(0), c3);
    EXPECT_EQ(a->getChildIndex(c2), 2);
    a->setChildIndex(c3, 2);
    EXPECT_EQ(a->getChildAt(2), c3);
    EXPECT_TRUE(a->swapChildren(c1.get(), c2.get()));
    EXPECT_EQ(a->getChildAt(0), c2);

    // Adding to b also takes the child out of a, which is left with two, three.
    b->addChild(c1);
    EXPECT_EQ(c1->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_TRUE(b->contains(c1));
    EXPECT_TRUE(b->contains(b.get()));
    EXPECT_FALSE(a->contains(c1));
    // Adding an existing child again brings it to the top.
    a->addChild(c2);
    EXPECT_EQ(a->getChildAt(1), c2);
}

TEST_F(DisplayTest, NameLookUpsIncludingLowerCase) {
    auto root = std::make_shared<Sprite>();
    root->addChild(box(1, 1, "north"));
    root->addChild(box(1, 1, "Mixed"));
    EXPECT_EQ(root->getChildByName("north")->name(), "north");
    EXPECT_EQ(root->getChildByName("NORTH"), nullptr);
    // Case is ignored on both sides: the argument may be upper case here, and the stored name
    // below has a capital.
    EXPECT_EQ(root->getChildByLowerName("NORTH")->name(), "north");
    EXPECT_EQ(root->getChildByLowerName("mixed")->name(), "Mixed");
    EXPECT_NE(root->getChild<Sprite>("north"), nullptr);
    // A child that exists under the name but has another type gives null.
    EXPECT_EQ(root->getChild<Shape>("north"), nullptr);
}

TEST_F(DisplayTest, MisuseIsLoggedAndChangesNothing) {
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    a->addChild(b);
    // b is already inside a, so accepting this would close a loop of parents; the call returns
    // null and the tree stays as it was.
    EXPECT_EQ(b->addChild(a), nullptr);
    EXPECT_EQ(a->addChild(a), nullptr);
    EXPECT_EQ(a->removeChild(std::make_shared<Sprite>()), nullptr);
    EXPECT_EQ(a->getChildAt(5), nullptr);
    EXPECT_EQ(a->removeChildAt(-1), nullptr);
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(b->parent(), a.get());
    EXPECT_TRUE(traced("cannot be added inside its own child"));
    EXPECT_TRUE(traced("out of range"));
}

TEST_F(DisplayTest, AddedAndStageEventsInOrder) {
    std::vector<std::string> log;
    auto parent = std::make_shared<Sprite>(), child = std::make_shared<Sprite>();
    // Added before any listener exists, so this step leaves nothing in the log.
    parent->addChild(child);
    parent->addEventListener(Event::ADDED, [&](Event& e) { log.push_back("parent heard added"); });
    parent->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("parent on stage"); });
    child->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("child on stage"); });
    child->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) {
        log.push_back(std::string("child leaving, still on stage: ") + (child->stage() ? "yes" : "no"));
    });
    stage().addChild(parent);
    auto late = std::make_shared<Sprite>();
    parent->addChild(late);  // bubbles up to the parent
    // The leaving event is sent while the child can still reach its stage; the link is cleared
    // afterwards, as the last check shows.
    stage().removeChild(parent);
    // "added" comes first (the parent's own), then the stage events parent first; a
    // later child's "added" bubbles up to the parent.
    std::vector<std::string> expected = {"parent heard added", "parent on stage", "child on stage",
                                         "parent heard added", "child leaving, still on stage: yes"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(child->stage(), nullptr);
}

TEST_F(DisplayTest, CoordinatesThroughNestedTransforms) {
    auto outer = std::make_shared<Sprite>(), inner = box(100, 50);
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    outer->setScaleY(2);
    inner->setX(10);
    inner->setRotation(90);
    outer->addChild(inner);
    stage().addChild(outer);

    // Turning by 90 degrees takes (x, y) to (-y, x), so (0, 10) becomes (-10, 0). Inner's x of 10
    // brings it to (0, 0), and outer's scale and offset to (100, 50).
    Point g = inner->localToGlobal({0, 10});
    EXPECT_NEAR(g.x, 100 + 2 * (10 - 10), 1e-9);
    EXPECT_NEAR(g.y, 50, 1e-9);
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 10, 1e-9);

    // The 100 by 50 box turns to x -50 to 0 and y 0 to 100. Shifted by 10, doubled and offset, it
    // spans x 20 to 120 and y 50 to 250. width() and height() are measured in the parent's space,
    // so inner gives 50 by 100 without outer's scale.
    Rectangle b = inner->getBounds(&stage());
    EXPECT_NEAR(b.x, 100 + 2 * (10 - 50), 1e-6);
    EXPECT_NEAR(b.y, 50, 1e-6);
    EXPECT_NEAR(b.width, 100, 1e-6);
    EXPECT_NEAR(b.height, 200, 1e-6);
    EXPECT_NEAR(inner->width(), 50, 1e-6);
    EXPECT_NEAR(inner->height(), 100, 1e-6);
    EXPECT_NEAR(outer->width(), 100, 1e-6);
}

TEST_F(DisplayTest, SettingSizeScales) {
    auto s = box(40, 20);
    s->setWidth(100);
    s->setHeight(10);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(s->width(), 100);
    // Rotation is brought into the range -180 to 180: 450 - 360 = 90, and -190 + 360 = 170.
    s->setRotation(450);
    EXPECT_DOUBLE_EQ(s->rotation(), 90);
    s->setRotation(-190);
    EXPECT_NEAR(s->rotation(), 170, 1e-9);
}

TEST_F(DisplayTest, MatrixRoundTripAndNumberProperties) {
    auto s = box(10, 10);
    Matrix m;
    // createBox() takes radians, while rotation() reports degrees: pi / 4 reads back as 45.
    m.createBox(2, 3, std::acos(-1) / 4, 5, 6);
    s->setMatrix(m);
    EXPECT_NEAR(s->scaleX(), 2, 1e-9);
    EXPECT_NEAR(s->scaleY(), 3, 1e-9);
    EXPECT_NEAR(s->rotation(), 45, 1e-9);
    Matrix back = s->matrix();
    EXPECT_NEAR(back.a, m.a, 1e-9);
    EXPECT_NEAR(back.c, m.c, 1e-9);
    double v = 0;
    EXPECT_TRUE(s->setNumber("alpha", 0.25));
    EXPECT_TRUE(s->getNumber("alpha", v));
    EXPECT_DOUBLE_EQ(v, 0.25);
    EXPECT_FALSE(s->getNumber("nonsense", v));
    // A property added here joins the ones that setNumber() and getNumber() find by name. Setting
    // doubleX to 50 stores an x of 25.
    DisplayObject::addNumberProperty(
        "doubleX",
        [](const DisplayObject& o, double& out) {
            out = o.x() * 2;
            return true;
        },
        [](DisplayObject& o, double v2) {
            o.setX(v2 / 2);
            return true;
        });
    EXPECT_TRUE(s->setNumber("doubleX", 50));
    EXPECT_DOUBLE_EQ(s->x(), 25);
}

TEST_F(DisplayTest, BoundsFollowMasksAndScrollRects) {
    auto content = box(200, 200);
    auto mask = box(50, 40);
    mask->setX(20);
    mask->setY(30);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(content);
    holder->addChild(mask);
    content->setMask(mask);
    // The mask covers x 20 to 70 and y 30 to 70 of the holder, all within the content, so the
    // bounds shrink to the mask's.
    Rectangle b = content->getBounds(holder.get());
    EXPECT_DOUBLE_EQ(b.x, 20);
    EXPECT_DOUBLE_EQ(b.width, 50);
    EXPECT_DOUBLE_EQ(b.height, 40);

    auto scrolled = box(300, 300);
    scrolled->setScrollRect(Rectangle(100, 100, 80, 60));
    EXPECT_DOUBLE_EQ(scrolled->width(), 80);
    EXPECT_DOUBLE_EQ(scrolled->height(), 60);
}

TEST_F(DisplayTest, HitTestsByPointShapeAndObject) {
    auto circle = std::make_shared<Sprite>();
    circle->graphics().beginFill(0xFF0000);
    circle->graphics().drawCircle(50, 50, 50);
    circle->setX(100);
    stage().addChild(circle);
    // (105, 5) lies 45 from the centre (150, 50) on both axes, about 63.6 away and so beyond the
    // radius of 50.
    EXPECT_TRUE(circle->hitTestPoint(105, 5));         // inside the bounds
    EXPECT_FALSE(circle->hitTestPoint(105, 5, true));  // outside the circle itself
    EXPECT_TRUE(circle->hitTestPoint(150, 50, true));

    auto other = box(10, 10);
    other->setX(195);
    other->setY(95);
    stage().addChild(other);
    // Bounds are compared, not outlines: the two rectangles overlap at x 195 to 200, though the
    // square's nearest corner is outside the circle.
    EXPECT_TRUE(circle->hitTestObject(*other));
    other->setX(230);
    EXPECT_FALSE(circle->hitTestObject(*other));
}

TEST_F(DisplayTest, DestroyedChildrenReleaseParentLinks) {
    auto parent = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> weakChild;
    {
        auto child = box(5, 5);
        weakChild = child;
        parent->addChild(child);
    }
    // The parent's list is now the sole owner, so removing the children has to free the object.
    EXPECT_FALSE(weakChild.expired());
    parent->removeChildren();
    EXPECT_TRUE(weakChild.expired());
}
