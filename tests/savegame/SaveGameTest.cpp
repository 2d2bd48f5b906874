/*
 * Checks how games are saved, taken back and dropped, by saving small systems and reading the
 * store again through the same public calls. Saves live in memory until saveFiles writes them, so
 * tests about the disk write, then reset, and so force a read from the file. Autosaves hang on the
 * manual clock, which moves only when a test advances it. Loading takes a save out of the store,
 * so many tests check for a save first and load it last.
 */
#include "Fixtures.h"

#include "platform/store/KeyValueStore.h"
#include "platform/value/ByteArray.h"

using namespace zt;
using namespace zt::test;

namespace {

class SaveGameTest : public KernelStoreTest {};

// The type is asked for explicitly because the store hands back a general value.
std::shared_ptr<TestSystem> asSystem(const pf::Value& v) {
    return v.recordAs<TestSystem>();
}

TEST_F(SaveGameTest, RoundTripKeepsTheGraphAndItsSharedReferences) {
    auto system = makeSystem(7);
    SaveGame::saveSystem(pf::Value(system), "CACHETA");
    EXPECT_TRUE(SaveGame::hasGameSaved("cacheta"));

    auto loaded = asSystem(SaveGame::getSaveSystem("cacheta"));
    ASSERT_TRUE(loaded);
    // A different address proves that the system was rebuilt from its saved form and not handed
    // back from memory.
    EXPECT_NE(loaded.get(), system.get());
    EXPECT_EQ(loaded->moves, 7);
    EXPECT_EQ(loaded->deck->getCardsId(), system->deck->getCardsId());
    EXPECT_EQ(loaded->hand->getCardsId(), (std::vector<std::string>{"c01a13", "o05a04"}));
    ASSERT_TRUE(loaded->botHand);
    EXPECT_EQ(loaded->botHand.get(), loaded->hand.get());  // one hand, still shared
    EXPECT_EQ(loaded->pile->getTopCard()->getCardId(), "o11a08");
    EXPECT_EQ(loaded->pile->getTopCard()->getWeight(), 8);
    EXPECT_EQ(loaded->scores->get("NORTH").toInt(), 12);
    // Loading consumes the save.
    EXPECT_FALSE(SaveGame::hasGameSaved("CACHETA"));
    // A second load finds nothing, and upper or lower case in the game type makes no difference:
    // the save was made as CACHETA and taken as cacheta.
    EXPECT_TRUE(SaveGame::getSaveSystem("CACHETA").isNull());
    EXPECT_TRUE(logged("resume saved game of cacheta"));
}

TEST_F(SaveGameTest, SavesReachTheDiskWhenTheFilesAreWrittenOut) {
    SaveGame::saveSystem(pf::Value(makeSystem(3)), "TRUCO");
    // A separate store object reads the file itself, so it shows that saveSystem alone has not
    // written anything yet.
    EXPECT_EQ(pf::KeyValueStore(SaveGame::SAVE_FILE).entries().count(SaveGame::SYSTEM_ARRAY), 0u);
    // The app's close writes the files.
    SaveGame::saveFiles();
    // Without this reset the next load could be answered from memory and would prove nothing about
    // the file.
    SaveGame::reset();
    EXPECT_EQ(pf::KeyValueStore(SaveGame::SAVE_FILE).entries().count(SaveGame::SYSTEM_ARRAY), 1u);
    auto loaded = asSystem(SaveGame::getSaveSystem("TRUCO"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->moves, 3);
    SaveGame::saveFiles();
    SaveGame::reset();
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));  // the taking reached the disk too
}

TEST_F(SaveGameTest, TheUserRecordTravelsUnderItsPackageAlias) {
    auto user = std::make_shared<DIVUUser>("7", "ana");
    const std::string bytes = SaveGame::encodeSystem(pf::Value(user));
    // The stored bytes must carry the alias and not the class name, since the alias is what a
    // later load has to recognise.
    EXPECT_NE(bytes.find(DIVUUser::STORED_ALIAS), std::string::npos);
    EXPECT_EQ(bytes.find(DIVUUser::CLASS_NAME), std::string::npos);
    auto back = SaveGame::decodeSystem(bytes).recordAs<DIVUUser>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->alias, "ana");
}

