#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/news/NewsItem.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Owner.h"
#include "utils/Random.h"

namespace pf {
class URLLoader;
}

namespace zt {

class AsyncImage;
class Dialog;
class DragableObject;
class Screen;

/// The site's news feed for the apps, loaded once per run and kept in the store for the next start.
/// It picks the item the lobby shows as a card (or a full picture banner), prepares the full-screen
/// picture overlay shown at most once per run, opens the news dialog of an item without a link,
/// follows news links (into the app for "premium" links, else a web page the game server signs the
/// user into), and shows the change log of each major version.
class NewsLoader {
  public:
    /// What the news needs of the screens above it (the lobby), set where the app is put together.
    struct Hooks {
        /// Selects the game on the game choice screen.
        std::function<void(Screen& gameChoice, const std::string& game)> selectGame;
        /// Opens the room on a room choice screen; false when the screen is none.
        std::function<bool(Screen& roomChoice, const std::string& room)> openRoom;
    };
    static Hooks& hooks();

    /// Creates the one loader, which starts the load; a second call keeps the first.
    static void init();
    /// The loader; null before init().
    static NewsLoader* get();
    /// Forgets the loader and the state of the run (tests, and a fresh start).
    static void reset();

    // ------------------------------------------------------------ the feed
    /// The held list, sorted.
    std::vector<NewsItem> news;
    /// The item selected last.
    std::optional<NewsItem> currentNews;
    /// The content host: the site address with its first "www" turned into "cdn".
    static std::string contentHost();
    static std::string feedUrl();
    /// The random source of the order among equal items (a seed replays it).
    static void setRandomSeed(uint32_t seed);

    // ------------------------------------------------------------ selection
    /// The item to show as a card, or none; prepares the overlay of overlay items a moment later.
    std::optional<NewsItem> getCurrentNews();
    /// Marks the current item seen (the card's close).
    void removeCurrentNews();
    static bool isSeen(int64_t id);
    static void markSeen(int64_t id);

    // ------------------------------------------------------------ the card and the banner
    /// Draws the item into the panel's content at y (moved right by x); the y below it.
    static double drawNews(const NewsItem& item, double x, double y, DragableObject& panel, double width,
                           bool landscape, double bottomGap = 0, bool bitmapBackground = false);
    static double getNewsBottomY(double y, double bottomGap, bool landscape, double height = 165,
                                 bool full = false);
    static constexpr double BANNER_H = 165;
    static constexpr const char* BANNER_NAME = "newsLoader";

    // ------------------------------------------------------------ the news dialog
    static void openNewsDialog(const NewsItem& item);
    /// True when a dialog was open (it is closed now).
    static bool closeNewsDialog();
    static std::shared_ptr<Dialog> newsDialog;

    // ------------------------------------------------------------ the full-screen overlay
    /// Shows the prepared overlay when everything allows it; true when it was shown.
    bool showFullOverlay();
    static bool isOverlayImageVisible();
    static void removeOverlay();
    static void moveFullOverlayToTop();
    /// The overlay's lightbox, null when none is prepared.
    static pf::MovieClipPtr overlayLightBox();
    static std::shared_ptr<AsyncImage> overlayImage;
    static int64_t currentOverlayNewsId;
    static bool fullOverlayAlreadyShow;

    // ------------------------------------------------------------ links
    /// Opens a news link: internal links lead into the app, others go to the web viewer.
    static void openLink(const std::string& url);
    /// True when the link is an internal one ("premium..."), which it then follows.
    static bool handleInternalUrl(const std::string& url);

    // ------------------------------------------------------------ the change log
    /// Loads and shows the change log of the running major version, once per version unless forced.
    static void showNewsChangelog(bool forceShow = false);
    /// The address of the change-log movie of a major version.
    static std::string changelogUrl(const std::string& major);
    /// Shows the change-log movie of the text (its header and the page set it names) and marks the
    /// major version shown; false, logged, when the text is no change-log movie.
    static bool showChangelogMovie(const std::string& movieText, const std::string& major);
    static void closeChangelog();
    /// The change-log movie on the stage, or null.
    static pf::MovieClipPtr changelogMovie();

  private:
    NewsLoader();
    void load();
    void onFeed(const std::string& body);
    void fillPlaceholders(NewsItem& item);
    void prepareOverlay(const NewsItem& item);
    static void onChangelogShown(const pf::MovieClipPtr& movie);

    std::unique_ptr<pf::URLLoader> request_;
    pf::Owner owner_;
};

}  // namespace zt
