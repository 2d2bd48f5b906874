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
    /// A card drawn alone, its centre at (200, 200) of a picture of the stage.
    std::shared_ptr<pf::BitmapData> drawn(const std::shared_ptr<Card>& card) {
        card->setX(200);
        card->setY(200);
        stage().addChild(card);
        auto picture = host.render();
        stage().removeChild(card.get());
        return picture;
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

namespace {

/// Whether every pixel of the rectangle (card units, around the card's centre) is the white of the face.
bool blank(const pf::BitmapData& picture, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const uint32_t p = picture.getPixel(200 + x, 200 + y);
            if (((p >> 16) & 0xFF) < 235 || ((p >> 8) & 0xFF) < 235 || (p & 0xFF) < 235) return false;
        }
    return true;
}

TEST_F(CardPictureTest, OnFacesFiveToTenTheCornerIndexStandsClearOfThePips) {
    for (int v = 5; v <= 10; ++v) {
        const std::string value = (v < 10 ? "0" : "") + std::to_string(v);
        for (const char* suit : {"c", "p"}) {
            auto card = std::make_shared<Card>("BURACO");
            card->setValue(std::string(suit) + value + "a" + (v - 1 < 10 ? "0" : "") + std::to_string(v - 1),
                           "TARVO_139");
            auto picture = drawn(card);
            // A clear lane between the index column and the first column of pips, top left and
            // bottom right.
            EXPECT_TRUE(blank(*picture, -45, -104, -41, -52)) << suit << v;
            EXPECT_TRUE(blank(*picture, 41, 52, 45, 104)) << suit << v;
        }
    }
}

TEST_F(CardPictureTest, TheForcedCardBadgeLeavesTheSuitUncovered) {
    for (const char* style : {"CONQUIAN", "TRADICIONAL"}) {
        auto plain = std::make_shared<Card>("CONQUIAN");
        plain->setValue("o05a05", style);
        auto forced = std::make_shared<Card>("CONQUIAN");
        forced->setValue("o05a05", style);
        forced->setForzado(true);
        ASSERT_TRUE(forced->forzado() && forced->forzado()->visible());
        auto before = drawn(plain);
        auto after = drawn(forced);
        // Everything below the top edge's strip, suit and index, looks as it does without the badge.
        int changed = 0;
        for (int y = -60; y <= 110; y += 2)
            for (int x = -78; x <= 78; x += 2)
                changed += before->getPixel(200 + x, 200 + y) != after->getPixel(200 + x, 200 + y);
        EXPECT_EQ(changed, 0) << style;
        const auto badge = forced->forzado()->getBounds(forced.get());
        EXPECT_LT(badge.y + badge.height, -60) << style;  // above the suit
        EXPECT_GT(badge.x, -42) << style;                 // right of the index column
    }
}

TEST_F(CardPictureTest, TheMeldBarOfAWholeCardPictureStaysOffTheIndexColumns) {
    auto card = std::make_shared<Card>("CACHETA");
    card->setValue("p09a08", "TRADICIONAL");
    card->cardMeldMark()->setVisible(true);
    card->cardMeldMark()->gotoAndStop(3);
    card->changeCardType("TARVO_139");
    ASSERT_EQ(card->cardMeldMark()->currentFrame(), 6);
    const auto bar = card->cardMeldMark()->getBounds(card.get());
    EXPECT_GT(bar.x, -42);
    EXPECT_LT(bar.x + bar.width, 42);
    EXPECT_GT(bar.y, 91);  // under the last row of pips
}

}  // namespace
