#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TrucoTableFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Event.h"
#include "utils/Register.h"

namespace zt::test {

/// A controller on the table's side of the protocol that records what the table sends (the
/// local system of a table under test; its answers are the protocol's).
class TrucoRecorder : public pf::Invocable, public pf::Object {
  public:
    std::string typeName() const override { return "TrucoRecorder"; }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = [] {
            pf::MethodTable m = pf::MethodTable::of<TrucoRecorder>();
            for (const char* name :
                 {"onReadyToPlay", "trucoPlay", "onPieceSelection", "onEndGame", "onPropagableAction",
                  "onBeginConfirmation", "onTrucoButtonClicked", "onScreenReady", "onFillWithBots"})
                m.addRaw<TrucoRecorder>(name, [name](TrucoRecorder& s, const pf::List& args) {
                    s.calls.push_back(std::string(name) + (args.empty() ? "" : " " + args.join(",")));
                    return std::string(name) == "trucoPlay" ? pf::Value(true) : pf::Value::null();
                });
            return m;
        }();
        return t;
    }
    std::vector<std::string> calls;
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

/// Truco tables whose table clip has the parts the hand and the turns use. The parts the table
/// clip lacks are added as plain stand-ins at the places of a landscape layout, and the hand
/// panel and the deal places are taken as the construction takes them, where it has not.
class TrucoPlayTest : public TrucoTableTest {
  protected:
    TrucoPlayTest() {
        // The hints and the manilha panel read the switch; a fresh store holds none.
        Register::getInstance().setValue("truco_hintsOn", true);
        // The glass break stands in where the clips have none: its cracks spread over 5 frames,
        // then it stops and signals.
        if (!pf::ClipLibrary::has("GlassBreakMovie")) {
            pf::ClipLibrary::registerSymbol("GlassBreakMovie", [] {
                auto clip = std::make_shared<pf::MovieClip>();
                clip->setTotalFrames(8);
                std::weak_ptr<pf::MovieClip> weak = clip;
                clip->addFrameScript(5, [weak] {
                    if (auto c = weak.lock()) {
                        c->stop();
                        c->dispatchEvent(std::string("stop"));
                    }
                });
                return clip;
            });
            glassStandIn = true;
        }
    }
    ~TrucoPlayTest() override {
        if (glassStandIn) pf::ClipLibrary::unregisterSymbol("GlassBreakMovie");
    }
    bool glassStandIn = false;