TEST_F(SaveGameTest, OneSavePerGameTypeTheNewestLast) {
    SaveGame::saveSystem(pf::Value(makeSystem(1)), "TRUCO");
    SaveGame::saveSystem(pf::Value(makeSystem(2)), "CACHETA");
    // Replaces the first TRUCO save and moves the game to the end: the list goes from TRUCO, to
    // TRUCO and CACHETA, to CACHETA and TRUCO.
    SaveGame::saveSystem(pf::Value(makeSystem(3)), "TRUCO");
    EXPECT_EQ(SaveGame::savedGameTypes(SaveGame::SAVE_FILE), (std::vector<std::string>{"CACHETA", "TRUCO"}));
    EXPECT_EQ(asSystem(SaveGame::getSaveSystem("TRUCO"))->moves, 3);
}

TEST_F(SaveGameTest, AutosaveWritesOnce2sAfterTheLastRequest) {
    auto system = makeSystem();
    // Requests fall at 0, 500, 1000 and 1500 ms, and the clock stands at 2000 when the loop ends.
    // Each request restarts the 2000 ms wait, so the write is due at 3500.
    for (int i = 1; i <= 4; ++i) {
        system->moves = i;
        SaveGame::autoSaveSystem(pf::Value(system), "TRUCO", i * 1000.0);
        advance(500);
    }
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));
    system->moves = 99;  // the state written is the state of the moment of writing
    // Brings the clock to 3499, one millisecond short of the write. The next step reaches 3500.
    advance(1499);
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));
    advance(1);
    ASSERT_TRUE(SaveGame::hasGameSaved("TRUCO"));
    EXPECT_FALSE(SaveGame::autoSavePending());
    auto loaded = asSystem(SaveGame::getSaveSystem("TRUCO"));
    EXPECT_EQ(loaded->moves, 99);
    // The time comes from the last request, 4 * 1000, while the moves were read at the moment of
    // writing.
    EXPECT_EQ(loaded->elapsedTime, 4000.0);
}

TEST_F(SaveGameTest, SaveNowDropsTheWaitingAutosave) {
    auto first = makeSystem(1);
    SaveGame::autoSaveSystem(pf::Value(first), "TRUCO", 10);
    EXPECT_TRUE(SaveGame::autoSavePending());
    // An immediate save cancels the waiting one. If it did not, the older system with 1 move would
    // overwrite this one during the 5000 ms below.
    SaveGame::saveSystem(pf::Value(makeSystem(2)), "TRUCO");
    EXPECT_FALSE(SaveGame::autoSavePending());
    advance(5000);
    EXPECT_EQ(asSystem(SaveGame::getSaveSystem("TRUCO"))->moves, 2);
    SaveGame::autoSaveSystem(pf::Value(first), "TRUCO", 10);
    // Deleting has to cancel the waiting autosave as well, or the deleted game would come back two
    // seconds later.
    SaveGame::deleteAllSavesFromGametype("TRUCO");
    EXPECT_FALSE(SaveGame::autoSavePending());
}

TEST_F(SaveGameTest, AutosaveOfASystemWithoutElapsedTime) {
    auto plain = std::make_shared<PlainSystem>();
    plain->turn = 5;
    // The record publishes no elapsedTime field, so the 123 has no place to go. The save must
    // still be made with the rest of the state.
    SaveGame::autoSaveSystem(pf::Value(plain), "BURACO", 123);
    advance(2000);
    auto loaded = SaveGame::getSaveSystem("BURACO").recordAs<PlainSystem>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->turn, 5);
}

TEST_F(SaveGameTest, DeletingWithoutASaveChangesNothing) {
    SaveGame::saveSystem(pf::Value(makeSystem()), "CACHETA");
    // Nothing is stored for this game, and the neighbour's entry must not be removed in its place.
    SaveGame::deleteSaveGame("TRUCO");
    EXPECT_EQ(SaveGame::savedGameTypes(SaveGame::SAVE_FILE), std::vector<std::string>{"CACHETA"});
    SaveGame::deleteSaveGame("cacheta");
    EXPECT_TRUE(SaveGame::savedGameTypes(SaveGame::SAVE_FILE).empty());
}

