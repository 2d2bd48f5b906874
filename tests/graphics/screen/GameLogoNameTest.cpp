// The drawn game logos name their game in the user's language without a word cut in two, at the sizes
// the game tiles show them.
#include <cctype>

#include "ScreenFixture.h"
#include "game/GameType.h"
#include "graphics/screen/GameLogoArt.h"
#include "graphics/screen/ScreenClips.h"
#include "platform/display/TextField.h"

using namespace zt;
using zt::test::ScreenTest;

namespace {

class GameLogoNameTest : public ScreenTest {
  protected:
    /// The logo's name field (the white layer, drawn last).
    static std::shared_ptr<pf::TextField> nameOf(const pf::DisplayObjectContainer& logo) {
        std::shared_ptr<pf::TextField> last;
        for (int i = 0; i < logo.numChildren(); ++i)
            if (auto t = std::dynamic_pointer_cast<pf::TextField>(logo.getChildAt(i))) last = t;
        return last;
    }
};

TEST_F(GameLogoNameTest, EveryGameInEveryLanguageBreaksOnlyBetweenWordsOnTheTiles) {
    for (const char* locale : {"_pt_BR", "_en_US", "_es_ES", "_fr_FR", "_it_IT", "_de_DE"}) {
        useLocale(locale);
        ScreenClips::registerAll();
        for (std::string game : GameType::ALL()) {
            for (auto& c : game) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const std::string shown = ResourceBundle::get(game);
            // The tiles' two logo boxes: the grid's and the compact one.
            for (const double boxH : {105.0, 70.0}) {
                SCOPED_TRACE(std::string(locale) + " " + game + " \"" + shown + "\" in a box " +
                             std::to_string(boxH) + " high");
                auto logo =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(Screen::getGameLogoMovieClip(game));
                ASSERT_TRUE(logo);
                auto tile = std::make_shared<pf::Sprite>();
                tile->addChild(logo);
                Screen::adjustLogo(*logo, 260, boxH, nullptr, 130, boxH / 2);
                host.stage().addChild(tile);
                // As a screen does with its clips, then drawn at the tile's scale.
                Screen::translateTexts(tile.get());
                host.render();
                auto name = nameOf(*logo);
                ASSERT_TRUE(name);
                EXPECT_EQ(name->text(), shown);
                EXPECT_LE(name->numLines(), 3);
                for (int i = 0; i + 1 < name->numLines(); ++i) {
                    const std::string line = name->getLineText(i);
                    ASSERT_FALSE(line.empty());
                    EXPECT_TRUE(line.back() == ' ' || line.back() == '-')
                        << "line " << i << ": \"" << line << "\"";
                }
                host.stage().removeChild(tile.get());
            }
        }
    }
}

}  // namespace