    static std::shared_ptr<pf::Sprite> box(const std::string& name, double x, double y, double w, double h) {
        auto s = std::make_shared<pf::Sprite>();
        s->setName(name);
        s->graphics().beginFill(0x336633);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        return s;
    }
    static void addIfMissing(pf::DisplayObjectContainer& in, const pf::DisplayObjectPtr& part) {
        if (!in.getChildByLowerName(part->name())) in.addChild(part);
    }
    static pf::MovieClipPtr handPanelStandIn() {
        auto panel = std::make_shared<pf::MovieClip>();
        panel->setName("player_hand");
        const std::vector<std::string> frames = {"1", "2", "3", "1_esp"};
        int f = 1;
        panel->setTotalFrames(12);
        for (const char* o : {"landscape", "portrait", "portrait_ads"})
            for (const auto& s : frames) panel->addLabel(std::string(o) + s, f++);
        // The landscape layout's places: those of the playing frame are the fixed card places.
        const double xs[3] = {170.2, 291.6, 413.05};
        for (int i = 0; i < 3; ++i) {
            for (const char* set : {"card_", "mini_card_", "idle_card_"}) {
                auto place = box(set + std::to_string(i), xs[i], 205.85, 10, 10);
                place->setVisible(false);
                panel->placeChild(place, 1, 12);
            }
        }
        panel->gotoAndStop(1);
        panel->setY(340);
        return panel;
    }
    /// Gives the table the parts it plays with, where it has none yet.
    void equip(TrucoGameScreen& t) {
        auto& clip = *t.gameScreen;
        if (auto board = t.getScoreboard(); board && board->currentFrame() != BuracoScoreboard::TRUCO_FRAME)
            board->init(t.gameType, &t);
        addIfMissing(clip, box("deck", 950, 250, 60, 90));
        addIfMissing(clip, box("deckArea", 930, 230, 100, 130));
        addIfMissing(clip, box("playArea", 300, 150, 540, 250));
        if (!clip.getChildByLowerName("flop")) {
            auto flop = std::make_shared<Card>("TRUCO");
            flop->setName("flop");
            clip.addChild(flop);
        }
        for (const auto& seat : {"NORTH", "SOUTH", "WEST", "EAST"}) {
            const std::string s = seat;
            addIfMissing(clip, box("discard_" + s, 500, 200, 10, 10));
            addIfMissing(clip, box("avatar_mini_" + s, 40, 40, 10, 10));
            for (int i = 0; i < 3; ++i)
                addIfMissing(clip, box("hand_" + s + "_" + std::to_string(i), 400, 40, 10, 10));
        }
        for (const char* help : {"play_help", "hide_help"}) {
            auto h = box(help, 0, 0, 10, 10);
            auto text = std::make_shared<pf::TextField>();
            text->setName("subtitle");
            h->addChild(text);
            h->setVisible(false);
            addIfMissing(clip, h);
        }
        addIfMissing(clip, handPanelStandIn());
        if (!t.playerHand) t.playerHand = t.getObjAs<pf::MovieClip>("player_hand");
        if (t.handsMark.empty()) {
            for (const auto& seat : t.getDirections()) {
                auto& marks = t.handsMark[seat];
                for (int i = 0; i < 3; ++i) {
                    if (seat == "SOUTH") {
                        // The hand panel's places, moved by the panel's position.
                        auto place = t.getObj("card_" + std::to_string(i), t.playerHand.get());
                        auto mark =
                            box("mark", t.playerHand->x() + place->x(), t.playerHand->y() + place->y(), 1, 1);
                        marks.push_back(mark);
                    } else {
                        marks.push_back(t.getObj("hand_" + seat + "_" + std::to_string(i)));
                    }
                }
            }
        }
    }
    /// An online table (or one with a recording controller) ready to play.
    std::shared_ptr<TrucoGameScreen> openPlaying(const std::string& gameType, bool recorder = true) {
        auto t = openTruco(gameType, "GALERA");
        equip(*t);
        if (recorder) {
            rec = std::make_shared<TrucoRecorder>();
            t->setTableSystem(rec);
        }
        return t;
    }
    /// Seats everybody and deals the given hands, the user's first; runs the deal's queue.
    void deal(TrucoGameScreen& t, const std::vector<std::string>& south,
              const std::vector<std::vector<std::string>>& others = {}) {
        const auto seats = t.isTwoPlayers() ? std::vector<std::string>{"SOUTH", "NORTH"}
                                            : std::vector<std::string>{"SOUTH", "WEST", "NORTH", "EAST"};
        for (const auto& s : seats)
            if (t.getNick(s).empty()) tell(t, "enterPlayer", {s, s == "SOUTH" ? "ana" : "bot-" + s, ""});
        tell(t, "createDeck");
        tell(t, "beginDistribution");
        for (size_t round = 0; round < 3; ++round)
            for (size_t s = 0; s < seats.size(); ++s) {
                const std::string code = s == 0               ? south[round]
                                         : others.size() >= s ? others[s - 1][round]
                                                              : "o0" + std::to_string(4 + round) + "a0" +
                                                                    std::to_string(4 + round);
                tell(t, "distribute", {seats[s], code});
            }
        // The shuffle, the avatars' move to their small places and the deal's moves.
        advance(8000);
    }
    void turnTo(TrucoGameScreen& t, const std::string& seat) {
        tell(t, "setCurrentPlayer", {seat});
        tell(t, "showNewPlayTimeTruco", {-1, seat});
        advance(1000);
    }
    static void press(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::MOUSE_DOWN);
        o->dispatchEvent(e);
    }
    /// A tap on a card: the press and the release of a finger that does not move.
    static void tap(const pf::DisplayObjectPtr& o) {
        press(o);
        release(o);
    }
    static void release(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::MOUSE_UP);
        o->dispatchEvent(e);
    }
    static std::vector<std::string> codes(const TrucoGameScreen& t,
                                          const std::vector<std::shared_ptr<Card>>& cards) {
        std::vector<std::string> out;
        for (const auto& c : cards) out.push_back(t.pieceIdOf(*c));
        return out;
    }
    /// The text of the table's message strip.
    std::string errorShown(TrucoGameScreen& t) {
        advance(50);
        return t.toast().text();
    }

    std::shared_ptr<TrucoRecorder> rec;
    /// The user's cards of the dealt hands: the four of clubs, the seven of hearts, the three of spades.
    const std::vector<std::string> hand = {"p04ap04", "c07ac07", "e03ae03"};
};

}  // namespace zt::test
