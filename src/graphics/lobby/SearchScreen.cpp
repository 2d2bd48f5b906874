/*
 * Runs the player search from form to paged result list, with an action button on each row. The
 * constructor builds the form; doSearch copies its fields into members, send passes them to the
 * server, and onGetSearch moves the panel to its results frame and fills the rows through setRow
 * and setButton. Because the filters stay in members, a further page repeats the same query with a
 * larger offset. Listeners on the panel's parts are kept in wires_ and dropped whenever the form
 * or the results are set up. Going back to the form or turning the device replaces the whole
 * screen with a new instance.
 */
#include "graphics/lobby/SearchScreen.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/ComboBox.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/RoomScreenInternal.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace rs = detail::room;
using RB = ResourceBundle;

namespace {

// The order matters: a row's position is the age index sent to the server, so "18-24" is 0 and
// "65+" is 5.
const std::vector<std::string>& ageRows() {
    static const std::vector<std::string> rows = {"18-24", "25-34", "35-44", "45-54", "55-64", "65+"};
    return rows;
}

std::string firstUpperRestLower(const std::string& s) {
    std::string out = rs::lower(s);
    if (!out.empty()) out = ZTStringUtils::firstLetterInUpperCase(out);
    return out;
}

// The check for an empty part is needed because find locates an empty string in every text, and a
// blank placeholder would then swallow whatever was typed.
bool holds(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

}  // namespace

SearchScreen::SearchScreen(bool invite, std::optional<std::string> seat, std::optional<std::string> link)
    : invitePlayer(invite), seat_(std::move(seat)), link_(std::move(link)) {
    setName("SearchScreen");
    currentInstance = this;
    // The placeholders are read before buildForm, which writes them into the fields and later
    // compares against them.
    nickHolder_ = RB::get("placeHolderSearchNick");
    ageHolder_ = RB::get("placeHolderSelectAge");
    gameHolder_ = RB::get("placeHolderSelectGame");
    auto panel = pf::ClipLibrary::createAs<pf::MovieClip>("SearchScreen");
    // The panel's timeline is this clip's: its frames are the form and the results in both orientations.
    if (panel) {
        setTotalFrames(panel->totalFrames());
        addChild(panel);
        panel->setName("panel");
    }
    buildForm();
}

SearchScreen::~SearchScreen() {
    // A replacement is created while the old screen still exists and has already entered itself
    // here, so the old one may clear only its own entry.
    if (currentInstance == this) currentInstance = nullptr;
}

// Finds a control by name wherever it stands at the moment, so callers need not know whether
// scrollForm has moved it. Gives null when neither place has it.
pf::DisplayObjectPtr SearchScreen::part(const std::string& name) const {
    auto panel = getChild<pf::MovieClip>("panel");
    if (!panel) return nullptr;
    if (auto c = panel->getChildByName(name)) return c;
    // The landscape form's controls stand in its scrolling panel.
    return formDrag_ ? formDrag_->_container->getChildByName(name) : nullptr;
}

// Takes a plain name or "holder/child": "nick/input_text" finds the holder through part and then
// the field inside it. A missing holder, or a child that is no text field, gives null.
pf::TextFieldPtr SearchScreen::text(const std::string& path) const {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return std::dynamic_pointer_cast<pf::TextField>(part(path));
    auto holder = std::dynamic_pointer_cast<pf::Sprite>(part(path.substr(0, slash)));
    return holder ? holder->getChild<pf::TextField>(path.substr(slash + 1)) : nullptr;
}

// A part that is absent from the current frame is skipped quietly. The listener lasts until wires_
// is cancelled, and the click goes no further than the part.
void SearchScreen::wire(const char* child, std::function<void()> fn) {
    auto c = part(child);
    if (!c) return;
    c->addEventListener(
        pf::MouseEvent::CLICK,
        [fn](pf::Event& e) {
            e.stopPropagation();
            fn();
        },
        wires_);
}

// Sets up the form for the present orientation. Old listeners go first, then the frame is chosen,
// then the landscape controls are moved, and only after that are the parts looked up and wired.
void SearchScreen::buildForm() {
    wires_.cancelAll();
    auto panel = getChild<pf::MovieClip>("panel");
    if (!panel) return;
    const bool land = Screen::isLandscape();
    gotoAndStop(land ? 3 : 1);
    panel->gotoAndStop(land ? 3 : 1);
    if (land) scrollForm(*panel);
    // The button's frames 2 and 3 carry the same cross, one for each orientation.
    if (auto close = std::dynamic_pointer_cast<pf::MovieClip>(part("close")))
        close->gotoAndStop(land ? 2 : 3);
    wire("close", [this] { onClose(); });
    wire("back", [this] { onClose(); });
    if (auto t = text("top/title")) t->setText(RB::get("searchForPlayers"));
    if (auto t = text("search/text")) t->setText(RB::get("search"));
    if (auto t = text("age/text")) t->setText(ageHolder_);
    if (auto t = text("game/text")) t->setText(gameHolder_);
    if (auto field = text("nick/input_text")) {
        field->setText(nickHolder_);
        // The handlers are attached to the field itself, so they hold it weakly; a strong pointer
        // there could keep the field alive through its own listeners.
        std::weak_ptr<pf::TextField> weak = field;
        field->addEventListener(
            pf::FocusEvent::FOCUS_IN,
            [this, weak](pf::Event&) {
                if (auto f = weak.lock(); f && holds(f->text(), nickHolder_)) f->setText("");
            },
            wires_);
        field->addEventListener(
            pf::KeyboardEvent::KEY_UP,
            [this, weak](pf::Event& e) {
                auto f = weak.lock();
                auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
                if (!f || !k) return;
                // Enter only trims the text. After another key the field is emptied if the
                // placeholder is still in it, which covers a field that was never cleared on
                // focus.
                if (k->keyCode == 13)
                    f->setText(ZTStringUtils::trim(f->text()));
                else if (holds(f->text(), nickHolder_))
                    f->setText("");
            },
            wires_);
    }
    wire("age", [this] { openAgeList(); });
    wire("game", [this] { openGameList(); });
    for (const char* box : {"onlineBox", "friendsBox", "sex_option_1", "sex_option_2"}) {
        // Box and caption both toggle the box, so the name is copied into the handlers, which
        // outlive this loop.
        const std::string name = box;
        wire(box, [this, name] { toggle(name); });
        const std::string title = name + "_title";
        if (auto t = text(title)) {
            t->setMouseEnabled(true);
            wire(title.c_str(), [this, name] { toggle(name); });
        }
    }
    wire("search", [this] { doSearch(); });
}

// Moves the form's controls from the panel into a scrolling container of fixed height. The host
// stands at the top-left corner of the controls' common bounds, and each control is shifted back
// by that corner, so nothing appears to move.
void SearchScreen::scrollForm(pf::MovieClip& panel) {
    static const char* const parts[] = {
        "nick_title",         "nick",         "age_title",          "age",
        "game_title",         "game",         "sex_title",          "sex_option_1",
        "sex_option_1_title", "sex_option_2", "sex_option_2_title", "onlineBox",
        "onlineBox_title",    "friendsBox",   "friendsBox_title",   "search"};
    // The controls are only collected here; the bounds must be complete before the host and its
    // viewport can be made.
    std::vector<pf::DisplayObjectPtr> moved;
    double left = 1e9, top = 1e9, right = 0;
    for (const char* name : parts)
        if (auto c = panel.getChildByName(name)) {
            moved.push_back(c);
            left = std::min(left, c->x());
            top = std::min(top, c->y());
            right = std::max(right, c->x() + c->width());
        }
    if (moved.empty()) return;
    auto host = std::make_shared<pf::Sprite>();
    host->setName("form_scroll");
    host->setX(left);
    host->setY(top);
    // The viewport's size: the mask and the drags take it from what the host holds.
    host->graphics().beginFill(0xFFFFFF, 0.001);
    host->graphics().drawRect(0, 0, right - left, FORM_SCROLL_HEIGHT);
    host->graphics().endFill();
    panel.addChild(host);
    formDrag_ =
        std::make_unique<DragableObject>(host, nullptr, nullptr, nullptr, nullptr, false, true,
                                         pf::Rectangle(0, 0, right - left, FORM_SCROLL_HEIGHT), -1, true);
    for (const auto& c : moved) {
        panel.releaseChild(c.get());
        // With the clip's landscape layout the corner is (158.5, 130), so the nick title lands at
        // (0, 0) and the nick field, 26 lower, at (0, 26).
        c->setX(c->x() - left);
        c->setY(c->y() - top);
        formDrag_->_container->addChild(c);
    }
}

// Takes the moved controls away along with their host. They no longer belong to the panel's
// frames, so without this they would stay on top of the results. The container is emptied before
// formDrag_ is reset, as it is reached through it.
void SearchScreen::dropFormScroll() {
    if (!formDrag_) return;
    formDrag_->removeListeners();
    formDrag_->_container->removeChildren();
    if (auto panel = getChild<pf::MovieClip>("panel"))
        if (auto host = panel->getChildByName("form_scroll")) panel->removeChild(host.get());
    formDrag_.reset();
}

// A tick box keeps its state in its frame, 2 being ticked. A box that can't be found counts as
// off.
bool SearchScreen::isOn(const std::string& box) const {
    auto b = std::dynamic_pointer_cast<pf::MovieClip>(part(box));
    return b && b->currentFrame() == 2;
}

void SearchScreen::toggle(const std::string& box) {
    if (auto b = std::dynamic_pointer_cast<pf::MovieClip>(part(box)))
        b->gotoAndStop(b->currentFrame() == 2 ? 1 : 2);
}

void SearchScreen::openAgeList() {
    auto label = text("age/text");
    if (!label) return;
    auto combo = std::make_shared<ComboBox>();
    // Rebuilt on each opening and read later by doSearch. The placeholder comes first and gets -1,
    // so the age rows start at 0.
    ageIndexMap.clear();
    std::vector<std::string> rows{ageHolder_};
    rows.insert(rows.end(), ageRows().begin(), ageRows().end());
    for (size_t i = 0; i < rows.size(); ++i) {
        ageIndexMap[rows[i]] = static_cast<int>(i) - 1;
        const std::string row = rows[i];
        // The combo box holds these handlers, so they refer to it weakly; the parent check makes a
        // second removal harmless.
        std::weak_ptr<pf::TextField> weak = label;
        std::weak_ptr<ComboBox> box = combo;
        combo->addItem(
            row,
            [weak, box, row](pf::Event&) {
                if (auto l = weak.lock()) l->setText(row);
                if (auto b = box.lock(); b && b->parent()) b->parent()->removeChild(b.get());
            },
            label->text() == row);
    }
    if (auto* stage = Screen::getStage()) stage->addChild(combo);
}

// Offers the placeholder and the translated name of each game. The label receives the translated
// name, which doSearch later turns back into a key.
void SearchScreen::openGameList() {
    auto label = text("game/text");
    if (!label) return;
    auto combo = std::make_shared<ComboBox>();
    std::vector<std::string> rows{gameHolder_};
    for (const auto& g : GameType::allGamesList) rows.push_back(RB::get(rs::lower(g)));
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = rows[i];
        const bool isGame = i > 0;
        std::weak_ptr<pf::TextField> weak = label;
        std::weak_ptr<ComboBox> box = combo;
        combo->addItem(
            row,
            [this, weak, box, row, isGame](pf::Event&) {
                if (auto l = weak.lock()) l->setText(row);
                // Choosing a game also ticks the online box if it is still off. The placeholder
                // row, at index 0, leaves the box as it is.
                if (isGame && !isOn("onlineBox")) toggle("onlineBox");
                if (auto b = box.lock(); b && b->parent()) b->parent()->removeChild(b.get());
            },
            label->text() == row);
    }
    if (auto* stage = Screen::getStage()) stage->addChild(combo);
}

