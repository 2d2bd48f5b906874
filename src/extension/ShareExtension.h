#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt {

/// Sharing without a native service: web pages and the clipboard.
class ShareExtension {
  public:
    using Image = std::vector<uint8_t>;  // PNG bytes, empty for none

    /// Host names of the outside pages (settings).
    struct Hosts {
        std::string instagram = "https://www.instagram.com";
        std::string whatsapp = "https://api.whatsapp.com";
        std::string messenger = "https://www.messenger.com";
        std::string facebook = "https://www.facebook.com";
        std::string twitter = "https://twitter.com";
    };
    static Hosts& hosts();
    static constexpr const char* INVITE_PAGE = "/convidar-amigos";

    virtual ~ShareExtension() = default;
    virtual void share(const std::string& text, const Image& image, const std::string& url);
    virtual void shareApp(const std::string& target, const std::string& text, const Image& image,
                          const std::string& url);
    virtual bool isAppInstalled(const std::string&) { return true; }

    /// The runtime's escape(): letters, digits and @*_+-./ stay; others become %XX or %uXXXX.
    static std::string escape(const std::string& text);

  protected:
    /// Asks the server for the signed-in invite page and hands the address on.
    static void withInvitePage(void (*open)(const std::string&));
};

}  // namespace zt
