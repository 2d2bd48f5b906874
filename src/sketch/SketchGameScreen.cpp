#include "sketch/SketchGameScreen.h"

#include <algorithm>
#include <cctype>

#include "avatar/Avatar.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableSound.h"
#include "platform/display/BitmapData.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Utf8.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sketch/SketchClips.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

Logger& sketchLog() {
    static Logger& l = Logger::getLogger("sketch::SketchGameScreen");
    return l;
}

/// The paint events of a server list: records as the codec made them, or field maps.
std::vector<DIVUPaintEventPtr> eventsOf(const pf::ListPtr& list) {
    std::vector<DIVUPaintEventPtr> events;
    if (!list) return events;
    for (const auto& item : *list) {
        if (auto e = item.isRecord() ? std::dynamic_pointer_cast<DIVUPaintEvent>(item.record()) : nullptr) {
            events.push_back(e);
        } else if (item.isMap()) {
            auto m = std::make_shared<DIVUPaintEvent>();
            m->fromMap(*item.map());
            events.push_back(m);
        } else {
            sketchLog().warn("a paint event that is not one skipped: {}", item.toText(80));
        }
    }
    return events;
}

bool inLeftColumn(const std::string& seat) {
    return seat >= "A" && seat <= "D";
}

}  // namespace

SketchGameScreen::SketchGameScreen(const std::string& gameType, const std::string& roomType,
                                   const std::string& playerId, const pf::Value& extraArg, bool autoBot)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot) {
    setName("SketchGameScreen");
    tableSize = tableSizeOf(extraArg);
    directions = sketchSeats();
    myPlayerPos = "A";
}

SketchGameScreen::~SketchGameScreen() = default;

const std::vector<std::string>& SketchGameScreen::sketchSeats() {
    static const std::vector<std::string> seats = {"A", "C", "B", "D", "E", "G", "F", "H"};
    return seats;
}

int SketchGameScreen::tableSizeOf(const pf::Value& extraArg) {
    pf::Value size = extraArg;
    if (extraArg.isList()) size = extraArg.list()->empty() ? pf::Value() : extraArg.list()->at(0);
    const int n = size.isNumeric() ? size.toInt() : 4;
    if (n == 4 || n == 6 || n == 8) return n;
    sketchLog().warn("table size {} is not 4, 6 or 8: a table of 4", size.toText(20));
    return 4;
}

