/*
 * Checks a link's length, characters and scheme, then hands it to the launcher set by setLauncher
 * or, without one, starts xdg-open as a child process. The children's ids are kept so that later
 * launches can reap those that have ended.
 */
#include "platform/native/UrlOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/loop/Trace.h"

extern char** environ;

namespace pf {

namespace {
std::function<bool(const std::vector<std::string>&)>& launcher() {
    static std::function<bool(const std::vector<std::string>&)> l;
    return l;
}

std::vector<pid_t>& children() {
    static std::vector<pid_t> c;
    return c;
}

/// Reaps the openers started earlier that have ended, without waiting.
void reapEnded() {
    auto& c = children();
    // waitpid gives 0 while the child still runs, so that id stays. A reaped child gives its id
    // and an error gives -1; both leave the list.
    c.erase(std::remove_if(c.begin(), c.end(), [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; }),
            c.end());
}

bool spawnDetached(const std::vector<std::string>& argv) {
    reapEnded();
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which must stay unchanged until the spawn
    // returns.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // The opener starts with no signal blocked, whatever the app's own threads block.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // An ignored signal would stay ignored in the started program, so these two go back to their
    // default action.
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    int rc = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        // posix_spawnp returns the error number itself, so rc is used and not errno.
        trace(std::string("cannot start ") + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    // Kept for reapEnded; an ended child remains a zombie until it is waited for.
    children().push_back(pid);
    return true;
}
}  // namespace

void UrlOpener::setLauncher(std::function<bool(const std::vector<std::string>&)> l) {
    launcher() = std::move(l);
}

bool UrlOpener::acceptable(const std::string& url) {
    if (url.empty() || url.size() > 8192) return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up do not count as negative and fail the test.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    auto colon = url.find(':');
    // "example.com/page" has no scheme and is refused, as is a link that starts with the colon.
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme;
    // Lower-cased before comparing, so "HTTPS:" passes as "https".
    for (size_t i = 0; i < colon; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    static const char* allowed[] = {"http", "https", "mailto", "market", "intent"};
    for (const char* a : allowed)
        if (scheme == a) return true;
    return false;
}

bool UrlOpener::open(const std::string& url) {
    if (!acceptable(url)) {
        trace("refusing to open a link that is not a web address: " + url.substr(0, 200));
        return false;
    }
    // The scheme test above means the link starts with a letter, so xdg-open never reads it as an option.
    std::vector<std::string> argv{"xdg-open", url};
    if (launcher()) return launcher()(argv);
    return spawnDetached(argv);
}

}  // namespace pf
