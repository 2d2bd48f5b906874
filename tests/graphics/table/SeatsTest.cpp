/*
 * Seats and removes players on a table built by the fixture, moves a manual clock and reads back
 * what the seats show: labels, scales, places, nicks and pictures. In the timed tests enterPlayer
 * or hideHand only starts a movement, and the expectations hold once advance or settle has run the
 * clock far enough. The avatar widget is both the thing that moves and the thing that is read,
 * while separate marker objects on the table give the places it should reach. Some tests change
 * static switches or the lobby's choice, which outlive a single table and are put back by the
 * fixture's destructor.
 */
#include <set>

#include "TableFixture.h"
#include "avatar/Avatar.h"
#include "game/AvatarBotChooser.h"
#include "game/UserAvatarLoader.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"

using namespace zt;
using zt::test::SeatingTable;

namespace {

class SeatsTest : public zt::test::SeatingTableTest {
  protected:
    // Runs even when an ASSERT leaves a test body early, so a forced bot list or a chosen lobby
    // game cannot leak into the next test.
    ~SeatsTest() override {
        AvatarBotChooser::FORCE_PEOPLE_BOTS = false;
        LobbySelection::reset();
        UserAvatarLoader::reset();
    }
    // The clip names use the seat in lower case, while enterPlayer, hideHand and getNick take it
    // in upper case. The object found here is the avatar itself, which moves; its resting place is
    // marked by a separate object whose name ends in 2.
    static std::shared_ptr<Avatar> avatarOf(const std::shared_ptr<SeatingTable>& t, const std::string& seat) {
        return t->getObjAs<Avatar>("avatar_hide_" + seat);
    }
    /// Tweens end on the first frame after their time.
    void settle(int ms) { advance(ms + 40); }
    // The parts depend on the avatar's current label: on placeHolder there is no avatarWhite, so
    // look up the disc parts only after the seat has been taken.
    static pf::DisplayObjectPtr part(const std::shared_ptr<Avatar>& a, const std::string& name) {
        return a->getChildByName(name);
    }
    // Counts only bitmaps placed directly in the picture holder. Zero means no picture is shown,
    // and more than one would mean a new picture was laid over the old one instead of replacing
    // it.
    static int bitmaps(const std::shared_ptr<Avatar>& a) {
        int n = 0;
        for (const auto& c : a->pictureHolder()->children())
            if (std::dynamic_pointer_cast<pf::Bitmap>(c)) ++n;
        return n;
    }
    // Real PNG bytes, so that setAvatarImg has something to decode. The side of 8 pixels is what a
    // test later reads back from the decoded picture.
    static pf::Value pngBytes() {
        auto picture = pf::BitmapData::create(8, 8, false, 0xFF3366CC);
        return pf::Value(std::make_shared<pf::ByteArray>(picture->encode(picture->rect(), "png")));
    }
};

// Two movements run side by side after an arrival: the pop-in of the disc, which starts at once,
// and the walk to the table, which waits first. The clock is therefore read in small steps, pop-in
// first.
TEST_F(SeatsTest, APlayerWalksToTheSeatAfterASecondAndPopsInWhenThePictureIsReady) {
    auto t = openSeating("SUECA", "GALERA");
    auto north = avatarOf(t, "north");
    ASSERT_TRUE(north);
    EXPECT_EQ(north->currentLabel(), "placeHolder");
    t->enterPlayer("NORTH", "ana", "");
    // Taken before the clock moves, so the middle of the walk can be timed from the arrival
    // however long the settle calls in between have run.
    const int64_t entered = ml.now();
    EXPECT_EQ(t->getNick("NORTH"), "ana");
    EXPECT_EQ(t->getPosition("ana"), "NORTH");
    EXPECT_EQ(t->seats().finalScreenNames->get("NORTH").toText(), "ana");
    EXPECT_EQ(north->playerName, "ana");
    EXPECT_EQ(north->currentLabel(), "inGame");
    // No picture for her: the loader gives up at once, and the pop-in starts from an empty disc.
    ASSERT_TRUE(part(north, "avatarWhite")->visible());
    EXPECT_DOUBLE_EQ(part(north, "avatarWhite")->scaleX(), 0);
    EXPECT_FALSE(part(north, "border")->visible());
    // The pop-in has two stages. The white disc grows first, and the border and picture holder are
    // visible by its end; the mask and the picture reach full size in the second stage.
    settle(300);
    EXPECT_DOUBLE_EQ(part(north, "avatarWhite")->scaleX(), 1);
    EXPECT_TRUE(part(north, "border")->visible());
    EXPECT_TRUE(north->pictureHolder()->visible());
    settle(300);
    EXPECT_DOUBLE_EQ(part(north, "avatarMask")->scaleX(), 1);
    EXPECT_DOUBLE_EQ(north->pictureHolder()->scaleX(), 1);
    // The walk: it waits a second, then takes half a second.
    auto marker = t->getObj("avatar_show_north");
    const double restY = t->getObj("avatar_hide_north2")->y();
    // After two settles only 680 ms have passed, less than the one second wait, so the avatar must
    // still stand exactly at its resting place.
    EXPECT_DOUBLE_EQ(north->y(), restY);
    // Moves to 1250 ms after the arrival: 1000 ms of waiting plus 250 ms of a 500 ms walk, which
    // is half the way. The settle that follows adds 290 ms, giving 1540 ms, just past the end at
    // 1500 ms.
    advance(entered + 1250 - ml.now());
    EXPECT_NEAR(north->y(), marker->y() + (restY - marker->y()) * 0.5, 2);
    settle(250);
    EXPECT_DOUBLE_EQ(north->y(), marker->y());
}

// The same call leads to different places depending on the state of the match and the game. The
// mini marker is recognised by its scale, and the Belote avatar by an x that does not change.
TEST_F(SeatsTest, DuringAMatchAnArrivalGoesToItsInGamePlaceAndAtBeloteItStays) {
    auto t = openSeating("SUECA", "GALERA");
    t->setGameBegan(true);
    t->enterPlayer("EAST", "bia", "");
    // Covers the one second wait and the half second walk, with 100 ms to spare for the last
    // frame.
    advance(1600);
    EXPECT_DOUBLE_EQ(avatarOf(t, "east")->scaleX(), t->getObj("avatar_mini_east")->scaleX());
    auto belote = openSeating("BELOTE", "GALERA");
    auto west = avatarOf(belote, "west");
    const double x = west->x();
    belote->enterPlayer("WEST", "caio", "");
    advance(1600);
    EXPECT_DOUBLE_EQ(west->x(), x);
}

TEST_F(SeatsTest, TheSameNickAgainReloadsNothingAndRunsNoPopIn) {
    auto t = openSeating("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    advance(2000);
    auto north = avatarOf(t, "north");
    // The avatar already stands at this marker after the first arrival, so a second walk would
    // change nothing visible. Moving the marker to 100 makes it show.
    t->getObj("avatar_show_north")->setX(100);
    t->enterPlayer("NORTH", "ana", "");
    // Read before the clock moves. A new pop-in would have set the disc's scale to 0 and hidden
    // the border at once, as it does for a first arrival.
    EXPECT_DOUBLE_EQ(part(north, "avatarWhite")->scaleX(), 1);
    EXPECT_TRUE(part(north, "border")->visible());
    advance(1600);
    EXPECT_DOUBLE_EQ(north->x(), 100);  // the walk still runs
}

TEST_F(SeatsTest, ABotShowsNoPressFeedbackAndOnlyAPersonOpensThePlayerCard) {
    std::vector<std::string> cards;
    // Starts from the default hooks and replaces only the one that opens a card, so the other
    // hooks keep working while the clicks are recorded.
    auto h = ScreenHooks::defaults();
    h.openPlayerCard = [&](const std::string& nick) { cards.push_back(nick); };
    ScreenHooks::set(h);
    auto t = openSeating("SUECA", "GALERA");
    // Player cards are for a signed-in user (one who is not makes an avatar instead).
    if (DIVUUser::isNotLogged()) DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "zeca"));
    // Three kinds of player are seated: a bot from the chooser's own list, a nick numbered as a
    // server bot, and a person. Only the first loses its press feedback and its card.
    t->enterPlayer("WEST", AvatarBotChooser::getBotNick(2), "avBot5");
    t->enterPlayer("EAST", "bot_12_3", "");
    t->enterPlayer("NORTH", "ana", "av01");
    auto west = avatarOf(t, "west"), east = avatarOf(t, "east"), north = avatarOf(t, "north");
    EXPECT_TRUE(west->disableClickFeedback);
    EXPECT_TRUE(TextTranslator::disableClickFeedback(*west));
    EXPECT_FALSE(TextTranslator::hasFeedback(*west));
    EXPECT_FALSE(north->disableClickFeedback);
    EXPECT_TRUE(TextTranslator::hasFeedback(*north));
    click(west);
    click(east);  // a server bot is shown as a person
    click(north);
    // The list keeps the order of the clicks, so it shows both that west added nothing and that
    // east came before north.
    EXPECT_EQ(cards, (std::vector<std::string>{"bot_12_3", "ana"}));
    // An empty seat opens nothing.
    click(avatarOf(t, "south"));
    EXPECT_EQ(cards.size(), 2u);
}