const pf::MethodTable& SketchGameScreen::sketchMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<SketchGameScreen>();
        t.extend(GameScreen::tableMethods());
        using S = SketchGameScreen;
        t.addRaw<S>("showChooseWordDialog",
                    [](S& s, const pf::List& a) {
                        // A missing word (none sent, or null) is no word to offer.
                        const auto word = [](const pf::Value& w) { return w.isNullish() ? "" : w.toText(); };
                        std::vector<std::string> words;
                        for (const auto& w : a) words.push_back(word(w));
                        if (a.size() == 1 && a.at(0).isList()) {
                            words.clear();
                            for (const auto& w : *a.at(0).list()) words.push_back(word(w));
                        }
                        s.round().showChooseWordDialog(words);
                        return pf::Value();
                    })
            .addRaw<S>("updateCurrentWord",
                       [](S& s, const pf::List& a) {
                           s.round().updateCurrentWord(a.empty() ? "" : a.at(0).toText());
                           return pf::Value();
                       })
            .addRaw<S>("beginMatch",
                       [](S& s, const pf::List&) {
                           s.round().beginMatch();
                           return pf::Value();
                       })
            .addRaw<S>(
                "updatePaintBoard",
                [](S& s, const pf::List& a) {
                    s.board().replay(eventsOf(a.empty() || !a.at(0).isList() ? nullptr : a.at(0).list()));
                    return pf::Value();
                })
            .addRaw<S>(
                "undo",
                [](S& s, const pf::List& a) {
                    s.board().clearBoard();
                    s.board().replay(eventsOf(a.empty() || !a.at(0).isList() ? nullptr : a.at(0).list()));
                    return pf::Value();
                })
            .addRaw<S>(
                "redo",
                [](S& s, const pf::List& a) {
                    s.board().replay(eventsOf(a.empty() || !a.at(0).isList() ? nullptr : a.at(0).list()));
                    return pf::Value();
                })
            .addRaw<S>("setCurrentBoardDimension",
                       [](S& s, const pf::List& a) {
                           if (a.size() < 2) return pf::Value();
                           const auto w = WireNumber::toInt(a.at(0), "setCurrentBoardDimension");
                           const auto h = WireNumber::toInt(a.at(1), "setCurrentBoardDimension");
                           if (w && h) s.board().setCurrentBoardDimension(*w, *h);
                           return pf::Value();
                       })
            .addRaw<S>("update",
                       [](S& s, const pf::List&) {
                           s.sendBoardDimension();
                           return pf::Value();
                       })
            .addRaw<S>("showTip",
                       [](S& s, const pf::List& a) {
                           s.round().showTip(a.empty() ? "" : a.at(0).toText());
                           return pf::Value();
                       })
            .addRaw<S>("showAsWinner",
                       [](S& s, const pf::List& a) {
                           s.round().showAsWinner(a.empty() ? "" : a.at(0).toText());
                           return pf::Value();
                       })
            .addRaw<S>("updateScore",
                       [](S& s, const pf::List& a) {
                           if (a.size() >= 2 && a.at(0).isList() && a.at(1).isList())
                               s.round().updateScore(a.at(0).list(), a.at(1).list());
                           return pf::Value();
                       })
            .addRaw<S>("playSound",
                       [](S&, const pf::List& a) {
                           if (!a.empty() && a.at(0).toText() == "almostThere") TableSound::play("pinc.mp3");
                           return pf::Value();
                       })
            .addRaw<S>("endMatch",
                       [](S& s, const pf::List& a) {
                           const auto list = [&](size_t i) {
                               return a.size() > i && a.at(i).isList() ? a.at(i).list() : pf::List::make({});
                           };
                           // No word (the player who drew passed, or the server sent none): the
                           // result shows without one.
                           s.round().endMatch(list(0), list(1),
                                              a.size() > 2 && !a.at(2).isNullish() ? a.at(2).toText() : "");
                           return pf::Value();
                       })
            .addRaw<S>("endGameSketch",
                       [](S& s, const pf::List& a) {
                           const auto list = [&](size_t i) {
                               return a.size() > i && a.at(i).isList() ? a.at(i).list() : pf::List::make({});
                           };
                           s.round().endGameSketch(list(0), list(1));
                           return pf::Value();
                       })
            .addRaw<S>("decreaseTime", [](S&, const pf::List&) { return pf::Value(); });
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------- set-up

pf::Point SketchGameScreen::bugReportPlace() const {
    return {gameScreen ? -gameScreen->y() : 0.0, 0.0};
}

pf::MovieClipPtr SketchGameScreen::getGameScreen() {
    auto clip = SketchClips::sketchScreen();
    board_ = clip->getChild<DrawBoard>("drawArea");
    return clip;
}

void SketchGameScreen::initStuff() {
    // None of the framework's own set-up steps: no logo, waiting text, invitations or scoreboard.
    errorMsg = gameScreen ? gameScreen->getChildByName("errorMessage") : nullptr;
    if (auto strip = std::dynamic_pointer_cast<pf::MovieClip>(errorMsg)) {
        strip->setVisible(false);
        setToastClip(strip);
    }
    invites().showFacebookStuff();
    drawModernMenu(false);
}

void SketchGameScreen::buildTable() {
    if (!gameScreen || !board_) return;
    // In a table of six the last boxes of the right column change places.
    if (tableSize == 6) {
        for (const auto& [a, b] :
             {std::pair<std::string, std::string>{"avatar_box_e", "avatar_box_h"}, {"msg_e", "msg_h"}}) {
            auto first = gameScreen->getChildByName(a), second = gameScreen->getChildByName(b);
            if (!first || !second) continue;
            const double y = first->y();
            first->setY(second->y());
            second->setY(y);
        }
    }
    for (const auto& seat : sketchSeats())
        if (auto box = avatarBox(seat)) box->setVisible(false);
    board_->setScreen(this);
    board_->setEnabled(true);
    // The canvas's displayed size is kept to whole units.
    board_->setScaleX(static_cast<int>(DrawBoard::WIDTH * board_->scaleX()) / double(DrawBoard::WIDTH));
    board_->setScaleY(static_cast<int>(DrawBoard::HEIGHT * board_->scaleY()) / double(DrawBoard::HEIGHT));
    chatBox().setHeight(104);
    keyboard().prepare();
    keyboard().setVisible(false);
    round().prepare();
    tools().prepare();
    board_->currentTool = &PaintToolType::BRUSH;
    tools().refreshToolButtons();
    keyboard().showGuessLine(false);
    if (auto m = gameScreen->getChildByName("maximize")) m->setVisible(true);
    if (auto m = gameScreen->getChildByName("minimize")) m->setVisible(false);
    if (auto report = gameScreen->getChildByName("report")) {
        report->setVisible(false);
        report->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { reportDrawing(); }, owner());
    }
    if (auto m = gameScreen->getChildByName("maximize"))
        m->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { maximize(); }, owner());
    if (auto m = gameScreen->getChildByName("minimize"))
        m->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { minimize(); }, owner());
    if (roomType != "TREINO") {
        practiceMessage_ = owner().delayedCall(2, [this] { errorMessage("youCanPratice"); });
    }
    Screen::addButtonFeedback(gameScreen.get());
    sendBoardDimension();
}

