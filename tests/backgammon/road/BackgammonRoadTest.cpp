// Backgammon training matches in the app, as a user plays them: the game choice, the backgammon tile,
// its training room, the bot's level, then the roll-off and every throw by a tap on a die, and every
// move by a tap on a checker and a tap on a destination marker, or by dragging the checker onto it,
// each chosen from what the board shows: a whole match to the end-of-match screen, and a match left
// midway that goes on from its save.
#include <gtest/gtest.h>

#include <array>

#include "../../graphics/AppFixture.h"
#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/system/BackgammonSystem.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/ScreenHooks.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"

namespace {

using zt::BackgammonGameScreen;
using Kind = zt::BackgammonMoveTargets::Kind;

class BackgammonRoadTest : public zt::test::AppTest {
  protected:
    /// The bot level of the referee as its save holds it (the referee itself is on the worker): read
    /// from the store file as the store writes it out, which leaves the save where it is.
    static int savedBotLevel() {
        zt::SaveGame::saveFiles();
        const zt::Register file(zt::SaveGame::currentFileName());
        const auto systems = file.getValue(zt::SaveGame::SYSTEM_ARRAY).list();
        const auto types = file.getValue(zt::SaveGame::GAME_TYPE_ARRAY).list();
        if (!systems || !types) return -1;
        for (size_t i = 0; i < types->size() && i < systems->size(); ++i) {
            if (types->at(i).toText() != "BACKGAMMON" || !systems->at(i).isBytes()) continue;
            const auto& bytes = systems->at(i).bytes()->bytes();
            auto saved = zt::SaveGame::decodeSystem(std::string(bytes.begin(), bytes.end()))
                             .recordAs<zt::BackgammonSystem>();
            return saved ? saved->botLevel : -1;
        }
        return -1;
    }
    static bool shown(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    }
    /// A die the user may throw: shown, touchable and glowing.
    static bool throwable(const pf::MovieClipPtr& die) {
        auto glow = die ? die->getChildByName("highlight") : nullptr;
        return shown(die) && die->mouseEnabled() && glow && glow->visible();
    }
    pf::MovieClipPtr throwableDie(BackgammonGameScreen& t) {
        for (int n = 1; n <= 2; ++n)
            if (auto die = t.getObjAs<pf::MovieClip>("dado" + std::to_string(n)); throwable(die)) return die;
        return nullptr;
    }
    /// The centre of an object on the stage.
    pf::Point centre(const pf::DisplayObject& o) {
        const auto b = o.getBounds(&host.stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    /// A finger that presses the checker, drags it onto the marker in steps and lets go.
    void drag(const pf::DisplayObject& piece, const pf::DisplayObject& marker) {
        const pf::Point a = centre(piece), b = centre(marker);
        host.pointerDown(a.x, a.y);
        for (int i = 1; i <= 6; ++i) {
            host.pointerMove(a.x + (b.x - a.x) * i / 6, a.y + (b.y - a.y) * i / 6);
            advance(33);
        }
        host.pointerUp(b.x, b.y);
    }
    /// Every checker of both sides stands once: on a point, a bar or in a tray.
    static int checkersShown(const BackgammonGameScreen& t) {
        size_t n = t.bearOffSouth.size() + t.bearOffNorth.size();
        for (const auto& column : t.piecesOnBoard) n += column.size();
        return static_cast<int>(n);
    }
    /// How many checkers stand on each column and in each tray.
    static std::array<size_t, 28> counts(const BackgammonGameScreen& t) {
        std::array<size_t, 28> c{};
        for (size_t i = 0; i < 26; ++i) c[i] = t.piecesOnBoard[i].size();
        c[26] = t.bearOffSouth.size();
        c[27] = t.bearOffNorth.size();
        return c;
    }

    /// A begun match: the bot at level 2, the user to move with 5 and 2 thrown.
    static std::shared_ptr<zt::BackgammonSystem> savedMatch() {
        zt::BackgammonSystem::registerSaveClasses();
        auto saved = std::make_shared<zt::BackgammonSystem>("BACKGAMMON", std::weak_ptr<zt::SystemTable>());
        saved->onFillWithBots(2);
        saved->lastPlayedDices = {5, 2};
        saved->availableDices = {std::make_shared<zt::BackgammonDice>(5, 1),
                                 std::make_shared<zt::BackgammonDice>(2, 2)};
        return saved;
    }
    static std::string bytesOf(const std::shared_ptr<zt::BackgammonSystem>& referee) {
        return zt::SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(referee)));
    }
    /// The backgammon save in the store file holds these bytes, as a device may leave it.
    static void storeSave(const std::string& bytes) {
        zt::SaveGame::saveSystem(pf::Value(std::static_pointer_cast<pf::Record>(savedMatch())), "BACKGAMMON");
        zt::SaveGame::saveFiles();
        {
            zt::Register file(zt::SaveGame::currentFileName());
            auto systems = file.getValue(zt::SaveGame::SYSTEM_ARRAY).list();
            auto types = file.getValue(zt::SaveGame::GAME_TYPE_ARRAY).list();
            ASSERT_TRUE(systems && types);
            for (size_t i = 0; i < types->size() && i < systems->size(); ++i)
                if (types->at(i).toText() == "BACKGAMMON")
                    (*systems)[i] = pf::Value(std::make_shared<pf::ByteArray>(std::vector<uint8_t>(
                        reinterpret_cast<const uint8_t*>(bytes.data()),
                        reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size())));
            file.setValue(zt::SaveGame::SYSTEM_ARRAY, pf::Value(systems));
            file.save();
        }
        // The saves are read again from the file, as at the app's next start.
        zt::SaveGame::reset();
    }
    /// At the training table's entry the room offers the save; the user loads it and a table opens.
    void loadTheOfferedSave(zt::RoomChoiceScreen& rooms) {
        ASSERT_TRUE(host.tapObject(*rooms.content->getChildByName("treinoButton")));
        ASSERT_TRUE(runUntil([&] { return rooms.saveDialog != nullptr; }, 3000));
        auto load = rooms.saveDialog->element("loadButton");
        if (load && load->visible())
            ASSERT_TRUE(host.tapObject(*load));
        else
            rooms.playWithBotsLoad();  // the video that pays for the load is the advert's to show
        ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    }

