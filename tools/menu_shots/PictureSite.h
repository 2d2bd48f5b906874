#pragma once

// A loopback web site for the pictures: serves a few cup pictures (gold, silver, bronze) as PNG files
// at "/cup0.png" to "/cup2.png", so that panels which fetch their pictures draw them in the shots.

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/PNGCodec.h"
#include "platform/display/Shape.h"

class PictureSite {
  public:
    PictureSite() {
        const uint32_t colours[] = {0xF5B731, 0xC9D1DB, 0xCD7F32};
        for (int i = 0; i < 3; ++i) {
            const std::string body = cup(colours[i]);
            server_.Get("/cup" + std::to_string(i) + ".png", [body](const httplib::Request&, httplib::Response& res) {
                res.set_content(body, "image/png");
            });
        }
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~PictureSite() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    PictureSite(const PictureSite&) = delete;
    PictureSite& operator=(const PictureSite&) = delete;

    std::string cupAddress(int i) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/cup" + std::to_string(i) + ".png";
    }

  private:
    /// A cup on its foot, 200 by 200.
    static std::string cup(uint32_t colour) {
        pf::Shape s;
        auto& g = s.graphics();
        g.beginFill(colour);
        g.moveTo(40, 30);
        g.lineTo(160, 30);
        g.lineTo(130, 120);
        g.lineTo(70, 120);
        g.endFill();
        g.beginFill(colour);
        g.drawRect(90, 120, 20, 35);
        g.drawRoundRect(55, 155, 90, 20, 10, 10);
        g.endFill();
        g.lineStyle(8, colour);
        g.drawCircle(40, 62, 22);
        g.drawCircle(160, 62, 22);
        pf::BitmapData bitmap(200, 200, true, 0x00000000);
        bitmap.draw(s);
        const auto png = pf::PNGCodec::encode(bitmap, bitmap.rect());
        return std::string(png.begin(), png.end());
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};
