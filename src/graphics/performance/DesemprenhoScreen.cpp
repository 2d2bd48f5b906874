/*
 * Runs one player's performance screen as a form and a result drawn on the same clip.
 * initDesempenho() shows the form and registers its taps; search() turns the chosen labels into
 * values and sends them; onGetPerformance() checks the answer, moves the clip to a result frame
 * and fills it through fillResult() and drawRing(). The background and its "perform" child have
 * separate timelines with the same labels, so both are moved at every switch. Taps and the scroll
 * listener hang on owner_, which is cancelled at each switch before new ones are registered.
 */
#include "graphics/performance/DesemprenhoScreen.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/performance/PerformanceClips.h"
#include "graphics/profile/PerformancePieSlice.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/table/TableText.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "utils/AppShell.h"
#include "utils/DateFormatter.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The list's own colour behind its rows, which also lets a mouse wheel scroll it on a desktop.
constexpr int64_t kListBackground = 0xF2F5FA;

Logger& performanceLog() {
    static Logger& log = Logger::getLogger("DesemprenhoScreen");
    return log;
}

// A missing clip or field is skipped without a word, so callers may pass a null clip or a name
// that the current frame lacks.
void setText(const pf::MovieClipPtr& clip, const std::string& name, const std::string& text) {
    if (auto t = clip ? clip->getChild<pf::TextField>(name) : nullptr) t->setText(text);
}

// The button's caption is its "ptext" child, the name that PerformanceClips gives the field.
void setButtonText(const pf::MovieClipPtr& clip, const std::string& button, const std::string& text) {
    auto b = clip ? clip->getChild<pf::MovieClip>(button) : nullptr;
    setText(b, "ptext", text);
}

// Gives an empty string when the clip, the button or its field is missing; valueOf() then answers
// with the first choice.
std::string buttonText(const pf::MovieClipPtr& clip, const std::string& button) {
    auto b = clip ? clip->getChild<pf::MovieClip>(button) : nullptr;
    auto t = b ? b->getChild<pf::TextField>("ptext") : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace

// The three selections hold translated labels, not keys, because the buttons show them as they are
// and valueOf() maps them back when a search is sent. A game label that matches no row of
// gameChoices() ends up as its first value, "APP".
DesemprenhoScreen::DesemprenhoScreen(std::string nick) : nick_(std::move(nick)) {
    setName("DesemprenhoScreen");
    const auto current = GameType::getCurrentGame();
    selectedGame_ = current && !current->empty() ? ResourceBundle::get(TableText::lowerKey(*current))
                                                 : ResourceBundle::get("all");
    selectedLevel_ = ResourceBundle::get("weekly");
    selectedRoom_ = ResourceBundle::get("all");
}

// Defined here because the header only declares DragableObject, and destroying a unique_ptr needs
// the complete type.
DesemprenhoScreen::~DesemprenhoScreen() = default;

DesemprenhoScreen::Choices DesemprenhoScreen::gameChoices() {
    Choices games;
    for (const auto& key : GameType::allGamesList) games.emplace_back(ResourceBundle::get(key), key);
    // Plain string comparison goes by bytes, so a label starting with "Z" sorts before one
    // starting with "a".
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Inserted after the sort so that it stays at the top, where valueOf() also finds its
    // fallback.
    games.insert(games.begin(), {ResourceBundle::get("all"), "APP"});
    return games;
}

// The first row is the fallback of valueOf(), so an unknown label is sent as "daily", although the
// form starts on "weekly".
DesemprenhoScreen::Choices DesemprenhoScreen::periodChoices() {
    Choices out;
    for (const char* k : {"daily", "weekly", "monthly", "yearly", "level"})
        out.emplace_back(ResourceBundle::get(k), k);
    return out;
}

// Both variants send the same room values under different labels, and bingo has no "GALERA" row.
// The value "all" is not sent as a room: search() takes it as the sign to call the method without
// one.
DesemprenhoScreen::Choices DesemprenhoScreen::roomChoices() {
    const bool bingo = AppShell::getAppGameType() == "bingo";
    const std::vector<std::pair<const char*, const char*>> rows =
        bingo
            ? std::vector<std::pair<const char*, const char*>>{{"all", "all"},
                                                               {"PERFORMANCE_SCREEN_LEVEL_1_LABEL", "TREINO"},
                                                               {"PERFORMANCE_SCREEN_LEVEL_2_LABEL",
                                                                "RANKEADA"},
                                                               {"PERFORMANCE_SCREEN_LEVEL_3_LABEL",
                                                                "TORNEIO"}}
            : std::vector<std::pair<const char*, const char*>>{
                  {"all", "all"},
                  {"PERFORMANCE_SCREEN_TREINO_LABEL", "TREINO"},
                  {"PERFORMANCE_SCREEN_RANKEADAPRO_LABEL", "RANKEADA"},
                  {"PERFORMANCE_SCREEN_TORNEIO_LABEL", "TORNEIO"},
                  {"PERFORMANCE_SCREEN_GALERA_LABEL", "GALERA"}};
    Choices out;
    for (const auto& [label, value] : rows) out.emplace_back(ResourceBundle::get(label), value);
    return out;
}

// The first row with the label wins, so two choices with the same translation would both send the
// earlier value. An unknown label gives the first row's value, and an empty list gives an empty
// string.
std::string DesemprenhoScreen::valueOf(const Choices& choices, const std::string& label) {
    for (const auto& [l, v] : choices)
        if (l == label) return v;
    return choices.empty() ? std::string() : choices.front().second;
}

// Null until init() has created the background, so callers check it before use.
pf::MovieClipPtr DesemprenhoScreen::perform() const {
    return background ? background->getChild<pf::MovieClip>("perform") : nullptr;
}

// The background is created once and kept on a later call, while the form is set up again each
// time. Without the clip the screen stays empty, and reinit() then does nothing.
void DesemprenhoScreen::init() {
    Screen::init();
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("DesemprenhoScreen");
        if (!background) {
            performanceLog().error("The performance screen has no clip");
            return;
        }
        addChild(background);
    }
    initDesempenho();
}

