// A domino hand in the app, lying and upright, as a user plays it by taps (the tile, then the line's tile
// at the end it goes to): every turn of the user the
// boneyard box stands clear of the corner buttons, the side seats' pictures apart from the user's, and
// the user's tiles (bought ones too) side by side, none over another; a "played" balloon names the seat
// whose tile is being laid, and no balloon hides a tile of the line or another seat's picture; at the end the panel leaves the tiles it reveals, and their pip totals, in
// sight, and shows the seats' pictures and VIP marks; in both layouts of the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "avatar/Avatar.h"
#include "domino/DominoGameScreen.h"
#include "domino/system/DominoSystem.h"
#include "graphics/AppFixture.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "support/AvatarPictures.h"
#include "support/ButtonsOver.h"
#include "support/FakeRemoteConfig.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"

namespace {

using zt::DominoGameScreen;
using zt::DominoPiecePtr;

struct PartsRoad {
    const char* game;
    bool upright;
    /// The end-of-hand panel's newer layout (the older one is production's).
    bool newPanel;
};

class DominoTablePartsRoadTest : public zt::test::AppTest, public ::testing::WithParamInterface<PartsRoad> {
  protected:
    static bool shown(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible() || p->alpha() <= 0) return false;
        return true;
    }
    static pf::Rectangle onStage(const pf::DisplayObject& o) { return o.getBounds(o.root()); }
    /// A tile's face, without the effect clips that lie round it.
    static pf::Rectangle face(const zt::DominoPiece& tile) {
        auto body = tile.part("pedra");
        return body ? onStage(*body) : onStage(tile);
    }
    /// Two parts cover each other by more than a sliver.
    static bool cover(const pf::Rectangle& a, const pf::Rectangle& b) {
        const auto i = a.intersection(b);
        return !i.isEmpty() && i.width > 3 && i.height > 3;
    }
    /// From the game choice to the variant's training table with hard bots, by taps; the two-seat game
    /// is the other mode of the dominoes' rooms.
    void open(DominoGameScreen*& table) {
        const PartsRoad road = GetParam();
        if (road.upright) {
            zt::Register::getInstance().setValue("preferredOrientation", "portrait");
            zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
            host.resize(640, 1137);
        }
        const std::string game = road.game;
        remote_ = zt::test::FakeRemoteConfig::start(
            {{"SHOW_NEW_DOMINO_END_MATCH_SCREEN", road.newPanel ? "true" : "false"}});
        zt::test::markTutorialSeen(game);
        zt::test::showTrainingSetup(game);
        zt::RoomChoiceScreen* rooms = nullptr;
        ASSERT_NO_FATAL_FAILURE(tapIntoRooms(game == "dominomano" ? "domino" : game, rooms));
        if (game == "dominomano") {
            rooms->switchToRoomChoiceScreenGame(game);
            ASSERT_TRUE(runUntil(
                [&] {
                    rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
                    return rooms && !rooms->drawnRooms.empty();
                },
                5000));
        }
        ASSERT_TRUE(host.tapObject(*rooms->content->getChildByName("treinoButton")));
        std::shared_ptr<pf::DisplayObjectContainer> levels;
        ASSERT_TRUE(runUntil(
            [&] {
                table = dynamic_cast<DominoGameScreen*>(active());
                levels = table ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                                     table->guiLayer->getChildByName("BotDificultyDialog"))
                               : nullptr;
                return levels != nullptr;
            },
            15000));
        // A known deal: the user has to draw from the boneyard in the first hand.
        zt::SysContainer2::rd() = zt::Random(7);
        for (const char* button : {"hard", "playButton"}) {
            ASSERT_TRUE(levels->getChildByName(button)) << button;
            ASSERT_TRUE(host.tapObject(*levels->getChildByName(button))) << button;
            run(100);
        }
        ASSERT_TRUE(runUntil([&] { return table->hasGameBegan(); }, 10000));
        ASSERT_EQ(table->matchScreen->newLayout(), road.newPanel);
    }
    /// A tile of the user's hand that fits an end of the line, taking touches.
    static DominoPiecePtr offered(DominoGameScreen& table) {
        for (const auto& tile : table.hands["SOUTH"]) {
            auto shade = tile->part("shade");
            if (tile->mouseEnabled() && shown(tile) && (!shade || !shade->visible() || tile->isSelected()) &&
                (table.checkValidPlay(tile, DominoGameScreen::LEFT_SIDE, false) ||
                 table.checkValidPlay(tile, DominoGameScreen::RIGHT_SIDE, false)))
                return tile;
        }
        return nullptr;
    }
    ~DominoTablePartsRoadTest() override { zt::RemoteConfigFirebase::reset(); }
    std::shared_ptr<zt::test::FakeRemoteConfig> remote_;
};

