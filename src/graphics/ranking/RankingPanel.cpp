// The ranking panel: set-up, the server calls and their answers.
#include "graphics/ranking/RankingPanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <unicode/unistr.h>

#include "connection/DIVUShared.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/component/ComboBox.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/TextTranslator.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& rankingLog() {
    static Logger& l = Logger::getLogger("graphics::RankingPanel");
    return l;
}

std::string upperAscii(std::string s) {
    // The cast to unsigned char is required: toupper is undefined for the negative values that
    // bytes of accented UTF-8 letters can have as plain char.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

/// A trailing value of a page result: an integer or its text.
std::optional<int> integerOf(const pf::Value& v) {
    if (v.isNumeric()) return pf::exactValue<int>(v);
    // Only one to ten plain digits count, so "-3" and "1.5" give no value. The empty check is
    // needed because all_of is true for an empty range; ten digits is the length of the largest
    // 32-bit int.
    if (v.isText() && !v.text().empty() && v.text().size() <= 10 &&
        std::all_of(v.text().begin(), v.text().end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return pf::exactValue<int>(v);
    return std::nullopt;
}

}  // namespace

RankingPanel::RankingPanel() {
    setName("ranking");
    // Wherever the panel stands (room choice, Solitaire lobby), a row's picture opens that player's card.
    openProfile = [](const std::string& nick) {
        // The hook is looked up at tap time, so one installed after the panel was built still
        // works. With none set the tap does nothing.
        if (auto& open = ScreenHooks::hooks().openPlayerCard) open(nick);
    };
    build();
}

std::string RankingPanel::text(const std::string& key) const {
    return ResourceBundle::get(key);
}

bool RankingPanel::isSolitaire() const {
    return GameTraits::of(gameType).rankedPerMode;
}

bool RankingPanel::pointsOnly() const {
    return GameTraits::of(gameType).rankingPointsOnly;
}

// Turns a label such as "CRÉDITOS" into "Créditos". ICU does the lowering because accented letters
// take several bytes in UTF-8, which a bytewise loop would miss. A label under two units long is
// returned unchanged.
std::string RankingPanel::creditsLabel() const {
    // The first character as it is, the rest in lower case.
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text("credits"));
    if (u.length() < 2) return text("credits");
    icu::UnicodeString rest = u.tempSubString(1);
    rest.toLower();
    std::string out;
    (u.tempSubString(0, 1) + rest).toUTF8String(out);
    return out;
}

void RankingPanel::init(DIVUShared* endpoint, const std::string& game, bool land,
                        const std::shared_ptr<pf::DisplayObjectContainer>& host, int gameMode) {
    endpoint_ = endpoint;
    gameType = game;
    landscape = land;
    host_ = host;
    isFilterByCredits = true;
    isFilterByFriends = false;
    rankingTypeString = "week";
    if (isSolitaire()) {
        gotoAndStop(land ? "land_solitaire" : "port");
        isFilterByCredits = false;
        // A kind the lobby does not know is read as draw one.
        if (gameMode != 1 && gameMode != 2 && gameMode != 3) gameMode = 1;
        // Kinds 1 and 3 start by points and are labelled with their number, as "turn" text plus 3.
        // Kind 2, the duel, starts by credits and its label replaces the numbered one.
        selectedRankingSolitaire = gameMode;
        measureLabel_ = text("turn") + " " + std::to_string(gameMode);
        if (gameMode == 2) {
            isFilterByCredits = true;
            measureLabel_ = text("duel");
        }
    } else {
        gotoAndStop(land ? "land" : "port");
        if (auto close = getChildByName("close")) close->setVisible(false);
        measureLabel_ = creditsLabel();
    }
    periodLabel_ = text("weekly");
    scopeLabel_ = text("all");
    for (const char* t : {"posTitle", "nickTitle", "ptsTitle"})
        if (auto tf = getChild<pf::TextField>(t)) tf->setMouseEnabled(false);
    // The taps of an earlier set-up go, so that none runs twice.
    taps_.cancelAll();
    for (int b = 1; b <= 5; ++b)
        if (auto pg = getChildByName("pg" + std::to_string(b)))
            pg->addEventListener(
                pf::MouseEvent::CLICK, [this, b](pf::Event&) { pageClicked(b); }, taps_);
    auto pages = getChild<pf::DisplayObjectContainer>("pages");
    for (const bool right : {false, true})
        if (auto arrow = pages ? pages->getChildByName(right ? "arrowRight" : "arrowLeft") : nullptr)
            arrow->addEventListener(
                pf::MouseEvent::CLICK, [this, right](pf::Event&) { arrowClicked(right); }, taps_);
    // The names count from 1 and the lists from 0: "combo1" opens list 0, the measure.
    for (int i = 0; i < 3; ++i)
        if (auto combo = getChildByName("combo" + std::to_string(i + 1)))
            combo->addEventListener(
                pf::MouseEvent::CLICK, [this, i](pf::Event&) { openList(i); }, taps_);
    // The first card stays for the first answer to fill; the others show only when a page has them.
    for (int i = 2; i <= 6; ++i)
        if (auto card = getChildByName("card" + std::to_string(i))) card->setVisible(false);
    drawLabels();
    rankingData.clear();
    pageRows_.clear();
    pagesEnabled = true;
    updatePageNumber();
}

// Solitaire kinds are part of the key: a game "abc" gives "ABC1" or "ABC3". The duel, kind 2, also
// asks for "ABC1"; init sets the two apart through isFilterByCredits, which travels as a separate
// argument. Other games send their type unchanged.
std::string RankingPanel::getGameTypeToRequest() const {
    if (!isSolitaire()) return gameType;
    return upperAscii(gameType) +
           std::to_string(selectedRankingSolitaire == 2 ? 1 : selectedRankingSolitaire);
}

// Has to run before a request's arguments are built, since they copy isFilterByCredits. For a game
// ranked by points only it overrides whatever was chosen.
void RankingPanel::prepareMeasure() {
    if (pointsOnly()) isFilterByCredits = false;
}

void RankingPanel::send(const std::string& method, pf::List args,
                        void (RankingPanel::*handler)(const pf::Value&)) {
    if (!endpoint_ || endpoint_->isClosed()) {
        rankingLog().warn("{}: no open endpoint, nothing sent", method);
        return;
    }
    // The serial is captured at sending and compared when the answer comes. The page requests
    // raise it first, so a new page request silences every answer still under way. The weak
    // reference lets the panel go meanwhile, and the lock keeps it alive while the handler runs.
    const int serial = requestSerial_;
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    endpoint_->propagateMethodCallback(
        method,
        [weak, serial, handler](const pf::Value& v) {
            auto me = std::dynamic_pointer_cast<RankingPanel>(weak.lock());
            // An answer to a request that a later one replaced is dropped.
            if (!me || serial != me->requestSerial_) return;
            (me.get()->*handler)(v);
        },
        std::move(args));
}

void RankingPanel::requestMyRankingPage() {
    rankingData.clear();
    prepareMeasure();
    ++requestSerial_;
    send("MobileLoginHandler.requestMyRankingPage",
         {pf::Value(getGameTypeToRequest()), pf::Value(rankingTypeString), pf::Value(isFilterByFriends),
          pf::Value(isFilterByCredits)},
         &RankingPanel::setRanking);
}

void RankingPanel::requestRankingData() {
    rankingData.clear();
    if (!endpoint_) return;
    prepareMeasure();
    ++requestSerial_;
    send("MobileLoginHandler.requestRankingData",
         {pf::Value(getGameTypeToRequest()), pf::Value(rankingOffset), pf::Value(PAGE_SIZE),
          pf::Value(rankingTypeString), pf::Value(isFilterByFriends), pf::Value(isFilterByCredits)},
         &RankingPanel::setRanking);
}

// First half of an update: sorts the answer into rows and trailing numbers, then finds the
// player's own row. applyMyRanking draws the result, either at once or after a second server call,
// so the cards do not change before that row is settled.
void RankingPanel::setRanking(const pf::Value& data) {
    if (isSolitaire()) Screen::showSimpleLoading(10);
    // A server error: the rows keep what they showed.
    if (data.isNullish()) return;
    if (!data.isList()) {
        rankingLog().warn("Ranking page of {} is not a list: {}", gameType, data.toText(200));
        Screen::removeSimpleLoading();
        pagesEnabled = true;
        return;
    }
    setVisible(true);
    if (pointsOnly()) {
        measureLabel_ = text("pointsNormal");
        isFilterByCredits = false;
    }
    const pf::List& items = *data.list();
    emptyResult_ = items.empty();
    pageRows_.clear();
    std::vector<int> trailing;
    size_t dropped = 0;
    for (const auto& item : items) {
        // A row is tried first and a bare number second; an item that is neither is logged and
        // skipped, so one bad item does not cost the page.
        if (auto row = RankingRow::parse(item)) {
            if (pageRows_.size() < MAX_PAGE_ROWS)
                pageRows_.push_back(*row);
            else
                ++dropped;
        } else if (auto n = integerOf(item)) {
            trailing.push_back(*n);
        } else {
            rankingLog().warn("Ranking page of {}: not a row: {}", gameType, item.toText(120));
        }
    }
    if (dropped)
        rankingLog().warn("Ranking page of {}: {} rows past the page of five dropped", gameType, dropped);
    int lastPosition = 0;
    // With friends the last two numbers are the last position and then the player's own place
    // among friends; otherwise just the last number counts. So 23, 7 gives last position 23 and
    // own place 7.
    if (isFilterByFriends && trailing.size() >= 2) {
        lastPosition = trailing[trailing.size() - 2];
        myFriendsPosition = trailing.back();
    } else if (!trailing.empty()) {
        lastPosition = trailing.back();
    }
    // Rounds up to pages of five: position 10 is on page 2, 11 on page 3. Without a positive
    // position there is one page.
    lastPage = lastPosition > 0 ? (lastPosition - 1) / PAGE_SIZE + 1 : 1;
    auto user = DIVUUser::getInstance();
    if (DIVUUser::isLogged() && user) {
        const auto mine = std::count_if(pageRows_.begin(), pageRows_.end(),
                                        [&](const RankingRow& r) { return r.nick == user->alias; });
        // The page's row is used only when exactly one nick matches the player's alias. With no
        // match, or several, the page cannot tell which row is the player's, and the server is
        // asked.
        if (mine == 1) {
            auto it = std::find_if(pageRows_.begin(), pageRows_.end(),
                                   [&](const RankingRow& r) { return r.nick == user->alias; });
            applyMyRanking(*it);
            return;
        }
    }
    prepareMeasure();
    // This request keeps the serial of the page it completes, so a newer page request drops its
    // answer as well.
    send("MobileLoginHandler.requestMyRankingByPointsOrCredtis",
         {pf::Value(getGameTypeToRequest()), pf::Value(rankingTypeString), pf::Value(isFilterByCredits)},
         &RankingPanel::setMyRanking);
}

void RankingPanel::setMyRanking(const pf::Value& row) {
    auto own = RankingRow::parse(row);
    // Null and empty text are the ordinary answers for a player without a row and are not logged.
    // Every unreadable answer still goes on as "no own row", so the page is drawn regardless.
    if (!own && !row.isNullish() && !(row.isText() && row.text().empty()))
        rankingLog().warn("Own ranking row of {} is not a row: {}", gameType, row.toText(120));
    applyMyRanking(own);
}

void RankingPanel::applyMyRanking(const std::optional<RankingRow>& own) {
    rankingData.clear();
    // Pushed even when empty: slot 0 belongs to the own row, and the page's rows start at index 1.
    rankingData.push_back(own);
    for (const auto& r : pageRows_) rankingData.emplace_back(r);
    populateRanking();
    // Done once, on the first own row, so that later answers do not add the click listeners again.
    if (!listsEnabled) {
        listsEnabled = true;
        for (int i = 1; i <= 3; ++i)
            if (auto combo = getChildByName("combo" + std::to_string(i)))
                TextTranslator::addClickListeners(*combo);
    }
    updatePageNumber();
    const int position = own ? own->position : 0;
    // Page of the own place: 12 gives (12 - 1) / 5 + 1 = 3, and 0, meaning no place, gives page 0.
    // Among friends the place comes from the trailing number that setRanking stored, not from the
    // own row.
    const int page = isFilterByFriends
                         ? (myFriendsPosition - 1 < 0 ? 0 : (myFriendsPosition - 1) / PAGE_SIZE + 1)
                         : (position - 1 < 0 ? 0 : (position - 1) / PAGE_SIZE + 1);
    if (gotoMyPage) moveToMyPage(page);
}

// Up to the threshold of 5 the bar starts at page 1 and the button equals the page: page 4 selects
// button 4. Beyond it the bar starts at the page itself with button 3 selected, so page 8 gives
// first page 8. Page 0 selects no button (-1). The bar is redrawn last because it reads all three
// fields.
void RankingPanel::moveToMyPage(int page) {
    if (page > page1Threshold) {
        firstPageOnScreen = page;
        selectedBall = 3;
    } else {
        firstPageOnScreen = 1;
        selectedBall = page > 0 ? page : -1;
    }
    selectedPage = page;
    updatePageNumber();
}

}  // namespace zt
