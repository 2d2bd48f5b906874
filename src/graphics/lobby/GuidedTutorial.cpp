/*
 * Walks a new player through the frames of `tuto`, driven by clicks on its child `ok`. The
 * constructor shows the invitation or resumes after the stored slide, and `ok` on the invitation
 * picks a sequence from the room list. A later `ok` stores the slide just passed, then either
 * closes the tutorial or moves one frame on and wires that frame's `ok` again. Progress is a plain
 * frame number, so the table of sequences, the numbers in `startSlide` and the frames of the clip
 * have to agree.
 */
#include "graphics/lobby/GuidedTutorial.h"

#include <algorithm>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "utils/Register.h"

namespace zt {

namespace {

/// One sequence of `tuto`: its first, next-to-last and last slides, and the slides on which `ok`
/// ends the tutorial for a user without an account when the room list says so.
struct Sequence {
    // Frame numbers of `tuto`, counted from 1. The stop range includes both ends and may take in
    // the frame after the last slide: the first row ends at 10 but stops on 6 to 11.
    int start, nextToLast, last;
    int stopFrom, stopTo;  // stopTo 0: every slide from stopFrom on
    bool (*stopsWhen)(const GuidedTutorial&);
};

bool hasTournament(const GuidedTutorial& t) {
    return std::find(t.rooms.begin(), t.rooms.end(), "TORNEIO") != t.rooms.end();
}
bool hasRale(const GuidedTutorial& t) {
    return std::find(t.rooms.begin(), t.rooms.end(), "RALE") != t.rooms.end();
}
// The stakes room goes by the type RANKEADAPRO in the room list.
bool hasStakes(const GuidedTutorial& t) {
    return std::find(t.rooms.begin(), t.rooms.end(), "RANKEADAPRO") != t.rooms.end();
}

// Rows are matched by frame number alone, so their slides must not overlap. The offline slides
// have no row: they end on the clip's final frame instead, and the open range of the last row
// reaches them too.
const Sequence SEQUENCES[] = {
    {2, 9, 10, 6, 11, [](const GuidedTutorial& t) { return hasTournament(t); }},
    {12, 18, 19, 15, 20, [](const GuidedTutorial& t) { return !hasTournament(t); }},
    {21, 27, 28, 24, 29, [](const GuidedTutorial& t) { return hasRale(t); }},
    {30, 36, 37, 33, 38, [](const GuidedTutorial& t) { return !hasStakes(t) && !hasRale(t); }},
    {39, 45, 46, 42, 47, [](const GuidedTutorial& t) { return hasTournament(t); }},
    {48, 53, 54, 50, 55, [](const GuidedTutorial& t) { return !hasTournament(t); }},
    {56, 61, 62, 58, 0, [](const GuidedTutorial& t) { return !hasStakes(t) && !hasRale(t); }},
};
constexpr int OFFLINE_START = 64;

Register& store() {
    return Register::getInstance();
}

}  // namespace

bool GuidedTutorial::needToHideRankeadaRoom() {
    return RoomChoiceScreen::hidesOldRankedRoom(GameType::getCurrentGame().value_or(""));
}

// The order of the tests decides. RALE without TORNEIO gives 12, or 48 when the ranked room is
// hidden; only RALE together with TORNEIO gives 21. An empty list skips both "missing room" tests
// and falls through to 2 or 39, the sequences with all rooms.
int GuidedTutorial::startSlide(const std::vector<std::string>& rooms, bool hide, bool offlineLandscape) {
    auto has = [&](const char* r) { return std::find(rooms.begin(), rooms.end(), r) != rooms.end(); };
    if (offlineLandscape) return OFFLINE_START;
    if (!rooms.empty() && !has("RANKEADAPRO") && !has("RALE")) return hide ? 56 : 30;
    if (!rooms.empty() && !has("TORNEIO")) return hide ? 48 : 12;
    if (has("RALE")) return 21;
    return hide ? 39 : 2;
}

GuidedTutorial::GuidedTutorial(const std::vector<std::string>& offered) {
    setName("GuidedTutorial");
    // Keeps the part before the colon, so "TORNEIO:5" becomes "TORNEIO"; a row without a colon
    // stays whole, as `find` then returns npos.
    for (const auto& row : offered) rooms.push_back(row.substr(0, row.find(':')));
    hideRanked = needToHideRankeadaRoom();
    kind = GameType::getGuidedTutorialGameType();
    art_ = pf::ClipLibrary::createAs<pf::MovieClip>("GuidedTutorial");
    // The clip drawn in code stands in when the library has none, so it must offer the same child
    // names.
    if (!art_) art_ = LobbyClips::guidedTutorial();
    art_->setName("art");
    addChild(art_);
    // Frame 1 portrait, frame 2 landscape, as the art's.
    setTotalFrames(2);
    const int frame = Screen::isLandscape() ? 2 : 1;
    gotoAndStop(frame);
    art_->gotoAndStop(frame);
    auto t = tuto();
    if (!t) return;
    // Holds the last slide passed, hence the `+ 1`: a stored 14 reopens at 15. Zero means this
    // kind was never started and shows the invitation. The clamp keeps a stored final frame inside
    // the clip.
    const int resume = static_cast<int>(store().getNumber(RESUME_KEY + kind, 0));
    if (resume != 0) {
        t->gotoAndStop(std::min(resume + 1, t->totalFrames()));
        initScreenElements();
    } else {
        t->gotoAndStop(1);
        if (auto ok = t->getChildByName("ok"))
            ok->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { startTutorial(); }, okWire_);
        if (auto exit = t->getChildByName("exit"))
            exit->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { onCloseAndUpdateRegister(); }, wires_);
    }
    if (auto know = std::dynamic_pointer_cast<pf::InteractiveObject>(t->getChildByName("knowRooms")))
        know->setMouseEnabled(false);
    Screen::addButtonFeedback(t.get());
    ExtensionManager::getAds().setGlobalBannerEnabled(false);
    ExtensionManager::getAds().destroyAd();
}

