#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/ByteArray.h"
#include "platform/value/Map.h"

namespace pf {
class URLLoader;
}

namespace zt {

/// Downloads files from the content server on first use, keeps each in a
/// store file of its own, and reports progress as a fraction. One instance
/// serves the whole app. Stored files are answered inside the request call;
/// a file with no store yet goes to the download queue without one being
/// made for it.
class ExtendedResource {
  public:
    static constexpr int FILE_IS_DOWNLOADING = -2;
    static constexpr int FAILED_TO_DOWNLOAD = -1;

    using OnLoaded =
        std::function<void(const std::string& name, const pf::ByteArrayPtr& content, double fraction)>;
    using OnFailed = std::function<void(const std::string& name, double fraction)>;
    using OnAnswer = std::function<void(const pf::Map& progress, double fraction)>;
    using OnSound = std::function<void(const std::string& name, const pf::Value& sound, double fraction)>;
    using OnSounds = std::function<void(const pf::Map& sounds, double fraction)>;
    using Answer =
        std::function<void(const std::string& name, bool success, const pf::ByteArrayPtr& content)>;
    /// Turns MP3 bytes into a playable sound (set by the sound service); the
    /// bytes themselves stand in until then.
    using AudioDecoder = std::function<pf::Value(const pf::ByteArray& mp3)>;

    /// The one instance; the first call fixes the base address (the
    /// configuration's "path_url_extended_bundle" when none is given).
    static ExtendedResource& getInstance(const std::string& baseAddress = {});
    /// Drops the instance (tests).
    static void resetInstance();
    static void setAudioDecoder(AudioDecoder decoder);

    /// Throws std::invalid_argument for an empty list.
    void loadResourceListAsAudio(const std::vector<std::string>& names, OnSound onLoaded, OnFailed onFailed,
                                 OnSounds onProgress, bool withLanguage = true);
    void loadResourceList(const std::vector<std::string>& names, OnLoaded onLoaded, OnFailed onFailed,
                          OnAnswer onAnswer, bool withLanguage = true);
    void getResource(const std::string& name, Answer answer, bool withLanguage = true);
    double getPercentageLoadedIncludingDownloadedFails() const;

    const pf::Map& loadedResourcesMap() const { return progress_; }
    const std::string& baseAddress() const { return base_; }
    ~ExtendedResource();

  private:
    explicit ExtendedResource(std::string base);
    struct Entry {
        std::string url;
        std::string name;
        Answer answer;
    };
    void enqueue(Entry e);
    void startNext();
    void finishHead(bool success, const pf::ByteArrayPtr& bytes);

    std::string base_;
    pf::Map progress_;
    std::deque<Entry> queue_;
    bool downloading_ = false;
    std::unique_ptr<pf::URLLoader> loader_;
};

}  // namespace zt
