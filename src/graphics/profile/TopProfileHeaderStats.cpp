/*
 * Opens the performance panel, asks the server for results and writes the answer into the panel's
 * body. openPerformance comes first: it goes to the frame, moves the body into a DragableObject
 * and writes a default game and period into the two chooser fields. Those fields hold the
 * selection itself, since requestPerformance reads their translated text and turns it back into
 * keys through gamesMap and rankingMap. A popup choice rewrites one field and requests again. The
 * answer passes through onGetPerformance to the static populatePerformancePanel, which needs no
 * opening because its caller hands it the body.
 */
#include "graphics/profile/TopProfileHeaderStats.h"

#include <algorithm>
#include <cstdlib>

#include "connection/DIVUSharedController.h"
#include "game/GameType.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/component/DragableObject.h"
#include "graphics/profile/PanelListPopup.h"
#include "graphics/profile/PerformancePanelClips.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/TextField.h"
#include "platform/value/List.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& statsLog() {
    static Logger& l = Logger::getLogger("TopProfileHeader");
    return l;
}

/// The rank image of the last filled body, one per orientation's header class.
std::weak_ptr<AsyncImage>& rankLoader(bool landscape) {
    static std::weak_ptr<AsyncImage> portrait, land;
    return landscape ? land : portrait;
}

// A null holder, or one that is no container, gives null, so nested calls need no check between
// their steps.
pf::DisplayObjectPtr childOf(const pf::DisplayObjectPtr& holder, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
    return c ? c->getChildByName(name) : nullptr;
}

void setText(pf::MovieClip& body, const std::string& name, const std::string& text) {
    if (auto t = body.getChild<pf::TextField>(name)) t->setText(text);
}

void showChild(pf::MovieClip& body, const std::string& name, bool shown) {
    if (auto o = body.getChildByName(name)) o->setVisible(shown);
}

void placeY(pf::MovieClip& body, const std::string& name, double y) {
    if (auto o = body.getChildByName(name)) o->setY(y);
}

}  // namespace

const std::vector<std::string>& TopProfileHeaderStats::periodKeys() {
    static const std::vector<std::string> keys = {"daily", "weekly", "monthly", "level"};
    return keys;
}

TopProfileHeaderStats::TopProfileHeaderStats(TopProfileHeader& header) : header_(header) {}

// Defaulted here and not in the header, where DragableObject is only declared: the unique_ptr
// needs the complete type to delete it.
TopProfileHeaderStats::~TopProfileHeaderStats() = default;

// Null on another frame, which turns the chooser, body and answer methods into no-ops once the
// header has moved on.
pf::MovieClipPtr TopProfileHeaderStats::panel() const {
    auto clip = header_.clip();
    return clip && header_.frame() == STATS_FRAME ? clip->getChild<pf::MovieClip>("stats") : nullptr;
}

// openPerformance moves the body out of the panel into the scroll container, so while dragObj_
// exists the body must be looked up there.
pf::MovieClipPtr TopProfileHeaderStats::body() const {
    auto p = panel();
    return p ? std::dynamic_pointer_cast<pf::MovieClip>(dragObj_ ? childOf(dragObj_->_container, "bottom")
                                                                 : p->getChildByName("bottom"))
             : nullptr;
}

std::string TopProfileHeaderStats::chooserText(const std::string& name) const {
    auto p = panel();
    auto t = std::dynamic_pointer_cast<pf::TextField>(childOf(childOf(childOf(p, "top"), name), "text"));
    return t ? t->text() : std::string();
}

void TopProfileHeaderStats::setChooserText(const std::string& name, const std::string& text) {
    auto p = panel();
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(childOf(childOf(childOf(p, "top"), name), "text")))
        t->setText(text);
}

// ---------------------------------------------------------------- opening