// Reads the form into the search members and asks for the first page. It has to run while the form
// is still up, because onGetSearch takes the controls away.
void SearchScreen::doSearch() {
    auto nick = text("nick/input_text");
    const std::string typed = nick ? nick->text() : std::string();
    searchNick = holds(typed, nickHolder_) ? std::string() : typed;
    const std::string age = text("age/text") ? text("age/text")->text() : std::string();
    // A label that still shows the placeholder means no age was chosen, and that is sent as -1, as
    // is a text missing from the map.
    if (holds(age, ageHolder_) || age == RB::get("ageRange") || age.empty()) {
        searchAgeIndex = -1;
    } else {
        auto it = ageIndexMap.find(age);
        searchAgeIndex = it == ageIndexMap.end() ? -1 : it->second;
    }
    const std::string game = text("game/text") ? text("game/text")->text() : std::string();
    searchGame.clear();
    if (!(holds(game, gameHolder_) || game == RB::get("game") || game.empty())) {
        // The shown name is the fallback; when it equals the translation of a known game, the
        // lower-case key takes its place.
        searchGame = game;
        for (const auto& g : GameType::allGamesList)
            if (RB::get(rs::lower(g)) == game) {
                searchGame = rs::lower(g);
                break;
            }
    }
    // Kept as a single character and sent as its code: 70 for 'F', 77 for 'M' and 32 for the blank
    // that stands for no choice.
    searchSex = isOn("sex_option_1") ? 'F' : isOn("sex_option_2") ? 'M' : ' ';
    searchOnline = isOn("onlineBox");
    searchFriends = isOn("friendsBox");
    // A zero offset and an empty row list make onGetSearch start a new list instead of extending
    // the old one.
    offset = 0;
    mcResultList.clear();
    send();
}

