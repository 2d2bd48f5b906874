// Renders the store to PNG files, in both orientations: the items view of a user and of a pass
// holder, the listing scrolled to its lower sections, and the previews of a deck, a felt, an avatar
// part and an emoji.
//
//   zt-store-shots OUTPUT_FOLDER [NAME_FILTER]

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppStart.h"
#include "game/DIVUUser.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/store/StoreListing.h"
#include "graphics/store/StorePreview.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/store/avatarmaker/AvatarItemShop.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/store/avatarmaker/AvatarPalette.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/StageMetrics.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

// An empty filter lets everything through; otherwise a match anywhere in the name is enough, so
// "store_vip" also picks the preview shots of that user and "_portrait" picks one orientation.
bool wanted(const std::string& name, const std::string& filter) {
    return filter.empty() || name.find(filter) != std::string::npos;
}

// Holds the headless stage and the manual clock that the screens run on. Time moves only when the
// loop is advanced, so each picture is taken at a chosen moment. For each picture, call
// orientation() first, put a screen on root(), let it settle, then call shot().
class Shots {
  public:
    explicit Shots(std::string out) : out_(std::move(out)), host_(1137, 640) {
        loop_.makeCurrent();
        // A fixed start keeps the day of the run from changing what is drawn.
        clock_->setWallStart(1798520000000);
        ResourceBundle::userPreferredLocale = "_pt_BR";
        std::filesystem::create_directories(out_);
        AppStart::registerClips();
        AppStart::installSeams();
        Screen::setStage(host_.stagePtr());
        host_.stage().setColor(0xD9DEE6);
        // The three asset movies, one after another as the app loads them.
        ExternalMovieClipsLoader::loadNextMovieClips();
        // Waits at most 10 steps of 600 ms, 6000 ms of the manual clock, and stops as soon as the
        // emoji movie is in. Reaching the limit raises no error.
        for (int i = 0; i < 10 && !ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS); ++i)
            loop_.advance(600);
    }

    // Starts a picture from an empty stage: sets the size everywhere it is kept, then replaces the
    // root screen, so nothing added for the previous picture remains on the stage. A screen added
    // to the old root must not be reused.
    void orientation(bool landscape) {
        const int w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
        host_.resize(w, h);
        // The initial size stays 640 by 1137 in both orientations; only the current stage size is
        // swapped, to 1137 by 640 in landscape.
        StageMetrics::initW = 640;
        StageMetrics::initH = 1137;
        StageMetrics::stageWidth = w;
        StageMetrics::stageHeight = h;
        DesignSpace::setLandscape(landscape);
        auto& stage = host_.stage();
        // Going from the last child down keeps the remaining indexes valid while children are
        // removed.
        for (int i = stage.numChildren() - 1; i >= 0; --i) stage.removeChildAt(i);
        root_ = std::make_shared<Screen>();
        Screen::setRootScreen(root_);
        stage.addChild(root_);
    }

    // Advances the clock before drawing so that running animations move on. The path is printed
    // only when the picture was saved, so the output lists the files actually written.
    void shot(const std::string& name, int settleMs = 600) {
        loop_.advance(settleMs);
        const std::string path = out_ + "/" + name + ".png";
        if (host_.saveScreenshot(path)) std::cout << path << "\n";
    }

    void settle(int ms) { loop_.advance(ms); }
    const std::shared_ptr<Screen>& root() { return root_; }

  private:
    std::string out_;
    std::shared_ptr<pf::ManualClock> clock_ = std::make_shared<pf::ManualClock>();
    // Must stay declared after clock_, since members are built in declaration order and the loop
    // takes the clock when it is built.
    pf::EventLoop loop_{clock_};
    pf::HeadlessHost host_;
    std::shared_ptr<Screen> root_;
};

std::shared_ptr<DIVUUser> sampleUser(bool vip) {
    auto u =
        std::make_shared<DIVUUser>("77", "ana", "segredo", "ana@mail.com", "Ana Lima", "F", 631152000000.0);
    u->coins = 125000;
    if (vip) u->setPassportUser(true);
    return u;
}