// Walks through two files: the shared one, used while nobody is signed in, and one named after the
// user's alias. Reads look in the user's file first and then in the shared one, while deletes stay
// within the user's own file.
TEST_F(SaveGameTest, SignedInUsersReadTheOlderFileAndDeleteOnlyTheirOwn) {
    SaveGame::saveSystem(pf::Value(makeSystem(4)), "TRUCO");  // nobody signed in
    signIn("ana");
    EXPECT_EQ(SaveGame::currentFileName(), "LocalSaveFileana");
    EXPECT_TRUE(SaveGame::hasGameSaved("TRUCO"));
    SaveGame::saveSystem(pf::Value(makeSystem(5)), "TRUCO");
    // Both files hold a TRUCO game now; the 5 shows that the user's own file wins over the shared
    // one with its 4.
    EXPECT_EQ(asSystem(SaveGame::getSaveSystem("TRUCO"))->moves, 5);
    // The older file's save is still offered, and taken next.
    EXPECT_TRUE(SaveGame::hasGameSaved("TRUCO"));
    EXPECT_EQ(asSystem(SaveGame::getSaveSystem("TRUCO"))->moves, 4);
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));

    // A new game chosen instead of the older file's save leaves that save there.
    signIn("", "x@guest");
    SaveGame::saveSystem(pf::Value(makeSystem(6)), "CACHETA");
    // For this user the current file is the shared one, so the CACHETA game just saved lies there
    // and not in a file of its own.
    EXPECT_EQ(SaveGame::currentFileName(), "LocalSaveFile");
    signIn("ana");
    // The signed-in user has no CACHETA save, so this removes nothing, and the shared file's game
    // is still offered.
    SaveGame::deleteSaveGame("CACHETA");
    EXPECT_TRUE(SaveGame::hasGameSaved("CACHETA"));
    SaveGame::saveSystem(pf::Value(makeSystem(7)), "CACHETA");
    // Even the delete that covers a whole game type clears only the user's file. The shared file
    // needs the separate call below.
    SaveGame::deleteAllSavesFromGametype("CACHETA");
    EXPECT_EQ(SaveGame::savedGameTypes("LocalSaveFileana"), std::vector<std::string>{});
    EXPECT_EQ(SaveGame::savedGameTypes(SaveGame::SAVE_FILE), std::vector<std::string>{"CACHETA"});
    SaveGame::deleteAllSavesFromGametypeNotLoggedUser("CACHETA");
    EXPECT_FALSE(SaveGame::hasGameSaved("CACHETA"));
}

TEST_F(SaveGameTest, RemoteSwitchesInProduction) {
    SaveGame::saveSystem(pf::Value(makeSystem()), "TRUCO");
    setEnvironment("prod");
    remote["savegame_TRUCO"] = "false";
    EXPECT_FALSE(SaveGame::isSaveGameEnabled("TRUCO"));
    // The remote key is built from the name exactly as given, so savegame_TRUCO does not switch
    // off truco.
    EXPECT_TRUE(SaveGame::isSaveGameEnabled("truco"));  // another remote key
    EXPECT_TRUE(SaveGame::hasGameSaved("TRUCO"));       // a game's own switch drops nothing
    remote["savegame_enable"] = "false";
    EXPECT_FALSE(SaveGame::isSaveGameEnabled("CACHETA"));
    // Asking is enough to clear the file: with the whole feature off, this query drops the stored
    // games. The save on the next line is then not kept either.
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));  // the whole switch empties the current file
    SaveGame::saveSystem(pf::Value(makeSystem(9)), "CACHETA");
    EXPECT_FALSE(SaveGame::hasGameSaved("CACHETA"));
    // Both remote switches still say false, but they count only in production, so the game is
    // enabled again here.
    setEnvironment("homo");
    EXPECT_TRUE(SaveGame::isSaveGameEnabled("TRUCO"));
    // POKER is not in the offline list given in the fixture's set-up, which rules it out in
    // whatever environment.
    EXPECT_FALSE(SaveGame::isSaveGameEnabled("POKER"));  // no offline mode
}

TEST_F(SaveGameTest, SolitaireKeepsItsDrawMode) {
    auto system = makeSystem();
    system->buyQuantity = 3;
    SaveGame::saveSystem(pf::Value(system), "SOLITAIRE");
    // The draw mode goes into the general register besides the save, so it stays readable without
    // loading the game.
    EXPECT_EQ(Register::getInstance().getValue(SaveGame::SOLITAIRE_MODE).toInt(), 3);
}