    static bool damagedNoticeShown() {
        auto overlay = zt::DialogKit::msgOverlay;
        auto text = overlay && overlay->stage() ? overlay->textField("msg") : nullptr;
        return text && text->text() == zt::Dialog::shownText(zt::ResourceBundle::get("savedGameDamaged"));
    }

    struct Play {
        int throws = 0, taps = 0, drags = 0, refused = 0, saved = 0, savedLevel = -1;
        bool refusedTried = false;
    };
    /// Plays the user's side from what the board shows, until `stop` holds (checked every 100 ms).
    void play(BackgammonGameScreen& t, Play& p, const std::function<bool()>& stop) {
        for (int step = 0; step < 40000 && !stop(); ++step) {
            advance(100);
            if (stop()) return;
            if (!t.isMyTurn()) continue;
            ASSERT_EQ(checkersShown(t), 30) << "step " << step << " began " << t.hasGameBegan() << " sweep "
                                            << t.playersOnSweepstake << " south " << t.piecesSouth.size();
            if (zt::SaveGame::hasGameSaved("BACKGAMMON")) {
                ++p.saved;
                p.savedLevel = savedBotLevel();
            }
            if (auto die = throwableDie(t)) {
                ASSERT_TRUE(host.tapObject(*die));
                ++p.throws;
                advance(2000);
                continue;
            }
            if (t.waitingMovements > 0) continue;
            ASSERT_NO_FATAL_FAILURE(moveOne(t, p));
        }
    }
    /// A checker the user may move: tapped, then one of its markers by a tap or a drag.
    void moveOne(BackgammonGameScreen& t, Play& p) {
        for (const auto& piece : t.piecesSouth) {
            if (!piece->mouseEnabled() || t.getTileIndex(piece) < 0) continue;
            ASSERT_TRUE(host.tapObject(*piece));
            advance(300);
            const zt::BackgammonMoveTargets::Target* choice = nullptr;
            const zt::BackgammonMoveTargets::Target* invalid = nullptr;
            for (const auto& target : t.shownTargets()) {
                if (!target.shown) continue;
                if (target.kind == Kind::Invalid && target.hasTile && !invalid) invalid = &target;
                if (target.kind != Kind::Invalid && !choice) choice = &target;
            }
            if (invalid && !p.refusedTried) {
                // A blocked point is tapped once: refused on the board, nothing sent.
                p.refusedTried = true;
                const auto before = t.piecesOnBoard;
                ASSERT_TRUE(host.tapObject(*t.getObj("invalido" + std::to_string(invalid->entry))));
                advance(1500);
                EXPECT_EQ(t.piecesOnBoard, before);
                ++p.refused;
                return;
            }
            if (!choice) continue;
            const char* kind = choice->kind == Kind::Move ? "highlight" : "captura";
            auto marker = t.getObj(kind + std::to_string(choice->entry));
            ASSERT_TRUE(shown(marker));
            if ((p.taps + p.drags) % 3 == 2) {
                drag(*piece, *marker);
                ++p.drags;
            } else {
                ASSERT_TRUE(host.tapObject(*marker));
                ++p.taps;
            }
            advance(1500);
            return;
        }
    }
};

TEST_F(BackgammonRoadTest, ATrainingMatchIsPlayedByTapsAndDragsFromTheGameChoiceToTheEndOfTheMatch) {
    const int workerCalls = zt::SimpleWorker::lastCallId();
    BackgammonGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("backgammon", "hard", table));
    // As in the app: the referee and its bot run on the background worker.
    EXPECT_TRUE(table->usingWorker);
    EXPECT_FALSE(table->referee);