void DesemprenhoScreen::reinit() {
    if (background) initDesempenho();
}

// Sets the form up from scratch, both at the start and on the way back from a result. The choices
// live in members, so they survive the trip, and the orientation is read anew.
void DesemprenhoScreen::initDesempenho() {
    // Comes first because everything below registers its taps again under the same owner; the old
    // ones would otherwise remain beside them.
    owner_.cancelAll();
    drag_.reset();
    // In landscape the result is a clip of its own and is taken out of its parent. In portrait it
    // is the "perform" panel itself, which has to stay for the form.
    if (result_ && result_->parent() && result_ != perform()) result_->parent()->removeChild(result_.get());
    result_.reset();
    showingResult_ = false;
    const bool land = isLandscape();
    const std::string frame = land ? "search_land" : "search_port";
    // The background moves first, and the panel is looked up on the frame now showing.
    background->gotoAndStop(frame);
    auto p = perform();
    if (!p) return;
    p->gotoAndStop(frame);
    auto topo = p->getChild<pf::MovieClip>("topo");
    setText(topo, "title", ResourceBundle::get("performanceUpper"));
    if (auto icon = topo ? topo->getChild<pf::MovieClip>("icon") : nullptr) icon->gotoAndStop("desempenho");
    // The handlers hold a weak reference, so a registered tap does not keep the screen alive.
    std::weak_ptr<Screen> weak = self();
    auto me = [weak] { return std::static_pointer_cast<DesemprenhoScreen>(weak.lock()); };
    // On the form both buttons close the screen; on the result "back" is given another handler.
    for (const char* name : {"back", "close"}) {
        menuTap(p->getChildByName(name), owner_, [me] {
            if (auto s = me()) s->onClose();
        });
        addFeedback(p->getChildByName(name).get());
    }
    // PerformanceClips builds this title without text, unlike those of the game and the period, so
    // it is filled here.
    setText(p, "roomFilterTitle", TableText::upperLabel(ResourceBundle::get("rooms")));
    setButtonText(p, "game", selectedGame_);
    setButtonText(p, "type", selectedLevel_);
    setButtonText(p, "roomFilter", selectedRoom_);
    // The selection is passed by reference, so that picking a row in the list writes straight into
    // the member.
    menuTap(p->getChildByName("game"), owner_, [me] {
        if (auto s = me()) s->openList("game", gameChoices(), s->selectedGame_);
    });
    menuTap(p->getChildByName("type"), owner_, [me] {
        if (auto s = me()) s->openList("type", periodChoices(), s->selectedLevel_);
    });
    menuTap(p->getChildByName("roomFilter"), owner_, [me] {
        if (auto s = me()) s->openList("roomFilter", roomChoices(), s->selectedRoom_);
    });
    if (auto search = p->getChild<pf::MovieClip>("search")) {
        search->gotoAndStop(land ? 2 : 1);
        setText(search, "ptext", ResourceBundle::get("search"));
    }
    menuTap(p->getChildByName("search"), owner_, [me] {
        if (auto s = me()) s->search();
    });
    // The form's frame came in after the screen was translated.
    translateTexts(this);
    scaleObj(this);
}

