#pragma once

namespace zt {

/// The files the app fetches from the site and can do without (the sound files, the news feed, the
/// change logs, the bundles' overrides). While no game server is connected (offline, where the
/// configured addresses are placeholders) a download that fails is what the user expects: a line of
/// the log file; with a server connected it is a warning.
class SiteDownload {
  public:
    SiteDownload() = delete;
    /// The level (Logger's numbers) of the line that tells of a failed download.
    static int failureLevel();
};

}  // namespace zt
