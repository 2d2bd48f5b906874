#pragma once

#include <string>
#include <vector>

namespace zt {

/// The per-game facts the shared screens, cards and sounds act on, one row per
/// game key. The shared layers ask a row a question of its own ("does the
/// menu offer the annulment vote?") instead of naming games and families, so a
/// new game is its folder, its registration and its row here. A key the
/// catalogue does not know gets the defaults: what the shared code does for a
/// game with nothing special about it.
struct GameTraits {
    /// One labelled frame of the card clip and the named parts it lays out.
    struct CardFrame {
        /// The frame's label in the card clip; "" for the common frame 2.
        std::string label;
        /// A large value text over a corner suit, and a body with a frame of its own per suit.
        bool bigValue = false;
        /// The modern value and suit pictures: the modern styles draw them, the traditional style
        /// their old form, any other style the plain value text and suit picture.
        bool modernFaces = false;
        /// The modern pictures in every style, with the large suit of the foundations.
        bool alwaysModern = false;
        /// The marks of a trick won, drawn and won plainly, and the flare.
        bool trickMarks = true;
        /// The mark of a card in a meld.
        bool meldMark = false;
        /// The points a card is worth in a call.
        bool pointsMark = false;
        /// The mark of a card in the best hand.
        bool handStrength = false;
        /// The mark of a card whose play is forced.
        bool forcedMark = false;
        /// The points badge and its winning glow.
        bool pointsBadge = false;
    };

    /// One match length of the bot-level set-up: the value stored and the message key of its button.
    struct MatchLength {
        int value;
        std::string label;
    };

    /// Which frame the shared scoreboard shows.
    enum class Scoreboard {
        Teams,           // a line per team
        Seats,           // a line per seat
        TricksAndStake,  // the stake of the hand and each team's trick lights
    };

    /// Whether the room choice keeps the old ranked room where the remote switch hides it.
    enum class OldRankedRoom {
        FollowsSwitch,
        KeptForPassport,  // kept for a signed-in user with a passport
        Kept,
    };

    /// The picture of the game's drawn logo.
    enum class LogoArt {
        Cards,  // cards, or the board when the catalogue calls the game a board game
        Dominoes,
        Board,
        Chess,     // a pawn on the board
        Checkers,  // discs on the board
        Morris,    // the three squares of the mill board
        Ludo,
        Bingo,
        Backgammon,
        Sketch,
    };

    /// When the app keeps the game's sound groups.
    enum class SoundNeed {
        WhenAvailable,  // the game can be played in this edition
        WhenListed,     // the game is on the game list
    };

    // ------------------------------------------------------------ cards and looks

    /// The card clip's frame and parts for the game's cards.
    CardFrame cardFrame;
    /// The deck style a card of the game draws when no style is given or stored.
    std::string fallbackDeck = "VEXA";
    /// The deck style the user has before choosing one (a single-deck game adds its deck letter).
    std::string defaultDeck = "TRADICIONAL";
    /// The codes have the Spanish knave and knight the other way round: 11 is the knight, 12 the knave.
    bool swapsSpanishCourts = false;
    /// The court cards show the French letters (V, D, R) in every language.
    bool frenchCourtLetters = false;
    /// The decks the looks chooser offers first.
    std::vector<std::string> ownDecks = {"TRADICIONAL"};
    /// The seasonal decks follow the game's own ones.
    bool seasonalDecks = true;
    /// The decks offered after the seasonal ones.
    std::vector<std::string> moreDecks = {"VEXA_COPAS",  "HALLOWEEN",       "VEXA_20",    "POKER",
                                          "TARVO_139",   "SOLITAIRE1",      "SOLITAIRE2", "SOLITAIRE3",
                                          "FESTAJUNINE", "ANNIVERSARY2025", "CHRISTMAS3", "CARNAVAL2026"};
    /// How many of the offered decks a user without a passport may use.
    int freeDecks = 1;
    /// Only the four classic felts are offered (the board games other than the tile games get them too).
    bool classicFeltsOnly = false;
    /// The looks are domino tile sets, not decks.
    bool looksAreTiles = false;
    /// The green felt of every type belongs to every user.
    bool ownsGreenFelts = false;
    /// The table and the play-now screen offer the looks chooser (where the game changes its cards).
    bool hasLooksChooser = true;
    /// The themed deck's dialog may be offered at the table (where the game changes its cards).
    bool offersThemedDeckDialog = true;
    /// Where the table's looks icon stands, centred, at a lying table: this far in from the right edge and
    /// this low. The default sits under the menu button; a game whose East seat lies there moves it.
    double looksIconFromRightInLandscape = 48;
    double looksIconYInLandscape = 124;

