#include "TableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/TablePanels.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/MouseEvent.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::FakeRemoteConfig;
using zt::test::StandInTable;
using zt::test::TableTest;

namespace {

/// The chat panel as the chat subsystem would give it, recording what the table asks.
class RecordingPanel : public TableChatPanel {
  public:
    bool isOpen() const override { return open; }
    // Counts calls, including a call on a panel that is already open, so a test can tell one
    // opening from two.
    void openChat(bool) override {
        open = true;
        ++opened;
    }
    void closeChat() override { open = false; }
    void popUp() override { ++popUps; }
    // The append methods write to one list, with the kind as prefix, so a test can check both the
    // kind and the order of lines across kinds.
    void appendMsg(const std::string& user, const std::string& text) override {
        lines.push_back("msg " + user + ": " + text);
    }
    void appendEmojis(const std::string& user, const std::vector<std::string>& codes) override {
        // Joins the codes without a separator: "(Y)" and "<3" give "emojis bia: (Y)<3".
        std::string all;
        for (const auto& c : codes) all += c;
        lines.push_back("emojis " + user + ": " + all);
    }
    void appendPremadeMsg(const std::string& user, const std::string& code) override {
        lines.push_back("premade " + user + ": " + code);
    }
    void appendSystemMsg(const std::string& text) override { lines.push_back("system: " + text); }

    std::vector<std::string> lines;
    bool open = false;
    int opened = 0, popUps = 0;
};

// Counts openings and closings separately and keeps the landscape flag of the last positioning;
// the display object passed with it is ignored.
class RecordingPicker : public TableChatPicker {
  public:
    void openPanel() override { ++opened; }
    void closePanel() override { ++closed; }
    void setPanelPosition(const pf::DisplayObjectPtr&, bool pokerLandscape) override {
        poker = pokerLandscape;
    }
    int opened = 0, closed = 0;
    bool poker = false;
};

// The hooks installed by the constructor capture this and hand out the members below, so a test
// and its table look at the same panel and picker.
class ChatTest : public TableTest {
  protected:
    ChatTest() {
        TablePanels::Hooks h;
        // Reads withPanel when the table asks, so a test that wants no panel must clear the flag
        // before it opens the table.
        h.chatPanel = [this](GameScreen&) -> std::shared_ptr<TableChatPanel> {
            return withPanel ? panel : nullptr;
        };
        h.chatPicker = [this](GameScreen&, const std::shared_ptr<TableChatPanel>&) { return picker; };
        h.showEmojiFinalScreen = [this](Screen&, const std::string& code, const std::string& seat) {
            finalEmojis.push_back(seat + " " + code);
        };
        TablePanels::set(h);
    }
    // The hooks refer to this fixture and must not outlive it; the remote values set by a test
    // must not reach the next one either.
    ~ChatTest() override {
        TablePanels::reset();
        RemoteConfigFirebase::reset();
    }

    /// A casual Sueca table with four seated players, "me" at the south.
    std::shared_ptr<StandInTable> seated() {
        // The user is set before the table opens, and its name is the one seated at SOUTH, which
        // makes the lines from "me" the user's own.
        auto user = std::make_shared<DIVUUser>("7", "me");
        DIVUUser::setInstance(user);
        auto t = open("SUECA", "GALERA");
        t->enterPlayer("SOUTH", "me", "");
        t->enterPlayer("NORTH", "ana", "");
        t->enterPlayer("WEST", "bia", "");
        t->enterPlayer("EAST", "caio", "");
        return t;
    }
    // Takes the seat in lower case, as the clips are named "msg_north" and so on, while
    // userMessage takes "NORTH".
    pf::MovieClipPtr balloon(StandInTable& t, const std::string& seat) {
        return t.getObjAs<pf::MovieClip>("msg_" + seat);
    }
    std::string balloonText(StandInTable& t, const std::string& seat) {
        auto b = balloon(t, seat);
        auto msg = b ? std::dynamic_pointer_cast<pf::TextField>(b->getChildByName("msg")) : nullptr;
        return msg ? msg->text() : "<none>";
    }
    // False both for a balloon that is hidden and for one that does not exist.
    bool balloonShown(StandInTable& t, const std::string& seat) {
        auto b = balloon(t, seat);
        return b && b->visible();
    }
    // The flood icon hangs on the avatar and is found by the player's name, not by the seat.
    bool floodIconShown(StandInTable& t, const std::string& nick) {
        auto avatar = t.getAvatar(nick);
        auto icon = avatar ? avatar->getChildByName("mini_balloon") : nullptr;
        return icon && icon->visible();
    }
    /// The reaction clips on the GUI layer.
    int reactionsShown(StandInTable& t) {
        // Accepts a clip by its name or by its type and counts it once even if both match.
        int n = 0;
        for (const auto& c : t.guiLayer->children())
            if (c->name() == "reactions" || c->typeName() == "ExternalReactionsChat") ++n;
        return n;
    }
    // Starts the loading and gives it 1800 ms in three steps. The function returns void because
    // ASSERT_TRUE leaves its enclosing function without a value.
    void loadMovies() {
        ExternalMovieClipsLoader::loadNextMovieClips();
        for (int i = 0; i < 3; ++i) advance(600);
        ASSERT_TRUE(ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS));
    }

