#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The first thing the app runs: a logo and a progress bar from 0 to 50 %
/// while the native service libraries are initialised one every second
/// frame; then it hands over to the main class. The copy of the app that
/// runs as the background worker only sets up its side of the worker.
class PreloaderMain : public pf::MovieClip {
  public:
    static constexpr const char* MAIN_CLASS = "MainApp";
    static constexpr const char* EXTENSIONS_FILE = "res/extensions.txt";

    /// Told when preloading is complete, with the main class's name.
    using OnComplete = std::function<void(const std::string& mainClass)>;

    explicit PreloaderMain(OnComplete onComplete, std::vector<std::string> extensions = extensionList());
    ~PreloaderMain() override;
    std::string typeName() const override { return "PreloaderMain"; }

    /// The build's list of native libraries, in order (the file's lines).
    static std::vector<std::string> extensionList();
    /// The main movie's load progress.
    void setRealProgress(double bytesLoaded, double bytesTotal);

    unsigned _progress = 0;
    unsigned realProgress = 100;
    int currentExtensionIndex = 0;
    bool lastFrameLoadedAne = false;
    unsigned progressBarPercentage = 0;
    std::vector<std::string> extensionsQueue;
    bool finished() const { return finished_; }

  protected:
    void onStageChanged(pf::Stage* stage) override;

  private:
    void setup();
    void onFrame();
    void finish();
    void showPercentage(unsigned p);

    OnComplete onComplete_;
    pf::MovieClipPtr progressBar_;
    bool setUp_ = false;
    bool finished_ = false;
    uint64_t frameListener_ = 0;
};

}  // namespace zt
