#pragma once

#include <map>
#include <string>
#include <vector>

#include "../lobby/RoomsFixture.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "utils/Register.h"

namespace zt::test {

/// The whole app with the site's news feed served by the loopback site.
class NewsTest : public RoomsTest {
  protected:
    NewsTest() { NewsLoader::setRandomSeed(7); }
    ~NewsTest() override { NewsLoader::reset(); }

    /// A news object of the feed: visible, in the user's locale, with a title and a text; `extra` adds or
    /// replaces fields (JSON values as text).
    static std::string item(int id, std::map<std::string, std::string> extra = {}) {
        std::map<std::string, std::string> f = {
            {"id", std::to_string(id)},
            {"order", std::to_string(id)},
            {"visible", "true"},
            {"locale", "\"pt_BR\""},
            {"title", "\"Novidade " + std::to_string(id) + "\""},
            {"content", "\"Texto da novidade " + std::to_string(id) + "\""}};
        for (auto& [k, v] : extra) f[k] = v;
        std::string out = "{";
        for (const auto& [k, v] : f) out += (out.size() > 1 ? "," : "") + ("\"" + k + "\":" + v);
        return out + "}";
    }
    static std::string feedOf(const std::vector<std::string>& items) {
        std::string out = "[";
        for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
        return out + "]";
    }
    void serveFeed(const std::vector<std::string>& items) {
        site.serve("//news.xml", 200, feedOf(items), "application/json");
    }
    /// A small PNG of one colour.
    static std::string png(int w, int h, uint32_t argb) {
        pf::BitmapData b(w, h, false, argb);
        auto bytes = b.encode(pf::Rectangle(0, 0, w, h), "png");
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.length());
    }
    void servePicture(const std::string& path, int w = 400, int h = 300, uint32_t argb = 0xFF3366CC) {
        site.serve(path, 200, png(w, h, argb), "image/png");
    }
    std::string pictureUrl(const std::string& path) const { return site.base() + path; }

    /// The news strip on the game choice's panel, or null.
    pf::DisplayObjectPtr strip() const {
        auto* l = lobby();
        return l && l->panelContent() ? l->panelContent()->getChildByName(NewsLoader::BANNER_NAME) : nullptr;
    }
    NewsLoader& loader() const { return *NewsLoader::get(); }
    /// The phone turns: the stage and the design space take the orientation, and the shell lays out again.
    void turn(bool landscape) {
        host.resize(landscape ? 1137 : 640, landscape ? 640 : 1137);
        StageMetrics::stageWidth = landscape ? 1137 : 640;
        StageMetrics::stageHeight = landscape ? 640 : 1137;
        DesignSpace::setLandscape(landscape);
        entry()->changeOri();
    }
    /// Waits until the overlay of the feed is prepared and its picture is ready.
    bool overlayReady(int64_t maxMs = 4000) {
        return runUntil([] { return NewsLoader::overlayImage && NewsLoader::overlayImage->overlayReady; },
                        maxMs);
    }
    static double wallNow() { return static_cast<double>(pf::EventLoop::current().wallNow()); }
};

}  // namespace zt::test
