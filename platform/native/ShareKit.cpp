/*
 * Carries out a share by writing files, filling the clipboard and posting a completion event to
 * the loop. Settings list which apps and networks count as present, and lookups and launches
 * consult those sets. Social posts are recorded and then take the same path as an ordinary share.
 * What was shared, posted or launched stays in public lists, and the number of shares also names
 * the next file.
 */
#include "platform/native/ShareKit.h"

#include <filesystem>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/Clipboard.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<ShareKit>& shareKitSlot() {
    static std::unique_ptr<ShareKit> k;
    return k;
}
}  // namespace

ShareKit& ShareKit::instance() {
    if (!shareKitSlot()) shareKitSlot().reset(new ShareKit());
    return *shareKitSlot();
}

void ShareKit::reset() {
    shareKitSlot().reset();
}

ShareKit::ShareKit() {
    auto j = NativeSettings::read("share");
    supported = NativeSettings::flag(j, "supported", supported);
    // Both lists are optional; a value that is not an array is passed over, as are entries in it
    // that are not strings.
    for (const char* key : {"installedApps", "socialNetworks"}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array()) continue;
        for (const auto& v : *it)
            if (v.is_string())
                (std::string(key) == "installedApps" ? installedApps : socialNetworks).insert(v);
    }
}

std::string ShareKit::share(const std::string& text, const std::vector<uint8_t>& png, const std::string& url,
                            const std::string& package) {
    const std::string folder = NativeSettings::privateFolder();
    // An empty result means the private folder could not be set up; the plain folder path is then
    // used, so the path does not collapse to "/shared".
    std::string dir = (folder.empty() ? NativeSettings::folder() : folder) + "/shared";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Numbering follows this instance's list, so the first share is share-1, and after a reset or
    // restart it begins at 1 again and replaces files of the same name.
    std::string base = dir + "/share-" + std::to_string(shares.size() + 1);
    std::string body = text;
    if (!url.empty()) body += "\n" + url;
    // The target is noted only in the file: text "Hi", link "L" and package "P" give the lines Hi,
    // L and (to P), while the clipboard gets just Hi and L.
    if (!package.empty()) body += "\n(to " + package + ")";
    NativeSettings::writePrivate(base + ".txt", body);
    if (!png.empty())
        NativeSettings::writePrivate(base + ".png",
                                     std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    Clipboard::setText(url.empty() ? text : text + "\n" + url);
    shares.push_back(base + ".txt");
    trace("[share] written to " + base + ".txt");
    // The sheet stands for the apps a user would choose from; a named app is the activity itself.
    EventLoop::current().post(
        [this, activity = package.empty() ? std::string("shareSheet") : package] {
            ShareEvent e(COMPLETE, activity);
            events_.dispatchEvent(e);
        },
        owner_);
    return base + ".txt";
}

bool ShareKit::isAppInstalled(const std::string& package, const std::string& scheme) const {
    return installedApps.count(package) > 0 || (!scheme.empty() && installedApps.count(scheme + "://") > 0);
}

void ShareKit::socialPost(const std::string& network, const std::string& text,
                          const std::vector<uint8_t>& png, const std::string& url) {
    posts.push_back(network + ": " + text + " " + url);
    // The network takes the place of the package, so it appears in the written file and as the
    // activity of the completion event.
    share(text, png, url, network);
}

bool ShareKit::launchApp(const std::string& launchLink) {
    if (!installedApps.count(launchLink)) return false;
    launched.push_back(launchLink);
    trace("[share] launching " + launchLink, TraceLevel::Info);
    return true;
}

}  // namespace pf