pf::MovieClipPtr SketchGameScreen::avatarBox(const std::string& seat) const {
    std::string lower = seat;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return gameScreen ? gameScreen->getChild<pf::MovieClip>("avatar_box_" + lower) : nullptr;
}

void SketchGameScreen::queueStep(double delay, std::function<void()> fn) {
    animTimeline->append(pf::Tween::delayedCall(delay, std::move(fn), {.owner = owner()}));
}

// ---------------------------------------------------------------- seats

void SketchGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                   const std::string& avatar) {
    auto box = avatarBox(position);
    if (!box) return;
    players->removeValue(nick);
    if (playerByPosition->hasValue(position)) players->removeValue(playerByPosition->get(position).toText());
    players->put(nick, position);
    playerByPosition->put(position, nick);
    seats().playersAvatars->put(position, "avatar_box_" + box->name().substr(11));
    const bool left = inLeftColumn(position);
    // The box's drawn width (its avatar's badges may reach past it).
    const double w = SketchClips::BOX_W;
    box->setX(left ? -w : SketchClips::DESIGN_W + w);
    auto tween = pf::Tween::to(*box, 0.6, {{"x", left ? 10 : SketchClips::DESIGN_W - w - 10}},
                               {.delay = 0.1, .owner = owner()});
    animTimeline->append(tween);
    if (maximized) {
        if (std::find(lastVisibleBoxes.begin(), lastVisibleBoxes.end(), position) == lastVisibleBoxes.end())
            lastVisibleBoxes.push_back(position);
    } else {
        box->setVisible(true);
    }
    invites().onInvitedFriendSeated(nick);
    auto a = box->getChild<Avatar>("avatar");
    if (!a) return;
    a->playerName = nick;
    a->lastName = nick;
    a->position = position;
    a->gotoAndStop("inGame");
    if (nick.find("bot-") != std::string::npos) {
        a->loadAvatar(nick, botPicture(avatar), position);
        a->disableClick();
    } else {
        a->loadAvatar(nick, pf::Value(), position);
    }
}

std::shared_ptr<pf::BitmapData> SketchGameScreen::botPicture(const std::string& avatar) {
    // The server names one of the app's packaged pictures; a name that is no plain file name
    // never reaches the file system.
    const bool plain = !avatar.empty() && std::all_of(avatar.begin(), avatar.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_';
    });
    if (!plain) {
        sketchLog().warn("a bot picture that is no plain name: {}", avatar);
        return nullptr;
    }
    auto picture = pf::BitmapData::loadFile(AppShell::resourcePath("res/" + avatar + ".png"));
    if (!picture) sketchLog().warn("no packaged bot picture {}", avatar);
    return picture;
}

void SketchGameScreen::hideHand(const std::string& position) {
    auto box = avatarBox(position);
    if (!box) return;
    const bool left = inLeftColumn(position);
    animTimeline->append(pf::Tween::to(*box, 0.6, {{"x", left ? -SketchClips::BOX_W : 1300}},
                                       {.delay = 0.1, .owner = owner()}));
    if (!gameBegan) invites().showFacebookButton();
    if (auto a = box->getChild<Avatar>("avatar"))
        if (auto badge = a->getChildByName(left ? "bottom_right" : "bottom_left")) badge->setVisible(false);
}

void SketchGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    auto box = avatarBox(position);
    if (!box) return;
    if (auto a = box->getChild<Avatar>("avatar"))
        if (auto badge = a->getChildByName(inLeftColumn(position) ? "bottom_right" : "bottom_left"))
            badge->setVisible(isVip);
}

void SketchGameScreen::setAvatarImg(const std::string& userName, const pf::Value& avatarImg) {
    const std::string seat = getPosition(userName);
    if (auto a = getAvatar(userName)) a->loadAvatar(userName, avatarImg, seat);
}

std::shared_ptr<Avatar> SketchGameScreen::getAvatar(const std::string& nick) const {
    const std::string seat = getPosition(nick);
    auto box = seat.empty() ? nullptr : avatarBox(seat);
    return box ? box->getChild<Avatar>("avatar") : nullptr;
}

// ---------------------------------------------------------------- messages, keys, leaving

void SketchGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    GameScreen::errorMessage(msg, std::move(timeline));
    auto strip = std::dynamic_pointer_cast<pf::MovieClip>(errorMsg);
    if (!strip || pf::Utf8::utf16Length(msg) < 70) return;
    strip->gotoAndStop(2);
    std::weak_ptr<pf::MovieClip> weak = strip;
    queueStep(15, [weak] {
        if (auto s = weak.lock()) s->gotoAndStop(1);
    });
}

void SketchGameScreen::onKeyDown(pf::KeyboardEvent& e) {
    if (e.keyCode == 27) {
        goBack();
    } else if (e.keyCode >= 65 && e.keyCode <= 90) {
        auto panel = chat().getChatPanel();
        if (!(panel && panel->isOpen())) keyboard().pressLetter(static_cast<char>(e.keyCode));
    } else if (e.keyCode == 8) {
        keyboard().backspacePressed();
    } else if (e.keyCode == 13) {
        keyboard().enter();
    }
}

void SketchGameScreen::onKeyUp(pf::KeyboardEvent& e) {
    if (e.keyCode == 8) keyboard().backspaceReleased();
}

void SketchGameScreen::goBack() {
    GameScreen::goBack();
}

void SketchGameScreen::deInit() {
    practiceMessage_.cancel();
    keyboard().stop();
    round().stop();
    GameScreen::deInit();
}

pf::Point SketchGameScreen::getAchievementIconPos() const {
    if (!menuIcon) return {0, 0};
    return {menuIcon->x() - 160, menuIcon->y()};
}

void SketchGameScreen::addBotsButton() {
    auto button = bots().botsButton;
    if (!button || !gameScreen) return;
    button->setX(419);
    button->setY(370);
    gameScreen->addChild(button);
}

void SketchGameScreen::setCurrentPlayer(const std::string& position) {
    round().turnStart(position);
}

void SketchGameScreen::anonymousMessage(const std::string& msg, bool specialCase) {
    std::string text;
    for (char c : msg)
        if (c != '=') text += c;
    chatBox().systemLine(text, specialCase);
}

std::shared_ptr<TableChatPanel> SketchGameScreen::appendMsgOnChat(const std::string& userName,
                                                                  const std::string& msg) {
    chatBox().playerLine(userName, msg);
    return nullptr;
}

// ---------------------------------------------------------------- the canvas

void SketchGameScreen::sendPaintEvent(const DIVUPaintEventPtr& event) {
    propagateMethod("onPaintEventsFromGUI", pf::List::make({pf::Value(pf::List::make({pf::Value(event)}))}));
}

void SketchGameScreen::toolsChangedByReplay() {
    // The palette keeps the player's own choice: only the tool buttons follow a replay.
    tools().refreshToolButtons();
}

void SketchGameScreen::reportDrawing() {
    const auto close = [] {
        if (Screen::co && Screen::co->parent()) Screen::co->parent()->removeChild(Screen::co.get());
        Screen::co.reset();
    };
    votes().drawConfirmOverlay(
        getString("wantToReportUserSketch"), std::string("no"), "yes", close, [this, close] {
            propagateMethod("denounceClicked", pf::List::make({pf::Value(board_->getBoardImage())}));
            close();
        });
}

void SketchGameScreen::sendBoardDimension() {
    if (!board_) return;
    propagateMethod("setMyPaintBoardDimension",
                    pf::List::make({static_cast<int>(DrawBoard::WIDTH * board_->scaleX()),
                                    static_cast<int>(DrawBoard::HEIGHT * board_->scaleY())}));
}

}  // namespace zt