    // ------------------------------------------------------------ the table

    /// The table clip's child that is the felt ("" = "table", or the new felt where the game has one and
    /// the remote switch shows it).
    std::string feltChild;
    /// The table clip has a new felt (child "table_new") beside the old one, chosen by a remote switch.
    bool hasNewFelt = false;
    /// The table draws the felt's colour itself (changeTableType) rather than the felt's type frames.
    bool tableDrawsFelt = false;
    /// The felt's frames are named by colour alone.
    bool feltFramesByColour = false;
    /// The felt is a board whose colour frames are numbered (5 on in landscape, 9 on in portrait).
    bool boardFelt = false;
    /// The felt's own frames for the green classic felt ("" = the common ones): prefix + "_landscape" or
    /// "_portrait".
    std::string greenFeltFrame;
    /// The table clip has a frame per orientation.
    bool tableClipFollowsOrientation = true;
    /// The message strip stays visible when the table is set up.
    bool keepsMessageStrip = false;
    /// The name of the table screen in analytics ("" = the key, capitalised, + "GameScreen").
    std::string analyticsScreenName;
    /// The seats are the letters A to D: the user sits at A and the seats' clips are lettered.
    bool letteredSeats = false;
    /// The prefix of the avatar clips the winners' coins fly to, at a table of single players.
    std::string soloWinnerAvatar = "avatar_mini_";
    /// The prefix of the avatar clips the winners' coins fly to, at a table of teams.
    std::string teamWinnerAvatar = "avatar_mini_";
    /// The waiting text goes into the table's own box ("waitingMsg") above the board.
    bool waitingTextInBox = false;
    /// The chat balloons' text sits higher, for the game's smaller balloons.
    bool compactBalloon = false;
    /// The store switch that must be on for the system lines to reach the chat ("" = always).
    std::string chatLogSwitch;
    /// The table has a chat: its chat and emoji buttons come alive.
    bool hasTableChat = true;
    /// In landscape the emoji button and its panel sit at the bottom left.
    bool emojiBottomLeftInLandscape = false;
    /// The chat is the room's, not a table's: its lines carry the sender's alias, it has no reactions page,
    /// it stays down when the keyboard opens, and in portrait its interactions panel sits above it.
    bool chatIsRoomWide = false;
    /// At the table the interactions panel shows the reactions alone, without tabs, on the reaction
    /// page's second frame.
    bool chatReactionsOnly = false;
    /// A swipe opens the chat.
    bool swipeOpensChat = true;
    /// The table offers the orientation button.
    bool offersOrientationIcon = true;
    /// In portrait the version line sits lower, below the top seats.
    bool versionLineLowInPortrait = false;
    /// The height of the play area the advert strip leaves room for.
    double bannerPlayArea = 1137 + 10;
    /// The seats' turn timers are the short bar, also the user's.
    bool smallTurnTimer = false;
    /// The user's turn light is the clip's first ("current_player_a"), away from the seats.
    bool ownLightIsFirst = false;
    /// The turn lights stay on their frame instead of counting the time down.
    bool turnLightsStill = false;
    /// The user's avatar shows the time bank's bonus.
    bool showsTimeBonus = true;
    /// The other seats' lights go out when a turn starts even if no seat has the turn.
    bool lightsOutWithoutTurn = false;
    /// The looping sound goes on when the deal starts.
    bool keepsLoopOnDeal = false;
    /// Alone at the table after a match, the user sees the logo and the waiting text again.
    bool waitsAgainAfterMatch = false;
    /// A match ends on the end-of-match screen.
    bool hasEndOfMatchScreen = true;
    /// A won match pays the coins the table counted, in any room, and counts for no training mission.
    bool paysOwnCoins = false;
    /// A match lost or drawn reports the training statistics in any room.
    bool sendsTrainingStatsAlways = false;

    // ------------------------------------------------------------ seats, bots and leaving