    std::shared_ptr<RecordingPanel> panel = std::make_shared<RecordingPanel>();
    std::shared_ptr<RecordingPicker> picker = std::make_shared<RecordingPicker>();
    std::vector<std::string> finalEmojis;
    bool withPanel = true;
};

// ------------------------------------------------------------------ the vocabulary

TEST_F(ChatTest, LinesAreReadByTheirContentAlone) {
    using V = ChatVocabulary;
    // The World Cup's items held back by their switch before the cup (the clock stands in January 2026).
    FakeRemoteConfig::start({{"WORLDCUP_2026_ITEM_ENABLED", "true"}});
    // Holds the line and the answer expected from each of the three checks. No row expects more
    // than one true, as a line has one kind at most.
    struct Case {
        std::string line;
        bool emoji, premade, reaction;
    };
    // The rows mark the edges of the three kinds. Emojis accept a leading space but not a tab, and
    // "(y)" fails because case counts. Quick chats may be padded with spaces or follow each other
    // directly, as in "/zz/bd", but not with a space between them. Reactions ignore case. In
    // "8(Y))" a code is found but characters are left over, so the line is plain text.
    const std::vector<Case> cases = {
        {"(Y) (Y)", true, false, false},
        {"(Y) (Y) (Y)", false, false, false},
        {" (Y)", true, false, false},
        {"\t(Y)", false, false, false},
        {"(y)", false, false, false},
        {"  /zz  ", false, true, false},
        {"/zz/bd", false, true, false},
        {"/zz /bd", false, false, false},
        {"/ZZ", false, false, false},
        {"/REACTIONANGRY", false, false, true},
        {"  /reactionangry ", false, false, true},
        {"/reactionflagbrasil", false, false, false},
        {"8(Y))", false, false, false},
        {"", false, false, false},
        {"bom jogo", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(V::isValidEmoji(c.line), c.emoji) << c.line;
        EXPECT_EQ(V::isValidPremadeMsg(c.line), c.premade) << c.line;
        EXPECT_EQ(V::isValidReactionMsg(c.line), c.reaction) << c.line;
    }
    // The codes do not come back in the order of the text: "8)" stands second in the line but
    // first in the result.
    EXPECT_EQ(V::getEmojis("(Y)8)"), (std::vector<std::string>{"8)", "(Y)"}));
    // Four codes in the line give three in the result, so the number shown at once is limited.
    EXPECT_EQ(V::getEmojis("(Y)(Y)(Y)(Y)"), (std::vector<std::string>{"(Y)", "(Y)", "(Y)"}));
    EXPECT_EQ(V::getEmojis("X-("), std::vector<std::string>{"X-("});
    // The scan walks every code once.
    auto scan = V::emojiList(), ids = V::emojiCodes();
    // The two lists are ordered differently, so they are sorted before the comparison. Equal
    // sorted lists have the same codes with none missing or doubled.
    std::sort(scan.begin(), scan.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(scan, ids);
    EXPECT_EQ(V::emojiCodes().size(), 173u);
    EXPECT_EQ(V::emojiFrame("(tongue)"), 105);
    // Several spellings may share one picture, here frame 26.
    for (const char* code : {":P", ":p", "XD"}) EXPECT_EQ(V::emojiFrame(code), 26) << code;
    EXPECT_EQ(V::emojiFrame(" X-("), 5);
    // A leading space is tolerated but a trailing one is not; 0 is the answer for a code that is
    // not found.
    EXPECT_EQ(V::emojiFrame(" X-( "), 0);
    EXPECT_EQ(V::reactionSound("flagitaly"), "reaction-flags-sfx.mp3");
    EXPECT_EQ(V::reactionSound("angry"), "reaction-angry-sfx.mp3");
    // An unknown reaction gives an empty file name rather than some default sound.
    EXPECT_EQ(V::reactionSound("nothing"), "");
    EXPECT_EQ(V::getReactionList().size(), 35u);
    // Without the switch the World Cup's reactions are always on.
    RemoteConfigFirebase::reset();
    FakeRemoteConfig::start({});
    // The switch set above held back 15 reactions: 35 were listed with it and 50 are listed
    // without it.
    EXPECT_EQ(V::getReactionList().size(), 50u);
    EXPECT_TRUE(V::isValidReactionMsg("/reactionflagbrasil"));
}

TEST_F(ChatTest, AQuickChatReadsInTheReceiversLanguage) {
    EXPECT_EQ(ChatVocabulary::premadeTextKey("/bravo"), "premadeGratsMsg");
    EXPECT_EQ(*ChatVocabulary::convertPremadeCodeToEmoji("/bravo"), std::vector<std::string>{"(prb)"});
    EXPECT_EQ(ChatVocabulary::convertPremadeCodeToMsg(" /zz "), ResourceBundle::get("premadeZZZMsg"));
    // The pair counts as a valid quick-chat line, but it has no single text, so the conversion
    // gives an empty result that callers must check for.
    EXPECT_FALSE(ChatVocabulary::convertPremadeCodeToMsg("/zz/bd"));
    // After the change of locale the same code "/bravo" maps to another text key and another
    // emoji. What travels is the code; the words are chosen where it is read.
    useLocale("_it_IT");
    EXPECT_EQ(ChatVocabulary::premadeTextKey("/bravo"), "premadeGoodMsg");
    EXPECT_EQ(*ChatVocabulary::convertPremadeCodeToEmoji("/bravo"), std::vector<std::string>{"(hug)"});
}

// ------------------------------------------------------------------ text lines

TEST_F(ChatTest, ATextLineShowsInTheSeatsBalloonAndFades) {
    auto t = seated();
    t->userMessage("ana", "Boa sorte a todos", "NORTH");
    EXPECT_TRUE(balloonShown(*t, "north"));
    // Frame 1 is the balloon's layout for text; quick chats use frame 2.
    EXPECT_EQ(balloon(*t, "north")->currentFrame(), 1);
    EXPECT_EQ(balloonText(*t, "north"), "Boa sorte a todos");
    EXPECT_EQ(panel->lines, std::vector<std::string>{"msg ana: Boa sorte a todos"});
    EXPECT_GE(panel->popUps, 1);
    advance(3500);
    EXPECT_TRUE(balloonShown(*t, "north"));
    EXPECT_LT(balloon(*t, "north")->alpha(), 1.0);
    // At 4100 ms the balloon is hidden and its alpha is back at 1. Without that reset the next
    // line would appear in a balloon that is already transparent.
    advance(600);
    EXPECT_FALSE(balloonShown(*t, "north"));
    EXPECT_DOUBLE_EQ(balloon(*t, "north")->alpha(), 1.0);
    // A new line restarts the fade.
    t->userMessage("ana", "oi", "NORTH");
    advance(2500);
    t->userMessage("ana", "de novo", "NORTH");
    // Now 5000 ms have passed since "oi", more than a whole fade, but only 2500 since "de novo".
    // The balloon can be visible only if the second line stopped the first fade.
    advance(2500);
    EXPECT_TRUE(balloonShown(*t, "north"));
    EXPECT_EQ(balloonText(*t, "north"), "de novo");
}

TEST_F(ChatTest, ALongLineIsCutInTheBalloonButWholeInThePanel) {
    auto t = seated();
    const std::string line = "Essa rodada foi muito disputada, parabéns";  // 41 characters
    t->userMessage("bia", line, "WEST");
    // The balloon keeps the first 30 characters and adds three dots, 33 in all. A line of exactly
    // 33 fits uncut, which is the case checked below; its "ê" takes two bytes in UTF-8, so the
    // limit counts characters and not bytes.
    EXPECT_EQ(balloonText(*t, "west"), "Essa rodada foi muito disputad...");
    EXPECT_EQ(panel->lines.back(), "msg bia: " + line);
    t->userMessage("caio", "Exatamente trinta e três letras!!", "EAST");  // 33: kept whole
    EXPECT_EQ(balloonText(*t, "east"), "Exatamente trinta e três letras!!");
}

TEST_F(ChatTest, TheFloodLimitHoldsPerSender) {
    auto t = seated();
    // Two lines pass at once and the third is dropped, from the balloon and from the panel alike.
    for (const char* line : {"um", "dois", "tres"}) t->userMessage("ana", line, "NORTH");
    EXPECT_EQ(balloonText(*t, "north"), "dois");
    EXPECT_EQ(panel->lines.size(), 2u);
    EXPECT_TRUE(floodIconShown(*t, "ana"));
    // Another sender is not held back.
    t->userMessage("bia", "eu posso", "WEST");
    EXPECT_EQ(balloonText(*t, "west"), "eu posso");
    EXPECT_FALSE(floodIconShown(*t, "bia"));
    advance(2000);
    EXPECT_FALSE(floodIconShown(*t, "ana"));
    // About one line in five seconds afterwards.
    advance(3000);
    // Five seconds after the burst one line is allowed again, not two: "quatro" shows and "cinco",
    // sent at the same moment, is dropped.
    t->userMessage("ana", "quatro", "NORTH");
    EXPECT_EQ(balloonText(*t, "north"), "quatro");
    t->userMessage("ana", "cinco", "NORTH");
    EXPECT_EQ(balloonText(*t, "north"), "quatro");
    // The server's own flood notice shows the same icon.
    t->showFloodIcon("caio");
    EXPECT_TRUE(floodIconShown(*t, "caio"));
}

TEST_F(ChatTest, TheLimitersStayFewWhileSendersComeAndGo) {
    auto t = seated();
    // Each name is a new sender with a limiter of its own. Without a bound the map would grow by
    // one for every visitor to the table.
    for (int i = 0; i < 200; ++i) t->userMessage("visitante" + std::to_string(i), "oi", "NORTH");
    EXPECT_LE(t->chat().rateLimiterPerUser.size(), TableChat::RATE_LIMITERS_KEPT);
    // An idle sender's limiter is forgotten once it would be full again; the line still passes.
    advance(20000);
    t->userMessage("ana", "voltei", "NORTH");
    // The one limiter left is ana's, made for this line; those of the visitors have been cleared
    // away.
    EXPECT_EQ(t->chat().rateLimiterPerUser.size(), 1u);
    EXPECT_EQ(balloonText(*t, "north"), "voltei");
}

TEST_F(ChatTest, RemoteSettingsChangeTheFloodLimit) {
    // One line in four seconds: "um" uses it up, "dois" is dropped, and after 4100 ms "tres"
    // passes. The values come as text and are read as numbers.
    FakeRemoteConfig::start({{"CHAT_MAX_RATE", "1"}, {"CHAT_RATE_WINDOW", "4"}});
    auto t = seated();
    t->userMessage("ana", "um", "NORTH");
    t->userMessage("ana", "dois", "NORTH");
    EXPECT_EQ(balloonText(*t, "north"), "um");
    advance(4100);
    t->userMessage("ana", "tres", "NORTH");
    EXPECT_EQ(balloonText(*t, "north"), "tres");
}

TEST_F(ChatTest, AnUnderAgeUserSeesNoTextButEverythingElse) {
    // Loaded first because a reaction shows nothing until its package is there, and the last check
    // expects one.
    loadMovies();
    auto t = seated();
    // Set after the players are seated, so the rule must look at the user when a line arrives.
    DIVUUser::getInstance()->isUnderage = true;
    t->userMessage("ana", "texto qualquer", "NORTH");
    EXPECT_FALSE(balloonShown(*t, "north"));
    EXPECT_TRUE(panel->lines.empty());
    EXPECT_EQ(panel->popUps, 0);
    t->userMessage("ana", "/zz", "NORTH");
    EXPECT_TRUE(balloonShown(*t, "north"));
    t->userMessage("bia", "(Y)", "WEST");
    t->userMessage("caio", "/reactionlove", "EAST");
    // Neither the hidden text nor the reaction appears here: the text is withheld from the panel
    // too, and reactions are never written to it.
    EXPECT_EQ(panel->lines, (std::vector<std::string>{"premade ana: /zz", "emojis bia: (Y)"}));
    EXPECT_EQ(reactionsShown(*t), 1);
}

TEST_F(ChatTest, WithTheChatSwitchedOffNothingShows) {
    // A chance of 100 excludes bad luck as the reason why the bots do not react.
    FakeRemoteConfig::start({{"BOT_REACTION_CHANCE", "100"}});
    auto t = seated();
    // Switched off after the table is open, which shows that the switch is read for each line and
    // not once at opening.
    Register::getInstance().setValue("chatDeactivated", true);
    t->userMessage("ana", "oi", "NORTH");
    t->userMessage("me", "meu", "SOUTH");
    t->userMessage("bia", "/zz", "WEST");
    t->userMessage("caio", "(Y)", "EAST");
    t->userMessage("ana", "/reactionangry", "NORTH");
    t->chat().attemptReaction({"/reactionangry"}, {"/reactionlove"});
    for (const char* seat : {"north", "south", "west", "east"}) EXPECT_FALSE(balloonShown(*t, seat)) << seat;
    EXPECT_TRUE(panel->lines.empty());
    EXPECT_EQ(reactionsShown(*t), 0);
    EXPECT_TRUE(t->chat().reactionAnimationPos.empty());
    // The remote switch gives the default.
    Register::getInstance().setValue("chatDeactivated", pf::Value::null());
    RemoteConfigFirebase::reset();
    FakeRemoteConfig::start({{"CHAT_ACTIVATED", "false"}});
    // The user's own setting was nulled before this, as it would otherwise answer first. The
    // remote value has the opposite sense, so CHAT_ACTIVATED "false" must come out as deactivated
    // true.
    EXPECT_TRUE(ChatVocabulary::chatDeactivated());
}

TEST_F(ChatTest, LinesFromTheServerAndFromTheSystemArriveByName) {
    connect();
    auto t = seated();
    server.call("SuecaScreenUserInterface.userMessage", {"ana", "do servidor", "NORTH"});
    // The call travels over the connection, so the loop is pumped until the balloon shows. The
    // calls through methodTable below run directly and can be checked at once.
    ASSERT_TRUE(ml.pumpUntil([&] { return balloonShown(*t, "north"); }));
    EXPECT_EQ(balloonText(*t, "north"), "do servidor");
    t->methodTable().invoke(*t, "userMessage", {"bia", "/oi", "WEST"});
    EXPECT_EQ(balloonText(*t, "west"), ResourceBundle::get("premadeHiMsg"));
    t->methodTable().invoke(*t, "anonymousMessage", {"Ana entrou na mesa"});
    EXPECT_EQ(panel->lines.back(), "system: Ana entrou na mesa");
}

TEST_F(ChatTest, WithoutAChatPanelLinesStillShowAtTheSeats) {
    // Must come before seated, while the table has not yet asked the hook for its panel.
    withPanel = false;
    auto t = seated();
    t->userMessage("ana", "sem painel", "NORTH");
    t->userMessage("bia", "(Y)", "WEST");
    // There is no seat and no panel for this line; the call must simply do nothing.
    t->anonymousMessage("ninguém ouve");
    EXPECT_EQ(balloonText(*t, "north"), "sem painel");
    EXPECT_EQ(t->appendMsgOnChat("ana", "x"), nullptr);
    EXPECT_TRUE(panel->lines.empty());
}

TEST_F(ChatTest, ATapOnABalloonOpensTheChatPanel) {
    auto t = seated();
    t->userMessage("ana", "me chama", "NORTH");
    pf::MouseEvent click(pf::MouseEvent::CLICK);
    balloon(*t, "north")->dispatchEvent(click);
    EXPECT_EQ(panel->opened, 1);
    // The tap hides the balloon at once instead of leaving it to the fade.
    EXPECT_FALSE(balloonShown(*t, "north"));
    // Goes past the end of the fade to make sure that the balloon is left opaque for its next
    // line.
    advance(4100);
    EXPECT_DOUBLE_EQ(balloon(*t, "north")->alpha(), 1.0);
}

// ------------------------------------------------------------------ emojis and quick chats

TEST_F(ChatTest, EmojisFloatUpFromTheAvatarAndFade) {
    auto t = seated();
    auto avatar = t->getAvatar("bia");
    ASSERT_TRUE(avatar && avatar->parent());
    // Emojis are added beside the avatar, to its parent, so counting that parent's children shows
    // when they come and go.
    const int before = avatar->parent()->numChildren();
    // Before the emoji movie is loaded the line only reaches the panel.
    t->userMessage("bia", "(Y)", "WEST");
    EXPECT_EQ(panel->lines, std::vector<std::string>{"emojis bia: (Y)"});
    EXPECT_EQ(avatar->parent()->numChildren(), before);
    loadMovies();
    t->userMessage("bia", "(Y)<3", "WEST");
    EXPECT_EQ(avatar->parent()->numChildren(), before + 2);
    // In the middle of the flight the newest chip is the parent's last child. It has risen above
    // the avatar, which means a smaller y.
    advance(700);
    auto chip = std::dynamic_pointer_cast<pf::MovieClip>(
        avatar->parent()->getChildAt(avatar->parent()->numChildren() - 1));
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->visible());
    EXPECT_LT(chip->y(), avatar->y());
    // At 1600 ms the chips are not just invisible but removed; otherwise every emoji line would
    // leave children behind.
    advance(900);
    EXPECT_EQ(avatar->parent()->numChildren(), before);
    // The north seat's emojis stand on the table itself.
    const int onTable = t->numChildren();
    t->userMessage("ana", "(Y)", "NORTH");
    // North differs from the west seat above: its emoji is added to the table and not to the
    // avatar's parent.
    EXPECT_EQ(t->numChildren(), onTable + 1);
    advance(1600);
    EXPECT_EQ(t->numChildren(), onTable);
}

TEST_F(ChatTest, WithTheEmojiMovieEmojisAndQuickChatsShowTheirPictures) {
    loadMovies();
    auto t = seated();
    auto avatar = t->getAvatar("caio");
    t->userMessage("caio", "(Y)", "EAST");
    auto emoji = std::dynamic_pointer_cast<pf::MovieClip>(
        avatar->parent()->getChildAt(avatar->parent()->numChildren() - 1));
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->typeName(), "ExternalEmojiLibrary");
    EXPECT_EQ(emoji->currentFrame(), 9);
    t->userMessage("caio", "/lol", "EAST");
    auto b = balloon(*t, "east");
    EXPECT_EQ(b->currentFrame(), 2);
    auto inBalloon = std::dynamic_pointer_cast<pf::MovieClip>(b->getChildByName("emoji"));
    ASSERT_TRUE(inBalloon);
    EXPECT_EQ(inBalloon->currentFrame(), 1);  // "(sfunny)"
    // The emoji clip carries a "vip2" child that must be hidden when it stands in a balloon.
    EXPECT_FALSE(inBalloon->getChildByName("vip2")->visible());
    EXPECT_EQ(balloonText(*t, "east"), ResourceBundle::get("premadeHahaMsg"));
    // A text line afterwards takes the text layout and loses the emoji.
    t->userMessage("caio", "agora texto", "EAST");
    EXPECT_EQ(b->currentFrame(), 1);
    // The balloon is reused for the seat's next line, so the emoji has to be taken out or it would
    // stay beside the new text.
    EXPECT_EQ(b->getChildByName("emoji"), nullptr);
}