TEST_P(DominoTablePartsRoadTest, AHandShowsEveryPartClearOfTheOthersToItsEndOfHandPanel) {
    // The user's own picture, which the bots' seats do not share.
    zt::test::KnownPictures pictures;
    pictures.of("ana");
    DominoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(open(table));
    EXPECT_EQ(zt::Screen::isLandscape(), !GetParam().upright);
    const auto lineCentre = [&] {
        auto top = table->getObj("topRightMark"), bottom = table->getObj("bottomLeftMark");
        return table->gameScreen->localToGlobal({(top->x() + bottom->x()) / 2, (top->y() + bottom->y()) / 2});
    };
    // The side seats' pictures stand apart from the user's.
    for (const char* seat : {"WEST", "EAST"}) {
        auto side = table->getSeatAvatar(seat), mine = table->getSeatAvatar("SOUTH");
        if (!shown(side)) continue;
        const auto a = onStage(*side), b = onStage(*mine);
        const double apart =
            std::hypot(a.x + a.width / 2 - b.x - b.width / 2, a.y + a.height / 2 - b.y - b.height / 2);
        EXPECT_GT(apart, 2 * std::max(a.width, b.width)) << seat << "'s picture stands beside the user's";
    }
    int turns = 0, buys = 0, boughtChecked = 0, balloons = 0, balloonsChecked = 0, taps = 0;
    bool panelChecked = false;
    std::string lastBalloon;
    for (int step = 0; step < 6000 && !panelChecked; ++step) {
        advance(100);
        // A "played" balloon names the seat whose tile is on its way to the line.
        for (const auto& seat : table->directions) {
            auto balloon = table->getObjAs<pf::MovieClip>("action_balloon_" + zt::TableText::lowerKey(seat),
                                                          table->guiLayer.get());
            if (!shown(balloon)) {
                if (lastBalloon == seat) lastBalloon.clear();
                continue;
            }
            // A balloon, "played" or "passed", hides no tile of the line and no other seat's picture.
            const auto said = onStage(*balloon);
            for (const auto& tile : table->line.chain().getPiecesAsArray())
                if (shown(tile)) {
                    EXPECT_FALSE(cover(said, face(*tile))) << seat << "'s balloon covers " << tile->getID();
                }
            for (const auto& other : table->directions)
                if (auto picture = table->getSeatAvatar(other); other != seat && shown(picture)) {
                    EXPECT_FALSE(cover(said, onStage(*picture))) << seat << "'s balloon covers " << other;
                }
            ++balloonsChecked;
            auto text = balloon->getChild<pf::TextField>("balloonTxt");
            if (!text || text->text() != zt::GameScreen::getString("played") || lastBalloon == seat) continue;
            lastBalloon = seat;
            ++balloons;
            EXPECT_NE(table->lastPlayedPieceId, "");
            // Its tile leaves the hand at once: nothing holds the table's animations here.
            const std::string id = table->lastPlayedPieceId;
            int waited = 0;
            for (; table->getHandPiece(seat, id) && waited < 1000; waited += 50) advance(50);
            EXPECT_LE(waited, 500) << seat << "'s balloon showed while " << id << " was still in its hand";
        }
        // The end of the hand: the panel shows, the tiles it reveals and their totals stay in sight.
        auto panel = table->matchScreen ? table->matchScreen->clip() : nullptr;
        if (panel && shown(panel) && panel->alpha() >= 0.99) {
            const auto box = onStage(*panel);
            int revealed = 0;
            for (const auto& seat : table->directions) {
                if (seat == "SOUTH") continue;
                for (const auto& tile : table->hands[seat]) {
                    ++revealed;
                    EXPECT_FALSE(cover(box, face(*tile)))
                        << "the panel covers " << seat << "'s " << tile->getID();
                }
            }
            EXPECT_GT(revealed, 0);
            // Every tile left in a hand shows its pip total beside it, on the stage and clear of the panel.
            const pf::Rectangle stageBox{0, 0, static_cast<double>(host.stage().stageWidth()),
                                         static_cast<double>(host.stage().stageHeight())};
            for (const auto& seat : table->directions)
                for (const auto& tile : table->hands[seat]) {
                    const std::string name =
                        "valorText" + seat.substr(0, 1) + zt::TableText::lowerKey(seat.substr(1));
                    auto label = tile->getChild<pf::TextField>(name);
                    ASSERT_TRUE(label) << name;
                    ASSERT_TRUE(shown(label)) << seat << "'s " << tile->getID() << " shows no pip total";
                    EXPECT_EQ(label->text(),
                              std::to_string(tile->getFirstNumber() + tile->getSecondNumber()));
                    const auto at = onStage(*label);
                    EXPECT_FALSE(cover(box, at)) << "the panel covers a pip total at " << at.x << "," << at.y;
                    EXPECT_FALSE(face(*tile).contains(at.x + at.width / 2, at.y + at.height / 2))
                        << seat << "'s pip total stands on its tile";
                    EXPECT_TRUE(stageBox.containsRect(at)) << seat << "'s pip total is off the stage";
                }
            // Every seat's slot shows its player, and the VIP mark as the seat's.
            for (const auto& seat : table->directions) {
                auto avatar = table->matchScreen->slotAvatar(seat);
                ASSERT_TRUE(avatar) << seat;
                EXPECT_TRUE(shown(avatar)) << seat;
                EXPECT_TRUE(zt::test::showSamePicture(*avatar, *table->getSeatAvatar(seat))) << seat;
                auto mark = avatar->getChildByName("bottom_right");
                ASSERT_TRUE(mark);
                EXPECT_EQ(mark->visible(), table->seats().getUserVip(seat)) << seat;
            }
            panelChecked = true;
            continue;
        }
        if (table->currentPlayerPosition != "SOUTH" || table->isPlayProcessing || !table->distributionEnded ||
            table->endedMatch)
            continue;
        if (const auto& queue = table->getAnimTimeline(); queue->currentTime() < queue->endTime()) continue;
        advance(600);  // the tiles' own moves end
        if (table->currentPlayerPosition != "SOUTH" || table->endedMatch) continue;
        ++turns;
        // The boneyard box, shown or open, stands clear of the corner buttons.
        if (auto holder = table->buyBox.holder(); shown(holder)) {
            EXPECT_EQ(zt::test::cornerButtonOver(host, *table, *table->buyBox.box()), "") << "the box";
            for (int i = 1; i <= table->buyBox.maxTrashPieces(); ++i)
                if (auto slot = table->buyBox.slot(i); shown(slot)) {
                    EXPECT_EQ(zt::test::cornerButtonOver(host, *table, *slot), "") << "the box's tile " << i;
                }
        }
        // The user's tiles lie side by side.
        const auto& mine = table->hands["SOUTH"];
        for (size_t i = 0; i < mine.size(); ++i)
            for (size_t j = i + 1; j < mine.size(); ++j)
                EXPECT_FALSE(cover(face(*mine[i]), face(*mine[j])))
                    << mine[j]->getID() << " lies over " << mine[i]->getID() << " in a hand of "
                    << mine.size() << (buys > 0 ? " after a purchase" : "");
        if (buys > 0) ++boughtChecked;
        if (auto tile = offered(*table)) {
            const auto at = pf::HeadlessHost::centerOf(*tile);
            host.tap(at.x, at.y);
            advance(200);
            // The table tap lands on the tile at the end where the selected tile goes, as a user taps it.
            pf::Point to = lineCentre();
            for (int side : {DominoGameScreen::LEFT_SIDE, DominoGameScreen::RIGHT_SIDE})
                if (auto end = table->line.chain().getLastPlayedPiece(side);
                    end && table->checkValidPlay(tile, side, false)) {
                    to = pf::HeadlessHost::centerOf(*end);
                    break;
                }
            const size_t before = table->hands["SOUTH"].size();
            host.tap(to.x, to.y);
            advance(100);
            EXPECT_TRUE(table->isPlayProcessing || table->hands["SOUTH"].size() < before)
                << "the tap on the line did not play " << tile->getID();
            ++taps;
            continue;
        }
        if (table->buyBox.isOpen() && table->buyBox.box()->currentFrame() == 17)
            for (int i = 1; i <= table->buyBox.maxTrashPieces(); ++i)
                if (auto slot = table->buyBox.slot(i); shown(slot) && slot->mouseEnabled()) {
                    ASSERT_TRUE(zt::test::tapWhereHit(host, slot)) << "the box's tile " << i;
                    ++buys;
                    advance(1200);
                    break;
                }
    }
    EXPECT_TRUE(panelChecked) << "turns " << turns;
    EXPECT_GT(turns, 1);
    EXPECT_GT(balloons, 2);
    EXPECT_GT(balloonsChecked, balloons);
    EXPECT_GT(buys, 0);
    EXPECT_GT(taps, 1);
    EXPECT_GT(boughtChecked, 0);
}