    /// The game takes no bots in place of people: no bots button in the ranked rooms, no completing a table
    /// with bots (the table says so) and no fake humans.
    bool refusesBots = false;
    /// At a training table the call to begin with bots does nothing: the table starts its bots itself.
    bool trainingTableStartsOwnBots = false;
    /// Players not signed in never watch a video to play a training match with bots.
    bool botsWithoutVideo = false;
    /// The game's people bots are its own shorter list: the user's display name is drawn from it and the
    /// offline seats get the ordinary bots.
    bool ownPeopleBots = false;
    /// A seated player's avatar stays where it is instead of moving onto its seat's marker.
    bool avatarStaysOnEnter = false;
    /// A seated avatar shows no border.
    bool avatarWithoutBorder = false;
    /// A player who leaves keeps their seat's name, for the hand that stays on the table.
    bool leftSeatKeepsName = false;
    /// The seats offer the invite buttons (outside the rooms that never do).
    bool seatInvites = true;
    /// The table's extra arguments are a list whose second item says the table came from the social
    /// network (otherwise the arguments are that word themselves).
    bool socialMarkInList = false;
    /// Leaving a training table keeps the training room chosen.
    bool keepsTrainingRoomOnLeave = false;
    /// The match's time is the saved system's own clock ("timeElapsed"), not the scoreboard's.
    bool matchTimeInSystem = false;
    /// A training match saves itself as it goes.
    bool autoSavesTraining = true;
    /// In the app's one-game edition, leaving the table asks to quit and quits the app.
    bool leavingQuitsSingleEdition = false;

    // ------------------------------------------------------------ the table's menu

    /// The menu is the one-player app's: ranking, profile, new game, tutorial, terms and privacy entries,
    /// the table pauses while it is open, restart deals the same seed and closing may go back to the
    /// game's lobby.
    bool soloMenu = false;
    /// The menu offers the vote to annul the match (in the rooms that have it).
    bool menuOffersAnnulment = true;
    /// The symbol of the game's table clip, by which the menu finds the two facts below.
    std::string tableClip;
    /// Read through the table clip: the menu offers the hints switch.
    bool menuHints = false;
    /// Read through the table clip: the menu has no chat, annulment or restart.
    bool bareMenu = false;

    // ------------------------------------------------------------ the bot-level set-up

    /// The set-up's frames for the match lengths (label suffix, "" = no lengths to choose).
    std::string durationFrames;
    /// The remote switch that must be on for the lengths to be offered ("" = none).
    std::string durationConfigKey;
    /// The lengths offered, in button order.
    std::vector<MatchLength> durationLengths;
    /// The chosen length is stored under the game's own key ("currentDuration_" + key), not the frames'.
    bool durationKeyOfItsOwn = false;
    /// The length chosen when none is stored (0 = the first offered).
    int defaultDuration = 0;
    /// The table marks the set-up to be skipped once, and a started set-up leaves no mark.
    bool botSetUpSkippedOnce = false;

    // ------------------------------------------------------------ the scoreboard

    Scoreboard scoreboard = Scoreboard::Teams;
    /// From closed, the arrow opens the board fully.
    bool scoreboardOpensFully = false;
    /// The board has a half-open state.
    bool scoreboardHasHalfState = true;
    /// The board shows no team totals.
    bool scoreboardHidesTotals = false;

    // ------------------------------------------------------------ lobby and start

    OldRankedRoom oldRankedRoom = OldRankedRoom::FollowsSwitch;
    /// The rooms the room choice offers in place of the stake rooms: the game's levels (empty = none).
    std::vector<std::string> roomLevels;
    /// The amount each level's description names, in level order.
    std::vector<std::string> levelAmounts;
    /// The room choice's own frames: prefix + "_com_video" or "_sem_video" ("" = the common frames).
    std::string roomChoiceFrames;
    /// The room choice shows the guided tutorial and, after it, the news banner.
    bool showsGuidedTutorial = true;
    /// Choosing the game skips the room choice: its training table opens at once.
    bool opensStraightToTraining = false;
    /// The first training match starts by itself unless the remote switch says otherwise (the
    /// switch's default).
    bool firstMatchTrainingByDefault = false;
    /// The rules box shows six rules.
    bool sixRules = false;
    /// The rank button of the play-now screen opens the game's other stake room ("RALE").
    bool rankButtonPlaysRale = false;
    /// An advert may come before the training table.
    bool advertBeforeTable = true;
    /// Playing offline is reported to the server.
    bool reportsOfflinePlay = true;
    /// The table's sounds start before the table opens.
    bool startsTableAudios = false;
    /// The table opens without the loading banner, in its orientation.
    bool opensWithoutLoadingBanner = false;
    /// A restart plays the level again through the room choice.
    bool restartPlaysLevel = false;
    /// The drawn logo's picture.
    LogoArt logoArt = LogoArt::Cards;
    /// How much narrower the logo is drawn in the search results.
    double logoInset = 0;