TEST_F(ChatTest, WithoutTheEmojiMovieAQuickChatShowsItsTextAlone) {
    auto t = seated();
    t->userMessage("ana", "/tictac", "NORTH");
    auto b = balloon(*t, "north");
    // The layout follows the kind of line and not whether a picture could be loaded.
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_EQ(b->getChildByName("emoji"), nullptr);
    EXPECT_EQ(balloonText(*t, "north"), ResourceBundle::get("premadeTicTacMag"));
    EXPECT_EQ(panel->lines, std::vector<std::string>{"premade ana: /tictac"});
    // Quick chats are not flood-limited.
    for (int i = 0; i < 5; ++i) t->userMessage("ana", "/zz", "NORTH");
    // Six quick chats have been sent by now, three times the number of text lines that would bring
    // up the icon.
    EXPECT_FALSE(floodIconShown(*t, "ana"));
}

TEST_F(ChatTest, BeforeTheMatchAQuickChatUsesTheWaitingBalloon) {
    auto t = seated();
    // Builds the waiting balloon by hand: a hidden clip with a "msg" field, and two frames because
    // a quick chat moves its balloon to frame 2.
    auto waiting = std::make_shared<pf::MovieClip>();
    waiting->setName("msg_waiting_north");
    waiting->setTotalFrames(2);
    auto msg = std::make_shared<pf::TextField>();
    msg->setName("msg");
    waiting->addChild(msg);
    waiting->setVisible(false);
    t->gameScreen->addChild(waiting);
    t->userMessage("ana", "/oi", "NORTH");
    EXPECT_TRUE(waiting->visible());
    EXPECT_FALSE(balloonShown(*t, "north"));
    // The same line is sent before and after this call, so the began flag alone decides which of
    // the two balloons is used.
    t->setGameBegan(true);
    t->userMessage("ana", "/oi", "NORTH");
    EXPECT_TRUE(balloonShown(*t, "north"));
}

