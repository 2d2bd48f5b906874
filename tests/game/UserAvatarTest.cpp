/*
 * Follows a player's picture from the request to the bitmap on a sprite, by way of file names,
 * addresses, downloads, the memory cache, the black list, stored bytes and packaged bot pictures.
 * The fixture points the site address at a local HTTP server and replaces the game server's call
 * with one that notes the nick and returns a text set by the test. The user, the cache and the
 * black list are static, so they are reset around each test. The server's hit counts, the nicks
 * asked and the number of running web requests tell where a picture came from.
 */
#include <gtest/gtest.h>

#include "../utils/CoreFixture.h"
#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "game/UserAvatarLoader.h"
#include "game/WebRequest.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "support/HttpServer.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::Register;
using zt::UserAvatarLoader;

// Makes a real PNG of one colour, so the loader has something to decode; the added 0xFF000000
// fills the alpha byte above the 24-bit colour. The length is given with the bytes because a PNG
// contains zero bytes, at which a plain character pointer would stop.
std::string pngOf(uint32_t color, int side = 8) {
    auto b = pf::BitmapData::create(side, side, false, 0xFF000000 | color);
    auto bytes = b->encode(b->rect(), "png");
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.length());
}

// Passes the size along for the same reason: a zero byte in the middle must not end the data.
pf::ByteArrayPtr bytesOf(const std::string& s) {
    return std::make_shared<pf::ByteArray>(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

class UserAvatarTest : public zt::test::CoreTest {
  protected:
    zt::test::HttpServer http;
    std::vector<std::string> asked;  // nicks asked of the game server
    // Read when the call is made, so a test can change the answer between two requests.
    std::string serverAnswer;
    pf::SpritePtr holder = std::make_shared<pf::Sprite>();

    void SetUp() override {
        DIVUUser::resetAll();
        zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_url_prod", http.base() + "/"}}));
        DIVUUser::Server s;
        // Answers inside the call, so the step that asks for an address needs no turn of the loop.
        // The first argument is the nick.
        s.cachedGet = [this](const std::string&, pf::List args, int, DIVUUser::ResultCallback cb) {
            asked.push_back(args[0].toText());
            cb(Value(serverAnswer));
        };
        DIVUUser::setServer(s);
    }
    void TearDown() override {
        // Running requests are cancelled before the user state is reset, so that a late answer
        // does not write into it.
        zt::WebRequest::cancelAll();
        DIVUUser::resetAll();
    }

    /// A target of 40 × 40 on a parent, as the widgets give.
    pf::SpritePtr target() {
        auto t = std::make_shared<pf::Sprite>();
        // The drawn rectangle is what gives the sprite its size. A sprite without one takes
        // another path, which loads the picture again instead of using the memory cache.
        t->graphics().beginFill(0xCCCCCC);
        t->graphics().drawRect(0, 0, 40, 40);
        holder->addChild(t);
        return t;
    }
    /// Runs a picture request to its end (real I/O for web pictures).
    bool request(const std::string& nick, const pf::SpritePtr& t, const std::string& avatar = {}) {
        bool done = false;
        DIVUUser::getUserAvatar(nick, t, {}, avatar, [&] { done = true; });
        // The wait also ends when no web request is running, because stored and packaged pictures
        // start none, and because done may still be waiting for its delay once a download has
        // finished.
        bool ended = pumpUntil([&] { return done || zt::WebRequest::running() == 0; });
        advance(600);  // the loaded step calls done 500 ms later
        // A failed download counts as true here as well, since done is called for it too. Whether
        // a picture is shown has to be checked with bitmaps.
        return ended && done;
    }
    // Counts direct children alone; the rectangle of the target is drawn on the sprite itself and
    // is not counted.
    static int bitmaps(const pf::Sprite& t) {
        int n = 0;
        for (const auto& c : t.children())
            if (std::dynamic_pointer_cast<pf::Bitmap>(c)) ++n;
        return n;
    }
};

TEST_F(UserAvatarTest, FileNamesOfTheSite) {
    struct Case {
        std::string in, out;
    };
    // Names beginning with am_ or av get .png, "foto5" gets .jpg, and a name that has its
    // extension keeps it. av01 stands apart: with or without extension it gives an empty name,
    // which means the default picture.
    for (const auto& c : std::vector<Case>{{"", ""},
                                           {"av01", ""},
                                           {"av01.png", ""},
                                           {"am_123", "am_123.png"},
                                           {"av07", "av07.png"},
                                           {"foto5", "foto5.jpg"},
                                           {"x.png", "x.png"},
                                           {"y.jpg", "y.jpg"}})
        EXPECT_EQ(UserAvatarLoader::formatAvatarName(c.in), c.out) << c.in;
}

TEST_F(UserAvatarTest, PicturesComeFromTheSitesContentHostOverPlainHttp) {
    // The address differs from the expected ones in two ways: https becomes http, and the www host
    // becomes cdn.
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_url_prod", "https://www.example.com/"}}));
    EXPECT_EQ(UserAvatarLoader::getLocalURL("ana", "av07.png", false),
              "http://cdn.example.com/avatars/av07.png");
    // The last argument adds the clock's time to the address. The test clock starts at 0, so after
    // 1234 ms the query is t=1234.
    advance(1234);
    EXPECT_EQ(UserAvatarLoader::getLocalURL("ana", "f.jpg", true),
              "http://cdn.example.com/avatars/f.jpg?t=1234");
    EXPECT_EQ(UserAvatarLoader::getLocalURL("ana", "", false), "");
    // Bot nicks are recognised before the web is thought of and lead to a packaged file, even with
    // an empty file name.
    EXPECT_EQ(UserAvatarLoader::getLocalURL("avBot12", "", false), "res/avBot12.png");
    EXPECT_EQ(UserAvatarLoader::getLocalURL("bot_4_1", "", false), "res/avBot8.png");
}

// av01 formats to an empty name, so there is nothing to load: done is called inside the call
// itself, no request is started and no bitmap is added.
TEST_F(UserAvatarTest, TheDefaultPictureAsksNothingAndCallsDoneAtOnce) {
    auto t = target();
    bool done = false;
    DIVUUser::getUserAvatar("bia", t, {}, "av01", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(zt::WebRequest::running(), 0u);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(bitmaps(*t), 0);
}

TEST_F(UserAvatarTest, AnotherPlayersPictureIsLoadedOnceThenServedFromMemory) {
    http.serve("/avatars/av07.png", 200, pngOf(0xFF0000), "image/png");
    auto t = target();
    ASSERT_TRUE(request("bia", t, "av07"));
    EXPECT_EQ(http.hits("/avatars/av07.png"), 1);
    ASSERT_EQ(bitmaps(*t), 1);
    auto shown = std::dynamic_pointer_cast<pf::Bitmap>(t->children().back());
    // The picture is 8 pixels wide and has to be scaled five times to fill the target's 40.
    EXPECT_NEAR(shown->width(), 40, 0.01);  // fitted to the target's box
    ASSERT_EQ(UserAvatarLoader::cacheMap.count("bia"), 1u);

    auto t2 = target();
    bool done = false;
    DIVUUser::getUserAvatar("bia", t2, {}, "av07", [&] { done = true; });
    // No turn of the loop has run since the request, so the picture can only have come from
    // memory; the hit count below stays at 1.
    EXPECT_TRUE(done);
    EXPECT_EQ(bitmaps(*t2), 1);
    EXPECT_EQ(http.hits("/avatars/av07.png"), 1);

    // A target without a size is not served from memory: the picture is loaded again.
    auto empty = std::make_shared<pf::Sprite>();
    holder->addChild(empty);
    ASSERT_TRUE(request("bia", empty, "av07"));
    EXPECT_EQ(http.hits("/avatars/av07.png"), 2);
}

TEST_F(UserAvatarTest, ANickWhosePictureFailedIsNotAskedAgainInTheRun) {
    http.serve("/avatars/gone.jpg", 404, "no");
    auto t = target();
    // The name "gone" has no extension and is asked for as gone.jpg. The 404 still ends with done,
    // and the nick is remembered as failed.
    ASSERT_TRUE(request("carla", t, "gone"));
    EXPECT_EQ(http.hits("/avatars/gone.jpg"), 1);
    bool done = false;
    DIVUUser::getUserAvatar("carla", t, {}, "gone", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(zt::WebRequest::running(), 0u);
    EXPECT_EQ(http.hits("/avatars/gone.jpg"), 1);
}

TEST_F(UserAvatarTest, WithoutAFileNameTheServerGivesTheAddressAndItsDefaultBlackLists) {
    http.serve("/pic/dan.png", 200, pngOf(0x00FF00), "image/png");
    // With no file name given, the loader asks the game server, and the answer is used as the full
    // address of the picture.
    serverAnswer = http.base() + "/pic/dan.png";
    auto t = target();
    ASSERT_TRUE(request("dan", t));
    EXPECT_EQ(asked, std::vector<std::string>{"dan"});
    EXPECT_EQ(bitmaps(*t), 1);

    serverAnswer = "https://img.example.com/am_default.png";
    bool done = false;
    DIVUUser::getUserAvatar("eva", target(), {}, {}, [&] { done = true; });
    EXPECT_TRUE(done);
    // The answer named the default picture, so nothing is downloaded and the nick goes on the
    // black list, as it does after a failed download.
    EXPECT_EQ(UserAvatarLoader::blackList, std::vector<std::string>{"eva"});
}

TEST_F(UserAvatarTest, TheCacheIsEmptiedWhenItPassesItsLimit) {
    auto pic = pf::BitmapData::create(2, 2);
    // With 121 pictures held, the next one loaded empties the cache. The new picture is put in
    // after the clearing, so one entry is left and it is the newcomer's.
    for (int i = 0; i < 121; ++i) UserAvatarLoader::cacheMap["p" + std::to_string(i)] = pic;
    http.serve("/avatars/new.jpg", 200, pngOf(0x0000FF), "image/png");
    ASSERT_TRUE(request("newcomer", target(), "new"));
    EXPECT_EQ(UserAvatarLoader::cacheMap.size(), 1u);
    EXPECT_EQ(UserAvatarLoader::cacheMap.count("newcomer"), 1u);
}

TEST_F(UserAvatarTest, TheOwnPictureIsStoredWithAStampUnderKeysOfTheEnvironment) {
    environment = "homo";
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_url_homo", http.base() + "/"}}));
    http.serve("/avatars/me.jpg", 200, pngOf(0x123456), "image/png");
    auto me = std::make_shared<DIVUUser>("5", "fabi", "pw");
    me->avatar = "me";
    DIVUUser::setInstance(me);
    ASSERT_TRUE(request("fabi", target()));
    auto& store = Register::getInstance();
    EXPECT_TRUE(store.getValue("fabi_user_avatar_byteshomo").isBytes());
    // request moves the clock on by 600 ms after the load, so the load took place at wallNow() -
    // 600. The stamp lies 120000 ms, two minutes, ahead of that moment.
    EXPECT_DOUBLE_EQ(store.getNumber("fabi_user_avatar_bytes_datehomo"), ml.loop.wallNow() - 600 + 120000.0);
    // The key without the environment's name is the one production reads, so a run in another
    // environment must leave it alone.
    EXPECT_FALSE(store.hasKey("fabi_user_avatar_bytes"));
    // The user's own picture is kept on the user object and in the store, not in the shared cache,
    // and the file name is emptied once the picture has been loaded.
    EXPECT_TRUE(me->avatarImg);
    EXPECT_TRUE(me->avatar.empty());
    EXPECT_EQ(UserAvatarLoader::cacheMap.count("fabi"), 0u);

    // A later run signs in again: the stored picture is fresh and shown without a request.
    UserAvatarLoader::reset();
    auto again = std::make_shared<DIVUUser>("5", "fabi", "pw");
    again->avatar = "me";
    DIVUUser::setInstance(again);
    auto t = target();
    ASSERT_TRUE(request("fabi", t));
    // Still one hit: the stamp lies ahead of the clock, so the stored bytes are used although a
    // file name was given again.
    EXPECT_EQ(http.hits("/avatars/me.jpg"), 1);
    EXPECT_EQ(bitmaps(*t), 1);

    // Changed on the server after the stamp and older than a minute: fetched anew.
    UserAvatarLoader::reset();
    // The stamp was 120000 ms ahead of the load. The two requests moved the clock by 600 ms
    // apiece, so after these 200000 ms the stamp is 81200 ms old, more than the minute allowed.
    advance(200000);
    auto changed = std::make_shared<DIVUUser>("5", "fabi", "pw");
    changed->avatar = "me";
    // Set to the present, which is later than the stamp; together with the stamp's age this makes
    // the stored picture out of date.
    changed->lastAvatarChange = static_cast<double>(ml.loop.wallNow());
    DIVUUser::setInstance(changed);
    ASSERT_TRUE(request("fabi", target()));
    EXPECT_EQ(http.hits("/avatars/me.jpg"), 2);
}

TEST_F(UserAvatarTest, WithNobodySignedInTheLastUsersStoredPictureIsShown) {
    // No stamp is stored beside the bytes, and with nobody signed in the picture is shown all the
    // same.
    Register::getInstance().setValue("gil_user_avatar_bytes", Value(bytesOf(pngOf(0xABCDEF))));
    auto t = target();
    ASSERT_TRUE(request("gil", t));
    EXPECT_EQ(bitmaps(*t), 1);
    EXPECT_TRUE(asked.empty());
}

TEST_F(UserAvatarTest, ThePlaceholderShowsThePictureMadeOnTheDevice) {
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    int made = 0;
    // Counts its calls, so the test can tell that the picture is made once for the request.
    DIVUUser::hooks().createRandomNotLoggedAvatar = [&] {
        ++made;
        return bytesOf(pngOf(0x445566));
    };
    auto t = target();
    ASSERT_TRUE(request("anyone", t));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(bitmaps(*t), 1);

    // Damaged stored bytes are cleared and count as a failure.
    Register::getInstance().setValue("localNotLoggedUser", Value(bytesOf("not a picture")));
    bool done = false;
    DIVUUser::getUserAvatar("someone", target(), {}, {}, [&] { done = true; });
    EXPECT_TRUE(done);
    // Once the key is gone, the damaged bytes cannot be read again by a later request.
    EXPECT_FALSE(Register::getInstance().hasKey("localNotLoggedUser"));
}

TEST_F(UserAvatarTest, CleaningKeepsOnlyTheLastLayer) {
    auto t = target();
    auto pic = pf::BitmapData::create(2, 2);
    t->addChild(std::make_shared<pf::Bitmap>(pic));
    t->addChild(std::make_shared<pf::Bitmap>(pic));
    t->addChild(std::make_shared<pf::Sprite>());
    // Three children go in and the last one stays, whatever its type: here it is the plain sprite,
    // and both bitmaps are removed.
    DIVUUser::cleanAvatars(t.get());
    EXPECT_EQ(t->numChildren(), 1);
}

TEST_F(UserAvatarTest, EveryBotTheChooserNamesHasItsPackagedPicture) {
    using zt::AvatarBotChooser;
    // These two show the two forms of a bot nick; the loops below add those from the chooser's
    // three lists. The second argument of getBotNick picks the conquian list and the third the
    // people list.
    std::vector<std::string> nicks = {"bot_12_3", "avBot11"};
    for (size_t i = 0; i < AvatarBotChooser::ordinaryBots().size(); ++i)
        nicks.push_back(AvatarBotChooser::getBotNick(static_cast<int>(i)));
    for (size_t i = 0; i < AvatarBotChooser::conquianBots().size(); ++i)
        nicks.push_back(AvatarBotChooser::getBotNick(static_cast<int>(i), true));
    for (int i = 0; i < AvatarBotChooser::getBotsPeopleLength(); ++i)
        nicks.push_back(AvatarBotChooser::getBotNick(i, false, true));
    for (const auto& nick : nicks) {
        auto t = target();
        EXPECT_TRUE(request(nick, t)) << nick;
        EXPECT_EQ(bitmaps(*t), 1) << nick << " shows no picture";
        // A bot missing from the packaged pictures would be treated like a player and start a
        // download, which this count would show.
        EXPECT_EQ(zt::WebRequest::running(), 0u) << nick << " was asked of the web";
    }
}

}  // namespace
