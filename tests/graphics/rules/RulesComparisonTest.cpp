// The families' sides and the features the variants overlay compares.
#include <gtest/gtest.h>

#include "graphics/rules/RulesComparison.h"

namespace zt {

namespace {

using V = std::vector<std::string>;

// Each case asks by one member of a family and expects the whole family back, split into its two
// sides. startsSolo follows the side the asked game is on: BURACOMANO is in the solo list, so it
// is true, while TRUCO is in the teams list, so it is false. PIFPAF has no team variants, so there
// is no switch. SCOPA has neither side nor features and still starts solo.
TEST(RulesComparisonTest, EachFamilySplitsIntoItsOneAgainstOneAndTeamVariants) {
    struct Case {
        const char* current;
        V solo, teams;
        size_t features;
        bool startsSolo, sideSwitch;
    };
    const std::vector<Case> cases = {
        {"DOMINO", {"DOMINOMANO"}, {"DOMINO", "DOMINODRAW"}, 2, false, true},
        {"BURACOMANO",
         {"BURACOFECHADOSEMTRINCAMANO", "TRANCAMANO", "BURACOJUSTIFICADOMANO", "BURACOMANO",
          "VEXABURACOMANO"},
         {"BURACO", "TRANCA", "BURACOFECHADO", "BURACOFECHADOSEMTRINCA", "BURACOFECHADOSUJO", "VEXABURACO"},
         6,
         true,
         true},
        {"TRUCO",
         {"TRUCOMANO", "TRUCOMINEIROMANO"},
         {"TRUCO", "TRUCOMINEIRO", "TRUCOESPANHOL"},
         3,
         false,
         true},
        {"PIFPAF", {"CACHETA", "PIFPAF"}, {}, 2, true, false},
        {"SCOPA", {}, {}, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const auto r = RulesComparison::of(c.current);
        EXPECT_EQ(r.solo, c.solo);
        EXPECT_EQ(r.teams, c.teams);
        EXPECT_EQ(r.features.size(), c.features);
        EXPECT_EQ(r.startsSolo, c.startsSolo);
        EXPECT_EQ(r.hasSideSwitch, c.sideSwitch);
    }
    // Two games on the same side of one family can differ in a single feature.
    EXPECT_TRUE(RulesComparison::has("BURACOFECHADO", "trio"));
    EXPECT_FALSE(RulesComparison::has("BURACO", "trio"));
}

}  // namespace

}  // namespace zt