TEST_F(ChatTest, AnEmojiLineDuringTheEndScreenGoesToThatScreen) {
    auto t = seated();
    auto end = std::make_shared<zt::test::RecordingScreen>("GameFinalScreen", calls);
    t->matchEnd().finalScreen = end;
    t->addChild(end);
    t->userMessage("ana", "(Y)<3", "NORTH");
    // The end screen gets one call for each code, in the order of the line, and the panel gets
    // nothing.
    EXPECT_EQ(finalEmojis, (std::vector<std::string>{"NORTH (Y)", "NORTH <3"}));
    EXPECT_TRUE(panel->lines.empty());
}

// ------------------------------------------------------------------ reactions

TEST_F(ChatTest, AReactionPlaysOnceAtItsSeatAndFreesIt) {
    auto t = seated();
    // Until the reactions package has loaded nothing shows and the seat stays free.
    t->userMessage("ana", "/reactionlove", "NORTH");
    EXPECT_EQ(reactionsShown(*t), 0);
    // A seat must not be marked busy when nothing plays, because no animation would ever end and
    // free it.
    EXPECT_TRUE(t->chat().reactionAnimationPos.empty());
    loadMovies();
    t->userMessage("ana", "/reactionlove", "NORTH");
    ASSERT_EQ(reactionsShown(*t), 1);
    // Holds the seats where a reaction is playing. An entry blocks further reactions at that seat
    // and has to go when the animation ends.
    EXPECT_EQ(t->chat().reactionAnimationPos, std::vector<std::string>{"NORTH"});
    // A second one at the same seat is dropped; another seat plays at the same time.
    t->userMessage("ana", "/reactionangry", "NORTH");
    t->userMessage("bia", "/reactionangry", "WEST");
    EXPECT_EQ(reactionsShown(*t), 2);
    EXPECT_TRUE(panel->lines.empty());
    // Runs 1360 ms in small steps, enough for both animations to finish and remove themselves.
    for (int i = 0; i < 40; ++i) advance(34);
    EXPECT_EQ(reactionsShown(*t), 0);
    EXPECT_TRUE(t->chat().reactionAnimationPos.empty());
    t->userMessage("ana", "/reactionangry", "NORTH");
    EXPECT_EQ(reactionsShown(*t), 1);
}

