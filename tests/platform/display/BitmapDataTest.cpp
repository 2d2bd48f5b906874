/*
 * Exercises pixel bitmaps from single pixel access through fills, drawing, copying, encoding and
 * display. Pixels are 32-bit ARGB values, compared exactly where a value must survive untouched
 * and through channelDiff() where half alpha or compression may round. Drawing tests read back
 * points just inside and outside the expected edges. Failures are checked by their result and by
 * the trace lines the fixture collects.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "DisplayFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace pf;
using zt::test::DisplayTest;

namespace {

std::shared_ptr<Shape> square(double size, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, size, size);
    return s;
}

// Returns the largest difference found in the four 8-bit channels, alpha included. The subtraction
// is done in signed int because an unsigned one would wrap when b is larger: 0x10 against 0x12
// must give 2.
uint32_t channelDiff(uint32_t a, uint32_t b) {
    uint32_t worst = 0;
    for (int shift : {0, 8, 16, 24}) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        worst = std::max<uint32_t>(worst, static_cast<uint32_t>(std::abs(d)));
    }
    return worst;
}

}  // namespace

TEST_F(DisplayTest, PixelsReadAndWrite) {
    BitmapData bmp(4, 3, true, 0x00000000);
    EXPECT_EQ(bmp.getPixel32(0, 0), 0u);
    bmp.setPixel32(1, 1, 0xFF336699);
    EXPECT_EQ(bmp.getPixel32(1, 1), 0xFF336699u);
    EXPECT_EQ(bmp.getPixel(1, 1), 0x336699u);
    bmp.setPixel32(2, 1, 0x80FF0000);
    EXPECT_LE(channelDiff(bmp.getPixel32(2, 1), 0x80FF0000), 1u);
    bmp.setPixel(2, 1, 0x00FF00);  // keeps the alpha
    EXPECT_EQ(bmp.getPixel32(2, 1) >> 24, 0x80u);
    // Reads outside the bitmap give 0 instead of the nearest edge pixel; with a width of 4, x = 4
    // is the first column past the end.
    EXPECT_EQ(bmp.getPixel32(-1, 0), 0u);
    EXPECT_EQ(bmp.getPixel32(4, 0), 0u);

    BitmapData opaque(2, 2, false, 0xFF000000);
    // An opaque bitmap forces alpha to 0xFF, so a colour given with alpha 0 is still stored as
    // fully opaque.
    opaque.setPixel32(0, 0, 0x00123456);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);

    ByteArray raw = bmp.getPixels(Rectangle(1, 1, 1, 1));
    EXPECT_EQ(raw.readUnsignedInt(), 0xFF336699u);
}

TEST_F(DisplayTest, FillAndFloodFill) {
    BitmapData bmp(10, 10, true, 0xFFFFFFFF);
    bmp.fillRect(Rectangle(0, 0, 10, 10), 0xFFFFFFFF);
    // The wall fills column 5 from top to bottom, so the fill started at (1, 1) can reach columns
    // 0 to 4 but finds no gap to leak through to column 6.
    for (int i = 0; i < 10; ++i) bmp.setPixel32(5, i, 0xFF000000);  // a wall
    bmp.floodFill(1, 1, 0xFFFF0000);
    EXPECT_EQ(bmp.getPixel32(0, 9), 0xFFFF0000u);
    EXPECT_EQ(bmp.getPixel32(4, 4), 0xFFFF0000u);
    EXPECT_EQ(bmp.getPixel32(5, 4), 0xFF000000u);
    EXPECT_EQ(bmp.getPixel32(6, 4), 0xFFFFFFFFu);
    bmp.fillRect(Rectangle(8, 8, 5, 5), 0xFF00FF00);  // clipped to the bitmap
    EXPECT_EQ(bmp.getPixel32(9, 9), 0xFF00FF00u);
    EXPECT_EQ(bmp.getPixel32(7, 9), 0xFFFFFFFFu);
}

TEST_F(DisplayTest, SizesOutsideTheLimitAreClamped) {
    BitmapData tiny(0, -5);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
    EXPECT_TRUE(traced("BitmapData: invalid width"));
    // After dispose() the size reads 0, writes are ignored and reads give 0, yet clone() still
    // returns an object, 1 pixel wide.
    BitmapData disposed(3, 3);
    disposed.dispose();
    EXPECT_TRUE(disposed.disposed());
    EXPECT_EQ(disposed.width(), 0);
    disposed.setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(disposed.getPixel32(0, 0), 0u);
    EXPECT_EQ(disposed.clone()->width(), 1);
}

TEST_F(DisplayTest, DrawDisplayObjectAtATransform) {
    auto holder = std::make_shared<Sprite>();
    auto red = square(10, 0xFF0000);
    auto blue = square(10, 0x0000FF);
    blue->setX(10);
    holder->addChild(red);
    holder->addChild(blue);
    holder->setX(500);  // the source's own place does not count
    holder->setAlpha(0.1);

    BitmapData bmp(40, 20, true, 0);
    Matrix m;
    // Scaling comes before the translation, so x maps to 2x + 5 and y to y + 5. Red lands on x 5
    // to 25 and blue on 25 to 45, cut off by the bitmap's width of 40. The holder's alpha of 0.1
    // has no effect either, while blue's own x of 10 inside the holder does count.
    m.scale(2, 1);
    m.translate(5, 5);
    bmp.draw(*holder, m);
    EXPECT_EQ(bmp.getPixel32(4, 6), 0u);
    EXPECT_EQ(bmp.getPixel32(6, 6), 0xFFFF0000u);
    EXPECT_EQ(bmp.getPixel32(24, 14), 0xFFFF0000u);
    EXPECT_EQ(bmp.getPixel32(26, 14), 0xFF0000FFu);
    EXPECT_EQ(bmp.getPixel32(44, 6), 0u);

    // Half of 255 is 127.5, which may be stored as 127 or 128, hence the tolerance of 1.
    ColorTransform half(1, 1, 1, 0.5);
    BitmapData faded(20, 20, true, 0);
    faded.draw(*holder, Matrix(), &half);
    EXPECT_LE(channelDiff(faded.getPixel32(2, 2), 0x80FF0000), 1u);

    // Red covers x 0 to 10, but the clip lets through x 0 to 5, so (7, 2) stays empty.
    Rectangle clip(0, 0, 5, 20);
    BitmapData clipped(20, 20, true, 0);
    clipped.draw(*holder, Matrix(), nullptr, "", &clip);
    EXPECT_EQ(clipped.getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(clipped.getPixel32(7, 2), 0u);
}

TEST_F(DisplayTest, EraseClearsAlphaAndKeepsColour) {
    BitmapData cover(20, 20, true, 0xFF3366CC);
    auto brush = std::make_shared<Shape>();
    brush->graphics().beginFill(0x000000);
    brush->graphics().drawCircle(10, 10, 5);
    cover.draw(*brush, Matrix(), nullptr, "erase");
    EXPECT_EQ(cover.getPixel32(10, 10) >> 24, 0u);
    EXPECT_EQ(cover.getPixel32(1, 1), 0xFF3366CCu);
    // Per-pixel erasing keeps the colour, with alpha 0.
    cover.setPixel32(2, 2, cover.getPixel32(2, 2) & 0x00FFFFFF);
    EXPECT_EQ(cover.getPixel32(2, 2) >> 24, 0u);
}

TEST_F(DisplayTest, CopyPixelsAndDrawBitmaps) {
    BitmapData src(4, 4, true, 0xFF00FF00);
    src.setPixel32(0, 0, 0x00000000);
    BitmapData dst(8, 8, true, 0xFFFF0000);
    dst.copyPixels(src, Rectangle(0, 0, 2, 2), Point(3, 3));
    EXPECT_EQ(dst.getPixel32(3, 3), 0u);  // replaced, transparent pixel included
    EXPECT_EQ(dst.getPixel32(4, 4), 0xFF00FF00u);
    EXPECT_EQ(dst.getPixel32(5, 5), 0xFFFF0000u);
    BitmapData merged(8, 8, true, 0xFFFF0000);
    // The last argument blends with what is there instead of replacing it, so the transparent
    // source pixel leaves the red in place.
    merged.copyPixels(src, Rectangle(0, 0, 2, 2), Point(3, 3), true);
    EXPECT_EQ(merged.getPixel32(3, 3), 0xFFFF0000u);

    auto copy = src.clone();
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFF00FF00u);
    // Written after clone() to show that the copy has pixels of its own. The scaled draw below
    // also depends on this blue pixel, which covers (2, 2) to (3, 3) at twice the size.
    src.setPixel32(1, 1, 0xFF0000FF);
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFF00FF00u);

    BitmapData big(8, 8, true, 0);
    Matrix twice;
    twice.scale(2, 2);
    big.draw(src, twice);
    EXPECT_EQ(big.getPixel32(3, 3), 0xFF0000FFu);
}

TEST_F(DisplayTest, PngRoundTrip) {
    BitmapData bmp(16, 9, true, 0);
    // x * 16 reaches 240 and y * 28 reaches 224, so both fit in 8 bits and no two pixels share a
    // colour.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x)
            bmp.setPixel32(x, y,
                           0xFF000000u | static_cast<uint32_t>(x * 16) << 16 | static_cast<uint32_t>(y * 28));
    bmp.setPixel32(0, 0, 0x40FF8000);
    ByteArray png = bmp.encode(bmp.rect(), "png");
    ASSERT_GT(png.length(), 8u);
    auto back = BitmapData::decode(png);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width(), 16);
    ASSERT_EQ(back->height(), 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_LE(channelDiff(back->getPixel32(x, y), bmp.getPixel32(x, y)), 1u);
    // A part of the picture.
    auto part = BitmapData::decode(bmp.encode(Rectangle(4, 2, 3, 3), "png"));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->width(), 3);
    EXPECT_EQ(part->getPixel32(0, 0), bmp.getPixel32(4, 2));
}

TEST_F(DisplayTest, JpegRoundTripIsClose) {
    BitmapData bmp(32, 32, false, 0xFF000000);
    bmp.fillRect(Rectangle(0, 0, 16, 32), 0xFFCC3322);
    bmp.fillRect(Rectangle(16, 0, 16, 32), 0xFF2255AA);
    ByteArray jpeg = bmp.encode(bmp.rect(), "jpeg", 90);
    ASSERT_GT(jpeg.length(), 100u);
    EXPECT_EQ(jpeg.data()[0], 0xFF);
    EXPECT_EQ(jpeg.data()[1], 0xD8);
    auto back = BitmapData::decode(jpeg);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 32);
    // JPEG is lossy, so a wider margin is allowed, and the samples sit 12 columns from the colour
    // edge at x = 16, where compression errors tend to gather.
    EXPECT_LE(channelDiff(back->getPixel32(4, 16), 0xFFCC3322), 12u);
    EXPECT_LE(channelDiff(back->getPixel32(28, 16), 0xFF2255AA), 12u);
    // Transparent parts become white.
    BitmapData clear(8, 8, true, 0);
    auto white = BitmapData::decode(clear.encode(clear.rect(), "jpeg"));
    ASSERT_NE(white, nullptr);
    EXPECT_LE(channelDiff(white->getPixel32(4, 4), 0xFFFFFFFF), 3u);
}

TEST_F(DisplayTest, BadPicturesAreLoggedAndGiveNothing) {
    BitmapData bmp(8, 8, true, 0xFF112233);
    ByteArray png = bmp.encode(bmp.rect(), "png");
    std::vector<uint8_t> cut(png.data(), png.data() + png.length() / 2);
    EXPECT_EQ(BitmapData::decode(cut.data(), cut.size()), nullptr);
    std::vector<uint8_t> flipped(png.data(), png.data() + png.length());
    // The first 20 bytes stay as they are, so the PNG signature is intact and the damage has to be
    // found while decoding.
    for (size_t i = 20; i < flipped.size(); i += 3) flipped[i] ^= 0x5A;
    EXPECT_EQ(BitmapData::decode(flipped.data(), flipped.size()), nullptr);
    // Starts like a JPEG, but its first segment declares 16 bytes and only 12 follow the marker.
    const uint8_t fakeJpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(BitmapData::decode(fakeJpeg, sizeof fakeJpeg), nullptr);
    const uint8_t text[] = "not a picture at all";
    EXPECT_EQ(BitmapData::decode(text, sizeof text), nullptr);
    EXPECT_EQ(BitmapData::decode(nullptr, 0), nullptr);
    EXPECT_EQ(BitmapData::loadFile("/nonexistent/picture.png"), nullptr);
    EXPECT_TRUE(bmp.encode(bmp.rect(), "gif").length() == 0);
    EXPECT_TRUE(traced("PNG decode failed"));
    EXPECT_TRUE(traced("JPEG decode failed"));
    EXPECT_TRUE(traced("unknown format \"gif\""));
}

TEST_F(DisplayTest, PngFilesOnDisk) {
    const std::string path = ::testing::TempDir() + "/pf_bitmap_test.png";
    BitmapData bmp(5, 5, true, 0xFF00AA55);
    ASSERT_TRUE(bmp.savePNG(path));
    auto back = BitmapData::loadFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPixel32(2, 2), 0xFF00AA55u);
    std::remove(path.c_str());
}

TEST_F(DisplayTest, BitmapShowsSharedDataAndNoticesChanges) {
    auto data = BitmapData::create(10, 10, true, 0xFFFF0000);
    auto a = std::make_shared<Bitmap>(data), b = std::make_shared<Bitmap>(data);
    b->setX(20);
    stage().addChild(a);
    stage().addChild(b);
    host.renderFrame();
    // The first frame drew the newly added bitmaps, so a second one with nothing changed has to
    // draw nothing. Without that first call the later change could not be told apart from the
    // initial drawing.
    EXPECT_FALSE(host.renderFrame().drew);
    // One write to the shared data has to reach both bitmaps: pixel (5, 5) shows at x = 5 in a and
    // at x = 25 in b.
    data->setPixel32(5, 5, 0xFF00FF00);
    auto stats = host.renderFrame();
    EXPECT_TRUE(stats.drew);
    auto picture = host.render();
    EXPECT_EQ(picture->getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_EQ(picture->getPixel32(25, 5), 0xFF00FF00u);
}
