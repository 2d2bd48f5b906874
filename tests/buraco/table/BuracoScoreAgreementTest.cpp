// What the table shows of the points laid down (each meld's label, the points dialog, the score
// panel) is what the hand's score sheet then counts, in every variant: a training table restores
// an engine whose melds hold jokers, twos, aces, threes and canastras, and the engine scores them.
#include <gtest/gtest.h>

#include <sstream>

#include "BuracoTableFixture.h"
#include "buraco/BuracoMeldSide.h"
#include "buraco/system/BuracoSystem.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "system/BuracoUtils.h"
#include "system/SysCardFactory.h"

namespace {

using zt::BuracoGameScreen;
using zt::test::click;

/// One team's melds, each a list of the engine's card ids ("c01a"; jokers "x02a").
using Melds = std::vector<std::string>;

std::vector<std::string> idsIn(const std::string& list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string id; in >> id;) out.push_back(id);
    return out;
}

struct Case {
    const char* type;
    Melds own, other;
};

// Runs where sets are not played: a clean canastra whose two and ace stand in their own places, a
// dirty one with a wild card, short melds with an ace or a wild two; 13 and 14 clean cards.
Melds runsOwn(const char* wild) {
    return {"c01a c02a c03a c04a c05a c06a c07a", std::string("o03a o04a o05a ") + wild + " o07a o08a o09a",
            "o12a o13a o01a"};
}
const Melds kRunsOther = {"p01b p02b p03b p04b p05b p06b p07b p08b p09b p10b p11b p12b p13b",
                          "e01a e02a e03a e04a e05a e06a e07a e08a e09a e10a e11a e12a e13a e01b",
                          "c05b c06b e02b"};
// Where sets are played: set canastras clean and with a two, a short set, a run with a joker.
const Melds kSetsOwn = {"c01a c02a c03a c04a c05a c06a c07a", "o03a o04a o05a x02a o07a o08a o09a",
                        "c13a o13a e13a p13a"};
const Melds kSetsOther = {"c08a c08b o08b p08a p08b e08a e08b", "c09a c09b o09b p09a p09b e09a c02b",
                          "p11a p12a y02b", "e01a e01b p01a"};
// Tranca: red threes on both sides, one side without a canastra.
const Melds kTrancaOwn = {"c03a o03b", "c07a c07b o07a o07b p07a p07b e07a",
                          "e04a e05a e06a p02a e08a e09a e10a", "c12a c13a c01a"};
const Melds kTrancaOther = {"c03b", "p11a p12a p13a", "o09a o10a o11a e02b"};

class BuracoScoreAgreementTest : public zt::test::BuracoTableTest {
  protected:
    BuracoScoreAgreementTest() {
        zt::test::signIn();
        // Every variant plays offline here, so that each one's game is saved and resumed.
        zt::ResourceBundle::offlineGames =
            "buraco,buracomano,buracojustificadomano,buracofechadosemtrinca,buracofechadosemtrincamano,"
            "buracofechado,buracofechadosujo,vexaburaco,vexaburacomano,tranca,trancamano";
    }

    /// A dealt training game of the type with the case's melds, saved, and a new training table
    /// that resumes it: the engine lays every meld out on the table as a resumed game does.
    std::shared_ptr<BuracoGameScreen> resumedWith(const Case& c) {
        auto dealt = openTrainingDealt(c.type);
        auto engine = dealt->engine();
        EXPECT_TRUE(engine);
        if (!engine) return dealt;
        // The seats only take and discard from here on.
        engine->passiveBots = true;
        for (const auto& [team, melds] : {std::pair{"SOUTH", &c.own}, std::pair{"NORTH", &c.other}}) {
            engine->melds[team].clear();
            for (const auto& list : *melds) {
                auto m = zt::SysCardFactory::create();
                m->addCards(zt::BuracoUtils::createSequenceWithIds(idsIn(list)));
                engine->melds[team].push_back(m);
            }
        }
        zt::SaveGame::saveSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine)), c.type);
        dealt->close(false);
        advance(100);
        auto t = openBuraco(c.type, "TREINO", true);
        if (t->engine()) t->engine()->passiveBots = true;
        advance(6000);
        return t;
    }

    /// The points on the labels of a side's melds.
    static int labelsSum(BuracoGameScreen& t, const std::string& seat) {
        int sum = 0;
        for (const auto& ext : t.melds().meldSide(seat).labelExtensions) {
            auto text = ext->getChild<pf::TextField>("ptsTxt");
            EXPECT_TRUE(text && !text->text().empty()) << seat;
            if (text && !text->text().empty()) sum += std::stoi(text->text());
        }
        return sum;
    }
    static int dialogNumber(BuracoGameScreen& t, const std::string& name) {
        auto f = t.getDialogPts() ? t.getDialogPts()->getChild<pf::TextField>(name) : nullptr;
        EXPECT_TRUE(f) << name;
        return f && !f->text().empty() ? std::stoi(f->text()) : -99999;
    }
    static int panelNumber(BuracoGameScreen& t, const std::string& name) {
        auto placar = t.getObjAs<pf::MovieClip>("placar");
        auto f = placar ? placar->getChild<pf::TextField>(name) : nullptr;
        return f ? std::stoi(f->text()) : -99999;
    }
};