TEST_F(ChatTest, AReactionIsKeptInsideTheDesignSpace) {
    loadMovies();
    auto t = seated();
    // The north avatar stands at y 78: the reaction's centre comes down to 75 at least, and no seat
    // pushes it past the sides.
    t->userMessage("ana", "/reactionlove", "NORTH");
    t->userMessage("bia", "/reactionlove", "WEST");
    ASSERT_EQ(reactionsShown(*t), 2);
    for (const auto& c : t->guiLayer->children()) {
        if (c->name() != "reactions") continue;
        // Bounds are taken in the GUI layer's coordinates, so clips can be compared however they
        // are nested. The limits apply to the centre, with 0.1 allowed for rounding: x from 74.9
        // to 1062.1 and y from 74.9.
        const auto b = c->getBounds(t->guiLayer.get());
        EXPECT_GE(b.x + b.width / 2, 74.9);
        EXPECT_GE(b.y + b.height / 2, 74.9);
        EXPECT_LE(b.x + b.width / 2, 1137 - 74.9);
    }
}

TEST_F(ChatTest, TheUsersOwnReactionsAreRememberedWithinBounds) {
    auto t = seated();
    t->userMessage("me", "/reactionangry", "SOUTH");
    advance(2000);
    t->userMessage("me", "/reactionangry", "SOUTH");
    advance(2000);
    t->userMessage("ana", "/reactionlove", "NORTH");
    auto kept = Register::getInstance().getValue("lastReactionUsed");
    ASSERT_TRUE(kept.isList());
    // The same reaction used twice is stored twice, and ana's is not stored. Entries are kept
    // without the "/reaction" prefix.
    EXPECT_EQ(kept.list()->size(), 2u);
    EXPECT_EQ(kept.list()->at(1).toText(), "angry");
    // Even turns send the duck and odd turns love, so the last one, turn 29, is love. With the two
    // from before that makes 32 entries.
    for (int i = 0; i < 30; ++i) {
        t->userMessage("me", i % 2 ? "/reactionlove" : "/reactionduck", "SOUTH");
        advance(2000);
    }
    // Every one is kept, oldest first.
    kept = Register::getInstance().getValue("lastReactionUsed");
    EXPECT_EQ(kept.list()->size(), 32u);
    EXPECT_EQ(kept.list()->at(0).toText(), "angry");
    EXPECT_EQ(kept.list()->back().toText(), "love");
    // Only a length beyond any user's play drops the oldest.
    auto full = pf::List::make();
    for (size_t i = 0; i < TableChat::LAST_REACTIONS_KEPT; ++i) full->push(pf::Value("duck"));
    (*full)[0] = pf::Value("first");
    Register::getInstance().setValue("lastReactionUsed", pf::Value(full));
    t->userMessage("me", "/reactionangry", "SOUTH");
    kept = Register::getInstance().getValue("lastReactionUsed");
    EXPECT_EQ(kept.list()->size(), TableChat::LAST_REACTIONS_KEPT);
    // The marker "first" was at the front of a full list. Adding one entry pushes out exactly that
    // one, so the length stays at the limit and a duck is now the oldest.
    EXPECT_EQ(kept.list()->at(0).toText(), "duck");
    EXPECT_EQ(kept.list()->back().toText(), "angry");
}

