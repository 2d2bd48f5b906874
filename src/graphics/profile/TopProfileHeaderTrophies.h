#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/trophies/TrophyPictures.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class DragableObject;
class SessionsBar;
class TopProfileHeader;

/// The trophies panel of the header's frame 4: the user's trophies, a picture over its description
/// each, in a grid of two columns upright and three lying down, filtered by kind and paged by a
/// hundred with the page bar. The pictures are fetched once per header and drawn from memory after.
class TopProfileHeaderTrophies {
  public:
    static constexpr int TROPHY_FRAME = 4;
    static constexpr const char* REQUEST_TROPHIES = "MobileLoginHandler.requestMyTrophies";
    static constexpr size_t PER_PAGE = 100;
    /// The grid: a cell per trophy, the first picture's place, its description below its top.
    static constexpr double CELL_W = 300, CELL_H = 305, FIRST_X = 24, FIRST_Y = 165, TEXT_BELOW = 250;
    /// The largest picture a cell shows; a larger one is shrunk to fit.
    static int columns(bool landscape) { return landscape ? 3 : 2; }
    /// The scroll height of the first page of a list, and of a page chosen on the bar.
    static double listBounds(bool landscape, bool vip) { return landscape ? 280 : (vip ? 600 : 400); }
    static constexpr double PAGE_BOUNDS = 640;
    /// Where the page bar's top stands on the panel before a banner lifts it.
    static double barY(bool landscape);

    explicit TopProfileHeaderTrophies(TopProfileHeader& header);
    ~TopProfileHeaderTrophies();

    void openTrophy();
    /// The page bar's call: shows that page of the list.
    void changeSession(int page, int previousPage);
    void onGotTrophies(const pf::Value& answer);

    /// The panel while frame 4 shows it.
    pf::MovieClipPtr panel() const;
    bool onShow() const;
    DragableObject* dragObj() const { return dragObj_.get(); }
    const std::shared_ptr<SessionsBar>& trophyPaginator() const { return trophyPaginator_; }
    int curSession() const { return curSession_; }
    size_t trophyCount() const { return trophies_.size(); }
    const TrophyPictures& trophyMap() const { return trophyMap_; }
    /// The descriptions of the page on show, in order.
    std::vector<pf::TextFieldPtr> descriptions() const;

  private:
    struct Trophy {
        std::string picture;
        std::string description;
    };
    void request(const std::string& key);
    void onAllTrophiesLoaded();
    /// The cached picture, shrunk to its cell; none when it did not arrive (its place stays empty).
    pf::DisplayObjectPtr pictureOf(const Trophy& trophy) const;
    /// A page drawn before its pictures were all kept (an earlier list's downloads counted towards
    /// it): the picture is loaded from its address into its place.
    void loadPicture(const std::string& address, const std::shared_ptr<pf::Sprite>& place);
    void onTrophyLoaded(const std::string& address, const pf::ByteArrayPtr& bytes,
                        const std::shared_ptr<pf::Sprite>& place);
    void newDragObj(double bounds);
    void clearContent();
    void createTrophyPaginator();
    void removeTrophyPaginator();

    TopProfileHeader& header_;
    /// Ends the answers of a request that a newer one or a closing replaced.
    pf::Owner requestOwner_;
    pf::Owner filterOwner_;
    std::vector<Trophy> trophies_;
    TrophyPictures trophyMap_;
    int curSession_ = 1;
    std::shared_ptr<SessionsBar> trophyPaginator_;
    std::unique_ptr<DragableObject> dragObj_;
};

}  // namespace zt
