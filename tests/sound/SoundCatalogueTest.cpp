/*
 * Checks the fixed catalogue of sound files and the rule that picks which of its numbered groups
 * an edition downloads. The fixture's edition() sets the edition key and the game list that
 * appGroups() and getAppSounds() work from, and the destructor undoes both together with the
 * advert hook. The tests pin the group sizes, the groups chosen for eight editions, the effect of
 * adverts, and the names that a combined list repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/GameType.h"
#include "sound/GameSoundsFiles.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"

namespace {

using zt::GameSoundsFiles;
using zt::GameType;

class SoundCatalogueTest : public ::testing::Test {
  protected:
    SoundCatalogueTest() { saved = GameType::allGamesList; }
    ~SoundCatalogueTest() override {
        GameType::allGamesList = saved;
        zt::CoreServices::hooks().adGameTest = nullptr;
        zt::AppShell::set({});
    }
    // The key is captured by value, because the app facts keep the function after this call has
    // returned.
    void edition(const std::string& key, std::vector<std::string> games) {
        zt::AppShell::Facts f;
        f.appGameType = [key] { return key; };
        zt::AppShell::set(f);
        GameType::allGamesList = std::move(games);
    }
    std::vector<std::string> saved;
};

TEST_F(SoundCatalogueTest, TheCatalogueHasItsGroupsAndNoNameTwice) {
    const std::vector<size_t> sizes{86, 7, 1, 1, 1,  4, 31, 1, 13, 2,  6, 1, 1,
                                    11, 1, 1, 5, 11, 4, 19, 2, 4,  14, 7, 2};
    // Groups are numbered from 1 and the vector from 0, hence g - 1.
    for (int g = 1; g <= GameSoundsFiles::GROUPS; ++g)
        EXPECT_EQ(GameSoundsFiles::group(g).size(), sizes[g - 1]) << g;
    // The sizes above add up to 236. Two names stand in two groups each, and all() holds them
    // once, which leaves 234.
    EXPECT_EQ(GameSoundsFiles::all().size(), 234u);
    EXPECT_EQ(GameSoundsFiles::group(1).front(), GameSoundsFiles::CLICK_SFX);
    EXPECT_EQ(GameSoundsFiles::group(1).back(), std::string("sfx-click-digital.mp3"));
    // A number past the last group gives an empty list.
    EXPECT_TRUE(GameSoundsFiles::group(26).empty());
}

struct EditionCase {
    std::string edition;
    std::vector<std::string> games;
    std::vector<int> groups;
};

// Deriving from the fixture gives the cases edition() and the restoring of the game list.
class SoundGroupsPerEdition : public SoundCatalogueTest, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(SoundGroupsPerEdition, TheEditionDownloadsTheGroupsOfItsGames) {
    const auto& c = GetParam();
    edition(c.edition, c.games);
    EXPECT_EQ(GameSoundsFiles::appGroups(), c.groups);
    size_t n = 0;
    for (int g : c.groups) n += GameSoundsFiles::group(g).size();
    // The sum holds because getAppSounds() joins the groups as they are. For the first case,
    // groups 1, 4, 7 and 25 give 86 + 1 + 31 + 2 = 120 names.
    EXPECT_EQ(GameSoundsFiles::getAppSounds().size(), n);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, SoundGroupsPerEdition,
    ::testing::Values(EditionCase{"kelvira", {"truco", "trucomineiro"}, {1, 4, 7, 25}},
                      EditionCase{"tessaly", {"domino", "dominodraw"}, {1, 3, 6}},
                      EditionCase{"scopa", {"scopa"}, {1, 19}}, EditionCase{"solitaire", {}, {1, 19, 20}},
                      EditionCase{"bingo", {"bingo"}, {1, 13, 23}},
                      EditionCase{"backgammon", {"backgammon"}, {1, 10, 11, 12, 13, 17}},
                      EditionCase{"zentaro", {"buraco", "conquian", "sueca"}, {1, 2, 4, 16, 24, 25}},
                      EditionCase{"scala40", {"scala40"}, {1, 8, 12}}),
    [](const ::testing::TestParamInfo<EditionCase>& info) { return info.param.edition; });

TEST_F(SoundCatalogueTest, AGameOfferedAsAnAdvertBringsNoFamilyGroupButAListedGameDoes) {
    edition("zentaro", {"truco", "poker", "bingo"});
    // The hook is asked with the name in upper case although the list holds lower case. Answer 1
    // for poker keeps its group 14 out, while answer 2 leaves bingo its groups 13 and 23.
    zt::CoreServices::hooks().adGameTest = [](const std::string& g) {
        return g == "POKER" ? 1 : g == "BINGO" ? 2 : 0;
    };
    auto groups = GameSoundsFiles::appGroups();
    EXPECT_EQ(std::count(groups.begin(), groups.end(), 14), 0);  // poker only as an advert
    EXPECT_EQ(std::count(groups.begin(), groups.end(), 23), 1);  // bingo is listed
    EXPECT_EQ(std::count(groups.begin(), groups.end(), 13), 1);
}

TEST_F(SoundCatalogueTest, BuracoAndConquianRepeatTwoNamesInTheList) {
    edition("zentaro", {"buraco", "conquian"});
    auto list = GameSoundsFiles::getAppSounds();
    // Unlike all(), the edition's list keeps repeats, so a name shared by two chosen groups comes
    // up twice.
    EXPECT_EQ(std::count(list.begin(), list.end(), std::string("sfx_opponent_special.mp3")), 2);
    EXPECT_EQ(std::count(list.begin(), list.end(), std::string("buraco_sfx_limpa_b.mp3")), 2);
}

}  // namespace