TEST_F(BuracoScoreAgreementTest, LabelsDialogAndPanelShowWhatTheHandsScoreCounts) {
    const Case cases[] = {
        {"BURACO", runsOwn("p02a"), kRunsOther},
        {"BURACOMANO", runsOwn("p02a"), kRunsOther},
        {"BURACOJUSTIFICADOMANO", runsOwn("p02a"), kRunsOther},
        {"BURACOFECHADOSEMTRINCA", runsOwn("x02a"), kRunsOther},
        {"BURACOFECHADOSEMTRINCAMANO", runsOwn("y02a"), kRunsOther},
        {"BURACOFECHADO", kSetsOwn, kSetsOther},
        {"BURACOFECHADOSUJO", kSetsOwn, kSetsOther},
        {"VEXABURACO", kSetsOwn, kSetsOther},
        {"VEXABURACOMANO", kSetsOwn, kSetsOther},
        {"TRANCA", kTrancaOwn, kTrancaOther},
        {"TRANCAMANO", kTrancaOwn, kTrancaOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto t = resumedWith(c);
        auto engine = t->engine();
        ASSERT_TRUE(engine);
        const bool tranca = c.type == std::string("TRANCA") || c.type == std::string("TRANCAMANO");
        const std::string otherSeat = t->isTwoPlayers() ? "NORTH" : "EAST";
        ASSERT_EQ(t->melds().meldSide("SOUTH").labelExtensions.size(), c.own.size());
        ASSERT_EQ(t->melds().meldSide(otherSeat).labelExtensions.size(), c.other.size());
        const int ownLabels = labelsSum(*t, "SOUTH"), otherLabels = labelsSum(*t, otherSeat);

        click(t->getObj("placar"));
        ASSERT_TRUE(t->getDialogPts() && t->getDialogPts()->visible());
        // The panel shows the engine's running score.
        engine->refreshPoints();
        advance(500);
        const int ownPanel = panelNumber(*t, "nos_pts"), otherPanel = panelNumber(*t, "eles_pts");

        engine->endMatch();
        advance(200);
        auto sheet = t->handEnd().getGameInfo();
        ASSERT_TRUE(sheet && sheet->hasValue("scores1"));
        for (const auto& [scores, digit, labels, panel] :
             {std::tuple{"scores1", "1", ownLabels, ownPanel},
              std::tuple{"scores2", "2", otherLabels, otherPanel}}) {
            SCOPED_TRACE(scores);
            auto part = [&](const char* key) { return sheet->get(scores).map()->get(key).toInt(); };
            const std::string d = digit;
            EXPECT_EQ(dialogNumber(*t, "mesa" + d), part("MELD"));
            EXPECT_EQ(dialogNumber(*t, "limpas" + d), part("PURE_CANASTA"));
            EXPECT_EQ(dialogNumber(*t, "sujas" + d), part("DIRTY_CANASTA"));
            if (tranca) {
                EXPECT_EQ(dialogNumber(*t, "red3" + d), part("RED_THREE"));
            } else if (c.type != std::string("VEXABURACO")) {
                EXPECT_EQ(dialogNumber(*t, "c500" + d), part("500_CANASTA"));
                EXPECT_EQ(dialogNumber(*t, "c1000" + d), part("1000_CANASTA"));
            }
            const int laid = part("MELD") + part("PURE_CANASTA") + part("DIRTY_CANASTA") +
                             part("500_CANASTA") + part("1000_CANASTA") + part("RED_THREE");
            EXPECT_EQ(labels, laid);
            EXPECT_EQ(panel, laid);
        }
        t->close(false);
        advance(100);
    }
}

}  // namespace
