/*
 * Shares by opening web pages and filling the clipboard, for use where no native share service
 * takes over. share() asks the server for the invite page and opens it inside the app. shareApp()
 * copies the link first, then picks a page by target: some take the text and link in their
 * address, others show an overlay whose button opens the page, leaving the user to paste.
 */
#include "extension/ShareExtension.h"

#include <cstdio>

#include "connection/DIVUSharedController.h"
#include "platform/native/Clipboard.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"
#include "utils/WebViewer.h"

namespace zt {

namespace {
void openInApp(const std::string& url) {
    auto& ui = ScreenServices::hooks();
    // The screen framework's viewer wins when its hook is set; otherwise any open web view is
    // closed before the new one opens with the app parameter added.
    if (ui.openWebViewer) {
        ui.openWebViewer(url);
        return;
    }
    WebViewer::closeWebView();
    WebViewer::open(WebViewer::addAppParam(url));
}
void overlayThenOpen(const std::string& buttonLabel, const std::string& page) {
    ScreenServices::Overlay o;
    o.text = "Link copiado para área de transferência";
    o.buttonLabel = buttonLabel;
    // The button needs the overlay's close function, which exists only once ask() has returned, so
    // both share a holder that is filled afterwards. The holder may still contain an empty
    // function, hence the test before the call.
    auto close = std::make_shared<std::function<void()>>();
    o.onButton = [close, page] {
        WebViewer::openUrl(page);
        if (*close) (*close)();
    };
    *close = ScreenServices::ask(ScreenServices::hooks().showOverlay, std::function<void()>{}, o);
}
}  // namespace

ShareExtension::Hosts& ShareExtension::hosts() {
    static Hosts h;
    return h;
}

std::string ShareExtension::escape(const std::string& text) {
    std::string out;
    char buf[8];
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = c;
        size_t len = 1;
        // Decodes UTF-8 by its lead byte. A sequence cut off by the end of the text fails the
        // length test and its bytes are escaped singly.
        if (c >= 0xF0 && i + 3 < text.size()) {
            cp = ((c & 7u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) |
                 (text[i + 3] & 0x3Fu);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            cp = ((c & 15u) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            cp = ((c & 31u) << 6) | (text[i + 1] & 0x3Fu);
            len = 2;
        }
        i += len;
        if (cp < 128 && (std::isalnum(static_cast<int>(cp)) ||
                         std::string("@*_+-./").find(static_cast<char>(cp)) != std::string::npos)) {
            out += static_cast<char>(cp);
        } else if (cp < 256) {
            // é (U+00E9) becomes %E9, and the euro sign (U+20AC) takes the four-digit form below,
            // %u20AC.
            std::snprintf(buf, sizeof buf, "%%%02X", cp);
            out += buf;
        } else if (cp < 0x10000) {
            std::snprintf(buf, sizeof buf, "%%u%04X", cp);
            out += buf;
        } else {
            // Beyond 16 bits a character is written as a surrogate pair: U+1F600 leaves 0xF600,
            // giving %uD83D%uDE00.
            uint32_t v = cp - 0x10000;
            std::snprintf(buf, sizeof buf, "%%u%04X", 0xD800 + (v >> 10));
            out += buf;
            std::snprintf(buf, sizeof buf, "%%u%04X", 0xDC00 + (v & 0x3FF));
            out += buf;
        }
    }
    return out;
}

void ShareExtension::withInvitePage(void (*open)(const std::string&)) {
    // Without a controller nothing opens. The callback keeps only a plain function pointer, so it
    // does not depend on the extension object still existing.
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodCallback(
            "MobileLoginHandler.getLogedLink", [open](const pf::Value& answer) { open(answer.toText()); },
            pf::List{INVITE_PAGE});
}

void ShareExtension::share(const std::string&, const Image&, const std::string&) {
    withInvitePage(&openInApp);
}

void ShareExtension::shareApp(const std::string& target, const std::string& text, const Image&,
                              const std::string& url) {
    if (!url.empty()) {
        pf::Clipboard::clear();
        pf::Clipboard::setText(url);
    }
    const auto& h = hosts();
    if (target == "instagram") {
        overlayThenOpen("Abrir Instagram", h.instagram + "/direct/inbox/");
    } else if (target == "whatsapp") {
        WebViewer::openUrl(h.whatsapp + "/send?text=" + escape(text) + "%0a" + escape(url));
    } else if (target == "messenger") {
        overlayThenOpen("Abrir Messenger", h.messenger + "/");
    } else if (target == "facebook") {
        WebViewer::openUrl(h.facebook + "/sharer/sharer.php?u=" + escape(url));
    } else if (target == "twitter") {
        WebViewer::openUrl(h.twitter + "/intent/tweet?url=" + escape(url) + "&text=" + escape(text));
    } else if (target == "outros") {
        withInvitePage(&WebViewer::openUrl);
    }
}

}  // namespace zt
