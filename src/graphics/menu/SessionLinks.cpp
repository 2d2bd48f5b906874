/*
 * Decides which links may go to the server to be signed in, and opens the resulting pages in the
 * device's browser. openSignedInOutside sorts a link with mayCarrySession first, while
 * openNotificationLink passes its link straight to the server. Both get the address later, in a
 * callback, and pass it through secure just before opening. No state is kept between calls except
 * the logger.
 */
#include "graphics/menu/SessionLinks.h"

#include "connection/DIVUSharedController.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"

namespace zt {

namespace {

Logger& linksLog() {
    static Logger& log = Logger::getLogger("SessionLinks");
    return log;
}

// rfind with position 0 tests the very start of the string and does not search further.
bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

bool SessionLinks::isWebAddress(const std::string& s) {
    return startsWith(s, "http://") || startsWith(s, "https://");
}

bool SessionLinks::isFullAddress(const std::string& link) {
    return isWebAddress(link) || startsWith(link, "//") || link.find("://") != std::string::npos;
}

// A link without a host counts as a path of the site. "//host/page" is a full address but no web
// address by isWebAddress, so it gets false.
bool SessionLinks::mayCarrySession(const std::string& link) {
    if (!isFullAddress(link)) return true;
    return isWebAddress(link) && WebViewer::fromOwnSite(link);
}

std::string SessionLinks::secure(const std::string& url) {
    if (startsWith(url, "http://") && WebViewer::fromOwnSite(url) &&
        startsWith(ResourceBundle::getSite(), "https://"))
        return "https://" + url.substr(7);
    return url;
}

void SessionLinks::openSignedInOutside(const std::string& link) {
    if (!mayCarrySession(link)) {
        // Another host never receives the signed-in session: it opens as it is, when it is a web page.
        if (isWebAddress(link))
            WebViewer::openUrl(link);
        else
            linksLog().warn("A link that is no web page was not opened");
        return;
    }
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    c->propagateMethodCallback(
        LOGED_LINK,
        [](const pf::Value& answer) {
            const std::string url = answer.isText() ? answer.toText() : std::string();
            // The server's answer is checked again, since it need not be on the host of the link
            // that was sent.
            if (!isWebAddress(url) || !WebViewer::fromOwnSite(url)) {
                linksLog().warn("Signed-in link: the answer is no page of the site");
                return;
            }
            WebViewer::openUrl(secure(url));
        },
        pf::List(std::vector<pf::Value>{pf::Value(link)}));
}

void SessionLinks::openNotificationLink(const std::string& link) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    c->propagateMethodCallback(
        LOGED_LINK,
        [](const pf::Value& answer) {
            const std::string url = answer.isText() ? answer.toText() : std::string();
            if (url.empty()) {
                linksLog().warn("Signed-in link: the server gave no address");
                return;
            }
            WebViewer::openUrl(secure(url));
        },
        pf::List(std::vector<pf::Value>{pf::Value(link)}));
}

}  // namespace zt