void SearchScreen::onSearchMoreClicked() {
    // The other search members are left alone, so the server gets the same query, one page further
    // on.
    offset += SEARCH_LIMIT;
    send();
}

void SearchScreen::send() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    // The answer may arrive after the screen has gone. The weak pointer then yields nothing and
    // the answer is dropped.
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    c->propagateMethodCallback(
        "MobileLoginHandler.getPlayersSearch",
        [weak](const pf::Value& answer) {
            if (auto me = std::static_pointer_cast<SearchScreen>(weak.lock())) me->onGetSearch(answer);
        },
        {pf::Value(searchNick), pf::Value(searchAgeIndex), pf::Value(static_cast<int>(searchSex)),
         pf::Value(searchGame), pf::Value(searchOnline), pf::Value(searchFriends), pf::Value(false),
         pf::Value(false), pf::Value(offset), pf::Value(SEARCH_LIMIT)});
    Screen::showSimpleLoading(20);
}

pf::Sprite* SearchScreen::list() const {
    return drag_ ? drag_->_container.get() : nullptr;
}

// Shows one page of results, either from the server or replayed by onChangeOri after a turn of the
// device. An answer that is not a list counts as a failed service, while an empty list counts as
// no match.
void SearchScreen::onGetSearch(const pf::Value& answer) {
    searchResult = answer.isList() ? answer.list() : nullptr;
    Screen::removeSimpleLoading();
    auto panel = getChild<pf::MovieClip>("panel");
    if (!panel) return;
    const bool land = Screen::isLandscape();
    // Both steps come before the frame change: the form's listeners and its scrolled controls
    // would otherwise outlast the form.
    wires_.cancelAll();
    dropFormScroll();
    gotoAndStop(land ? 4 : 2);
    panel->gotoAndStop(land ? 4 : 2);
    wire("close", [this] { onClose(); });
    wire("back", [this] { onClose(); });
    auto none = text("noResult");
    auto area = panel->getChild<pf::Sprite>("scroll_area");
    // The button sits below the last row, just where the next page begins, so it is removed now
    // and added again at the end if this page is full.
    if (drag_)
        if (auto more = drag_->_container->getChildByName("loadMore"))
            drag_->_container->removeChild(more.get());
    if (!searchResult) {
        if (none) {
            none->setText(RB::get("serviceOut"));
            none->setVisible(true);
        }
        return;
    }
    wire("new_search", [this] { onClose(); });
    if (auto t = text("top/title")) t->setText(RB::get("searchResults"));
    // In landscape the list's container covers the whole clip and its rows must start below the
    // bar; in portrait it stands inside the list area and starts at 0.
    const double rowH = 120, top = land ? LANDSCAPE_LIST_TOP : 0;
    if (offset > 0 && !mcResultList.empty() && drag_) {
        // Only the last two pages stay: the oldest rows go and the rest keep their place on screen.
        int removed = 0;
        while (mcResultList.size() > static_cast<size_t>(SEARCH_LIMIT)) {
            auto old = mcResultList.front();
            if (old->parent()) old->parent()->removeChild(old.get());
            mcResultList.erase(mcResultList.begin());
            ++removed;
        }
        // Rows and container move by the same amount in opposite directions: with three rows
        // dropped, each remaining row goes up by 360 and the container down by 360.
        drag_->_container->setY(drag_->_container->y() + rowH * removed);
        for (size_t i = 0; i < mcResultList.size(); ++i)
            mcResultList[i]->setY(top + rowH * static_cast<double>(i));
    } else {
        mcResultList.clear();
        newResultList(area, land);
    }
    if (none) none->setVisible(searchResult->empty());
    if (searchResult->empty()) {
        if (none) none->setText(RB::get("noSearchResult"));
        return;
    }
    // Friends first, then the others, each in the server's order; on a first page the player whose nick
    // is exactly the one searched for leads.
    std::vector<SearchRow> friends, others;
    for (const auto& v : *searchResult) {
        SearchRow r = SearchRow::parse(v.toText());
        (r.isFriend ? friends : others).push_back(r);
    }
    std::vector<SearchRow> order;
    // Only the first of the non-friends is compared, and an empty search nick picks nobody.
    if (offset == 0 && !others.empty() && others.front().nick == searchNick && !searchNick.empty()) {
        order.push_back(others.front());
        others.erase(others.begin());
    }
    order.insert(order.end(), friends.begin(), friends.end());
    order.insert(order.end(), others.begin(), others.end());
    // Counting goes on from the rows kept, so a new page continues below them: with ten kept, the
    // next row stands at top + 1200.
    size_t i = mcResultList.size();
    for (const auto& r : order) {
        auto row = pf::ClipLibrary::createAs<pf::MovieClip>("ScreenSearchUserFound");
        if (!row) continue;
        row->setName("row_" + r.nick);
        row->gotoAndStop(land ? 2 : 1);
        if (auto n = row->getChild<pf::TextField>("nick")) n->setText(r.nick);
        // Runs after the row's frame is chosen.
        setRow(row, r);
        if (auto avatar = row->getChild<Avatar>("avatar")) {
            avatar->gotoAndStop("inGame");
            if (auto holder = avatar->pictureHolder()) DIVUUser::getUserAvatar(r.nick, holder);
            // The row's button is the one way to the player card.
            avatar->disableClick();
            avatar->playerName = r.nick;
        }
        row->setY(top + rowH * static_cast<double>(i++));
        if (drag_) drag_->_container->addChild(row);
        mcResultList.push_back(row);
    }
    // A full page suggests that more may follow; a shorter one ends the list, and no button is
    // added.
    if (searchResult->size() >= static_cast<size_t>(SEARCH_LIMIT) && drag_) {
        auto more = ShellClipKit::button("loadMore", "", 300, 56, ShellClipKit::BRAND);
        auto label = ShellClipKit::text("button_txt", RB::get("loadMore"), 20, 0xFFFFFF, true, "center", 300);
        label->setY(14);
        more->placeChild(label, 1, 2);
        more->setY(top + rowH * static_cast<double>(i));
        more->setX(120);
        more->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event& e) {
                e.stopPropagation();
                onSearchMoreClicked();
            },
            wires_);
        drag_->_container->addChild(more);
    }
    if (auto up = panel->getChildByName("return_to_top"))
        up->setVisible(searchResult->size() > (land ? 4u : 8u));
    wire("return_to_top", [this] {
        if (drag_) drag_->resetPanelY();
    });
}