// Replaces a list that is still open with a new one. The chosen argument must be a member of this
// screen, since its address is kept until a row is picked.
void DesemprenhoScreen::openList(const std::string& button, const Choices& choices, std::string& chosen) {
    auto p = perform();
    if (!p) return;
    if (list_ && list_->parent()) list_->parent()->removeChild(list_.get());
    list_ = std::make_shared<ComboBox>();
    // The row whose text equals the button's present caption is the one added with true as its
    // last argument.
    const std::string shown = buttonText(p, button);
    std::weak_ptr<Screen> weak = self();
    std::string* target = &chosen;
    for (const auto& [label, value] : choices) {
        const std::string text = label;
        list_->addItem(
            text,
            [weak, button, text, target](pf::Event&) {
                // The lock comes before the write: target points into the screen and is valid only
                // while the screen lives.
                auto s = std::static_pointer_cast<DesemprenhoScreen>(weak.lock());
                if (!s) return;
                *target = text;
                setButtonText(s->perform(), button, text);
                // The list leaves the display, but list_ still holds it, so it is not destroyed
                // while its own handler is running.
                if (s->list_ && s->list_->parent()) s->list_->parent()->removeChild(s->list_.get());
            },
            text == shown);
    }
    addChild(list_);
}

void DesemprenhoScreen::search() {
    showSimpleLoading();
    auto p = perform();
    selectedGame_ = buttonText(p, "game");
    // A copy for the result's heading, so a period picked while the answer is awaited does not
    // change what the heading says.
    type_ = selectedLevel_;
    const std::string game = valueOf(gameChoices(), selectedGame_);
    const std::string period = valueOf(periodChoices(), selectedLevel_);
    const std::string room = valueOf(roomChoices(), selectedRoom_);
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    std::weak_ptr<Screen> weak = self();
    // An answer that arrives after the screen is gone is dropped.
    auto onResult = [weak](const pf::Value& record) {
        if (auto s = std::static_pointer_cast<DesemprenhoScreen>(weak.lock())) s->onGetPerformance(record);
    };
    // A text code serves as the key of the message; any other kind of value shows the "error"
    // text. Nothing of the screen is captured, so the message does not depend on it.
    auto onError = [](const pf::Value& code) {
        showOverlay(ResourceBundle::get(code.isText() ? code.toText() : std::string("error")), false, true);
    };
    auto args = pf::List::make({pf::Value(nick_), pf::Value(game), pf::Value(period)});
    // The room decides the method: "all" sends nick, game and period, while "TREINO", for example,
    // goes as a fourth argument to the ByRoom method.
    if (room == "all") {
        shared->propagateMethodWithErrorCallback("MobileLoginHandler.getPlayerPerformance", onResult, onError,
                                                 args);
    } else {
        args->push(pf::Value(room));
        shared->propagateMethodWithErrorCallback("MobileLoginHandler.getPlayerPerformanceByRoom", onResult,
                                                 onError, args);
    }
}

