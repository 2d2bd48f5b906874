// The profile menu's user block: the level with its gem and progress bar, and the trophy and
// achievement counts, from the server's cached answers.
#include <algorithm>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Palette.h"
#include "platform/loop/Event.h"
#include "platform/net/URLRequest.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& profileInfoLog() {
    static Logger& l = Logger::getLogger("SideMenuProfile");
    return l;
}

// One minute of caching for the three requests below, so toggling the menu repeatedly need not
// reach the server each time.
constexpr int CACHE_MS = 60000;

}  // namespace

// Looks among the direct children of the side menu, then in the level block, where the "level"
// text sits one step deeper. Gives null when neither has the name, so callers check before use.
pf::TextFieldPtr SideMenuProfile::field(const std::string& name) const {
    auto side = getChild<pf::MovieClip>("sideMenu");
    if (!side) return nullptr;
    if (auto t = side->getChild<pf::TextField>(name)) return t;
    return levelInfo_ ? levelInfo_->getChild<pf::TextField>(name) : nullptr;
}

void SideMenuProfile::buildLevelBlock(double x, double y) {
    const auto& m = TableMenuLayout::of(landscape_);
    auto side = getChild<pf::MovieClip>("sideMenu");
    if (!side) return;
    // The gem's box within the block.
    const double gem = landscape_ ? 32 : 40, gemX = landscape_ ? 12.4 : 12.95, gemY = landscape_ ? 8.2 : 9.5;
    levelInfo_ = std::make_shared<pf::Sprite>();
    levelInfo_->setName("levelInfo");
    // The gem's place: the picture keeps within it.
    auto holder = std::make_shared<pf::Sprite>();
    holder->setName("gem");
    // The fill is fully transparent: it gives the empty holder the gem's size without showing
    // anything.
    holder->graphics().beginFill(0xFFFFFF, 0);
    holder->graphics().drawRect(0, 0, gem, gem);
    holder->graphics().endFill();
    // Serves only as the holder's mask, so its colour never shows. It stands at the same place in
    // the same parent as the holder, and the two must move together or the gem is cut off.
    auto clip = std::make_shared<pf::Shape>();
    clip->graphics().beginFill(0x000000);
    clip->graphics().drawRect(0, 0, gem, gem);
    clip->graphics().endFill();
    clip->setX(gemX);
    clip->setY(gemY);
    levelInfo_->addChild(clip);
    holder->setMask(clip);
    holder->setX(gemX);
    holder->setY(gemY);
    levelInfo_->addChild(holder);
    auto level =
        ClipArt::text("level", "", m.fontSize * 0.75, pf::Palette::TEXT, true, "left", 200, m.fontSize * 1.2);
    level->setX(gemX + gem + 8);
    level->setY(gemY + (gem - m.fontSize * 1.1) / 2);
    levelInfo_->addChild(level);
    auto progress = std::make_shared<pf::Sprite>();
    progress->setName("progress");
    progress->addChild(ClipArt::roundRect(PROGRESS_W, 8, 4, 0xE3E8F0));
    bar_ = std::make_shared<pf::Sprite>();
    bar_->setName("bar");
    bar_->addChild(ClipArt::roundRect(PROGRESS_W, 8, 4, ClipArt::GOLD));
    // The bar is drawn at full width and scaled horizontally, so it starts empty and
    // onGotMyLevelProgress only has to set the scale.
    bar_->setScaleX(0);
    progress->addChild(bar_);
    progress->setX(gemX + gem + 8);
    // The progress bar is 8 high and starts 4 above the gem's lower edge, which centres it on that
    // edge.
    progress->setY(gemY + gem - 4);
    levelInfo_->addChild(progress);
    // The gem's box stands where the block is asked to start.
    levelInfo_->setX(x - gemX);
    levelInfo_->setY(y - gemY);
    levelInfo_->setMouseChildren(false);
    side->addChild(levelInfo_);
}

