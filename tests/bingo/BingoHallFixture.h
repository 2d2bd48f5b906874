#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../graphics/lobby/RoomsFixture.h"
#include "bingo/BingoCard.h"
#include "bingo/BingoGameScreen.h"
#include "graphics/util/LobbySelection.h"
#include "support/TableSession.h"
#include "utils/ExtendedResource.h"

namespace zt::test {

/// The whole app with a bingo hall entered from the room choice's hall levels, against the fake
/// server, which opens the hall when the level is entered.
class BingoHallTest : public RoomsTest {
  protected:
    // The hall fetches its voices through the shared loader: here from the loopback site's
    // "/voices", where a file nobody serves is a quick 404; the loader goes with the test.
    BingoHallTest() {
        ExtendedResource::resetInstance();
        ExtendedResource::getInstance(site.base() + "/voices");
    }
    ~BingoHallTest() override {
        stopApp();
        ExtendedResource::resetInstance();
    }

    static TableAddress hallAddress() { return {"BingoScreenUserInterface", "BingoGameBridge", 0}; }

    /// Signs in, opens the bingo levels and taps the first; the server opens the hall with the extra
    /// argument. The session made before the tap sees the hall's first calls.
    BingoGameScreen* enterHall(TableSession& s,
                               const pf::Value& extra = pf::Value(pf::List::make({true, true}))) {
        answerRooms({pf::Value("LEVEL_1"), pf::Value("LEVEL_2"), pf::Value("LEVEL_3")});
        Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
        server.onCall("MobileLoginHandler.enterBingoGame", [this, extra](const ReceivedCall& c) {
            const pf::Value flags = !extra.isNullish() || c.args.size() < 3
                                        ? extra
                                        : pf::Value(pf::List::make({c.args.at(1), c.args.at(2)}));
            server.call("RoomChoiceScreen.showGameUserInterface",
                        {pf::Value("BINGO"), pf::Value("p77"), flags});
            return std::optional<pf::Value>(pf::Value(true));
        });
        if (!startSignedIn()) return failed("no sign-in");
        LobbySelection::selectedGameType = "bingo";
        auto rooms = std::make_shared<RoomChoiceScreen>("bingo");
        active()->addScreen(rooms);
        if (!runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000)) return failed("no levels drawn");
        auto level = roomButton("treinoButton");
        if (!level || !host.tapObject(*level)) return failed("the first level is not on the screen");
        (void)s;
        if (!runUntil([&] { return dynamic_cast<BingoGameScreen*>(active()) != nullptr; }, 10000))
            return failed("no hall after the level's tap: " +
                          std::to_string(server.callsOf("MobileLoginHandler.enterBingoGame").size()) +
                          " enter calls, on top " + (active() ? active()->typeName() : "none") +
                          ", current game " + (GameFactory::currentGame ? "some" : "none"));
        return dynamic_cast<BingoGameScreen*>(active());
    }

    /// The hall entered while a round runs, on its game view with these cards.
    BingoGameScreen* playing(TableSession& s, const std::vector<BingoCardPtr>& cards) {
        BingoGameScreen* hall = enterHall(s);
        if (!hall) return nullptr;
        const bool ok = s.run({
            steps::expect("getTimeLeftToStart").thenAnswer(pf::Value(-1000)),
            steps::send("setBingoCards", {cardList(cards)}),
            steps::check("in play", [&] { return hall->isOnGameScreen(); }),
        });
        return ok ? hall : nullptr;
    }

    BingoGameScreen* failed(const std::string& why) {
        ADD_FAILURE() << why;
        return nullptr;
    }

    /// A card whose column c holds 15c + first + r in row r (the centre free).
    static BingoCardPtr card(int32_t id, int first, int32_t gameId = 900) {
        auto c = std::make_shared<BingoCard>();
        c->bingoCardId = id;
        c->bingoGameId = gameId;
        c->malformed = false;
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 5; ++col)
                c->numbers[r][col] = r == 2 && col == 2 ? 0 : 15 * col + first + r;
        return c;
    }
    static pf::Value cardList(const std::vector<BingoCardPtr>& cards) {
        auto l = pf::List::make({});
        for (const auto& c : cards) l->push_back(pf::Value(c));
        return pf::Value(l);
    }
    static pf::List ints(std::initializer_list<int> v) {
        pf::List l;
        for (int n : v) l.push_back(pf::Value(n));
        return l;
    }

    pf::MovieClipPtr part(BingoGameScreen& h, const std::string& name) { return h.hallPart(name); }
    pf::MovieClipPtr option(BingoGameScreen& h, int n) {
        return BingoGameScreen::partOf(part(h, "lobbyBuyCard"), "card" + std::to_string(n));
    }
    pf::DisplayObjectPtr cardPart(BingoGameScreen& h, const std::string& letter, const std::string& name) {
        return BingoGameScreen::partOf<pf::DisplayObject>(part(h, "card" + letter), name);
    }
    bool partShown(BingoGameScreen& h, const std::string& letter, const std::string& name) {
        return shownOnStage(cardPart(h, letter, name));
    }
    /// Whether the object lies wholly inside the stage.
    bool inView(const pf::DisplayObject& o) {
        const auto b = o.getBounds(&host.stage());
        return b.x >= 0 && b.y >= 0 && b.x + b.width <= host.stage().stageWidth() &&
               b.y + b.height <= host.stage().stageHeight();
    }
    /// Taps the cell of every shown card that holds the number; in landscape a card of the row
    /// below is brought up first with the swap button, as a user does.
    void tapNumber(BingoGameScreen& h, int n) {
        for (const auto& [letter, record] : h.cards().bingoCardsNumbers) {
            auto cell = record->cellOf(n);
            if (!cell) continue;
            auto hit = cardPart(h, letter, "n" + std::to_string(*cell));
            if (!hit || !shownOnStage(hit)) continue;
            if (!inView(*hit))
                if (auto swap = h.hallPart("nextCardsDown"); swap && shownOnStage(swap)) {
                    host.tapObject(*swap);
                    // The swap waits for what the animation queue holds before it.
                    for (int t = 0; t < 60 && !inView(*hit); ++t) advance(50);
                    // The rows cross on their way: the tap waits for the end of the move.
                    advance(300);
                }
            if (inView(*hit)) host.tapObject(*hit);
        }
    }
    int cellFrame(BingoGameScreen& h, const std::string& letter, int cell) {
        auto c = h.cards().cellClip(letter, cell);
        return c ? c->currentFrame() : -1;
    }
    std::string text(const pf::DisplayObjectPtr& parent, const std::string& name) {
        auto t = BingoGameScreen::partOf<pf::TextField>(parent, name);
        return t ? t->text() : "<none>";
    }
};

}  // namespace zt::test