void TopProfileHeaderStats::openPerformance() {
    // Drops the chooser taps of the last opening first; with a kept clip they would otherwise
    // stand twice and one tap would run its handler twice.
    owner_.cancelAll();
    ++opening_;
    // The body stands in the scroll panel of the last opening when the clip was kept.
    pf::DisplayObjectPtr kept;
    if (dragObj_) {
        dragObj_->removeListeners();
        kept = childOf(dragObj_->_container, "bottom");
    }
    // The body has to be taken before this reset, because it is reached through dragObj_; the
    // shared pointer then carries it over to the new container.
    dragObj_.reset();
    header_.gotoFrame(STATS_FRAME);
    auto p = panel();
    if (!p) return;
    p->setY(TopProfileHeaderClips::barHeight(header_.landscape()));
    // The maps go from translated label to key, the direction requestPerformance needs to read a
    // selection back from the shown text.
    for (const auto& key : GameType::allGamesList) gamesMap.put(ResourceBundle::get(key), pf::Value(key));
    for (const auto& key : periodKeys()) rankingMap.put(ResourceBundle::get(key), pf::Value(key));
    auto top = p->getChildByName("top");
    auto bottom = p->getChildByName("bottom");
    // A fresh clip brings its own body, which wins; a kept clip has lost its body to the old
    // container, so the carried one steps in.
    if (!bottom) bottom = kept;
    const double w = header_.landscape() ? ShellClipKit::LAND_W : ShellClipKit::LAND_H;
    dragObj_ =
        std::make_unique<DragableObject>(p, nullptr, nullptr, nullptr, nullptr, false, true,
                                         pf::Rectangle(0, 0, w, panelBounds(header_.landscape())), -1, false);
    if (bottom) dragObj_->_container->addChild(bottom);
    // Adding the top bar again moves it above the scroll container, so the body slides beneath the
    // choosers; the user block is raised after it.
    if (top) p->addChild(top);
    header_.setUserToTop();
    ShellLayout::onTap(childOf(top, "gameType"), owner_, [this] { onGameTypeComboboxClicked(); });
    ShellLayout::onTap(childOf(top, "rankingType"), owner_, [this] { onRankingTypeComboboxClicked(); });
    const auto& current = GameType::getCurrentGame();
    std::string game =
        current ? *current
                : (GameType::allGamesList.empty() ? std::string() : GameType::allGamesList.front());
    setChooserText("gameType", ResourceBundle::get(game));
    if (auto b = body()) setText(*b, "gameName", ResourceBundle::get(game));
    setChooserText("rankingType", ResourceBundle::get("level"));
    requestPerformance();
}

void TopProfileHeaderStats::requestPerformance() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    const std::string game = gamesMap.get(chooserText("gameType")).toText();
    const std::string period = rankingMap.get(chooserText("rankingType")).toText();
    std::weak_ptr<TopProfileHeader> weak =
        std::static_pointer_cast<TopProfileHeader>(header_.shared_from_this());
    // Taken by value: a request from opening 3 that returns after the panel was opened a fourth
    // time finds 4 and is dropped.
    const int opening = opening_;
    auto answer = [weak, opening](const pf::Value& data) {
        auto h = weak.lock();
        // An answer for a panel that is no longer on show touches nothing.
        if (!h || h->statsPanel().opening() != opening) return;
        h->statsPanel().onGetPerformance(data);
    };
    c->propagateMethodWithErrorCallback(
        GET_PERFORMANCE, answer, [answer](const pf::Value&) { answer(pf::Value::null()); },
        pf::List::make({pf::Value(game), pf::Value(period)}));
}

void TopProfileHeaderStats::onGetPerformance(const pf::Value& data) {
    auto b = body();
    if (!b) return;
    if (!data.isNullish() && !data.isList())
        statsLog().warn("The performance answer is no list: {}", data.toText());
    populatePerformancePanel(data.isList() ? data : pf::Value::null(), *b, chooserText("gameType"),
                             header_.landscape());
    if (dragObj_) dragObj_->resetPanelY();
}

// ---------------------------------------------------------------- list popups

void TopProfileHeaderStats::openPopup(const std::vector<std::string>& rows,
                                      void (TopProfileHeaderStats::*chosen)(const std::string&)) {
    const int opening = opening_;
    PanelListPopup::open(header_, rows, [this, chosen, opening](const std::string& row) {
        // A row of a popup whose panel closed does nothing.
        if (opening_ != opening || !panel()) return;
        (this->*chosen)(row);
    });
}

void TopProfileHeaderStats::onGameTypeComboboxClicked() {
    std::vector<std::string> rows;
    for (const auto& key : GameType::allGamesList) rows.push_back(ResourceBundle::get(key));
    openPopup(rows, &TopProfileHeaderStats::onGameTypeChoosen);
}

void TopProfileHeaderStats::onRankingTypeComboboxClicked() {
    std::vector<std::string> rows;
    for (const auto& key : periodKeys()) rows.push_back(ResourceBundle::get(key));
    openPopup(rows, &TopProfileHeaderStats::onRankingTypeChoosen);
}

