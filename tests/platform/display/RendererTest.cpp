#include <gtest/gtest.h>

#include <functional>

#include "DisplayFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

using namespace pf;

namespace {

class RenderTest : public zt::test::DisplayTest {
  protected:
    RenderTest() {
        host.resize(200, 100);
        stage().setColor(0xFFFFFF);
    }
    std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(color, alpha);
        s->graphics().drawRect(0, 0, w, h);
        s->setX(x);
        s->setY(y);
        return s;
    }
    uint32_t at(int x, int y) { return host.render()->getPixel32(x, y); }
    static int diff(uint32_t a, uint32_t b) {
        int worst = 0;
        for (int s : {0, 8, 16, 24})
            worst = std::max(worst,
                             std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)));
        return worst;
    }
    /// The incremental picture equals a full drawing of the stage.
    void expectFrameMatchesSnapshot() {
        host.renderFrame();
        auto full = host.render();
        cairo_surface_t* s = host.renderer().surface();
        cairo_surface_flush(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int mismatches = 0;
        for (int y = 0; y < full->height(); ++y)
            for (int x = 0; x < full->width(); ++x) {
                uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
                if (p != full->getPixel32(x, y)) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
    }
    /// The same, allowing the rounding of a picture composed apart (a few levels per channel).
    void expectFrameCloseToSnapshot(int tolerance) {
        host.renderFrame();
        auto full = host.render();
        cairo_surface_t* s = host.renderer().surface();
        cairo_surface_flush(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int worst = 0;
        for (int y = 0; y < full->height(); ++y)
            for (int x = 0; x < full->width(); ++x) {
                uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
                worst = std::max(worst, diff(p, full->getPixel32(x, y)));
            }
        EXPECT_LE(worst, tolerance);
    }
};

TEST_F(RenderTest, SolidFillsAlphaAndStageColour) {
    stage().addChild(rect(10, 10, 50, 50, 0xFF0000));
    stage().addChild(rect(100, 10, 50, 50, 0x0000FF, 0.5));
    EXPECT_EQ(at(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(at(30, 30), 0xFFFF0000u);
    EXPECT_LE(diff(at(120, 30), 0xFF7F7FFF), 1);
    stage().setColor(0x000000);
    EXPECT_EQ(at(0, 0), 0xFF000000u);
}

TEST_F(RenderTest, ContainerAlphaAppliesToEachChild) {
    auto group = std::make_shared<Sprite>();
    group->addChild(rect(10, 10, 40, 40, 0x000000));
    group->addChild(rect(30, 10, 40, 40, 0x000000));
    group->setAlpha(0.5);
    stage().addChild(group);
    EXPECT_LE(diff(at(20, 20), 0xFF7F7F7F), 1);
    EXPECT_LE(diff(at(40, 20), 0xFF3F3F3F), 1);  // the overlap is darker, as in the runtime
}

TEST_F(RenderTest, ColourTransformsAndTints) {
    auto s = rect(10, 10, 40, 40, 0x808080);
    s->setColorTransform(ColorTransform::tint(0x00FF00, 1));
    stage().addChild(s);
    EXPECT_EQ(at(20, 20), 0xFF00FF00u);
    s->setColorTransform(ColorTransform(0, 1, 1, 1, 255, 0, 0, 0));
    EXPECT_EQ(at(20, 20), 0xFFFF8080u);
    auto bmp = std::make_shared<Bitmap>(BitmapData::create(10, 10, false, 0xFF202020));
    bmp->setX(100);
    bmp->setColorTransform(ColorTransform::tint(0xFF0000, 0.5));
    stage().addChild(bmp);
    EXPECT_LE(diff(at(105, 5), 0xFF8F1010), 1);
}

TEST_F(RenderTest, ShapeAndBitmapMasks) {
    auto content = rect(0, 0, 200, 100, 0xFF0000);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(50, 50, 30);
    stage().addChild(content);
    stage().addChild(mask);
    content->setMask(mask);
    EXPECT_EQ(at(50, 50), 0xFFFF0000u);
    EXPECT_EQ(at(5, 5), 0xFFFFFFFFu);     // outside the circle
    EXPECT_EQ(at(150, 50), 0xFFFFFFFFu);  // the mask itself is not drawn either

    auto maskData = BitmapData::create(200, 100, true, 0);
    maskData->fillRect(Rectangle(120, 0, 80, 100), 0xFF000000);
    auto bitmapMask = std::make_shared<Bitmap>(maskData);
    bitmapMask->setVisible(false);  // a hidden mask still masks
    stage().addChild(bitmapMask);
    content->setMask(bitmapMask);
    EXPECT_EQ(at(50, 50), 0xFF000000u);  // no longer a mask: the circle is drawn again
    stage().removeChild(mask);
    EXPECT_EQ(at(50, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(150, 50), 0xFFFF0000u);
    content->setMask(nullptr);
    EXPECT_EQ(at(5, 5), 0xFFFF0000u);
}

TEST_F(RenderTest, ScrollRectShowsAWindowOfTheContent) {
    auto list = std::make_shared<Sprite>();
    list->addChild(rect(0, 0, 50, 100, 0x0000FF));
    list->addChild(rect(0, 100, 50, 100, 0x00FF00));
    list->setX(20);
    list->setScrollRect(Rectangle(0, 80, 50, 40));
    stage().addChild(list);
    EXPECT_EQ(at(30, 10), 0xFF0000FFu);  // content y 90
    EXPECT_EQ(at(30, 30), 0xFF00FF00u);  // content y 110
    EXPECT_EQ(at(30, 45), 0xFFFFFFFFu);  // below the window
    EXPECT_EQ(at(75, 10), 0xFFFFFFFFu);
}

TEST_F(RenderTest, GlowAndDropShadow) {
    auto glowing = rect(30, 30, 40, 40, 0x000000);
    glowing->setFilters({std::make_shared<GlowFilter>(0xFF0000, 1, 10, 10, 2)});
    stage().addChild(glowing);
    EXPECT_EQ(at(50, 50), 0xFF000000u);
    uint32_t halo = at(27, 50);
    EXPECT_GT((halo >> 16) & 0xFF, 0xF0u);  // red
    EXPECT_LT(halo & 0xFF, 0xC0u);          // blended with the white background
    EXPECT_EQ(at(5, 50), 0xFFFFFFFFu);      // beyond the blur

    auto shadowed = rect(120, 20, 30, 30, 0xFFFFFF);
    shadowed->setFilters({std::make_shared<DropShadowFilter>(10, 0, 0x000000, 1, 0, 0, 1)});
    stage().addChild(shadowed);
    EXPECT_EQ(at(135, 35), 0xFFFFFFFFu);
    EXPECT_EQ(at(155, 35), 0xFF000000u);  // the shadow, 10 pixels to the right
    EXPECT_EQ(at(115, 35), 0xFFFFFFFFu);

    auto blurred = rect(90, 80, 10, 10, 0x000000);
    blurred->setFilters({std::make_shared<BlurFilter>(8, 8)});
    stage().addChild(blurred);
    uint32_t edge = at(89, 85);
    EXPECT_LT(edge & 0xFF, 0xF0u);
    EXPECT_GT(edge & 0xFF, 0x10u);
}

TEST_F(RenderTest, GradientsAndStrokes) {
    auto g = std::make_shared<Shape>();
    Matrix m;
    m.createGradientBox(200, 100);
    g->graphics().beginGradientFill("linear", {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, m);
    g->graphics().drawRect(0, 0, 200, 100);
    stage().addChild(g);
    EXPECT_LE(diff(at(1, 50), 0xFFFF0000), 4);
    EXPECT_LE(diff(at(198, 50), 0xFF0000FF), 4);
    EXPECT_LE(diff(at(100, 50), 0xFF7F007F), 4);

    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(4, 0x00FF00);
    line->graphics().moveTo(10, 20);
    line->graphics().lineTo(190, 20);
    stage().addChild(line);
    EXPECT_EQ(at(100, 20), 0xFF00FF00u);
    EXPECT_NE(at(100, 25), 0xFF00FF00u);
}

TEST_F(RenderTest, TextIsDrawnInItsColour) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.size = 40;
    f.color = 0x0000FF;
    f.bold = true;
    tf->setDefaultTextFormat(f);
    tf->setAutoSize("left");
    tf->setText("HHHH");
    stage().addChild(tf);
    auto pic = host.render();
    int blue = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < static_cast<int>(tf->width()); ++x)
            if (diff(pic->getPixel32(x, y), 0xFF0000FF) < 8) ++blue;
    EXPECT_GT(blue, 400);
    tf->setAlpha(0);
    EXPECT_EQ(host.render()->getPixel32(10, 30), 0xFFFFFFFFu);
}

TEST_F(RenderTest, UnchangedFramesDrawNothing) {
    auto a = rect(10, 10, 20, 20, 0xFF0000), b = rect(100, 10, 20, 20, 0x00FF00);
    stage().addChild(a);
    stage().addChild(b);
    auto first = host.renderFrame();
    EXPECT_TRUE(first.drew);
    EXPECT_DOUBLE_EQ(first.area, 200 * 100);
    auto second = host.renderFrame();
    EXPECT_FALSE(second.drew);
    EXPECT_TRUE(host.renderer().lastDamage().empty());

    a->setX(40);  // old and new places only
    auto moved = host.renderFrame();
    EXPECT_TRUE(moved.drew);
    ASSERT_EQ(host.renderer().lastDamage().size(), 1u);
    Rectangle d = host.renderer().lastDamage()[0];
    EXPECT_LE(d.x, 10);
    EXPECT_GE(d.right(), 60);
    EXPECT_LT(d.right(), 100);  // b's area is not redrawn

    stage().removeChild(b);
    auto removed = host.renderFrame();
    EXPECT_TRUE(removed.drew);
    EXPECT_GE(host.renderer().lastDamage()[0].right(), 120);
    EXPECT_FALSE(host.renderFrame().drew);
    expectFrameMatchesSnapshot();
}

TEST_F(RenderTest, IncrementalFramesMatchFullDrawings) {
    auto panel = std::make_shared<Sprite>();
    panel->addChild(rect(0, 0, 60, 40, 0x3366CC));
    auto label = std::make_shared<TextField>();
    label->setText("12");
    label->setAutoSize("left");
    panel->addChild(label);
    stage().addChild(panel);
    auto dot = rect(150, 50, 10, 10, 0xFF00FF);
    stage().addChild(dot);
    auto mask = rect(0, 0, 30, 30, 0);
    stage().addChild(mask);
    host.renderFrame();
    for (int step = 0; step < 12; ++step) {
        panel->setX(step * 11 % 140);
        panel->setY(step * 7 % 60);
        panel->setRotation(step * 13);
        label->setText(std::to_string(step * 37));
        dot->setVisible(step % 3 != 0);
        dot->setAlpha(0.3 + 0.05 * step);
        if (step == 5) dot->setMask(mask);
        if (step == 6) mask->setX(140);
        if (step == 8) panel->setFilters({std::make_shared<GlowFilter>(0xFFCC00, 1, 6, 6, 2)});
        if (step == 10) stage().removeChild(panel);
        expectFrameMatchesSnapshot();
    }
}

// A shadowed or glowing object keeps its filtered picture while it stands still; whatever changes in
// it, its place, its opacity or its filter, the frame shows what a full drawing does. A small object
// flying over it, and a gradient wide enough to be computed small and stretched, beside it.
TEST_F(RenderTest, FilteredObjectsKeptStillShowWhatTheyHold) {
    auto felt = std::make_shared<Shape>();
    Matrix box;
    box.createGradientBox(200, 100, 0, 0, 0);
    felt->graphics().beginGradientFill("radial", {0x40A060, 0x206030}, {1, 1}, {0, 255}, box);
    felt->graphics().drawRect(0, 0, 200, 100);
    stage().addChild(felt);
    auto panel = std::make_shared<Sprite>();
    panel->addChild(rect(0, 0, 80, 50, 0x3366CC));
    auto label = std::make_shared<TextField>();
    label->setText("1");
    label->setAutoSize("left");
    panel->addChild(label);
    panel->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.5, 14, 14, 1, 2)});
    panel->setX(30);
    panel->setY(20);
    stage().addChild(panel);
    auto flyer = rect(0, 0, 10, 10, 0xFF0000);
    stage().addChild(flyer);
    host.renderFrame();
    for (int step = 0; step < 9; ++step) {
        flyer->setX(step * 23 % 180);
        flyer->setY(step * 11 % 80);
        if (step == 2) label->setText("22");
        if (step == 3) panel->setX(41);
        if (step == 4) panel->setAlpha(0.6);
        if (step == 5) panel->setFilters({std::make_shared<GlowFilter>(0xFFCC00, 1, 16, 16, 2)});
        if (step == 6) panel->setX(41.5);
        if (step == 7) panel->setAlpha(1);
        expectFrameMatchesSnapshot();
    }
}

// A kept picture must show exactly what drawing the object again would, once
// the object stands still: after whole-pixel and fractional moves, changes
// inside, children coming and going, opacity, a turn, and a picture kept
// inside another. (The frame of the change itself may carry the old picture
// along; the next one draws it sharp.)
TEST_F(RenderTest, KeptPicturesShowWhatTheObjectHolds) {
    auto card = std::make_shared<Sprite>();
    card->setCacheAsBitmap(true);
    auto face = std::make_shared<Shape>();
    face->graphics().beginFill(0x2266AA, 0.8);
    face->graphics().drawRoundRect(0, 0, 40, 56, 10);
    face->graphics().endFill();
    card->addChild(face);
    auto pip = rect(12, 18, 16, 16, 0xCC2222, 0.6);
    card->addChild(pip);
    auto inner = std::make_shared<Sprite>();
    inner->setCacheAsBitmap(true);
    auto mark = rect(2, 2, 8, 8, 0x22AA22);
    inner->addChild(mark);
    card->addChild(inner);
    card->setX(20.25);
    card->setY(10);
    stage().addChild(card);
    auto over = rect(50, 30, 30, 30, 0x000000, 0.5);
    stage().addChild(over);
    host.renderFrame();
    const std::function<void()> steps[] = {
        [&] { card->setX(23.25); },
        [&] { card->setY(17.5); },
        [&] { pip->setX(20); },
        [&] {
            pip->graphics().clear();
            pip->graphics().beginFill(0x111111);
            pip->graphics().drawCircle(8, 8, 7);
        },
        [&] { mark->setY(30); },
        [&] { card->removeChild(pip.get()); },
        [&] { card->addChild(rect(4, 40, 30, 6, 0xFFAA00)); },
        [&] { card->setAlpha(0.5); },
        [&] { card->setRotation(30); },
        [&] { over->setX(10); },
        [&] { inner->setVisible(false); },
        [&] { card->setScaleX(1.4); },
    };
    for (const auto& step : steps) {
        step();
        host.renderFrame();
        expectFrameCloseToSnapshot(3);
    }
}

/// A sprite that counts how often its own drawing is done.
class CountingSprite : public Sprite {
  public:
    mutable int draws = 0;
    void drawContent(const RenderContext& ctx) const override {
        ++draws;
        Sprite::drawContent(ctx);
    }
};

// An object in motion is drawn from its kept picture, carried along (moved by
// fractions of a pixel, turned, a little larger or smaller), not drawn again
// every frame; the first frame where it stands still draws it sharp. A change
// of size beyond what resampling hides, or of its content, draws it again at
// once, and a change of order among its siblings keeps the picture.
TEST_F(RenderTest, APictureFollowsItsObjectInMotionAndIsDrawnSharpOnceItStops) {
    auto card = std::make_shared<CountingSprite>();
    card->setCacheAsBitmap(true);
    card->graphics().beginFill(0x2266AA);
    card->graphics().drawRoundRect(0, 0, 30, 40, 8);
    card->graphics().endFill();
    card->setX(10);
    card->setY(20);
    stage().addChild(card);
    auto other = rect(150, 10, 20, 20, 0x00AA00);
    stage().addChild(other);
    host.renderFrame();
    ASSERT_EQ(card->draws, 1);

    // A flight: fractional steps, a slow turn and a slight growth, one frame each. (A full drawing
    // of the stage, as at() makes, draws the sprite too: the count is taken before.)
    int draws = 1;
    const auto frameDraws = [&] {
        host.renderFrame();
        const int n = card->draws - draws;
        draws = card->draws;
        return n;
    };
    const auto fullDrawing = [&](const std::function<void()>& look) {
        look();
        draws = card->draws;
    };
    for (int step = 1; step <= 8; ++step) {
        card->setX(10 + step * 9.37);
        card->setY(20 + step * 1.61);
        card->setRotation(step * 4);
        card->setScaleX(1 + step * 0.02);
        card->setScaleY(1 + step * 0.02);
        EXPECT_EQ(frameDraws(), 0) << "step " << step;
        // The carried picture stands where the object is.
        fullDrawing([&] {
            cairo_surface_t* s = host.renderer().surface();
            cairo_surface_flush(s);
            const Point middle = card->localToGlobal(Point(15, 20));
            const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                                static_cast<size_t>(middle.y) *
                                                                    cairo_image_surface_get_stride(s));
            EXPECT_LE(diff(row[static_cast<int>(middle.x)], 0xFF2266AA), 3);
            EXPECT_EQ(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                        20 * cairo_image_surface_get_stride(s))[160],
                      0xFF00AA00u);
        });
    }
    // It lands: the next frame draws it sharp, and it then matches a full drawing.
    EXPECT_EQ(frameDraws(), 1);
    fullDrawing([&] { expectFrameMatchesSnapshot(); });
    EXPECT_FALSE(host.renderFrame().drew);

    // Raised over its sibling: drawn again from the same picture.
    stage().addChild(card);
    EXPECT_EQ(frameDraws(), 0);
    EXPECT_FALSE(host.renderer().lastDamage().empty());
    fullDrawing([&] { expectFrameMatchesSnapshot(); });

    // Grown past what resampling hides: drawn again in the same frame.
    card->setScaleX(1.6);
    card->setScaleY(1.6);
    EXPECT_EQ(frameDraws(), 1);
    fullDrawing([&] { expectFrameCloseToSnapshot(3); });

    // Its content changes while it moves: drawn again in the same frame.
    card->setX(card->x() + 0.5);
    card->graphics().beginFill(0xCC2222);
    card->graphics().drawCircle(15, 20, 6);
    EXPECT_EQ(frameDraws(), 1);
}