    Play p;
    ASSERT_NO_FATAL_FAILURE(play(*table, p, [&] { return table->matchEnd().finalScreen != nullptr; }));
    ASSERT_TRUE(table->matchEnd().finalScreen) << "throws " << p.throws << " taps " << p.taps << " drags "
                                               << p.drags << " turn " << table->currentPlayerPosition;
    EXPECT_GE(p.throws, 5);
    EXPECT_GE(p.taps, 10);
    EXPECT_GE(p.drags, 5);
    EXPECT_EQ(p.saved, 0);  // on the worker the match is saved only when the table is left
    EXPECT_EQ(p.refused, p.refusedTried ? 1 : 0);
    // The match has ended: its save is gone.
    EXPECT_FALSE(zt::SaveGame::hasGameSaved("BACKGAMMON"));
    auto end = table->matchEnd().finalScreen;
    run(1000);
    if (auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer"))) {
        auto next = footer->getChildByName("button1");
        if (shown(next)) {
            EXPECT_TRUE(host.tapObject(*next));
        }
    }
    run(2000);
    expectBotsOnWorkerAndNoError(workerCalls);
}

TEST_F(BackgammonRoadTest, AMatchLeftMidwayGoesOnFromItsSaveWhereItWas) {
    BackgammonGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("backgammon", "medium", table));
    Play p;
    // A few moves, then the user leaves as the dice wait to be thrown.
    ASSERT_NO_FATAL_FAILURE(play(*table, p, [&] { return p.taps + p.drags >= 6 && throwableDie(*table); }));
    ASSERT_TRUE(throwableDie(*table))
        << "taps " << p.taps << " drags " << p.drags << " throws " << p.throws << " turn "
        << table->currentPlayerPosition << " called " << table->turnCalled << " my " << table->isMyTurn()
        << " bar " << table->piecesOnBoard[25].size() << " dice " << table->rolledDice1 << table->rolledDice2
        << " used " << table->usedDice1 << table->usedDice2 << " end "
        << (table->matchEnd().finalScreen != nullptr) << " sweep " << table->playersOnSweepstake << " wait "
        << table->waitingMovements;
    const auto before = counts(*table);
    EXPECT_TRUE(table->usingWorker);
    // Held weakly, the table left keeps its storage: the table of the save cannot be made at its
    // address and pass for it.
    const std::weak_ptr<zt::Screen> left = table->self();

    table->onExit();
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 10000));
    ASSERT_TRUE(zt::SaveGame::hasGameSaved("BACKGAMMON"));
    EXPECT_EQ(savedBotLevel(), 2);  // the match's own level is saved with it
    run(1000);  // a user's moment in the rooms: the table left has let go of its system

    // Back at the training table: the saved match is offered and taken up.
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    ASSERT_TRUE(rooms);
    ASSERT_NO_FATAL_FAILURE(loadTheOfferedSave(*rooms));
    auto* again = dynamic_cast<BackgammonGameScreen*>(active());
    ASSERT_TRUE(again && again != left.lock().get());
    EXPECT_TRUE(again->usingWorker);  // the saved referee went to the worker
    ASSERT_TRUE(runUntil([&] { return counts(*again) == before; }, 10000));

    // The user throws where the match stood, and plays on.
    ASSERT_TRUE(runUntil([&] { return throwableDie(*again) != nullptr; }, 10000));
    Play more;
    ASSERT_NO_FATAL_FAILURE(play(*again, more, [&] { return more.taps + more.drags >= 2; }));
    EXPECT_GE(more.taps + more.drags, 2);
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