TEST_F(SaveGameTest, WhileTheWorkerRunsItsGamesKeepTheirElapsedTime) {
    // Without the worker, the table's time is written into the system.
    auto system = makeSystem();
    SaveGame::autoSaveSystem(pf::Value(system), "CACHETA", 5000);
    // The time is written into the system when the autosave is requested, not when the timer
    // fires; the clock has not moved yet.
    EXPECT_EQ(system->elapsedTime, 5000.0);
    SimpleWorker::workerManager().startWorker();
    // The worker reports itself as running only after the clock has moved, so each round of
    // pumping steps it by 1 ms.
    ASSERT_TRUE(pumpUntil([&] {
        advance(1);
        return SimpleWorker::workerRunning();
    }));
    // A value that differs from both autosave times, so the check below can tell whether the
    // table's time was written over it.
    system->elapsedTime = 1;
    SaveGame::autoSaveSystem(pf::Value(system), "CACHETA", 9000);
    EXPECT_EQ(system->elapsedTime, 1.0);
    SaveGame::autoSaveSystem(pf::Value(system), "TRUCO", 9000);  // not a worker game
    EXPECT_EQ(system->elapsedTime, 9000.0);
}

TEST_F(SaveGameTest, SavesOfAnotherVersionOrCutShortAreRefused) {
    SaveGame::saveSystem(pf::Value(makeSystem()), "TRUCO");
    SaveGame::saveSystem(pf::Value(makeSystem()), "CACHETA");
    SaveGame::saveSystem(pf::Value(makeSystem()), "BURACO");
    SaveGame::saveFiles();
    Register r(SaveGame::SAVE_FILE);
    // The entries stand in the order of saving: TRUCO, CACHETA, BURACO. The list is edited in
    // place, and the save below writes the changed entries back.
    auto systems = r.getValue(SaveGame::SYSTEM_ARRAY).list();
    ASSERT_EQ(systems->size(), 3u);
    auto& other = (*systems)[0].bytes()->bytes();
    other[4] = 2;  // another format version
    auto& cut = (*systems)[1].bytes()->bytes();
    // Half of the bytes keeps a valid start, so the failure comes from running out of data and not
    // from the header.
    cut.resize(cut.size() / 2);
    (*systems)[2] = pf::Value("not bytes");
    r.save();
    r.close();
    // Drops what is held in memory so that the damaged file is read again.
    SaveGame::reset();
    for (const char* game : {"TRUCO", "CACHETA", "BURACO"}) {
        // Damage is not thrown at the caller: the load gives null, just as a missing save would,
        // and the notice below tells the two apart.
        EXPECT_TRUE(SaveGame::getSaveSystem(game).isNull()) << game;
        EXPECT_FALSE(SaveGame::hasGameSaved(game)) << game;  // the damaged save leaves the store
        EXPECT_TRUE(SaveGame::takeDamagedNotice(game)) << game;
        EXPECT_FALSE(SaveGame::takeDamagedNotice(game)) << game;  // told once
    }
    // Each is kept aside, as it was stored.
    Register aside(SaveGame::DAMAGED_FILE);
    EXPECT_EQ(aside.size(), 3u);
    EXPECT_TRUE(logged("saved by another version"));
    EXPECT_TRUE(logged("truncated"));
    // The decoder itself does throw on input too short to hold a save; it is the load above that
    // turns such failures into null.
    EXPECT_THROW(SaveGame::decodeSystem("ZT"), std::runtime_error);
}

TEST_F(SaveGameTest, UnevenArraysAreRepaired) {
    Register r(SaveGame::SAVE_FILE);
    // One system stands against two game types. The entry without a partner, CACHETA, must be
    // dropped so that the two lists pair up again by index.
    r.setValue(SaveGame::SYSTEM_ARRAY, pf::Value::list({pf::Value(pf::ByteArray::make())}));
    r.setValue(SaveGame::GAME_TYPE_ARRAY, pf::Value::list({"TRUCO", "CACHETA"}));
    r.save();
    r.close();
    SaveGame::reset();
    EXPECT_EQ(SaveGame::savedGameTypes(SaveGame::SAVE_FILE), std::vector<std::string>{"TRUCO"});
    // The pair that remains holds zero bytes, which cannot be decoded, so the load gives null and
    // does not throw.
    EXPECT_TRUE(SaveGame::getSaveSystem("TRUCO").isNull());
}

}  // namespace