// Replaces the scrolling list. In portrait its container lives inside the list area; in landscape
// it hangs on this screen and is cut to size by a mask.
void SearchScreen::newResultList(const std::shared_ptr<pf::Sprite>& area, bool land) {
    dropResultList();
    if (!area) return;
    if (!land) {
        // dropResultList takes out only a container attached to this screen, so a portrait one
        // that is still in the area goes here.
        area->removeChildren();
        drag_ = std::make_unique<DragableObject>(area, nullptr, nullptr, nullptr, nullptr, false, true,
                                                 pf::Rectangle(0, 0, area->width(), PORTRAIT_LIST_HEIGHT), -1,
                                                 true);
        return;
    }
    // Landscape: the list scrolls on the panel itself, its rows below the bar, in line with the list
    // area and seen only through it.
    auto self = std::static_pointer_cast<pf::Sprite>(shared_from_this());
    drag_ = std::make_unique<DragableObject>(
        self, nullptr, nullptr, nullptr, nullptr, false, true,
        pf::Rectangle(area->x(), 0, area->width(), LANDSCAPE_LIST_HEIGHT), -1, false);
    drag_->_container->setX(area->x());
    auto view = std::make_shared<pf::Shape>();
    view->setName("listView");
    view->graphics().beginFill(0x000000);
    view->graphics().drawRect(area->x(), LANDSCAPE_LIST_TOP, area->width(), LANDSCAPE_LIST_HEIGHT);
    view->graphics().endFill();
    // Hidden so that the black rectangle is not drawn; it serves only as the mask's outline.
    view->setVisible(false);
    addChild(view);
    drag_->_container->setMask(view);
}

