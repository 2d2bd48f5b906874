/*
 * Shows the final standings from data handed over whole at construction; teams, bonus, levels and
 * coins are parallel lists read by the same index. Each build replaces the background and draws a
 * first batch of lines, and scrolling draws further batches through the drag helper's callback.
 * Entry 0 is the user's own and belongs to a fixed line, while the others fill the scrolling list
 * and the podium. Remote calls arrive through the method table and lead to another screen, the
 * chat or an overlay.
 */
#include "tournament/TournamentFinalScreen.h"
#include "tournament/TournamentParts.h"

#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentLook.h"
#include "tournament/TournamentPreScreen.h"
#include "tournament/TournamentRoomClips.h"
#include "tournament/TournamentRoundScreen.h"
#include "tournament/TournamentText.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace tparts;

namespace {

// Gives an empty value when the list is none or shorter than the teams, so a missing figure does
// not read past the end. Calls can be nested: with entry i absent, at(at(levels_, i), 1) is empty
// as well.
pf::Value at(const pf::Value& list, size_t i) {
    return list.isList() && i < list.list()->size() ? (*list.list())[i] : pf::Value();
}

}  // namespace

TournamentFinalScreen::TournamentFinalScreen(int level, std::vector<DIVUTournamentTeamPtr> teams,
                                             pf::Value bonus, pf::Value levels, pf::Value coins)
    : level_(level),
      teams_(std::move(teams)),
      bonus_(std::move(bonus)),
      levels_(std::move(levels)),
      coins_(std::move(coins)) {
    setName("TournamentFinalScreen");
    curClassName = LISTENER;
}

// Defined here because the header only forward-declares DragableObject, and unique_ptr needs the
// full type to delete it.
TournamentFinalScreen::~TournamentFinalScreen() = default;

const pf::MethodTable& TournamentFinalScreen::methodTable() const {
    using S = TournamentFinalScreen;
    // Built once, on the first call, and shared by all instances. The strings are the names a
    // caller uses, so they must survive a renaming of the C++ methods.
    static const pf::MethodTable t = pf::MethodTable::of<S>()
                                         .extend(Screen::baseMethodTable())
                                         .add("initTournamentRound", &S::initTournamentRound, {0})
                                         .add("onNextTournamentStarts", &S::onNextTournamentStarts)
                                         .add("onUserMessage", &S::onUserMessage)
                                         .add("onErrorMessage", &S::onErrorMessage);
    return t;
}

void TournamentFinalScreen::init() {
    Screen::init();
    build();
}

void TournamentFinalScreen::reinit() {
    // The last build left its orientation in lastOri; without a turn the drawn lines and the
    // scroll position are kept.
    if (lastOri == isLandscape()) return;
    Screen::init();
    build();
}

void TournamentFinalScreen::languageChanged() {
    Screen::languageChanged();
    showChampionTitle();
}

void TournamentFinalScreen::showChampionTitle() {
    auto champion = part<pf::MovieClip>(background, "championTitle");
    if (!champion) return;
    std::string frame = ResourceBundle::getLocaleFrame();
    // Drops one leading underscore, so "_pt_BR" becomes "pt_BR"; a name without it stays as it is.
    if (!frame.empty() && frame[0] == '_') frame.erase(0, 1);
    champion->gotoAndStop(frame);
}

pf::MovieClipPtr TournamentFinalScreen::ownLine() const {
    return part<pf::MovieClip>(background, "ownLine");
}