// An object drawn through its own picture fades as a whole, as the runtime fades a cached object:
// its overlapping parts do not show through each other, and a change of its opacity (or of its
// parent's) paints the same picture fainter instead of drawing the object again.
TEST_F(RenderTest, AFadingPictureKeepsItsPictureAndFadesAsAWhole) {
    auto card = std::make_shared<CountingSprite>();
    card->setCacheAsBitmap(true);
    card->graphics().beginFill(0x000000);
    card->graphics().drawRect(0, 0, 40, 40);
    card->graphics().endFill();
    auto over = rect(20, 0, 40, 40, 0x000000);
    card->addChild(over);
    card->setX(10);
    card->setY(10);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(card);
    stage().addChild(holder);
    host.renderFrame();
    ASSERT_EQ(card->draws, 1);
    int draws = 1;
    for (const double alpha : {0.9, 0.5, 0.25, 1.0, 0.6}) {
        card->setAlpha(alpha);
        host.renderFrame();
        EXPECT_EQ(card->draws, draws) << "alpha " << alpha;
        expectFrameCloseToSnapshot(2);
        draws = card->draws;
    }
    holder->setAlpha(0.5);
    host.renderFrame();
    EXPECT_EQ(card->draws, draws);
    expectFrameCloseToSnapshot(2);
    // Alone and in the overlap the same grey: 0.6 x 0.5 of black over white.
    EXPECT_LE(diff(at(20, 20), 0xFFB2B2B2), 2);
    EXPECT_LE(diff(at(40, 20), 0xFFB2B2B2), 2);
}

