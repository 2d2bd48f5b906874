// What the table shows of the points laid down (each meld's label, the points dialog, the score
// panel) is what the hand's score sheet then counts where the table's card values are the score's
// (runs of natural cards and wild twos, no jokers, no Tranca threes): a training table restores an
// engine whose melds hold twos, aces and canastras, and the engine scores them.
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

/// One team's melds, each a list of the engine's card ids ("c01a").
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
// dirty one with a wild two, short melds with an ace or a wild two; 13 and 14 clean cards.
const Melds kRunsOwn = {"c01a c02a c03a c04a c05a c06a c07a", "o03a o04a o05a p02a o07a o08a o09a",
                        "o12a o13a o01a"};
const Melds kRunsOther = {"p01b p02b p03b p04b p05b p06b p07b p08b p09b p10b p11b p12b p13b",
                          "e01a e02a e03a e04a e05a e06a e07a e08a e09a e10a e11a e12a e13a e01b",
                          "c05b c06b e02b"};

class BuracoScoreAgreementTest : public zt::test::BuracoTableTest {
  protected:
    BuracoScoreAgreementTest() {
        zt::test::signIn();
        // Each variant plays offline here, so that its game is saved and resumed.
        zt::ResourceBundle::offlineGames = "buraco,buracomano,buracojustificadomano";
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
        {"BURACO", kRunsOwn, kRunsOther},
        {"BURACOMANO", kRunsOwn, kRunsOther},
        {"BURACOJUSTIFICADOMANO", kRunsOwn, kRunsOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto t = resumedWith(c);
        auto engine = t->engine();
        ASSERT_TRUE(engine);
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
            EXPECT_EQ(dialogNumber(*t, "c500" + d), part("500_CANASTA"));
            EXPECT_EQ(dialogNumber(*t, "c1000" + d), part("1000_CANASTA"));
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