void DesemprenhoScreen::onGetPerformance(const pf::Value& answer) {
    removeSimpleLoading();
    const PerformanceRecord r = PerformanceRecord::of(answer);
    // fillResult() reads indexes 0 to 8, so nine values are the least it can work with.
    if (r.values.size() < 9) {
        // Nothing to draw a result from: the form stays, and says so.
        performanceLog().warn("Performance of {}: a record of {} values", nick_, r.values.size());
        showOverlay(ResourceBundle::get("rankingNoPosition"), false, true);
        return;
    }
    // Done after the length check, because the form's taps must go on working when a short record
    // leaves the form in place.
    owner_.cancelAll();
    const bool land = isLandscape();
    const std::string frame = land ? "result_land" : "result_port";
    background->gotoAndStop(frame);
    auto p = perform();
    if (!p) return;
    p->gotoAndStop(frame);
    // From here on goBack() returns to the form instead of closing the screen.
    showingResult_ = true;
    if (land) {
        auto sc = p->getChild<pf::MovieClip>("sc");
        result_ = pf::ClipLibrary::createAs<pf::MovieClip>("desempenhoSC");
        if (sc && result_) {
            drag_ = std::make_unique<DragableObject>(
                sc, nullptr, nullptr, [sc](pf::Event*) { sc->setMouseChildren(true); },
                [sc](pf::Event*) { sc->setMouseChildren(false); }, false, false, std::nullopt,
                kListBackground, true);
            drag_->_container->addChild(result_);
            drag_->setPanelBounds(pf::Rectangle(0, 0, sc->width(), 200));
            // The indicator follows the share of the result scrolled past.
            if (auto thumb = p->getChildByName("scroll")) {
                // Where the clip placed it: the top of its track, however far an earlier result moved it.
                if (thumbTop_ < 0) thumbTop_ = thumb->y();
                // The gap above the thumb is repeated below the track. PerformanceClips puts sc at
                // 116 and the thumb at 120, a gap of 4, so with sc 480 high the track is 472.
                const double top = thumbTop_, track = sc->height() - 2 * (top - sc->y());
                addEventListener(
                    pf::Event::ENTER_FRAME,
                    [this, thumb, top, track](pf::Event&) {
                        if (!drag_ || !result_) return;
                        // The container's y turns negative as the content moves up. With a range
                        // of 400 and the container at -100 the share is 0.25; a result that fits
                        // gives 0, and the clamp holds the thumb when the content is pulled past
                        // either end.
                        const double range = result_->height() - drag_->panelBounds().height;
                        const double share =
                            range > 0 ? std::clamp(-drag_->_container->y() / range, 0.0, 1.0) : 0.0;
                        // The thumb travels the track less its own height: 472 - 80 = 392, so a
                        // share of 0.25 sets it 98 below its top. A thumb longer than the track
                        // stays put.
                        thumb->setY(top + share * std::max(0.0, track - thumb->height()));
                    },
                    owner_);
            }
        }
    } else {
        result_ = p;
    }
    // PerformanceClips builds a separate "topo" for each frame, so the title set on the form does
    // not carry over.
    auto topo = p->getChild<pf::MovieClip>("topo");
    setText(topo, "title", ResourceBundle::get("performanceUpper"));
    if (auto icon = topo ? topo->getChild<pf::MovieClip>("icon") : nullptr) icon->gotoAndStop("desempenho");
    std::weak_ptr<Screen> weak = self();
    auto me = [weak] { return std::static_pointer_cast<DesemprenhoScreen>(weak.lock()); };
    menuTap(p->getChildByName("back"), owner_, [me] {
        if (auto s = me()) s->initDesempenho();
    });
    menuTap(p->getChildByName("close"), owner_, [me] {
        if (auto s = me()) s->onClose();
    });
    // Needs result_ to be set already, as both branches above do.
    fillResult(r);
    // In a result frame the button named "search" leads back to the form and sends nothing.
    if (auto again = result_ ? result_->getChild<pf::MovieClip>("search") : nullptr) {
        setText(again, "ptext", ResourceBundle::get("statsAgain"));
        menuTap(again, owner_, [me] {
            if (auto s = me()) s->initDesempenho();
        });
    }
    scaleObj(this);
}