TEST_F(RenderTest, FlattenedAndBrokenDrawingsDoNotSpoilTheFrame) {
    auto flat = rect(10, 10, 40, 40, 0x000000);
    flat->setScaleX(0);  // halfway through a card turn
    stage().addChild(flat);
    auto bad = std::make_shared<Shape>();
    bad->graphics().beginFill(0x000000);
    bad->graphics().moveTo(0, 0);
    bad->graphics().lineTo(NAN, 5);
    bad->graphics().lineTo(50, 50);
    stage().addChild(bad);
    stage().addChild(rect(120, 10, 40, 40, 0x00FF00));
    EXPECT_EQ(at(140, 30), 0xFF00FF00u);
    EXPECT_TRUE(traced("not a number"));
    host.renderFrame();
    EXPECT_EQ(at(140, 30), 0xFF00FF00u);

    // An object cannot be masked by its own container.
    auto parent = std::make_shared<Sprite>();
    auto child = rect(0, 0, 10, 10, 0xFF0000);
    parent->addChild(child);
    stage().addChild(parent);
    child->setMask(parent);
    EXPECT_EQ(child->mask(), nullptr);
    EXPECT_TRUE(traced("holds the object it would mask"));
}

TEST_F(RenderTest, AnOpaqueCoverLeavesOutWhatLiesUnderItAndStillDrawsWhatIsOnIt) {
    // A busy background, an opaque panel over most of the stage, and a dot moving on the panel.
    auto under = rect(0, 0, 200, 100, 0x00AA00);
    stage().addChild(under);
    auto panel = std::make_shared<Sprite>();
    panel->addChild(rect(0, 0, 120, 100, 0x222222));
    panel->setX(80);
    panel->setOpaqueCover(true);
    stage().addChild(panel);
    auto dot = rect(100, 40, 10, 10, 0xFF0000);
    stage().addChild(dot);
    host.renderFrame();
    for (int step = 1; step <= 6; ++step) {
        dot->setX(100 + step * 10);
        // Changes under the panel show nowhere; beside it they must.
        under->setAlpha(step % 2 ? 0.5 : 1);
        expectFrameMatchesSnapshot();
    }
    // The dot alone moves: the frame's area lies on the panel, and the picture is whole.
    dot->setX(95);
    expectFrameMatchesSnapshot();
    EXPECT_EQ(at(96, 41), 0xFFFF0000u);
    EXPECT_EQ(at(90, 10), 0xFF222222u);
    // A panel that is not whole under the area is no cover: the background shows beside it.
    panel->setX(150);
    expectFrameMatchesSnapshot();
    EXPECT_EQ(at(120, 10), 0xFF00AA00u);
}