void TopProfileHeaderStats::onGameTypeChoosen(const std::string& text) {
    PanelListPopup::close(header_);
    // The field must be written before the request, which reads the game back from it.
    setChooserText("gameType", text);
    requestPerformance();
}

void TopProfileHeaderStats::onRankingTypeChoosen(const std::string& text) {
    PanelListPopup::close(header_);
    setChooserText("rankingType", text);
    requestPerformance();
}

// ---------------------------------------------------------------- filling a body

void TopProfileHeaderStats::populatePerformancePanel(const pf::Value& data, pf::MovieClip& body,
                                                     const std::string& header, bool landscape) {
    // The previous image goes before the answer is looked at, so neither a hidden body nor one
    // without an image address keeps an old rank image.
    auto& loader = rankLoader(landscape);
    if (auto old = loader.lock())
        if (auto* parent = old->parent()) parent->removeChild(old.get());
    loader.reset();
    setText(body, "gameName", header);
    if (!data.isList()) {
        body.setVisible(false);
        return;
    }
    body.setVisible(true);
    const auto& d = *data.list();
    auto at = [&d](size_t i) { return i < d.size() ? d.at(i).toText() : std::string(); };
    auto rightPanel = body.getChild<pf::MovieClip>("rightPanel");
    // Entries 9, 10, 11 and 13 belong to the level block; 12 goes into the right column. Ten
    // entries are enough to show the block: with the later ones missing, the rank name is empty,
    // the bar stands at zero and no image is added.
    const bool full = d.size() >= 10;
    for (const char* name : {"rankLevel", "progress", "rankName"}) showChild(body, name, full);
    if (rightPanel) showChild(*rightPanel, "achievLabel", full);
    // Without the block the columns move up from 300 to 70 and the ground shrinks from 511 to 240,
    // closing the space the block took.
    const double rowY = full ? 300 : 70;
    if (auto bg = body.getChildByName("bg")) bg->setHeight(full ? 511 : 240);
    for (const char* name : {"leftPanel", "rightPanel", "leftData", "rightData"}) placeY(body, name, rowY);
    if (!full) placeY(body, "performancePlus", 250);
    if (full) {
        setText(body, "rankLevel", ResourceBundle::get("levelOnGame") + " " + at(9));
        if (auto progress = body.getChild<pf::MovieClip>("progress")) {
            auto bar = progress->getChildByName("bar");
            auto total = progress->getChildByName("total");
            const std::string fraction = at(10);
            char* end = nullptr;
            double f = std::strtod(fraction.c_str(), &end);
            // strtod leaves end at the start when nothing was read; the negated test also catches
            // NaN, which a plain f < 0 would let through.
            if (end == fraction.c_str() || !(f >= 0)) f = 0;
            // The share is capped at the full track: with a track 200 wide, 0.25 gives 50 and 1.7
            // gives 200.
            if (bar && total) bar->setWidth(std::min(f, 1.0) * total->width());
        }
        setText(body, "rankName", at(11));
        if (d.size() > 13 && !at(13).empty()) {
            auto image = std::make_shared<AsyncImage>(at(13));
            image->setX(264);
            image->setY(130);
            image->setScaleX(0.4);
            image->setScaleY(0.4);
            body.addChild(image);
            loader = image;
        }
    }
    auto leftPanel = body.getChild<pf::MovieClip>("leftPanel");
    if (CoreServices::selectedGameType() == "bingo") {
        if (leftPanel) {
            if (auto t = leftPanel->getChild<pf::TextField>("victory")) t->setText("Bingos");
            if (auto t = leftPanel->getChild<pf::TextField>("defeat")) t->setText("Partidas");
            for (const char* name : {"draw", "rounds", "left"}) showChild(*leftPanel, name, false);
        }
        Screen::translateTexts(&body);
        setText(body, "leftData", at(0) + "\n" + at(3) + "\n");
    } else {
        setText(body, "leftData", at(0) + "\n" + at(1) + "\n" + at(2) + "\n" + at(3) + "\n" + at(4));
    }
    // Entry 12 stands fourth, before entry 8. In a shorter answer its line stays blank but keeps
    // its line break, so entry 8 still falls on the fifth row.
    setText(body, "rightData",
            at(5) + "\n" + at(6) + "º\n" + at(7) + "\n" + (d.size() > 12 ? at(12) : std::string()) + "\n" +
                at(8));
}

}  // namespace zt