void SearchScreen::dropResultList() {
    if (!drag_) return;
    // A pointer of its own keeps the container alive after drag_ is reset, since it still has to
    // be taken off the screen.
    auto list = drag_->_container;
    drag_.reset();
    if (list->parent() == this) removeChild(list.get());
    if (auto view = getChildByName("listView")) removeChild(view.get());
}

// Decides whether a player sits where the user does. The game key must match the selected game,
// which rules out short rows, as they carry no key. A tournament row needs nothing more; other
// rows must also name the table last selected.
bool SearchScreen::atMyTable(const SearchRow& r) const {
    const std::string selected = rs::lower(LobbySelection::selectedGameType.value_or(""));
    if (selected.empty() || rs::lower(r.gameType) != selected) return false;
    if (r.roomType == "TORNEIO") return true;
    return r.table() == RoomScreen::lastSelectedTableNumber;
}

// Gives the row's button a look, which is its frame, and a single click action. Without a label
// the present caption stays.
void SearchScreen::setButton(const pf::MovieClipPtr& row, int look, std::function<void()> action,
                             std::optional<std::string> label) {
    auto button = row->getChild<pf::MovieClip>("button");
    if (!button) return;
    button->gotoAndStop(look);
    if (label)
        if (auto t = button->getChild<pf::TextField>("button_txt")) t->setText(*label);
    // One action at a time.
    button->removeAllEventListeners();
    // Tied to the screen's owner and not to wires_, because rows kept from an earlier page must
    // still react after onGetSearch has cancelled wires_.
    button->addEventListener(
        pf::MouseEvent::CLICK,
        [action](pf::Event& e) {
            e.stopPropagation();
            if (action) action();
        },
        owner());
}

