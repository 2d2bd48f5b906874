// The compact performance screen: one view, refreshed by each choice of game or period.
#include "graphics/performance/PerformanceScreen.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/performance/PerformancePanel.h"
#include "graphics/table/TableText.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

constexpr int64_t kCompactListBackground = 0xF2F5FA;
constexpr double kPanelHeight = 800;

Logger& compactLog() {
    static Logger& log = Logger::getLogger("PerformanceScreen");
    return log;
}

// Follows a dotted path one child at a time: "stats.top" asks for `stats`, then for `top` inside
// it. A step that finds nothing ends the walk with null. Each step asks for a MovieClip, so text
// fields are fetched from the clip found, by the two helpers below.
pf::MovieClipPtr compactChild(const pf::MovieClipPtr& from, const std::string& path) {
    pf::MovieClipPtr c = from;
    size_t start = 0;
    while (c && start <= path.size()) {
        const size_t dot = path.find('.', start);
        c = c->getChild<pf::MovieClip>(
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return c;
}

void compactSetText(const pf::MovieClipPtr& clip, const std::string& name, const std::string& text) {
    if (auto t = clip ? clip->getChild<pf::TextField>(name) : nullptr) t->setText(text);
}

std::string compactTextOf(const pf::MovieClipPtr& clip, const std::string& name) {
    auto t = clip ? clip->getChild<pf::TextField>(name) : nullptr;
    return t ? t->text() : std::string();
}

// Maps a button's label back to the value the server is sent. The first match wins, and a label
// that is not among the choices falls back to the first choice's value.
std::string compactValueOf(const PerformanceScreen::Choices& choices, const std::string& label) {
    for (const auto& [l, v] : choices)
        if (l == label) return v;
    return choices.empty() ? std::string() : choices.front().second;
}

}  // namespace

// Only the nick is kept here; the clip, its taps and the first request come with init().
PerformanceScreen::PerformanceScreen(std::string nick) : nick_(std::move(nick)) {
    setName("PerformanceScreen");
    stop();
}

// Defined here because the header only declares DragableObject, and the unique_ptr to it needs the
// complete type to destroy it.
PerformanceScreen::~PerformanceScreen() = default;

// Pairs each game's translated label with its key. The screen keeps the label in `game_`, and
// request() looks the key up again in a fresh list.
PerformanceScreen::Choices PerformanceScreen::gameChoices() {
    Choices games;
    for (const auto& key : GameType::allGamesList) games.emplace_back(ResourceBundle::get(key), key);
    return games;
}

PerformanceScreen::Choices PerformanceScreen::periodChoices() {
    Choices out;
    for (const char* k : {"daily", "weekly", "monthly", "yearly", "level"})
        out.emplace_back(ResourceBundle::get(k), k);
    return out;
}

void PerformanceScreen::populatePerformancePanel(const pf::Value& data, pf::MovieClip* mc,
                                                 const std::string& header) {
    PerformancePanel::populate(data, mc, header);
}

// Finds a clip by the path it has in the art, wherever init() has put it. Once the drag panel
// exists, `sc` is no longer under `background`, so "sc.stats.bottom" is cut to "stats.bottom" and
// searched from the moved clip. Null comes back before init() and for a path that does not exist.
pf::MovieClipPtr PerformanceScreen::part(const std::string& path) const {
    if (!background) return nullptr;
    // The scroll content lives in the drag panel once it is built.
    if (path.rfind("sc", 0) == 0 && drag_ && drag_->_container) {
        auto sc = drag_->_container->getChild<pf::MovieClip>("sc");
        return path == "sc" ? sc : compactChild(sc, path.substr(3));
    }
    return compactChild(background, path);
}

pf::MovieClipPtr PerformanceScreen::panel() const {
    return part("sc.stats.bottom");
}

std::string PerformanceScreen::gameText() const {
    return compactTextOf(part("sc.stats.top.gameType"), "text");
}
std::string PerformanceScreen::periodText() const {
    return compactTextOf(part("sc.stats.top.rankingType"), "text");
}

// Builds the whole screen and can run again on the same object. It first clears the earlier build,
// then moves the scroll content into a drag panel, fills in the texts, binds the taps and asks for
// the first record.
void PerformanceScreen::init() {
    Screen::init();
    owner_.cancelAll();
    // The list is a child of the screen and not of `background`, so removing the old clip below
    // would not take it away.
    closeList();
    // Dropped before the new clip is made, because part() looks in the drag panel first and would
    // go on answering from the old content.
    drag_.reset();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = pf::ClipLibrary::createAs<pf::MovieClip>("PerformanceScreenHoriz");
    if (!background) {
        compactLog().error("The compact performance screen has no clip");
        return;
    }
    addChild(background);
    const bool land = isLandscape();
    background->gotoAndStop(land ? 3 : 1);
    auto sc = background->getChild<pf::MovieClip>("sc");
    if (!sc) return;
    // The content scrolls in a drag panel standing where the layout put it.
    auto host = std::make_shared<pf::Sprite>();
    host->setName("scHost");
    host->setX(sc->x());
    host->setY(sc->y());
    // The viewport: the drag panel's mask and its hit area take the host's size.
    const double viewH = (land ? 640.0 : 1137.0) - sc->y();
    // A fully transparent rectangle gives the host its size without showing anything. It reaches
    // from the content's top to the bottom of the layout: with `sc` at 100 in landscape, 540 high.
    host->graphics().beginFill(0xFFFFFF, 0);
    host->graphics().drawRect(0, 0, sc->width(), viewH);
    host->graphics().endFill();
    // The local pointer keeps `sc` alive while it has no parent.
    background->releaseChild(sc.get());
    background->removeChild(sc.get());
    // The host has taken over the position, so the content goes back to the origin; otherwise the
    // offset would count twice.
    sc->setX(0);
    sc->setY(0);
    background->addChild(host);
    drag_ = std::make_unique<DragableObject>(
        host, nullptr, nullptr, [sc](pf::Event*) { sc->setMouseChildren(true); },
        [sc](pf::Event*) { sc->setMouseChildren(false); }, false, true,
        pf::Rectangle(0, 0, sc->width(), kPanelHeight), kCompactListBackground, true);
    drag_->_container->addChild(sc);
    // From here on part() finds `sc` in the drag container, so these look-ups have to come after
    // the content was added to it.
    auto user = part("sc.userProfile");
    compactSetText(user, "userName", nick_);
    if (auto avatar = user ? user->getChild<pf::DisplayObjectContainer>("avatar") : nullptr)
        DIVUUser::getUserAvatar(nick_, avatar);
    // Brings the row of buttons in front of its siblings in `stats`, and the next step does the
    // same for the title bar, which the host added above would otherwise cover.
    if (auto stats = part("sc.stats"))
        if (auto top = stats->getChildByName("top"))
            stats->setChildIndex(top.get(), stats->numChildren() - 1);
    if (auto bar = background->getChildByName(land ? "profile2" : "profile"))
        background->setChildIndex(bar.get(), background->numChildren() - 1);
    compactSetText(compactChild(background, land ? "profile2" : "profile"), "title",
                   TableText::upperLabel(ResourceBundle::get("performanceUpper")));

    const auto current = GameType::getCurrentGame();
    const auto games = gameChoices();
    // The opening choice is the current game, or the first of the list when there is none, or an
    // empty text when the list is empty too.
    game_ = current && !current->empty() ? ResourceBundle::get(TableText::lowerKey(*current))
            : games.empty()              ? std::string()
                                         : games.front().first;
    period_ = ResourceBundle::get("level");
    compactSetText(part("sc.stats.top.gameType"), "text", game_);
    compactSetText(part("sc.stats.top.rankingType"), "text", period_);
    // Names the game at once, without waiting for the record.
    compactSetText(panel(), "gameName", game_);

    // The handlers hold the screen weakly: the screen owns the clips they are bound to, so a
    // strong pointer would keep it alive through its own children. A tap that arrives after it is
    // gone does nothing.
    std::weak_ptr<Screen> weak = self();
    auto me = [weak] { return std::static_pointer_cast<PerformanceScreen>(weak.lock()); };
    menuTap(part("sc.stats.top.gameType"), owner_, [me] {
        if (auto s = me()) s->openList("gameType", gameChoices());
    });
    menuTap(part("sc.stats.top.rankingType"), owner_, [me] {
        if (auto s = me()) s->openList("rankingType", periodChoices());
    });
    if (auto bar = compactChild(background, land ? "profile2" : "profile"))
        menuTap(bar->getChildByName("close"), owner_, [me] {
            if (auto s = me()) s->close();
        });
    request();
    // The base background set-up: press feedback for the controls bound above, and the scaling (of
    // the whole screen, so that its lists scale with it).
    addButtonFeedback(background.get());
    scaleObj(this);
}

// A full rebuild, so an open list is closed, the game and period return to their opening choices
// and a new request is sent.
void PerformanceScreen::reinit() {
    init();
}

// Opens the choices for one of the two buttons, marking the one whose label the button now shows.
// `button` is both the clip's name under `sc.stats.top` and what decides which field a choice
// changes: "gameType" sets `game_`, and other names set `period_`.
void PerformanceScreen::openList(const std::string& button, const Choices& choices) {
    closeList();
    list_ = std::make_shared<ComboBox>();
    const std::string shown = compactTextOf(part("sc.stats.top." + button), "text");
    std::weak_ptr<Screen> weak = self();
    for (const auto& [label, value] : choices) {
        // A copy for the callback, which runs long after `choices`, a temporary of the tap
        // handler, has gone.
        const std::string text = label;
        list_->addItem(
            text,
            [weak, button, text](pf::Event&) {
                auto s = std::static_pointer_cast<PerformanceScreen>(weak.lock());
                if (!s) return;
                // The button's text and the field are both set before the request: request() reads
                // the fields, and onPerformance() takes the panel's header from the button.
                compactSetText(s->part("sc.stats.top." + button), "text", text);
                (button == "gameType" ? s->game_ : s->period_) = text;
                s->closeList();
                s->request();
            },
            text == shown);
    }
    // A list closed without a choice gives the panel its drags back.
    list_->addEventListener(
        "close",
        [weak](pf::Event&) {
            if (auto s = std::static_pointer_cast<PerformanceScreen>(weak.lock()))
                if (s->drag_) s->drag_->enabled = true;
        },
        owner_.ref());
    // While the list is open the panel behind it does not scroll; closeList() and the "close"
    // listener above turn dragging on again.
    if (drag_) drag_->enabled = false;
    addChild(list_);
}

// Can be called with no list open and before the drag panel exists, as init() does on its first
// run.
void PerformanceScreen::closeList() {
    if (list_ && list_->parent()) list_->parent()->removeChild(list_.get());
    list_.reset();
    if (drag_) drag_->enabled = true;
}

// Asks for the record of the nick, game and period now chosen, sent in that order, the last two as
// keys and not as labels. Without a controller nothing is sent and the panel stays as it is.
void PerformanceScreen::request() {
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    std::weak_ptr<Screen> weak = self();
    // Both outcomes go through this one callback, a refusal as a null record. It holds the screen
    // weakly, so an answer that comes after the screen is gone is dropped.
    auto answer = [weak](const pf::Value& record) {
        if (auto s = std::static_pointer_cast<PerformanceScreen>(weak.lock())) s->onPerformance(record);
    };
    // A refused request hides the panel, as an empty record does.
    shared->propagateMethodWithErrorCallback(
        "MobileLoginHandler.getPlayerPerformance", answer,
        [answer](const pf::Value&) { answer(pf::Value::null()); },
        pf::List::make({pf::Value(nick_), pf::Value(compactValueOf(gameChoices(), game_)),
                        pf::Value(compactValueOf(periodChoices(), period_))}));
}

void PerformanceScreen::onPerformance(const pf::Value& record) {
    // The panel is looked up anew for each answer, since init() may have replaced it in the
    // meantime; if there is none, populate() returns at once.
    PerformancePanel::populate(record, panel().get(), gameText());
}

}  // namespace zt