// Leaving runs in three steps: the walk out, the closing of the picture mask, then the return of
// the placeholder. The nick is cleared from the seat at once, before any of them ends.
TEST_F(SeatsTest, ALeavingPlayerWalksOutShrinksAndThePlaceholderReturns) {
    auto t = openSeating("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    advance(2000);
    auto north = avatarOf(t, "north");
    t->hideHand("NORTH");
    EXPECT_TRUE(north->exiting);
    EXPECT_EQ(t->getNick("NORTH"), "");
    EXPECT_EQ(t->getPosition("ana"), "NORTH");  // every nick that sat here stays known
    // Unlike an arrival, leaving has no one second wait: 540 ms are enough for the half second
    // walk back to the resting place.
    settle(500);
    EXPECT_DOUBLE_EQ(north->y(), t->getObj("avatar_hide_north2")->y());
    EXPECT_TRUE(north->playerName.empty());
    // The player's name is already gone here, but the label must stay inGame, because the parts
    // that still have to shrink do not exist on the placeholder.
    EXPECT_EQ(north->currentLabel(), "inGame");
    settle(200);
    EXPECT_DOUBLE_EQ(part(north, "avatarMask")->scaleX(), 0);
    settle(200);
    EXPECT_EQ(north->currentLabel(), "placeHolder");
    // The seat can be taken again, and pops in again.
    t->enterPlayer("NORTH", "bia", "");
    EXPECT_EQ(north->currentLabel(), "inGame");
    settle(300);
    settle(300);
    EXPECT_DOUBLE_EQ(part(north, "avatarWhite")->scaleX(), 1);
    EXPECT_DOUBLE_EQ(part(north, "avatarMask")->scaleX(), 1);
}

// With the match running there is no walk out, so the two shrinking steps of 200 ms start at once
// and 440 ms are enough to reach the placeholder.
TEST_F(SeatsTest, DuringAMatchALeaverShrinksWhereItSits) {
    auto t = openSeating("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    advance(2000);
    t->setGameBegan(true);
    auto north = avatarOf(t, "north");
    // Read after the arrival walk has ended, so a difference later could come only from the
    // leaving.
    const double y = north->y();
    t->hideHand("NORTH");
    settle(400);
    EXPECT_EQ(north->currentLabel(), "placeHolder");
    EXPECT_DOUBLE_EQ(north->y(), y);
}

// The newcomer arrives 100 ms into the leaver's shrinking. Seating must cancel that exit, or its
// last step would put the placeholder over the new player.
TEST_F(SeatsTest, APlayerWhoTakesAShrinkingSeatKeepsItsAvatar) {
    auto t = openSeating("SUECA", "GALERA");
    t->setGameBegan(true);
    t->enterPlayer("NORTH", "ana", "");
    advance(2000);
    auto north = avatarOf(t, "north");
    t->hideHand("NORTH");
    advance(100);
    t->enterPlayer("NORTH", "bia", "");
    EXPECT_FALSE(north->exiting);
    // Long enough for the old exit to have finished had it survived, and for the newcomer's own
    // two-stage pop-in to end.
    advance(1000);
    EXPECT_EQ(north->currentLabel(), "inGame");
    EXPECT_EQ(north->playerName, "bia");
    EXPECT_DOUBLE_EQ(part(north, "avatarWhite")->scaleX(), 1);
    EXPECT_DOUBLE_EQ(part(north, "avatarMask")->scaleX(), 1);
}

TEST_F(SeatsTest, ABotWhoSitsWhereAnotherLeftShowsItsPictureFillingTheDisc) {
    // A new match of a training table: the bots of the last one leave, new ones sit down while the
    // leavers' discs have shrunk to nothing, their pictures loading from the packaged files.
    auto t = openSeating("CONQUIAN", "TREINO");
    auto north = avatarOf(t, "north");
    // Two different indexes give two different nicks, so the second arrival is not taken for the
    // same player sitting down again, which would reload nothing.
    const std::string first = AvatarBotChooser::getBotNick(0, true),
                      next = AvatarBotChooser::getBotNick(1, true);
    t->enterPlayer("NORTH", first, "");
    advance(2000);
    t->hideHand("NORTH");
    settle(1000);
    ASSERT_EQ(north->currentLabel(), "placeHolder");
    t->enterPlayer("NORTH", next, "");
    advance(2000);
    ASSERT_EQ(bitmaps(north), 1);
    std::shared_ptr<pf::Bitmap> picture;
    for (const auto& c : north->pictureHolder()->children())
        if (auto b = std::dynamic_pointer_cast<pf::Bitmap>(c)) picture = b;
    // The picture spans the disc around the avatar's middle, not its lower right quarter.
    const auto box = picture->getBounds(north.get());
    // The bounds are measured in the avatar's own space, with its middle at 0. For a radius R, a
    // picture from -R to R has its centre at 0 and a width of 2R; one laid from 0 to R would have
    // its centre at R/2 and fail.
    EXPECT_NEAR(box.x + box.width / 2, 0, 1);
    EXPECT_NEAR(box.y + box.height / 2, 0, 1);
    EXPECT_NEAR(box.width, 2 * Avatar::RADIUS, 2);
}

TEST_F(SeatsTest, ScalaAndCachetaTablesKeepTheLeaverOnTheSeat) {
    // SUECA is the counterexample: the same two calls must clear the nick there, which shows that
    // keeping it depends on the game.
    for (const char* game : {"SCALA40", "CACHETA", "SUECA"}) {
        auto t = openSeating(game, "GALERA");
        t->enterPlayer("NORTH", "ana", "");
        t->hideHand("NORTH");
        // The name is turned into a std::string so that the texts are compared and not the
        // pointers.
        EXPECT_EQ(t->getNick("NORTH"), std::string(game) == "SUECA" ? "" : "ana") << game;
    }
}

TEST_F(SeatsTest, TheArrivalAfterChairsLessOneNicksClosesTheOpenDialogAndLeaversCount) {
    auto t = openSeating("SUECA", "GALERA");
    // The dialog is both on the stage and the current one in Screen::co, because closing has to
    // undo both.
    auto dialog = std::make_shared<Dialog>();
    host.stage().addChild(dialog);
    Screen::co = dialog;
    t->enterPlayer("NORTH", "ana", "");
    t->enterPlayer("WEST", "bia", "");
    t->hideHand("WEST");
    t->enterPlayer("WEST", "caio", "");
    // The third nick has just sat down and the dialog is still open, though only two seats are
    // taken. The count therefore goes by nicks seen, and the closing waits for an arrival that
    // finds three already counted.
    EXPECT_EQ(Screen::co, dialog);
    EXPECT_TRUE(dialog->parent());
    // Three nicks have sat here (bia left): the fourth arrival closes it, with a seat still free.
    t->enterPlayer("EAST", "duda", "");
    EXPECT_FALSE(Screen::co);
    EXPECT_FALSE(dialog->parent());
}

TEST_F(SeatsTest, ThreeOfflineBotsAlwaysGetThreeDifferentIndexesOfTheirList) {
    // count is the exclusive upper bound of the indexes. The people switch widens the range from 9
    // to 26 for truco only; conquian and poker keep 9 even with it on.
    struct Case {
        bool people;
        const char* game;
        int count;
    };
    for (const Case& c : {Case{false, "truco", 9}, Case{true, "truco", 26}, Case{true, "conquian", 9},
                          Case{true, "poker", 9}}) {
        AvatarBotChooser::FORCE_PEOPLE_BOTS = c.people;
        // Repeated because a clash may miss a single round. Three independent even draws from 9
        // would all differ in about 69% of rounds (9*8*7/729), so 200 rounds would almost surely
        // expose them.
        for (int round = 0; round < 200; ++round) {
            auto bots = TableSeats::getMapByPositionOfOfflineBotsIndex(c.game);
            std::set<int> seen;
            for (const char* seat : {"WEST", "NORTH", "EAST"}) {
                const int i = bots->get(seat).toInt();
                EXPECT_GE(i, 0);
                EXPECT_LT(i, c.count) << c.game;
                // A set drops duplicates, so a size of 3 afterwards proves that the three seats
                // got different indexes.
                seen.insert(i);
            }
            EXPECT_EQ(seen.size(), 3u);
        }
    }
    // Without a game the lobby's choice counts.
    AvatarBotChooser::FORCE_PEOPLE_BOTS = true;
    LobbySelection::selectedGameType = "sueca";
    // The shorter list ends at index 8, so a single index of 9 or more is proof that the longer
    // one was used for the game chosen in the lobby.
    bool beyondRobots = false;
    for (int round = 0; round < 100; ++round)
        for (const char* seat : {"WEST", "NORTH", "EAST"})
            beyondRobots |= TableSeats::getMapByPositionOfOfflineBotsIndex()->get(seat).toInt() >= 9;
    EXPECT_TRUE(beyondRobots);
}

TEST_F(SeatsTest, APeopleBotShowsItsPersonsNameAndTheOwnSeatTakesANameOfItsOwnList) {
    auto t = openSeating("SUECA", "TREINO");
    // Element 1 of the result is the name to show. The table itself keeps the raw nick, so later
    // lookups by nick still match.
    auto shown = t->seats().handleBotAndAvatarNicks("NORTH", "people_bot-JamesLee", "");
    EXPECT_EQ(shown[1], "James Lee");
    EXPECT_EQ(t->getNick("NORTH"), "people_bot-JamesLee");
    // With the people-bots switch, the own seat takes a bot's name; at Conquián one of its own names.
    AvatarBotChooser::FORCE_PEOPLE_BOTS = true;
    LobbySelection::selectedGameType = "truco";
    std::set<std::string> conquianNames;
    // The expected names carry the same prefix as the value returned for the own seat, so they can
    // be compared whole.
    for (const auto& n : AvatarBotChooser::conquianBots()) conquianNames.insert("conquian_bot-" + n);
    for (int round = 0; round < 60; ++round) {
        auto conquian = openSeating("CONQUIAN", "TREINO", false);
        auto own = conquian->seats().handleBotAndAvatarNicks("SOUTH", "eu", "");
        EXPECT_TRUE(conquianNames.count(own[1])) << own[1];
        auto sueca = openSeating("SUECA", "TREINO", false);
        auto person = sueca->seats().handleBotAndAvatarNicks("SOUTH", "eu", "");
        EXPECT_EQ(person[1].find("people_bot"), std::string::npos);
        EXPECT_FALSE(person[1].empty());
        // Only the shown name is replaced: the seat still belongs to the nick that sat down.
        EXPECT_EQ(sueca->getNick("SOUTH"), "eu");
    }
}

TEST_F(SeatsTest, TheUserWithThePassIsVipAndABotIsNot) {
    auto user = std::make_shared<DIVUUser>();
    user->alias = "eu";
    user->id = "7";
    user->setPassportUser(true);
    DIVUUser::setInstance(user);
    auto t = openSeating("SUECA", "GALERA");
    // Set before anyone sits there, so the later check shows that seating the bot clears a flag
    // left on the seat.
    t->setUserVip("WEST", true);
    t->enterPlayer("SOUTH", "eu", "");
    t->enterPlayer("WEST", AvatarBotChooser::getBotNick(1), "");
    t->enterPlayer("NORTH", "ana", "");
    // Nobody set this flag by hand. It comes from the signed-in user, whose alias equals the nick
    // that sat down and who holds the pass.
    EXPECT_TRUE(t->seats().getUserVip("SOUTH"));
    EXPECT_FALSE(t->seats().getUserVip("WEST"));
    EXPECT_FALSE(t->seats().getUserVip("NORTH"));
    t->setUserVip("NORTH", true);
    t->hideHand("NORTH");
    // The flag is stored by seat, and leaving does not clear it.
    EXPECT_TRUE(t->seats().getUserVipMap()->get("NORTH").toBoolean());
}

TEST_F(SeatsTest, PicturesArriveOnlyForSeatedPlayersAndAReportedOneIsWithdrawn) {
    auto t = openSeating("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    auto north = avatarOf(t, "north");
    t->setAvatarImg("ana", pngBytes());
    EXPECT_EQ(bitmaps(north), 1);
    EXPECT_EQ(north->position, "NORTH");
    ASSERT_TRUE(north->avatarImg);
    EXPECT_EQ(north->avatarImg->width(), 8);
    // Bytes that are no picture do not break the seat, which keeps the picture it showed.
    t->setAvatarImg("ana", pf::Value(std::make_shared<pf::ByteArray>(std::vector<uint8_t>{1, 2, 3})));
    EXPECT_EQ(bitmaps(north), 1);
    t->setAvatarImg("ana", pngBytes());
    // Withdrawing does more than remove the bitmap: the avatar changes to the userBlock label, so
    // an empty holder alone is not the whole result.
    t->seats().clearUserAvatar("ana");
    EXPECT_EQ(bitmaps(north), 0);
    EXPECT_EQ(north->currentLabel(), "userBlock");
    // A nick that left, or never sat, is ignored.
    t->hideHand("NORTH");
    t->enterPlayer("NORTH", "bia", "");
    // The table still knows ana's old seat after she left, so finding a position for her is not
    // enough. The nick sitting there now has to match, or her picture would appear on bia.
    t->setAvatarImg("ana", pngBytes());
    t->setAvatarImg("zeca", pngBytes());
    EXPECT_EQ(bitmaps(north), 0);
    t->seats().clearUserAvatar("ana");
    EXPECT_EQ(north->currentLabel(), "inGame");
}

TEST_F(SeatsTest, TheTweenOperationsQueueInsertOrRunOnTheirOwn) {
    auto t = openSeating("SUECA", "GALERA");
    auto a = std::make_shared<pf::Sprite>(), b = std::make_shared<pf::Sprite>();
    auto to = std::make_shared<pf::Sprite>();
    to->setX(100);
    to->setY(50);
    to->setRotation(30);
    to->setScale(2);
    to->setAlpha(0.5);
    // The move copies place, rotation, scale and alpha from the target. Both calls share one
    // queue, so b starts only when a's second is over.
    t->goToObject(a, to, 1, 0);
    t->goToObject(b, to, 1, 0);
    advance(1000);
    EXPECT_DOUBLE_EQ(a->x(), 100);
    EXPECT_DOUBLE_EQ(a->rotation(), 30);
    EXPECT_DOUBLE_EQ(a->scaleY(), 2);
    EXPECT_DOUBLE_EQ(a->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(b->x(), 0);  // queued behind a
    advance(1000);
    EXPECT_DOUBLE_EQ(b->x(), 100);
    // goTo reaches a child of the table clip; goToPosition can jump the queue.
    auto c = std::make_shared<pf::Sprite>(), d = std::make_shared<pf::Sprite>();
    // The name is given in upper case and still finds the child avatar_show_north.
    t->goTo(c, "AVATAR_SHOW_NORTH", 1, 0);
    // Half a second later d has arrived while c is still on its one second move, so the two ran
    // together instead of one after the other.
    t->goToPosition(d, to, 0.5, 7, 9, 0, {}, {}, true, 1);
    advance(500);
    EXPECT_DOUBLE_EQ(d->x(), 7);
    EXPECT_DOUBLE_EQ(d->alpha(), 1);
    advance(500);
    EXPECT_DOUBLE_EQ(c->y(), t->getObj("avatar_show_north")->y());
    // createTween runs by itself, to the target's place when relative.
    auto e = std::make_shared<pf::Sprite>();
    // In relative mode the numbers 1 and 2 are not used as the place: x ends at the target's 100.
    // The extra turn is added to the target's own rotation, 30 + 15 = 45.
    auto tween = t->createTween(e, to, 0.5, 1, 2, 0, {}, {}, false, true, -1, 15);
    ASSERT_TRUE(tween);
    advance(500);
    EXPECT_DOUBLE_EQ(e->x(), 100);
    EXPECT_DOUBLE_EQ(e->rotation(), 45);
    // Without an object to move there is no tween, so callers must be ready for an empty result.
    EXPECT_FALSE(t->createTween(nullptr, to, 1, 0, 0));
}

TEST_F(SeatsTest, ChairsMoveInAndOutOnTheQueue) {
    auto t = openSeating("SUECA", "GALERA");
    // As with the avatars, this is the chair that moves, and the object ending in 2 marks where it
    // goes back to.
    auto chair = t->getObj("chair_hide_north");
    ASSERT_TRUE(chair);
    EXPECT_FALSE(chair->visible());
    t->moveChairIn("north");
    // The chair becomes visible as soon as the move is queued, but on the way out it is hidden
    // only after the move, so it is seen in both directions.
    EXPECT_TRUE(chair->visible());
    settle(700);
    EXPECT_DOUBLE_EQ(chair->y(), t->getObj("chair_show_north")->y());
    t->moveChairOut("north");
    settle(700);
    EXPECT_DOUBLE_EQ(chair->y(), t->getObj("chair_hide_north2")->y());
    EXPECT_FALSE(chair->visible());
}

TEST_F(SeatsTest, TheAvatarShowsItsPartsOnTheirFramesAndCanGiveUpItsTaps) {
    auto a = std::make_shared<Avatar>();
    // A new widget rests on its idle look, ready to show a picture.
    EXPECT_EQ(a->currentFrame(), 1);
    for (const char* name : {"avatarWhite", "avatarImage", "avatarMask", "border", "avatarOff"})
        EXPECT_TRUE(a->getChildByName(name)) << "idle " << name;
    a->gotoAndStop("placeHolder");
    // The placeholder swaps the disc parts for four plus buttons, so code that holds on to
    // avatarWhite must not expect to find it there.
    for (const char* name : {"plus_top_left", "plus_top_right", "plus_bottom_left", "plus_bottom_right"})
        EXPECT_TRUE(std::dynamic_pointer_cast<AvatarPlusButton>(a->getChildByName(name))) << name;
    EXPECT_FALSE(a->getChildByName("avatarWhite"));
    for (const char* label : {"inGame", "userBlock"}) {
        a->gotoAndStop(label);
        for (const char* name : {"avatarWhite", "avatarImage", "avatarMask", "border", "avatarOff"})
            EXPECT_TRUE(a->getChildByName(name)) << label << " " << name;
    }
    // These parts must exist on all three labels, so code may look them up without first asking
    // whether the seat is taken.
    for (const char* label : {"placeHolder", "inGame", "userBlock"}) {
        a->gotoAndStop(label);
        for (const char* name :
             {"glow", "overlay", "top_left", "top_right", "bottom_left", "bottom_right", "right", "timeBank"})
            EXPECT_TRUE(a->getChildByName(name)) << label << " " << name;
    }
    auto bank = std::dynamic_pointer_cast<pf::MovieClip>(a->getChildByName("timeBank"));
    // Each pair names a label of the time bank and the container shown on it. The text field
    // inside carries the container's name plus _txt, as in time_bank_calc_txt.
    const std::vector<std::pair<std::string, std::string>> parts = {{"startTimer", "time_bank_counter"},
                                                                    {"bonus", "time_bank_calc"},
                                                                    {"timeBankResult", "time_bank_result"}};
    for (const auto& [label, name] : parts) {
        bank->gotoAndStop(label);
        auto part = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(bank->getChildByName(name));
        ASSERT_TRUE(part) << label;
        EXPECT_TRUE(std::dynamic_pointer_cast<pf::TextField>(part->getChildByName(name + "_txt"))) << name;
    }
    a->gotoAndStop("inGame");
    // Giving up taps removes the listener, the button cursor and the press feedback together;
    // leaving one of them would make the avatar look tappable.
    a->disableClick();
    EXPECT_FALSE(a->hasEventListener(pf::MouseEvent::CLICK));
    EXPECT_FALSE(a->buttonMode());
    EXPECT_TRUE(a->disableClickFeedback);
}

}  // namespace