// Objects that draw alike (the face-down cards of a deal) and say they may share are rasterised once
// between them, in place or carried along while they move; each still shows exactly what it holds
// once it stands still, and one that changes, or draws otherwise, or does not share, has its own.
TEST_F(RenderTest, ObjectsThatDrawAlikeShareOnePicture) {
    host.resize(300, 100);
    const auto card = [&](uint32_t colour, bool shares) {
        auto c = std::make_shared<CountingSprite>();
        c->setCacheAsBitmap(true);
        c->setSharesPicture(shares);
        c->graphics().beginFill(colour);
        c->graphics().drawRoundRect(0, 0, 30, 40, 8);
        c->graphics().endFill();
        auto pip = rect(8, 12, 14, 14, 0xFFFFFF, 0.7);
        c->addChild(pip);
        c->setRotation(-12);
        stage().addChild(c);
        return c;
    };
    std::vector<std::shared_ptr<CountingSprite>> deal;
    for (int i = 0; i < 5; ++i) {
        deal.push_back(card(0x2266AA, true));
        deal.back()->setX(20 + i * 45);
        deal.back()->setY(30);
    }
    auto loner = card(0x2266AA, false);
    loner->setX(250);
    loner->setY(30);
    auto red = card(0xAA2222, true);
    red->setX(250);
    red->setY(80);
    host.renderFrame();
    int alike = 0;
    for (const auto& c : deal) alike += c->draws;
    EXPECT_EQ(alike, 1);
    EXPECT_EQ(loner->draws, 1);
    EXPECT_EQ(red->draws, 1);
    expectFrameMatchesSnapshot();

    // In flight at fractions of a pixel: the shared picture is carried; landed, each is drawn sharp.
    for (auto& c : deal) c->draws = 0;
    for (size_t i = 0; i < deal.size(); ++i) deal[i]->setX(deal[i]->x() + 0.3 * static_cast<double>(i + 1));
    host.renderFrame();
    for (const auto& c : deal) EXPECT_EQ(c->draws, 0);
    host.renderFrame();
    expectFrameCloseToSnapshot(0);

    // One changes: it is drawn again, and the others keep showing what they hold.
    auto& changed = deal[2];
    changed->graphics().beginFill(0x22AA22);
    changed->graphics().drawCircle(15, 30, 6);
    changed->graphics().endFill();
    host.renderFrame();
    expectFrameMatchesSnapshot();
    const Point spot = changed->localToGlobal(Point(15, 30));
    EXPECT_LE(diff(at(static_cast<int>(spot.x), static_cast<int>(spot.y)), 0xFF22AA22), 3);
    const Point same = deal[1]->localToGlobal(Point(15, 30));
    EXPECT_LE(diff(at(static_cast<int>(same.x), static_cast<int>(same.y)), 0xFF2266AA), 3);
}

// A costly drawing (a large gradient) inside a kept picture is drawn straight into the picture, which
// keeps its pixels: the frame shows what a full drawing does, moved by whole pixels or not.
TEST_F(RenderTest, AGradientInAKeptPictureShowsAsAFullDrawingDoes) {
    auto felt = std::make_shared<Sprite>();
    felt->setCacheAsBitmap(true);
    Matrix box;
    box.createGradientBox(180, 90, 0, 10, 5);
    felt->graphics().beginGradientFill("radial", {0x33AA55, 0x226633, 0x114422}, {1, 1, 1}, {0, 150, 255}, box);
    felt->graphics().drawRoundRect(10, 5, 180, 90, 40);
    felt->graphics().endFill();
    stage().addChild(felt);
    auto dot = rect(20, 20, 10, 10, 0xFF0000);
    stage().addChild(dot);
    expectFrameMatchesSnapshot();
    for (const double x : {30.0, 60.0, 61.5}) {
        dot->setX(x);
        expectFrameMatchesSnapshot();
    }
    felt->setX(3);
    host.renderFrame();
    expectFrameMatchesSnapshot();
}

}  // namespace
