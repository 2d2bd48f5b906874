#pragma once

#include <memory>
#include <string>

#include "platform/value/ByteArray.h"

namespace zt {

/// One achievement as a popup shows it: its name, its description, and its picture, as bytes when
/// they are at hand and as a path on the image host.
class Achievement {
  public:
    explicit Achievement(std::string name = {}, std::string desc = {},
                         std::shared_ptr<pf::ByteArray> img = nullptr, std::string url = {});

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getDesc() const { return desc_; }
    void setDesc(std::string desc) { desc_ = std::move(desc); }
    /// The picture's bytes; null when there are none.
    const std::shared_ptr<pf::ByteArray>& getImg() const { return img_; }
    void setImg(std::shared_ptr<pf::ByteArray> img) { img_ = std::move(img); }
    /// The picture's path, under the configured image address.
    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }

  private:
    std::string name_;
    std::string desc_;
    std::shared_ptr<pf::ByteArray> img_;
    std::string url_;
};

}  // namespace zt
