// The staff menu of the top bar: switches for the next start (environment, game server, seasonal
// event) and for the running app (frame rate, network time-out, people-named bots, age, site).
#include "graphics/menu/TopMenu.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/RatingOverlay.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/shell/StaffRestart.h"
#include "graphics/table/TableText.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// The reference is looked up on the first call and reused after it.
Logger& topMenuLog() {
    static Logger& l = Logger::getLogger("TopMenu");
    return l;
}

/// The number at the front of a "N - name" label, counted from 1; 0 when there is none.
size_t numberOf(const std::string& label) {
    // "12 - name" gives 12, while "12name" gives 0 because " - " must follow the digits. Reading
    // stops once the number reaches 1000, so "12345 - name" leaves the 5 unread, fails the
    // separator test and also gives 0. Callers can therefore treat 0 as no choice.
    size_t n = 0, i = 0;
    while (i < label.size() && label[i] >= '0' && label[i] <= '9' && n < 1000)
        n = n * 10 + (label[i++] - '0');
    return i > 0 && label.compare(i, 3, " - ") == 0 ? n : 0;
}

// The counterpart of numberOf(): index 0 becomes "1 - name". The number identifies the entry, so
// two equal names stay distinct.
std::vector<std::string> numbered(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (size_t i = 0; i < names.size(); ++i) out.push_back(std::to_string(i + 1) + " - " + names[i]);
    return out;
}

}  // namespace

const std::vector<std::string>& TopMenu::staffEntries() {
    // A memory collection has no counterpart in this app (no collector): its entry is left out.
    static const std::vector<std::string> entries = {"PROD",
                                                     "DEV",
                                                     "HOMO",
                                                     "LOCAL",
                                                     "60FPS",
                                                     "30FPS",
                                                     "CACHE_IMG",
                                                     "REVIEW",
                                                     "SERVER",
                                                     "PEOPLE_BOTS",
                                                     "SHOW_ADINSPECTOR",
                                                     "UNSTABLE_CONNECTION",
                                                     "FAST_GAME",
                                                     "EVENTO",
                                                     "FORCE_NEW_SITE",
                                                     "FORCE_UNDERAGE",
                                                     "FORCE_ADULT"};
    // These strings are both the labels shown and the keys onItemSelected() compares, so a renamed
    // entry must change in both places.
    return entries;
}

const std::vector<std::string>& TopMenu::getEvents() {
    static const std::vector<std::string> events = [] {
        // Takes place 1 in the list, which onEventChoose() relies on to clear the forced event.
        std::vector<std::string> v = {"sem evento"};
        for (const auto& e : SeasonalEvent::eventNames()) v.push_back(e);
        return v;
    }();
    return events;
}

// Parses the setting anew on each call. "A|x; B|y;junk" gives A with x and B with y; the last part
// has no bar and is skipped.
std::vector<std::pair<std::string, std::string>> TopMenu::getServers() {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string setting = EnvPassDialog::staffSetting("staff_servers");
    for (size_t start = 0; start < setting.size();) {
        size_t end = setting.find(';', start);
        // The last entry needs no closing separator: it runs to the end of the text, and the next
        // start then lies past the end and stops the loop.
        if (end == std::string::npos) end = setting.size();
        const std::string entry = setting.substr(start, end - start);
        start = end + 1;
        // The split is at the first bar, so a further one stays in the address.
        const size_t bar = entry.find('|');
        if (bar == std::string::npos) continue;
        const std::string name = ZTStringUtils::trim(entry.substr(0, bar));
        const std::string address = ZTStringUtils::trim(entry.substr(bar + 1));
        // An entry needs both parts after trimming. Skipped entries take no number, so the labels
        // count only usable servers.
        if (!name.empty() && !address.empty()) out.emplace_back(name, address);
    }
    return out;
}

std::shared_ptr<ComboBox> TopMenu::staffList(const std::vector<std::string>& labels,
                                             void (TopMenu::*fn)(const std::string&)) {
    auto box = std::make_shared<ComboBox>();
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    // The list owns its items and they own these handlers; a strong pointer to the list in them
    // would form a cycle and keep it alive after closing.
    std::weak_ptr<ComboBox> self = box;
    for (const auto& label : labels)
        box->addItem(label, [weak, self, fn, label](pf::Event&) {
            // The list may close under its own tap: it lives until the tap is done.
            auto hold = self.lock();
            // Calls the chosen member function with the handler's own copy of the label, and only
            // if the bar still exists.
            if (auto me = std::static_pointer_cast<TopMenu>(weak.lock())) (me.get()->*fn)(label);
        });
    // Without a stage the list is still made and returned, but not shown.
    if (auto* stage = Screen::getStage()) stage->addChild(box);
    Screen::scaleObj(box.get());
    return box;
}

void TopMenu::closeStaffLists() {
    // Goes through pointers to the two fields so that reset() empties the fields themselves, the
    // sub-list before the main list. A list without a parent is only released.
    for (auto* box : {&subList, &cb}) {
        if (*box && (*box)->parent()) (*box)->parent()->removeChild(box->get());
        box->reset();
    }
}