// Fills one row and chooses its action. The cases are tried in order and the first match returns:
// offline players, a plain search without inviting, a room the user can go to, a player at a table
// that can't be joined, and then invitations.
void SearchScreen::setRow(const pf::MovieClipPtr& row, const SearchRow& r) {
    auto status = row->getChild<pf::MovieClip>("status");
    auto game = row->getChild<pf::TextField>("game");
    if (game) {
        std::string t;
        if (!r.game.empty()) {
            // With game "Buraco", room "Galera" and table 12 the text after the word for playing
            // is ": Buraco - Galera (12)". Without a table number above 0 the brackets are left
            // out.
            t = firstUpperRestLower(RB::get("playing")) + ": " + r.game + " - " + r.room;
            if (r.table() > 0) t += " (" + r.tableText + ")";
        }
        // For a friend this replaces the game text built above.
        if (r.isFriend) t = RB::get("alreadyFriend");
        game->setText(t);
    }
    Screen* active = Screen::activeScreen();
    const bool inTable = active && active->isGameTable();
    const bool landscapeLobby = Screen::isLandscape() && !inTable;
    const std::string nick = r.nick;
    auto profile = [this, row, nick] { setButton(row, 4, [this, nick] { showUserProfile(nick); }); };
    // At a table of one of these two room types it returns without touching the button, so
    // whatever look and action the row had before stay in place.
    auto invite = [this, row, nick, active] {
        if (active && active->isGameTable()) {
            const std::string room = ScreenHooks::hooks().tableRoomType(*active);
            if (room == "TREINO" || room == "RANKEADAPRO") return;
        }
        setButton(row, 1, [this, nick, row] { inviteUser(nick, row); });
    };
    if (!r.online) {
        if (status) status->gotoAndStop(3);
        // A friend can be invited even while offline; for others only the profile is offered.
        if (invitePlayer && r.isFriend)
            invite();
        else
            profile();
        return;
    }
    if (status) status->gotoAndStop(1);
    if (!invitePlayer) {
        profile();
        return;
    }
    // The row carries the room's display name, so it is compared with the translated names and not
    // with room keys.
    const std::string room = rs::lower(r.room);
    const bool joinable = room == rs::lower(RB::get("ranked")) || room == rs::lower(RB::get("galera"));
    const auto known = GameType::getGameType(r.game);
    const bool atTable = r.table() > 0;
    if (joinable && known && !landscapeLobby && !inTable) {
        const std::string g = *known, rm = r.room;
        // The table -1 makes goToUser stop at the room's table list without entering a table.
        setButton(
            row, 4, [this, g, rm] { goToUser(g, rm, -1); }, rs::upper(RB::get("goTo")));
        return;
    }
    // Starts with the profile and the gold dot. If the game isn't running and the table is not the
    // user's own, invite then takes over the button, and where invite refuses, the profile
    // remains.
    if (atTable && (r.running || !known || !joinable)) {
        setButton(
            row, 4, [this, nick] { showUserProfile(nick); }, rs::upper(RB::get("showProfileUpper")));
        if (status) status->gotoAndStop(2);
        if (!r.running && !atMyTable(r)) invite();
        return;
    }
    if (atTable && !landscapeLobby && !inTable) {
        const std::string g = *known, rm = r.room;
        const int table = r.table();
        setButton(
            row, 4, [this, g, rm, table] { goToUser(g, rm, table); }, rs::upper(RB::get("play")));
        return;
    }
    if (!atMyTable(r)) {
        invite();
        return;
    }
    // At the user's own table the fresh row's button stays.
    if (atTable) return;
    // Reached by a player without a table number who still counts as being with the user, such as
    // one in a tournament of the selected game.
    setButton(row, 4, [this, nick] { showUserProfile(nick); });
    if (status) status->gotoAndStop(2);
}