    /// The widget that draws one table of a room's table list.
    enum class RoomTable {
        Chairs,  // the common table with its chairs
        Sketch,  // SketchTable
        MauMau,  // MauMauTable, the stack of seats
    };
    RoomTable roomTable = RoomTable::Chairs;
    /// In the subscribers' room the tables take the colour of their page and the strip.
    bool subscriberTablesColoured = false;
    /// Sitting at a room's table needs no check of the user's coins.
    bool roomSkipsCreditCheck = false;
    /// The room's stake words (the stake, "ANTE", "POT", "BOTE") read "BLIND".
    bool stakeWordIsBlind = false;
    /// The room choice's statistics show only the victories and the defeats, under these labels (""
    /// = every statistic, under the clip's labels).
    std::string statsVictoryLabel;
    std::string statsDefeatLabel;
    /// Choosing training offers to go on with a saved match.
    bool offersSavedGame = true;
    /// The play-now screen may show the first-access tutorial.
    bool firstAccessTutorial = true;
    /// The drawing of the matchmaking screen's table ("" = the card table, or the two-seat one).
    std::string matchmakingTable;
    /// The game list marks the game's tile as new.
    bool newFlag = false;
    /// The game is hidden from an underage user's game list.
    bool adultsOnly = false;
    /// How the game list shows the game as an advert.
    enum class ListAdvert {
        None,
        WhenSwitchOn,  // in the all-games app, while the remote switch of the advert games is on
        Always,
    };
    ListAdvert listAdvert = ListAdvert::None;
    /// Whether choosing the game shows the play-now screen.
    enum class PlayNow {
        AsConfigured,  // for new users, by the game's remote switch
        Never,
        Always,
    };
    PlayNow playNow = PlayNow::AsConfigured;

    // ------------------------------------------------------------ the end of a match

    /// The end of a match may show an interstitial advert (before the final screen, and on leaving a
    /// training match).
    bool endOfMatchAdverts = true;
    /// The final screen's countdown in seconds (0 = the configured one).
    int finalScreenSeconds = 0;
    /// The final screen offers the prize video at every stake level.
    bool prizeVideoAtAnyLevel = false;
    /// The ranking is kept per game mode and asked for as the key followed by the mode.
    bool rankedPerMode = false;
    /// The ranking shows points only.
    bool rankingPointsOnly = false;
    /// A ranked level is entered at once: the play-now level skips the pay dialog and the unlimited level
    /// is a room like the others.
    bool rankedLevelsEnterDirectly = false;
    /// The subscribers' levels are named as hold'em's blinds.
    bool holdemLevelNames = false;
    /// The final screen plays its entrance.
    bool finalScreenEntrance = true;

    // ------------------------------------------------------------ the app's edition, read with its key

    /// The edition hides the similar games' link of the rules box.
    bool editionHidesSimilarGames = false;
    /// The edition counts the daily missions at the end of a match.
    bool editionCountsDailyMissions = true;
    /// The edition shows an advert after a table was left.
    bool editionShowsExitAdvert = true;
    /// In the edition the orientation chosen at a table is the app's too.
    bool editionOrientationAppWide = false;
    /// In the app's one-game edition, signing out keeps the screens and opens the game choice rather
    /// than the game's lobby.
    bool editionSignOutToGameChoice = false;
    /// The edition's matches are long: it asks for a rating after fewer of them (two, not three, when the
    /// store does not say).
    bool editionLongMatches = false;

    // ------------------------------------------------------------ sounds and avatars

    /// The sound groups (GameSoundsFiles' numbers) the game needs.
    std::vector<int> soundGroups;
    SoundNeed soundNeed = SoundNeed::WhenListed;
    /// The sound groups are needed in the game's own edition even when it is not listed.
    bool soundsInOwnEdition = false;
    /// Without a sign-in the picture made on the device is the user's only: the other players keep theirs.
    bool devicePictureOnlyForSelf = false;

    /// The row of a game key, in any case; a key the catalogue does not know gets the defaults.
    static const GameTraits& of(const std::string& gameType);
    /// The row of a key spelt as the catalogue spells it (upper case); any other spelling gets the
    /// defaults. For the callers that compare a stored key as it is.
    static const GameTraits& ofExactKey(const std::string& gameType);
    /// The first row, in catalogue order, whose table clip is the symbol; the defaults when none is.
    static const GameTraits& ofTableClip(const std::string& symbol);
    /// The labelled frames of the card clip, in frame order (3 on).
    static const std::vector<CardFrame>& cardFrames();
    /// The frame of a label: "" is the common frame; null for a label the card clip lacks.
    static const CardFrame* cardFrameOf(const std::string& label);
};

}  // namespace zt
