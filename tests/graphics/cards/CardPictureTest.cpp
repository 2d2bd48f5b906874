#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardStyle.h"
#include "platform/display/BitmapData.h"

using zt::Card;
using zt::test::ClipTest;

namespace {

class CardPictureTest : public ClipTest {
  protected:
    // The colour of a stage pixel, as red, green and blue.
    static void rgb(uint32_t p, int& r, int& g, int& b) {
        r = (p >> 16) & 0xFF;
        g = (p >> 8) & 0xFF;
        b = p & 0xFF;
    }
};

TEST_F(CardPictureTest, FacesAreWhiteBacksCarryTheirColours) {
    auto face = std::make_shared<Card>("TRUCO");
    face->setValue("c01a13", "TRADICIONAL");
    face->setX(200);
    face->setY(200);
    auto back = std::make_shared<Card>("BURACO");
    back->setValue("c01b13", "TRADICIONAL");
    back->setFliped(true);
    back->setX(500);
    back->setY(200);
    stage().addChild(face);
    stage().addChild(back);
    auto picture = host.render();
    int r, g, b;
    rgb(picture->getPixel(200 - 60, 200 + 80), r, g, b);  // blank lower left of the face
    EXPECT_GT(r, 240);
    EXPECT_GT(g, 240);
    EXPECT_GT(b, 240);
    rgb(picture->getPixel(200 + 14, 200 + 40), r, g, b);  // the big red heart
    EXPECT_GT(r, 180);
    EXPECT_LT(g, 80);
    rgb(picture->getPixel(500 - 50, 200 + 60), r, g, b);  // deck b's red back panel
    EXPECT_GT(r, 130);
    EXPECT_LT(b, 110);
    rgb(picture->getPixel(500 - 76, 200), r, g, b);  // its white border
    EXPECT_GT(r, 240);
    EXPECT_GT(b, 240);
}

TEST_F(CardPictureTest, EveryBackDiffersFromTheOthers) {
    std::vector<std::vector<uint32_t>> seen;
    for (const auto& style : zt::CardStyle::labelledBackKeys()) {
        for (const char* code : {"o01a01", "o01b01"}) {
            auto c = std::make_shared<Card>("BURACO");
            c->setValue(code, style);
            c->setFliped(true);
            auto bmp = pf::BitmapData::create(160, 228, true, 0);
            pf::Matrix m;
            m.translate(80, 114);
            bmp->draw(*c, m);
            std::vector<uint32_t> samples;
            for (int y = 20; y < 228; y += 26)
                for (int x = 16; x < 160; x += 24) samples.push_back(bmp->getPixel32(x, y));
            for (const auto& other : seen) EXPECT_NE(samples, other) << style << " " << code;
            seen.push_back(samples);
        }
    }
}

TEST_F(CardPictureTest, BitmapOfTheCardWithRoundedCorners) {
    Card c("TRUCO");
    c.setValue("e13b12", "TRADICIONAL");
    auto bitmap = c.getBitmap();
    ASSERT_TRUE(bitmap->bitmapData());
    EXPECT_EQ(bitmap->bitmapData()->width(), 160);
    EXPECT_EQ(bitmap->bitmapData()->height(), 228);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(0, 0) >> 24, 0u);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(159, 227) >> 24, 0u);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(20, 200), 0xFFFFFFFFu);
}

}  // namespace