pf::MovieClipPtr GuidedTutorial::tuto() const {
    return art_ ? art_->getChild<pf::MovieClip>("tuto") : nullptr;
}

bool GuidedTutorial::has(const std::string& room) const {
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

void GuidedTutorial::startTutorial() {
    auto t = tuto();
    if (!t) return;
    const int start = startSlide(rooms, hideRanked, Entry::offlineMode && Screen::isLandscape());
    t->gotoAndStop(start);
    // Stores the slide before the first one, so that closing the app now reopens at `start`. The
    // lowest start is 2, so the value is at least 1 and can't be mistaken for "never started".
    store().setValue(RESUME_KEY + kind, start - 1);
    store().save();
    initScreenElements();
}

void GuidedTutorial::initScreenElements() {
    auto t = tuto();
    if (!t) return;
    // Remembered once per run; `nextSlide` compares later frames with it to notice that the
    // sequence was left.
    sequence = t->currentLabel();
    // Drops the exit listener set by the constructor, which would otherwise run alongside the new
    // one.
    wires_.cancelAll();
    if (auto exit = t->getChildByName("exit"))
        exit->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { onCloseAndUpdateRegister(); }, wires_);
    Screen::translateTexts(t.get());
    if (auto know = std::dynamic_pointer_cast<pf::InteractiveObject>(t->getChildByName("knowRooms")))
        know->setMouseEnabled(false);
    armOk();
    Screen::addButtonFeedback(t.get());
}

// Has a wire of its own because `ok` is renewed on each slide while the exit listener stays. Call
// it after the frame change, since the lookup finds the `ok` of the current frame.
void GuidedTutorial::armOk() {
    okWire_.cancelAll();
    auto t = tuto();
    if (auto ok = t ? t->getChildByName("ok") : nullptr)
        ok->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { nextSlide(); }, okWire_);
}

bool GuidedTutorial::earlyStop(int slide) const {
    // Only a user without any record, while the server gave a room list.
    if (DIVUUser::getInstance() || rooms.empty()) return false;
    // Checks the room condition again rather than relying on the starting choice, because a
    // resumed slide may belong to a sequence picked for a different room list.
    for (const auto& s : SEQUENCES)
        if (slide >= s.stopFrom && (s.stopTo == 0 || slide <= s.stopTo) && s.stopsWhen(*this)) return true;
    return false;
}

void GuidedTutorial::nextSlide() {
    auto t = tuto();
    if (!t) return;
    const int slide = t->currentFrame();
    // Saved before the close test, so the slide counts as passed whether or not another one
    // follows.
    store().setValue(RESUME_KEY + kind, slide);
    store().save();
    bool last = slide == t->totalFrames(), nextToLast = false;
    for (const auto& s : SEQUENCES) {
        last = last || slide == s.last;
        nextToLast = nextToLast || slide == s.nextToLast;
    }
    auto user = DIVUUser::getInstance();
    const bool pass = user && DIVUUser::isLogged() && user->passportUser();
    // On slide 9 a logged-in user with the pass closes here, while others go on to 10, where
    // `last` closes it.
    const bool close = t->currentLabel() != sequence || last || earlyStop(slide) || (nextToLast && pass);
    // Reaching this point already counts as done, even if the final slide is never confirmed.
    if (nextToLast) {
        store().setValue(DONE_KEY, true);
        store().save();
    }
    if (close) {
        onCloseAndUpdateRegister();
        return;
    }
    removeAdvertOnShortScreens();
    t->gotoAndStop(slide + 1);
    Screen::translateTexts(t.get());
    if (auto know = std::dynamic_pointer_cast<pf::InteractiveObject>(t->getChildByName("knowRooms")))
        know->setMouseEnabled(false);
    armOk();
    Screen::addButtonFeedback(t.get());
}

void GuidedTutorial::removeAdvertOnShortScreens() const {
    // The limit is 1202; a height of exactly 1202 keeps the advert.
    if (Screen::getMaxH() < 1137 + 65) ExtensionManager::getAds().destroyAd();
}

void GuidedTutorial::onClose() {
    // Removing the child and resetting the screen's pointer may drop the last references, so this
    // one keeps the object alive to the end of the method.
    auto keep = shared_from_this();
    wires_.cancelAll();
    okWire_.cancelAll();
    if (auto* p = parent()) p->removeChild(this);
    ExtensionManager::getAds().setGlobalBannerEnabled(true);
    ExtensionManager::getAds().showAd();
    // This local `rooms` is the screen and hides the member list of the same name.
    if (auto* rooms = dynamic_cast<RoomChoiceScreen*>(Screen::activeScreen())) {
        rooms->enableScroll();
        if (rooms->guidedTutorial.get() == this) rooms->guidedTutorial.reset();
    }
}

void GuidedTutorial::onCloseAndUpdateRegister() {
    // Needs its own reference, as the one inside `onClose` is gone when that call returns.
    auto keep = shared_from_this();
    onClose();
    store().setValue(DONE_KEY, true);
    store().save();
}

}  // namespace zt