// Leads the user to a game's room, and to a table there if one is given. In a single-game app
// another game opens the store instead, and the selection is left unchanged.
void SearchScreen::goToUser(const std::string& gameKey, const std::string& roomText, int table) {
    const std::string game = rs::lower(gameKey);
    if (Screen::isSingle() && game != rs::lower(Entry::getAppGameType())) {
        RoomChoiceScreen::openOtherGamesStore(game);
        return;
    }
    const std::string room = rs::lower(roomText);
    // Game and room are stored in lower case, which atMyTable also uses for its comparison.
    LobbySelection::selectedGameType = game;
    LobbySelection::selectedRoomType = room;
    Screen* active = Screen::activeScreen();
    if (active && active->isGameTable()) active->close();
    // Closing a screen may change which one is active, so it is asked for again after each close.
    // First the game table goes, then a room screen, and the new list is added to what remains.
    active = Screen::activeScreen();
    if (active && dynamic_cast<RoomScreen*>(active)) active->close();
    active = Screen::activeScreen();
    if (!active) return;
    auto list = std::make_shared<MobileRoomScreen>(game, room);
    active->addScreen(list);
    if (table > 0) {
        // Entering the table waits until the list has been up for a moment. The list is held
        // weakly, so if it is gone by then, nothing happens.
        std::weak_ptr<Screen> weak = list;
        list->owner().delayedCall(0.5, [weak, table] {
            if (auto l = std::dynamic_pointer_cast<RoomScreen>(weak.lock())) l->enterTable(table);
        });
    }
}