void DesemprenhoScreen::fillResult(const PerformanceRecord& r) {
    auto c = result_;
    setText(c, "gameTimeTitle", TableText::upperLabel(ResourceBundle::get("statsTime")));
    setText(c, "rankingTitle", TableText::upperLabel(ResourceBundle::get("statsPos")));
    setText(c, "pointsTitle", TableText::upperLabel(ResourceBundle::get("pointsCase")));
    setText(c, "trophyTitle", TableText::upperLabel(ResourceBundle::get("trophyUpper")));
    setText(c, "desempName", nick_);
    // Without a creation date the line is hidden rather than left blank.
    if (auto since = c ? c->getChild<pf::TextField>("since") : nullptr) {
        const auto created = r.createdAt();
        since->setVisible(created.has_value());
        if (created) {
            std::string locale = ResourceBundle::getUserPreferredLocale();
            since->setText(
                ResourceBundle::get("playerSince", DateFormatter::formatDateShortLocale(*created, locale)));
        }
    }
    setText(c, "game", selectedGame_);
    setText(c, "type", type_);
    // Pairs each field with its place in the record. Value 3, the number of matches, fills two
    // fields: the one inside the ring and the total under the legend.
    const std::pair<const char*, size_t> figures[] = {
        {"gameTime", 5},    {"ranking", 6},   {"points", 7},     {"trophys", 8}, {"victoryTotal", 0},
        {"defeatTotal", 1}, {"drawTotal", 2}, {"leaveTotal", 4}, {"matchs", 3},  {"totalMatchs", 3}};
    for (const auto& [name, index] : figures) setText(c, name, r.text(index));
    // The whole against which all four percentages are taken.
    const double matches = r.number(3);
    setText(c, "victoryPerc", PerformanceRecord::percentText(r.number(0), matches));
    setText(c, "defeatPerc", PerformanceRecord::percentText(r.number(1), matches));
    setText(c, "drawPerc", PerformanceRecord::percentText(r.number(2), matches));
    setText(c, "leavePerc", PerformanceRecord::percentText(r.number(4), matches));
    if (auto avatar = c ? std::dynamic_pointer_cast<Avatar>(c->getChildByName("avatar")) : nullptr) {
        avatar->disableClick();
        avatar->loadAvatar(nick_, pf::Value::null());
    }
    drawRing(r);
    // The result's labels came in with its frame, after the screen was translated.
    translateTexts(this);
}

// Lays the slices end to end around the circle. Wins of 180, losses of 90 and draws of 90 give
// green 0 to 180, red 180 to 270 and blue 270 to 360, with orange hidden.
void DesemprenhoScreen::drawRing(const PerformanceRecord& r) {
    auto slice = [this](const char* name) {
        return result_ ? std::dynamic_pointer_cast<PerformancePieSlice>(result_->getChildByName(name))
                       : nullptr;
    };
    const auto a = r.arcs();
    if (auto grey = slice("pizzaGray")) {
        grey->setVisible(a.greyRing);
        // The grey slice is the whole circle, shown when the record's arcs ask for it.
        if (a.greyRing) {
            grey->setStartAngle(0);
            grey->setCurPieStep(360);
        }
    }
    double from = 0;
    const std::pair<const char*, double> parts[] = {
        {"pizzaGreen", a.wins}, {"pizzaRed", a.losses}, {"pizzaBlue", a.draws}, {"pizzaOrange", a.leaves}};
    for (const auto& [name, angle] : parts) {
        auto s = slice(name);
        if (!s) continue;
        s->setVisible(angle > 0);
        if (angle > 0) {
            s->setStartAngle(from);
            // The step is the angle where the slice ends, not its width, hence the sum.
            s->setCurPieStep(from + angle);
        }
        from += angle;
    }
}

void DesemprenhoScreen::goBack() {
    if (showingResult_)
        initDesempenho();
    else
        onClose();
}

void DesemprenhoScreen::onClose() {
    // Holds the screen through close(), which may drop the last other reference, so that the
    // method can finish.
    auto keep = self();
    close();
    if (Screen* a = activeScreen())
        if (auto top = a->getTopMenu()) top->openMenuPerfil(false);
}

}  // namespace zt