void TopMenu::showCheat() {
    // An older list goes first, so opening the menu again does not stack a second one.
    closeStaffLists();
    cb = staffList(staffEntries(), &TopMenu::onItemSelected);
}

// Entries part in two ways: those that restart the app or open something on top return early, and
// the others act at once and fall through to the closing of the lists.
void TopMenu::onItemSelected(const std::string& item) {
    topMenuLog().info("Staff entry: {}", item);
    if (StaffRestart::isEnvironment(item)) {
        // Must be set before restartApp(), as nothing after that call can still influence the
        // restart.
        Entry::FORCE_ENV = TableText::lowerKey(item);
        restartApp();
        return;
    }
    if (item == "SERVER") {
        std::vector<std::string> names;
        for (const auto& s : getServers()) names.push_back(s.first);
        // The server list opens over the main one, which stays in `cb`; closeStaffLists() later
        // removes both.
        subList = staffList(numbered(names), &TopMenu::onServerChoose);
        return;
    }
    if (item == "REVIEW") {
        // The prompt comes on top of the stage; the list stays open under it.
        auto overlay = std::make_shared<RatingOverlay>();
        overlay->init();
        if (auto* stage = Screen::getStage()) stage->addChild(overlay);
        Screen::scaleObj(overlay.get());
        return;
    }
    if (item == "EVENTO") {
        subList = staffList(numbered(getEvents()), &TopMenu::onEventChoose);
        return;
    }
    if (item == "60FPS" || item == "30FPS") {
        const int fps = item == "60FPS" ? 60 : 30;
        if (auto* stage = Screen::getStage()) stage->setFrameRate(fps);
        if (Screen* root = Screen::rootScreen())
            root->showGlobalMessage(std::to_string(fps) + " fps ativado");
    } else if (item == "PEOPLE_BOTS") {
        // A switch: choosing the entry a second time restores the former state.
        AvatarBotChooser::FORCE_PEOPLE_BOTS = !AvatarBotChooser::FORCE_PEOPLE_BOTS;
    } else if (item == "SHOW_ADINSPECTOR") {
        ExtensionManager::getAds().showAdInspector();
    } else if (item == "UNSTABLE_CONNECTION") {
        DIVUSharedController::setNetworkTimeout(8000);
    } else if (item == "FAST_GAME") {
        auto& store = Register::getInstance();
        store.setValue("first_access_fast_game_config_enable", true);
        store.deleteKey("nonGuestAlreadyUsed");
        // Both changes are saved before the active screen is laid out again, so that it starts
        // from the new values.
        store.save();
        if (Screen* a = Screen::activeScreen()) a->reinit();
    } else if (item == "FORCE_NEW_SITE") {
        Entry::FORCE_NEW_SITE = true;
    } else if (item == "FORCE_UNDERAGE" || item == "FORCE_ADULT") {
        // One line serves both entries: true for "FORCE_UNDERAGE", false for "FORCE_ADULT". It
        // changes the current user object only, and does nothing when there is none.
        if (auto user = DIVUUser::getInstance()) user->isUnderage = item == "FORCE_UNDERAGE";
    }
    // "CACHE_IMG" and every entry above close the list.
    closeStaffLists();
}

void TopMenu::onServerChoose(const std::string& label) {
    // Read again rather than kept from the list; the number in the label fits because the same
    // setting yields the same order.
    const auto servers = getServers();
    const size_t n = numberOf(label);
    // Valid numbers run from 1 to the size of the list. Anything else is logged and leaves the
    // lists open for another choice.
    if (n == 0 || n > servers.size()) {
        topMenuLog().warn("Staff server list: no endpoint for \"{}\"", label);
        return;
    }
    Entry::FORCE_ENV = "prod";
    // Labels count from 1 and the vector from 0: "2 - name" takes servers[1]. The environment is
    // set along with the address, so a server choice replaces any environment forced earlier.
    Entry::FORCE_SERVER_IP = servers[n - 1].second;
    restartApp();
}

void TopMenu::onEventChoose(const std::string& label) {
    const auto& events = getEvents();
    const size_t n = numberOf(label);
    if (n == 0 || n > events.size()) {
        topMenuLog().warn("Staff event list: no event for \"{}\"", label);
        return;
    }
    // Number 1 is the "no event" entry and clears the forced event instead of storing its label.
    // "3 - name" stores events[2], the second real event.
    if (n == 1)
        Entry::FORCE_EVENT.reset();
    else
        Entry::FORCE_EVENT = events[n - 1];
    restartApp();
}

void TopMenu::restartApp() {
    // Keeps the bar alive until the restart call returns, even if closing the lists or removing
    // the screens drops the other pointers to it.
    auto keep = shared_from_this();
    // The lists hang on the stage and not on a screen, so they are taken down here.
    closeStaffLists();
    restartWithStaffChoices();
}

// Static, so the restart needs no bar. The callback lets StaffRestart have the online counts
// dropped through the hooks, without this code knowing who keeps them.
void TopMenu::restartWithStaffChoices() {
    StaffRestart::restart([] { MenuSeams::hooks().forgetOnlineCounts(); });
}

}  // namespace zt