TEST_F(BackgammonRoadTest, ADamagedSaveIsKeptAsideTheUserToldAndANewMatchStartsOnTheWorker) {
    const struct {
        const char* what;
        std::function<std::string()> bytes;
    } cases[] = {
        {"the bytes cut short",
         [] {
             const std::string whole = bytesOf(savedMatch());
             return whole.substr(0, whole.size() / 2);
         }},
        {"a negative die",
         [] {
             auto referee = savedMatch();
             referee->availableDices[0]->number = -2;
             return bytesOf(referee);
         }},
        {"a seat of the wrong type",
         [] {
             auto referee = savedMatch();
             auto list = std::make_shared<pf::List>();
             list->push_back(pf::Value(std::static_pointer_cast<pf::Record>(referee->availableDices[1])));
             list->push_back(pf::Value(std::static_pointer_cast<pf::Record>(referee->players.at(1))));
             referee->recordType().findField("players")->set(*referee, pf::Value(list));
             return bytesOf(referee);
         }},
    };
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms("backgammon", rooms));
    zt::test::showTrainingSetup("backgammon");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zt::Register(zt::SaveGame::DAMAGED_FILE).close();
        ASSERT_NO_FATAL_FAILURE(storeSave(c.bytes()));
        ASSERT_TRUE(zt::SaveGame::hasGameSaved("BACKGAMMON"));

        ASSERT_NO_FATAL_FAILURE(loadTheOfferedSave(*rooms));
        auto* table = dynamic_cast<BackgammonGameScreen*>(active());
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->usingWorker);

        // The save is kept aside, the user told, and the bot's level asked for a new match.
        ASSERT_TRUE(runUntil([&] { return damagedNoticeShown(); }, 5000));
        EXPECT_FALSE(zt::SaveGame::hasGameSaved("BACKGAMMON"));
        EXPECT_GE(zt::Register(zt::SaveGame::DAMAGED_FILE).size(), 1u);
        // The notice stands over the table: its button is what the user's tap reaches.
        ASSERT_TRUE(host.tapObject(*zt::DialogKit::msgOverlay->element("ok")));
        run(300);
        EXPECT_FALSE(damagedNoticeShown());
        pf::DisplayObjectPtr dialog;
        ASSERT_TRUE(runUntil(
            [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
        zt::test::playTrainingLevel(dialog, "easy");
        ASSERT_TRUE(runUntil([&] { return table->hasGameBegan() && table->piecesSouth.size() == 15; }, 10000));
        // The new match is played: the roll-off die comes to the user, who throws it (tapped again
        // while the roll-off's panel still covers it, as a user does).
        const int& thrown = table->myColor == "WHITE" ? table->rolledDice1 : table->rolledDice2;
        ASSERT_TRUE(runUntil(
            [&] {
                if (auto die = throwableDie(*table)) host.tapObject(*die);
                return thrown >= 1 && thrown <= 6;
            },
            10000));
        EXPECT_FALSE(damagedNoticeShown());

        table->onExit();
        ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 10000));
        run(1000);
        rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
        ASSERT_TRUE(rooms);
    }
    // The only ERROR a damaged save may log is the referee's word that it cannot be played on.
    for (const auto& line : errorLines())
        if (line.find("cannot be played on") == std::string::npos) ADD_FAILURE() << line;
}

}  // namespace