/// The four-seat game without a boneyard, lying and upright: the referee passes a seat that holds no
/// tile for either end, and every such pass shows that seat's "passed" balloon.
class DominoPassesRoadTest : public DominoTablePartsRoadTest {};

TEST_P(DominoPassesRoadTest, EverySeatThatPassesShowsItsPassedBalloon) {
    DominoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(open(table));
    std::string turnSeat;
    size_t turnHand = 0;
    // The referee's own hands: a tile laid leaves its seat's hand there at once.
    const auto held = [&](const std::string& seat) {
        auto p = table->engine ? table->engine->playerAt(seat) : nullptr;
        return p ? p->hand.size() : size_t{0};
    };
    int64_t now = 0;
    struct Pass {
        std::string seat;
        int64_t at;
        bool said;
    };
    std::vector<Pass> passes;
    const auto step = [&](int64_t ms) {
        advance(ms);
        now += ms;
        for (const auto& seat : table->directions) {
            auto balloon = table->getObjAs<pf::MovieClip>("action_balloon_" + zt::TableText::lowerKey(seat),
                                                          table->guiLayer.get());
            auto text = balloon ? balloon->getChild<pf::TextField>("balloonTxt") : nullptr;
            if (!shown(balloon) || !text || text->text() != zt::GameScreen::getString("passed")) continue;
            for (auto& p : passes)
                if (p.seat == seat && now - p.at <= 3000) p.said = true;
        }
        // A turn that ends with the seat's hand as it began is a pass.
        if (table->currentPlayerPosition != turnSeat) {
            if (!turnSeat.empty() && !table->endedMatch && held(turnSeat) == turnHand)
                passes.push_back({turnSeat, now, false});
            turnSeat = table->currentPlayerPosition;
            turnHand = held(turnSeat);
        }
    };
    for (int i = 0; i < 3000 && !table->endedMatch; ++i) {
        step(100);
        if (table->currentPlayerPosition != "SOUTH" || table->isPlayProcessing || !table->distributionEnded)
            continue;
        if (const auto& queue = table->getAnimTimeline(); queue->currentTime() < queue->endTime()) continue;
        for (int k = 0; k < 6; ++k) step(100);  // the tiles' own moves end
        if (table->currentPlayerPosition != "SOUTH" || table->endedMatch) continue;
        auto tile = offered(*table);
        if (!tile) continue;  // the referee passes the user
        const auto at = pf::HeadlessHost::centerOf(*tile);
        host.tap(at.x, at.y);
        step(200);
        pf::Point to = pf::HeadlessHost::centerOf(*table->table);
        for (int side : {DominoGameScreen::LEFT_SIDE, DominoGameScreen::RIGHT_SIDE})
            if (auto end = table->line.chain().getLastPlayedPiece(side);
                end && table->checkValidPlay(tile, side, false)) {
                to = pf::HeadlessHost::centerOf(*end);
                break;
            }
        host.tap(to.x, to.y);
        step(100);
    }
    for (int k = 0; k < 30; ++k) step(100);
    EXPECT_TRUE(table->endedMatch);
    int said = 0;
    for (const auto& p : passes) {
        EXPECT_TRUE(p.said) << p.seat << " passed at " << p.at << " ms without its balloon";
        said += p.said ? 1 : 0;
    }
    EXPECT_GT(said, 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, DominoPassesRoadTest,
                         ::testing::Values(PartsRoad{"domino", false, false}, PartsRoad{"domino", true, false}),
                         [](const auto& info) { return std::string(info.param.upright ? "Upright" : "Lying"); });

INSTANTIATE_TEST_SUITE_P(
    Tables, DominoTablePartsRoadTest,
    ::testing::Values(PartsRoad{"dominodraw", false, false}, PartsRoad{"dominodraw", true, false},
                      PartsRoad{"dominomano", false, false}, PartsRoad{"dominomano", true, false},
                      PartsRoad{"dominodraw", false, true}, PartsRoad{"dominodraw", true, true},
                      PartsRoad{"dominomano", false, true}, PartsRoad{"dominomano", true, true}),
    [](const auto& info) {
        return std::string(info.param.game) + (info.param.upright ? "Upright" : "Lying") +
               (info.param.newPanel ? "NewPanel" : "");
    });

}  // namespace