TEST_F(ChatTest, BotsReactAtTheirSeatsByChance) {
    loadMovies();
    FakeRemoteConfig::start({{"BOT_REACTION_CHANCE", "100"}});
    auto t = seated();
    // With nothing to say no seat is taken, even at a chance of 100.
    t->chat().attemptReaction({}, {});
    EXPECT_TRUE(t->chat().reactionAnimationPos.empty());
    t->chat().attemptReaction({"/reactionangry"});
    ASSERT_EQ(t->chat().reactionAnimationPos.size(), 1u);
    // The first list belongs to the opponents, who sit to the west and east of the user. The
    // second, used below, belongs to the partner at the north.
    EXPECT_TRUE(t->chat().reactionAnimationPos[0] == "WEST" || t->chat().reactionAnimationPos[0] == "EAST");
    advance(2000);
    // Over many tries the partner list speaks at the north now and then.
    bool north = false;
    // Who speaks is drawn at random, so the test tries up to 40 times and stops at the first
    // reaction from the north. The advance in the loop lets a reaction end, as a busy seat would
    // drop the next one.
    for (int i = 0; i < 40 && !north; ++i) {
        t->chat().attemptReaction({"/reactionangry"}, {"/reactionlove"});
        north = std::find(t->chat().reactionAnimationPos.begin(), t->chat().reactionAnimationPos.end(),
                          "NORTH") != t->chat().reactionAnimationPos.end();
        advance(2000);
    }
    EXPECT_TRUE(north);
    // At a table of two the opponent speaks at the north.
    auto two = open("TRUCOMANO", "GALERA");
    // With two seats there is no west or east, so the opponents' list must speak from the north,
    // the partner's place at a table of four.
    two->directions = {"NORTH", "SOUTH"};
    two->enterPlayer("NORTH", "rival", "");
    two->chat().attemptReaction({"/reactionangry"});
    EXPECT_EQ(two->chat().reactionAnimationPos, std::vector<std::string>{"NORTH"});
}

