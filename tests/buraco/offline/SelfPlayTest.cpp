#include <gtest/gtest.h>

#include "BuracoSelfPlay.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {
namespace {

std::string report(const SelfPlayReport& r) {
    std::string out = r.result + " after " + std::to_string(r.steps) + " steps";
    for (const auto& v : r.violations) out += "\n  " + v;
    return out;
}

TEST(BuracoSelfPlay, EveryGameTypeEndsWithinTheRules) {
    for (const auto& type : ZeraruRirfile::gameTypes()) {
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            BuracoSelfPlay game({type, 3, seed % 2 ? 1 : 2000});
            SelfPlayOptions options;
            options.seed = seed;
            const auto r = runSelfPlay(game, options);
            EXPECT_TRUE(r.finished) << type << " seed " << seed << ": " << report(r);
            EXPECT_TRUE(r.violations.empty()) << type << " seed " << seed << ": " << report(r);
            EXPECT_GE(game.hands(), 1);
        }
    }
}

TEST(BuracoSelfPlay, ASavedAndRestoredGameEndsAsThePlayedThroughOne) {
    for (const std::string type :
         {"BURACO", "TRANCA", "BURACOFECHADO", "VEXABURACOMANO", "BURACOJUSTIFICADOMANO"}) {
        SelfPlayOptions through;
        through.seed = 7;
        BuracoSelfPlay a({type, 3, 2000});
        const auto ra = runSelfPlay(a, through);
        ASSERT_TRUE(ra.finished) << report(ra);
        for (int64_t at : {ra.steps / 5, ra.steps / 2, ra.steps * 4 / 5}) {
            SelfPlayOptions saved = through;
            saved.saveAtStep = at;
            BuracoSelfPlay b({type, 3, 2000});
            const auto rb = runSelfPlay(b, saved);
            EXPECT_EQ(b.restores(), 1) << type << " at " << at;
            EXPECT_TRUE(rb.violations.empty()) << type << " at " << at << ": " << report(rb);
            EXPECT_EQ(ra.result, rb.result) << type << " saved at step " << at;
        }
    }
}

}  // namespace
}  // namespace zt::test
