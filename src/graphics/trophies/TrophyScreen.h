#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "graphics/trophies/TrophyPictures.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Owner.h"

namespace zt {

class DragableObject;
class SessionsBar;

/// The signed-in player's trophies, all or of rankings or tournaments, a
/// picture and its description each, a hundred to a page.
class TrophyScreen : public Screen {
  public:
    static constexpr size_t PER_PAGE = 100;

    TrophyScreen();
    ~TrophyScreen() override;
    std::string typeName() const override { return "TrophyScreen"; }

    void init() override;
    void reinit() override;
    void goBack() override;
    void onBack();
    /// The page bar's listener.
    void changeSession(int page, int previousPage);
    void onGotTrophies(const pf::Value& answer);

    bool isFromTournamentButton = false;
    pf::MovieClipPtr trophy() const;
    int page() const { return page_; }
    /// The page shown: each trophy's `picture` and `description`, in order; null before the first.
    const std::shared_ptr<pf::Sprite>& pageClip() const { return pageClip_; }
    size_t trophyCount() const { return trophies_.size(); }
    /// The description fields of the page shown, in order.
    std::vector<std::string> pageTexts() const;
    std::shared_ptr<SessionsBar> pageBar() const { return bar_; }
    const TrophyPictures& pictures() const { return pictures_; }

  private:
    struct Trophy {
        std::string picture;
        std::string description;
    };
    void open();
    void request(const std::string& word);
    void showEmpty();
    void onPicturesLoaded(bool allArrived);
    std::shared_ptr<pf::Sprite> buildPage(int page) const;
    void wireFilter();
    void clearPage();

    std::vector<Trophy> trophies_;
    // Only this list's own pictures count towards its grid, each address fetched once.
    TrophyPictures pictures_{TrophyPictures::Count::OwnList};
    int page_ = 1;
    std::unique_ptr<DragableObject> drag_;
    std::shared_ptr<pf::Sprite> pageClip_;
    std::shared_ptr<SessionsBar> bar_;
    /// Pages sliding out of the way; they go with the page shown.
    std::vector<std::weak_ptr<pf::Sprite>> leaving_;
    pf::Owner owner_;
    pf::Owner requestOwner_;
    // The slides of a page change run on through an opening again: the page stays until the answer.
    pf::Owner slideOwner_;
};

}  // namespace zt