void TournamentFinalScreen::build() {
    buildOwner_.cancelAll();
    lastOri = isLandscape();
    // Lines of the earlier build go before new ones are drawn: drawPlayersOnDemand places each
    // line below lines_.back(), so leftovers would push the new list down.
    for (const auto& l : lines_)
        if (l->parent()) l->parent()->removeChild(l.get());
    lines_.clear();
    drag_.reset();
    const bool land = isLandscape();
    if (!TournamentLook::replaceBackground(*this, "TournamentFinalScreenBg", land ? 2 : 1)) return;
    // Each build asks for a coin refresh of its own; a rebuild leaves the earlier one pending.
    screenOwner_.delayedCall(10, [this] { updateCoins(); });
    createShared();
    examined_ = 0;
    totalPlayersDrawed_ = 0;
    auto tournament = TournamentChoiceScreen::getTournamentData(level_);
    const bool anniversary = tournament && tournament->isAnniversary20();
    auto header = part<pf::MovieClip>(background, "header");
    if (header) {
        header->gotoAndStop(land ? (anniversary ? 5 : 2) : (anniversary ? 2 : 1));
        if (!land) {
            // Upright, the waiting room's parts of the header go and the title takes their room.
            for (const char* name : {"startsIn", "time"})
                if (auto p = header->getChildByName(name)) p->setVisible(false);
            if (auto title = header->getChildByName("title")) title->setY(title->y() - 60);
        }
        TournamentLook::dressHeader(header, land ? 200 : 150, land ? 200 : 150, 7, !anniversary);
        setText(header, "title",
                anniversary ? ResourceBundle::get("torneio20")
                            : ResourceBundle::get(TournamentChoiceScreen::getTournamentTitle()));
    }
    if (auto area = part(background, "listArea")) {
        area_ = std::make_shared<pf::Sprite>();
        area_->setName("linesArea");
        area_->graphics().beginFill(0xFFFFFF, 0.001);
        area_->graphics().drawRect(0, 0, area->width(), area->height());
        area_->graphics().endFill();
        area_->setX(area->x());
        area_->setY(area->y());
        background->addChild(area_);
        // The rectangle is 250 lower than the area but at least 100 high: an area of 900 gives
        // 650, and one of 300 gives 100 instead of 50.
        drag_ = std::make_unique<DragableObject>(
            area_, nullptr, nullptr, nullptr, nullptr, false, true,
            pf::Rectangle(0, 0, area->width(), std::max(100.0, area->height() - 250)), -1, true);
        drag_->scrolledAllCallback = [this] { drawPlayersOnDemand(); };
    }
    TopMenu::placeOn(*this, topBar_);
    // The header stands over the list, so that the lines scroll away beneath it.
    if (header) background->addChild(header);
    const bool ffa = GameType::isFreeForAll(game());
    if (auto podium = part<pf::MovieClip>(background, "podium")) {
        podium->gotoAndStop(land ? (ffa ? 4 : 3) : (ffa ? 2 : 1));
        // Hidden before the first batch, because drawLine shows again the steps that drawn teams
        // have reached. Done afterwards, this would empty the podium.
        for (int p = 1; p <= 3; ++p)
            for (int k = 1; k <= 2; ++k)
                if (auto spot = part(podium, "avatar" + std::to_string(p) + "_" + std::to_string(k)))
                    spot->setVisible(false);
    }
    drawPlayersOnDemand();
    fitColumnHeadings();
    if (auto tabs = part(background, "roundTabs")) background->addChild(tabs);
    TournamentLook::placeChat(*this, chat_);
    Screen::initBackground();
    showChampionTitle();
    scaleObj(this);
    auto& store = Register::getInstance();
    // Reached only when the background was found; a build that returns early leaves the resume
    // record as it was.
    store.setValue(TournamentPreScreen::RESUME_KEY, pf::Value::null());
    store.save();
}

// Reads on from examined_ until a batch is full or the teams end. Missing teams and poker places
// beyond 15 are passed over without counting. With 25 ordinary teams the batches are 11, 11 and 3,
// the first being the own line and ten list lines. In poker entry 0 is counted but not drawn.
void TournamentFinalScreen::drawPlayersOnDemand() {
    const bool poker = GameType::isPokerFamily(game());
    if (poker)
        if (auto own = ownLine()) own->setVisible(false);
    int drawn = 0;
    while (examined_ < teams_.size() && drawn < LINES_PER_BATCH) {
        const size_t i = examined_++;
        const auto& team = teams_[i];
        if (!team) continue;
        if (poker && team->pos > 15) continue;
        if (i == 0) {
            if (!poker) drawLine(ownLine(), i, true);
        } else {
            auto line = TournamentRoomClips::finalLine();
            // Takes the previous line's height as drawn, so drawLine must have run on it. The gap
            // is 10, or 25 in poker, where the extra 15 also moves the first line down.
            const double y = lines_.empty() ? 0 : lines_.back()->y() + lines_.back()->height() + 10;
            line->setY(y + (poker ? 15 : 0));
            lines_.push_back(line);
            if (drag_) drag_->_container->addChild(line);
            drawLine(line, i, false);
        }
        ++drawn;
        ++totalPlayersDrawed_;
    }
}