double SideMenuProfile::buildCounters(double y) {
    const auto& m = TableMenuLayout::of(landscape_);
    auto side = getChild<pf::MovieClip>("sideMenu");
    // Each count gets half of the strip, which keeps 24 free on both sides. With a menu 448 wide,
    // half is 200: the labels start at 42 and 242, and the counts end at 210 and 410.
    const double h = landscape_ ? 40 : 64, half = (m.width - 48) / 2;
    // Without a side menu the strip takes no room, and the list would start right at y.
    if (!side) return y;
    auto strip = ClipArt::roundRect(m.width - 48, h - 8, (h - 8) / 2, 0xF2F5FA);
    strip->setName("countersBg");
    strip->setX(24);
    strip->setY(y);
    side->addChild(strip);
    const double fs = m.fontSize * 0.64;
    for (int i = 0; i < 2; ++i) {
        // These names, with "Qtd" added for the counts, are how field() finds the texts for the
        // taps, the labels and the answers; a rename has to be made in all those places.
        const std::string name = i == 0 ? "trophies" : "achievements";
        auto label = ClipArt::text(name, "", fs, pf::Palette::TEXT_MUTED, true, "left", half - 66, fs * 1.5);
        label->setX(24 + i * half + 18);
        label->setY(y + (h - 8 - fs * 1.4) / 2);
        side->addChild(label);
        auto count =
            ClipArt::text(name + "Qtd", "", fs * 1.15, pf::Palette::TEXT, true, "right", 48, fs * 1.6);
        count->setX(24 + (i + 1) * half - 62);
        count->setY(y + (h - 8 - fs * 1.6) / 2);
        // Hidden until onGotData has a value; trophiesText and achievementsText rely on this to
        // give "" before then.
        count->setVisible(false);
        side->addChild(count);
    }
    setCounterLabels();
    return y + h;
}

void SideMenuProfile::setCounterLabels() {
    if (auto t = field("trophies")) t->setText(TableText::upperLabel(ResourceBundle::get("trophy")));
    if (auto t = field("achievements"))
        t->setText(TableText::upperLabel(ResourceBundle::get("achievements")));
}

void SideMenuProfile::beforeToggle(bool opening) {
    // The building's requests go out as the menu first opens, which follows its making at once (the
    // menu is held by then, so the answers find it; they may come at once, from the cache); the
    // counts and the notifications are asked again at every toggle.
    if (opening && !askedLevel_) {
        // Stays set for the menu's life, so the level and its gem are asked for once per menu. It
        // is set before the call because the answers may arrive within it.
        askedLevel_ = true;
        askLevel();
    }
    setCounterLabels();
    askData();
    askNotifications();
}

void SideMenuProfile::askLevel() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    // weak_from_this works only once a shared pointer holds the menu. Called from the constructor
    // it would be empty, and both answers would be dropped without a word.
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    auto me = [weak] { return std::static_pointer_cast<SideMenuProfile>(weak.lock()); };
    c->get(
        "MobileLoginHandler.requestMyLevel",
        [me](const pf::Value& v) {
            if (auto m = me()) m->onGotMyLevel(v);
        },
        CACHE_MS);
    c->get(
        "MobileLoginHandler.requestMyLevelProgress",
        [me](const pf::Value& v) {
            if (auto m = me()) m->onGotMyLevelProgress(v);
        },
        CACHE_MS);
}

void SideMenuProfile::askData() {
    auto* c = DIVUSharedController::getInstance();
    auto user = DIVUUser::getInstance();
    // The user's alias is the request's only parameter, so with no user nothing is asked and the
    // counts stay as they are.
    if (!c || !user) return;
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    c->get(
        "MobileLoginHandler.requestPlayerData",
        [weak](const pf::Value& v) {
            if (auto m = std::static_pointer_cast<SideMenuProfile>(weak.lock())) m->onGotData(v);
        },
        CACHE_MS, pf::List::make({pf::Value(user->alias)}));
}

void SideMenuProfile::onGotMyLevel(const pf::Value& value) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // range also keeps the cast to int below defined; a fraction is cut, so 7.9 shows as level 7.
    if (!value.isNumeric() || !(value.toNumber() >= 0 && value.toNumber() <= 100000)) {
        profileInfoLog().warn("The level answer is no level: {}", value.toText());
        return;
    }
    const int level = static_cast<int>(value.toNumber());
    if (auto t = field("level")) t->setText(ResourceBundle::get("level") + " " + std::to_string(level));
    auto holder = levelInfo_ ? levelInfo_->getChild<pf::Sprite>("gem") : nullptr;
    const std::string base = ResourceBundle::getConf("imgs_url");
    // Without a configured picture address the level's text still stands, only the gem is left
    // out.
    if (!holder || base.empty() || base == ResourceBundle::NO_HAVS) return;
    // The former gem goes before the new one is asked for, so a failed load leaves an empty box
    // and not the gem of another level. The base address must end in a slash, as the path is
    // joined on directly.
    holder->removeChildren();
    loadGem(base + "premium/brasao/gem-" + std::to_string(level) + ".png", holder);
}