// Seat and link go along as null when the screen was opened without them. No reply is awaited: the
// notice and the sent look appear straight away.
void SearchScreen::inviteUser(const std::string& nick, const pf::MovieClipPtr& row) {
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethod("MobileLoginHandler.inviteFriendToGame",
                           {pf::Value(nick), seat_ ? pf::Value(*seat_) : pf::Value::null(),
                            link_ ? pf::Value(*link_) : pf::Value::null()});
    Screen::showOverlay(RB::get("gameRequestSent", nick), false, true);
    if (auto button = row->getChild<pf::MovieClip>("button")) button->gotoAndStop(2);
}

void SearchScreen::showUserProfile(const std::string& nick) {
    // Cleared before the profile opens, so this screen is no longer the current one, although it
    // isn't removed here.
    currentInstance = nullptr;
    UserInteractionScreen::open(nick);
}

// From the results this leads back to a new form with the same invitation data, position and
// scale; from the form it closes the search for good.
void SearchScreen::onClose(pf::Event*) {
    // The parent may hold the last reference, and removing this screen would then destroy it while
    // the method is still running.
    auto keep = shared_from_this();
    auto* holder = parent();
    if (showsResults() && holder) {
        auto fresh = std::make_shared<SearchScreen>(invitePlayer, seat_, link_);
        fresh->setX(x());
        fresh->setY(y());
        fresh->setScaleX(scaleX());
        fresh->setScaleY(scaleY());
        holder->addChild(fresh);
    } else {
        invitePlayer = false;
        if (currentInstance == this) currentInstance = nullptr;
    }
    if (parent()) parent()->removeChild(this);
}

// Builds a new screen for the new orientation and then removes this one. Results are shown again
// from the saved answer, so no second request goes out.
void SearchScreen::onChangeOri() {
    auto keep = shared_from_this();
    auto fresh = std::make_shared<SearchScreen>(invitePlayer, seat_, link_);
    if (showsResults() && searchResult) fresh->onGetSearch(pf::Value(searchResult));
    if (auto* holder = parent()) holder->addChild(fresh);
    // Scaled once it has been added.
    fresh->scale();
    if (parent()) parent()->removeChild(this);
}

void SearchScreen::scale() {
    Screen::scaleObj(this);
}

}  // namespace zt