void TournamentFinalScreen::fitColumnHeadings() {
    if (!GameType::isPokerFamily(game()) || !background) return;
    // Poker lines have no points column: its heading goes and the other three stand over the
    // fields of the poker lines.
    if (auto heading = part(background, "columnPoints")) heading->setVisible(false);
    if (lines_.empty()) return;
    const auto& line = lines_.front();
    const std::pair<const char*, const char*> columns[] = {
        {"columnGamePoints", "gamePoints"}, {"columnBonus", "bonus"}, {"columnLevels", "level1"}};
    for (const auto& [headingName, fieldName] : columns) {
        auto heading = part(background, headingName);
        auto field = part(line, fieldName);
        if (!heading || !field || !heading->parent()) continue;
        // Heading and field have different parents, so the field's origin goes through global
        // coordinates into the heading's parent. Only x is taken over; the heading keeps its row.
        const pf::Point at = heading->parent()->globalToLocal(field->localToGlobal({0, 0}));
        heading->setX(at.x);
    }
}

// Expects i within teams_ and a team that is not null, both checked by drawPlayersOnDemand. The
// line may be null, as when the background has no own line.
void TournamentFinalScreen::drawLine(const pf::MovieClipPtr& line, size_t i, bool own) {
    if (!line) return;
    const auto& team = teams_[i];
    const bool land = isLandscape();
    const bool pair = team->players.size() > 1;
    const bool poker = GameType::isPokerFamily(game());
    // The look is the game's: a team game's line keeps its two places whoever the record holds.
    const bool teams = !GameType::isFreeForAll(game());
    if (poker && !own)
        line->gotoAndStop(land ? "poker_landscape" : "poker_portrait");
    else
        line->gotoAndStop(land ? (teams ? 3 : 4) : (teams ? 1 : 2));
    setText(line, "nicks", team->teamName());
    for (size_t k = 0; k < team->players.size() && k < 2; ++k)
        if (auto holder = part<pf::DisplayObjectContainer>(line, "avatar" + std::to_string(k + 1)))
            DIVUUser::getUserAvatar(team->players[k], holder);
    const pf::Value lv = at(levels_, i);
    // A coins list replaces the levels for the whole table. With levels 12 and 9 a pair shows
    // both; with a coins entry of 500 it shows 500 twice. A single player's second field is blank.
    const bool withCoins = coins_.isList();
    const std::string level1 =
        withCoins ? at(coins_, i).toText() : at(lv, 0).toText();
    const std::string level2 = withCoins ? level1 : at(lv, 1).toText();
    setText(line, "level1", level1);
    setText(line, "level2", pair ? level2 : "");
    setText(line, "position", std::to_string(team->pos) + "º");
    setText(line, "points", std::to_string(team->pv));
    setText(line, "gamePoints", std::to_string(team->pj));
    setText(line, "bonus", at(bonus_, i).toText());
    if (auto trophy = part<pf::MovieClip>(line, "trophy"))
        trophy->gotoAndStop(team->pos >= 1 && team->pos <= 3 ? team->pos : 4);
    // The own line leaves the podium alone; a step is filled when a list entry with that place is
    // drawn.
    if (!own && team->pos >= 1 && team->pos <= 3)
        if (auto podium = part(background, "podium")) {
            // One place per step for a free-for-all game, both for a team game.
            for (size_t k = 0; k < (teams ? 2u : 1u); ++k)
                if (auto spot = part<pf::DisplayObjectContainer>(
                        podium, "avatar" + std::to_string(team->pos) + "_" + std::to_string(k + 1))) {
                    spot->setVisible(true);
                    if (k < team->players.size()) DIVUUser::getUserAvatar(team->players[k], spot);
                }
        }
}

void TournamentFinalScreen::updateCoins() {
    // The flag goes up first, so that the top bar's update finds it set.
    CoinsManager::forceUpdate = true;
    if (topBar_) topBar_->updateCoins();
}

// The round number is ignored; the new screen gets only the level.
void TournamentFinalScreen::initTournamentRound(int) {
    switchTo(std::make_shared<TournamentRoundScreen>(level_));
}

void TournamentFinalScreen::onNextTournamentStarts(const std::string& time) {
    switchTo(std::make_shared<TournamentPreScreen>(level_, time, std::string()));
}

void TournamentFinalScreen::onUserMessage(const std::string& nick, const std::string& message) {
    chat_.onUserMessage(nick, message);
}

void TournamentFinalScreen::onErrorMessage(const std::string& message) {
    showOverlay(message);
}

void TournamentFinalScreen::onGoback() {
    // The room is left on the server before the base class leaves the screen. Without a user or a
    // shared object the call is skipped and leaving goes on.
    if (auto user = DIVUUser::getInstance(); user && shared)
        shared->propagateMethod(std::string(REMOTE_CLASS) + ".exitRoom", {pf::Value(user->alias)});
    Screen::onGoback();
}

}  // namespace zt