void SideMenuProfile::loadGem(const std::string& address, const pf::SpritePtr& holder) {
    // Only the last request counts; nothing stands in the box until its picture is in.
    gemLoader_ = std::make_unique<pf::URLLoader>();
    gemLoader_->dataFormat = pf::URLLoader::DataFormat::BINARY;
    std::weak_ptr<pf::Sprite> weakHolder = holder;
    // Must match the gem size in buildLevelBlock, or the picture no longer fills its box and mask.
    const double side = landscape_ ? 32 : 40;
    gemLoader_->addEventListener(
        pf::Event::COMPLETE,
        [this, weakHolder, side, address](pf::Event&) {
            auto box = weakHolder.lock();
            const std::string& body = gemLoader_->text();
            auto data = pf::BitmapData::decode(reinterpret_cast<const uint8_t*>(body.data()), body.size());
            // Also protects the scaling below from a division by zero.
            if (!data || data->width() <= 0 || data->height() <= 0) {
                profileInfoLog().warn("The gem picture {} is no image", address);
                return;
            }
            if (!box) return;
            auto gem = std::make_shared<pf::Bitmap>(data, "auto", true);
            gem->setName("gemPicture");
            // The box's size, whatever the picture's own proportions.
            gem->setScaleX(side / data->width());
            // A picture of 64 by 96 in landscape is scaled by 32/64 and 32/96, and so fills the 32
            // by 32 box.
            gem->setScaleY(side / data->height());
            box->removeChildren();
            box->addChild(gem);
        },
        owner());
    for (const char* error : {pf::ErrorEvent::IO_ERROR, pf::ErrorEvent::SECURITY_ERROR})
        gemLoader_->addEventListener(
            error,
            [address](pf::Event& e) {
                auto* err = dynamic_cast<pf::ErrorEvent*>(&e);
                profileInfoLog().warn("The gem picture {} did not load: {}", address,
                                      err ? err->text() : e.type());
            },
            owner());
    // A load that throws at once is logged like one that fails later, so a bad address cannot
    // break off the handling of the level answer.
    try {
        gemLoader_->load(pf::URLRequest(address));
    } catch (const std::exception& e) {
        profileInfoLog().warn("The gem picture {} did not load: {}", address, e.what());
    }
}

void SideMenuProfile::onGotMyLevelProgress(const pf::Value& value) {
    // NaN is turned away here because std::clamp would hand it through to the scale. Other values
    // outside the range are accepted and clamped: 1.3 fills the bar, -0.2 empties it.
    if (!value.isNumeric() || std::isnan(value.toNumber())) {
        profileInfoLog().warn("The level progress answer is no number: {}", value.toText());
        return;
    }
    if (bar_) bar_->setScaleX(std::clamp(value.toNumber(), 0.0, 1.0));
}

void SideMenuProfile::onGotData(const pf::Value& data) {
    // The counts are the second and third entries, so a shorter list or another kind of value is
    // ignored and the counts already shown remain.
    if (!data.isList() || data.list()->size() < 3) return;
    const auto& d = *data.list();
    for (const auto& [name, index] :
         {std::pair<const char*, size_t>{"trophiesQtd", 1}, {"achievementsQtd", 2}}) {
        if (auto t = field(name)) {
            t->setText(d[index].toText());
            t->setVisible(true);
        }
    }
}

std::string SideMenuProfile::trophiesText() const {
    auto t = field("trophiesQtd");
    return t && t->visible() ? t->text() : std::string();
}

std::string SideMenuProfile::achievementsText() const {
    auto t = field("achievementsQtd");
    return t && t->visible() ? t->text() : std::string();
}

std::string SideMenuProfile::levelText() const {
    auto t = field("level");
    return t ? t->text() : std::string();
}

// Reckoned from the scale, not measured on the display: a progress of 0.25 gives 49 of the 196.
double SideMenuProfile::progressWidth() const {
    return bar_ ? PROGRESS_W * bar_->scaleX() : 0;
}

}  // namespace zt