TEST_F(ChatTest, BotsStayQuietWithoutTheirChance) {
    FakeRemoteConfig::start({{"BOT_REACTION_CHANCE", "0"}});
    auto t = seated();
    // Repeated, since a single quiet try could also be luck.
    for (int i = 0; i < 20; ++i) t->chat().attemptReaction({"/reactionangry"}, {"/reactionlove"});
    EXPECT_TRUE(t->chat().reactionAnimationPos.empty());
}

// ------------------------------------------------------------------ system lines, icons, panel, picker

TEST_F(ChatTest, PokerSystemLinesWaitForThePokerLog) {
    auto t = open("POKER", "GALERA");
    t->anonymousMessage("Mão 12: Ana ganhou");
    EXPECT_TRUE(panel->lines.empty());
    Register::getInstance().setValue("pokerLog", true);
    t->anonymousMessage("Mão 13: Bia ganhou", true);
    // The line about hand 12 does not turn up later: what arrives while the log is off is dropped,
    // not stored.
    EXPECT_EQ(panel->lines, std::vector<std::string>{"system: Mão 13: Bia ganhou"});
}

TEST_F(ChatTest, TheIconsFollowTheChatSwitch) {
    auto t = seated();
    // The icons are made by hand with the number of frames that the method may go to; the "vip2"
    // child is there to show that it gets hidden.
    t->chat().chatIcon = std::make_shared<pf::MovieClip>();
    t->chat().chatIcon->setTotalFrames(2);
    t->chat().emojiIcon = std::make_shared<pf::MovieClip>();
    t->chat().emojiIcon->setTotalFrames(3);
    auto vip = std::make_shared<pf::MovieClip>();
    vip->setName("vip2");
    t->chat().emojiIcon->addChild(vip);
    t->chat().setChatAndEmojiIcon();
    EXPECT_EQ(t->chat().chatIcon->currentFrame(), 1);
    EXPECT_TRUE(t->chat().emojiIcon->visible());
    EXPECT_EQ(t->chat().emojiIcon->currentFrame(), 2);
    EXPECT_FALSE(vip->visible());
    Register::getInstance().setValue("chatDeactivated", true);
    // Called again after the change, as the method sets the icons from the switch at the time of
    // the call. Off puts the chat icon on frame 2 and hides the emoji icon altogether.
    t->chat().setChatAndEmojiIcon();
    EXPECT_EQ(t->chat().chatIcon->currentFrame(), 2);
    EXPECT_FALSE(t->chat().emojiIcon->visible());
}