// Takes the first match in listing order. For "avatar" a tile also matches when its clip has a
// child named "pallete", whatever its category. Returns null when nothing matches, which the
// caller must check.
std::shared_ptr<StoreTile> firstTile(StoreScreen& s, const std::string& category) {
    for (const auto& t : s.listing().tiles())
        if (t->category == category || (category == "avatar" && t->clip->getChildByName("pallete"))) return t;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zt-store-shots OUTPUT_FOLDER [NAME_FILTER]\n";
        return 2;
    }
    const std::string filter = argc > 2 ? argv[2] : "";
    Shots s(argv[1]);
    for (bool landscape : {true, false}) {
        const std::string o = landscape ? "_landscape" : "_portrait";
        for (const char* view :
             {"store", "store_vip", "store_lower_sections", "store_preview_deck", "store_preview_felt",
              "store_preview_avatar", "store_preview_emoji", "store_preview_quickchat",
              "store_preview_reaction", "store_vip_preview_deck"}) {
            // The filter sees the full name with its orientation, such as
            // "store_preview_deck_landscape", and a skipped picture costs no setup.
            const std::string name = std::string(view) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            // The name decides the user: any view with "vip" in it gets the pass holder, so a new
            // view's name must contain it only when that is meant. The user, purchases and coins
            // are static state, set again for each picture before the screen is built.
            DIVUUser::setInstance(sampleUser(name.find("vip") != std::string::npos));
            DIVUUser::itemsBought =
                pf::Map::make({{"reactionMobile", pf::Value(pf::List::make({pf::Value(3)}))}});
            // Kept equal to the coins given to the sample user.
            UserCredit::userCoinsCache = 125000;
            auto store = std::make_shared<StoreScreen>("items");
            s.root()->addScreen(store);
            // The store gets 400 ms on the clock before its content and tiles are looked up.
            s.settle(400);
            const std::string v = view;
            if (v == "store_lower_sections") {
                // Scrolls by moving the content up from where it stands: a y of 0 becomes -900 in
                // landscape and -1500 in portrait.
                if (auto c = store->content()) c->setY(c->y() - (landscape ? 900 : 1500));
            } else if (const auto at = v.find("preview_"); at != std::string::npos) {
                // Skips the 8 characters of "preview_". In "store_vip_preview_deck" it is found at
                // 10, so the kind is read from 18 and is "deck".
                const std::string kind = v.substr(at + 8);
                // Only deck and felt are listed under other category names; the remaining kinds
                // are used as they are.
                const std::string category = kind == "deck" ? "card" : kind == "felt" ? "table" : kind;
                // With no matching tile no preview is opened, and the picture shows the plain
                // listing under the preview's name.
                if (auto t = firstTile(*store, category)) {
                    if (category == "table")
                        store->previews().previewTable(t);
                    else
                        store->previews().previewItem(t);
                }
            }
            s.shot(name);
        }
        // The avatar editor: as it opens, a category with an item put on, a costume, a locked item's offer.
        for (const char* view :
             {"avatar_maker", "avatar_maker_hair", "avatar_maker_costume", "avatar_maker_offer"}) {
            const std::string name = std::string(view) + o;
            if (!wanted(name, filter)) continue;
            s.orientation(landscape);
            DIVUUser::setInstance(sampleUser(false));
            DIVUUser::itemsBought =
                pf::Map::make({{"hairMobile", pf::Value(pf::List::make({pf::Value(30)}))}});
            UserCredit::userCoinsCache = 125000;
            auto editor = std::make_shared<AvatarMakerScreen>();
            s.root()->addScreen(editor);
            s.settle(400);
            const std::string v = view;
            if (v == "avatar_maker_hair") {
                editor->goToAPredifinedPageByCategory("hair", 6);
                // The page change gets 800 ms before a colour is chosen on the palette.
                s.settle(800);
                editor->palette().selectColor(4);
            } else if (v == "avatar_maker_costume") {
                editor->selectItem(5, editor->tile(3));
            } else if (v == "avatar_maker_offer") {
                editor->goToAPredifinedPageByCategory("clothes");
                editor->shop().showStoreDialog(20);
            }
            // The editor's pictures settle for 1200 ms instead of the default 600, on top of the
            // 400 ms after opening.
            s.shot(name, 1200);
        }
    }
    return 0;
}