TEST_F(ChatTest, TheEmojiIconOpensAndClosesThePicker) {
    auto t = seated();
    t->openInteractions();
    EXPECT_EQ(picker->opened, 1);
    EXPECT_EQ(t->chat().interactions, picker);
    EXPECT_FALSE(picker->poker);
    // The same call works as a toggle: interactions holds the open picker, and a second call
    // closes it and clears the pointer so that the next call can open it again.
    t->openInteractions();
    EXPECT_EQ(picker->closed, 1);
    EXPECT_EQ(t->chat().interactions, nullptr);
    auto poker = open("POKERTEXAS", "GALERA");
    poker->openInteractions();
    // The landscape flag depends on the game: false at the Sueca table above and true at this
    // poker table.
    EXPECT_TRUE(picker->poker);
}

TEST_F(ChatTest, TheChatIconOpensThePanelUnlessTheProblemReportIsOpen) {
    auto t = seated();
    t->chat().openChatClicked();
    EXPECT_EQ(panel->opened, 1);
    EXPECT_GE(panel->popUps, 1);
    // A report panel that is always open and shows nothing; the table needs no more than the
    // answer of open().
    class OpenReport : public BugReportPanel {
      public:
        pf::DisplayObjectPtr display() override { return nullptr; }
        bool open() const override { return true; }
        void openReport() override {}
    };
    t->bugReport = std::make_shared<OpenReport>();
    t->openChat();
    // Still the one opening from the icon: the request made while the report is open is dropped.
    EXPECT_EQ(panel->opened, 1);
}

TEST_F(ChatTest, TheChatUnblockQuestionIsTheMenusVoteScreen) {
    auto t = seated();
    t->methodTable().invoke(*t, "showProposeChatConfirmation", {});
    ASSERT_TRUE(GameMenu::anulScreen);
    // Having a stage means that the question is really on display and not only created.
    EXPECT_TRUE(GameMenu::anulScreen->stage());
    // anulScreen is static, so it is closed here to keep the question from living on after this
    // test.
    GameMenu::closeAnulScreen();
}

}  // namespace
