// The tutorial steps' looping pictures: small scenes of cards (a run laid
// card by card, a canasta, cleaning one, the wild card, the closed pile and
// Tranca's threes). Each scene is a timeline of key frames on small card
// faces; a frame script on the last frame counts the passes.
#include "buraco/BuracoTutorialPictures.h"

#include <algorithm>
#include <map>

#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardFaceArt.h"
#include "graphics/cards/CardSuitArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr double kPictureCardScale = 0.2;
constexpr double kRowY = 62;
constexpr uint32_t kPictureGold = 0xF2C94C;
constexpr uint32_t kPointsAmber = 0xB7791F;
constexpr uint32_t kPictureInk = 0x1B2233;
constexpr uint32_t kPictureRed = 0xD0231A;

/// A small card face: its value in the corner and its suit's sign; "*" is a joker.
std::shared_ptr<Sprite> pictureCard(const std::string& suit, const std::string& value) {
    auto card = std::make_shared<Sprite>();
    auto shape = std::make_shared<Shape>();
    auto& g = shape->graphics();
    CardArt::face(g, CardArt::FACE);
    if (value == "*") {
        CardFaceArt::jokerEmblem(g, 0, 0, 120, false);
        card->addChild(shape);
    } else {
        CardSuitArt::draw(g, CardSuitArt::Set::French, suit, 12, 36, 100);
        card->addChild(shape);
        auto index =
            CardArt::text("value", 88, CardArt::isRed(suit) ? CardArt::TEXT_RED : CardArt::TEXT_BLACK, true,
                          "left", -72, -118, 140, 120);
        index->setText(value);
        card->addChild(index);
    }
    card->setScaleX(kPictureCardScale);
    card->setScaleY(kPictureCardScale);
    card->setMouseChildren(false);
    card->setMouseEnabled(false);
    return card;
}

/// A gold ring round a row of cards, the canasta's mark.
std::shared_ptr<Shape> canastaRing(double x0, double x1) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(3, kPictureGold, 1);
    const double h = CardArt::H * kPictureCardScale + 12;
    g.drawRoundRect(x0 - CardArt::W * kPictureCardScale / 2 - 6, kRowY - h / 2,
                    x1 - x0 + CardArt::W * kPictureCardScale + 12, h, 12);
    return s;
}

/// A padlock whose body's centre is its origin.
std::shared_ptr<Shape> padlock(uint32_t color = kPictureInk) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(4, color, 1);
    g.moveTo(-7, -4);
    g.lineTo(-7, -11);
    g.curveTo(-7, -19, 0, -19);
    g.curveTo(7, -19, 7, -11);
    g.lineTo(7, -4);
    g.lineStyle(0, 0, 0);
    g.beginFill(color);
    g.drawRoundRect(-11, -5, 22, 17, 4);
    g.endFill();
    return s;
}

std::shared_ptr<TextField> pointsText(const std::string& text) {
    auto t = CardArt::text("points", 20, kPointsAmber, true, "center", -40, -14, 80, 28);
    t->setText(text);
    return t;
}

/// A red cross, for a move the rules refuse.
std::shared_ptr<Shape> refusal() {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(5, kPictureRed, 1);
    g.moveTo(-10, -10);
    g.lineTo(10, 10);
    g.moveTo(10, -10);
    g.lineTo(-10, 10);
    return s;
}

/// A scene being keyed: parts placed from a frame on, moved and faded frame by frame.
class Scene {
  public:
    explicit Scene(int frames) : mc_(std::make_shared<MovieClip>()) { mc_->setTotalFrames(frames); }

    void put(const DisplayObjectPtr& o, double x, double y, int from = 1, int to = -1) {
        o->setX(x);
        o->setY(y);
        mc_->placeChild(o, from, to);
        key(o, from).x = x;
        key(o, from).y = y;
        key(o, from).alpha = 1;
    }
    /// From (x0, y0) at f0 to (x1, y1) at f1, slowing down as it lands.
    void move(const DisplayObjectPtr& o, int f0, int f1, double x0, double y0, double x1, double y1) {
        for (int f = f0; f <= f1; ++f) {
            const double t = f1 > f0 ? static_cast<double>(f - f0) / (f1 - f0) : 1;
            const double e = 1 - (1 - t) * (1 - t);
            key(o, f).x = x0 + (x1 - x0) * e;
            key(o, f).y = y0 + (y1 - y0) * e;
        }
    }
    void fade(const DisplayObjectPtr& o, int f0, int f1, double a0, double a1) {
        for (int f = f0; f <= f1; ++f) {
            const double t = f1 > f0 ? static_cast<double>(f - f0) / (f1 - f0) : 1;
            key(o, f).alpha = a0 + (a1 - a0) * t;
        }
    }
    MovieClipPtr done() {
        for (auto& [object, keys] : keys_)
            for (const auto& [frame, props] : keys) mc_->setKeyframe(object, frame, props);
        return mc_;
    }

  private:
    MovieClip::KeyProps& key(const DisplayObjectPtr& o, int frame) { return keys_[o.get()][frame]; }

    MovieClipPtr mc_;
    std::map<const DisplayObject*, std::map<int, MovieClip::KeyProps>> keys_;
};

double slotX(int i, int n, double spacing) {
    return BuracoTutorialPictures::WIDTH / 2 + (i - (n - 1) / 2.0) * spacing;
}

// A run laid card by card: the first card, then three more slide in from the right.
MovieClipPtr sequencia() {
    Scene s(80);
    const char* values[] = {"5", "6", "7", "8"};
    for (int i = 0; i < 4; ++i) {
        auto c = pictureCard("c", values[i]);
        const double x = slotX(i, 4, 34);
        if (i == 0) {
            s.put(c, x, kRowY);
            s.fade(c, 1, 13, 0, 1);
            continue;
        }
        const int f0 = 14 + (i - 1) * 13;
        s.put(c, 220, kRowY, 14);
        s.move(c, f0, f0 + 10, 220, kRowY, x, kRowY);
    }
    return s.done();
}

/// Seven cards of a run dealt into a row one by one, then the canasta's ring.
MovieClipPtr sevenInARow(int frames, const std::vector<std::pair<std::string, std::string>>& cards, int every,
                         int ringFrom) {
    Scene s(frames);
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        auto c = pictureCard(cards[static_cast<size_t>(i)].first, cards[static_cast<size_t>(i)].second);
        const double x = slotX(i, n, 21);
        const int f0 = 1 + i * every;
        s.put(c, x, -30, f0);
        s.move(c, f0, f0 + 6, x, -30, x, kRowY);
    }
    auto ring = canastaRing(slotX(0, n, 21), slotX(n - 1, n, 21));
    s.put(ring, 0, 0, ringFrom);
    s.fade(ring, ringFrom, ringFrom + 8, 0, 1);
    return s.done();
}

MovieClipPtr canastra() {
    return sevenInARow(
        92, {{"e", "3"}, {"e", "4"}, {"e", "5"}, {"c", "2"}, {"e", "7"}, {"e", "8"}, {"e", "9"}}, 8, 62);
}

MovieClipPtr canastraLimpa() {
    return sevenInARow(
        86, {{"c", "3"}, {"c", "4"}, {"c", "5"}, {"c", "6"}, {"c", "7"}, {"c", "8"}, {"c", "9"}}, 7, 55);
}

// A dirty canasta made clean: the six takes the wild two's place and the two leaves the run.
MovieClipPtr limpandoCanastra() {
    Scene s(104);
    const char* values[] = {"3", "4", "5", "", "7", "8", "9"};
    const double x = slotX(3, 7, 21);
    // Left to right, so that each card lies under the next one as on the table.
    for (int i = 0; i < 7; ++i) {
        if (i != 3) {
            s.put(pictureCard("c", values[i]), slotX(i, 7, 21), kRowY);
            continue;
        }
        auto wild = pictureCard("p", "2");
        s.put(wild, x, kRowY, 1, 60);
        s.move(wild, 20, 40, x, kRowY, x, -20);
        s.fade(wild, 30, 45, 1, 0);
        auto six = pictureCard("c", "6");
        s.put(six, x, 150);
        s.move(six, 20, 40, x, 150, x, kRowY);
    }
    auto ring = canastaRing(slotX(0, 7, 21), slotX(6, 7, 21));
    s.put(ring, 0, 0, 50);
    s.fade(ring, 50, 58, 0, 1);
    return s.done();
}

// The wild card: a gap in a run, which the two fills.
MovieClipPtr curinga() {
    Scene s(81);
    s.put(pictureCard("c", "5"), slotX(0, 3, 40), kRowY);
    s.put(pictureCard("c", "7"), slotX(2, 3, 40), kRowY);
    auto gap = std::make_shared<Shape>();
    gap->graphics().lineStyle(2, kPictureGold, 1);
    gap->graphics().drawRoundRect(-16, -23, 32, 46, 5);
    const double x = slotX(1, 3, 40);
    s.put(gap, x, kRowY, 1, 15);
    s.fade(gap, 1, 8, 0.2, 1);
    s.fade(gap, 9, 15, 1, 0.2);
    auto wild = pictureCard("e", "2");
    s.put(wild, x, 150, 16);
    s.move(wild, 16, 36, x, 150, x, kRowY);
    return s.done();
}

// The closed pile: the lock falls onto it, then the hand's cards that meld its top come up.
MovieClipPtr lixeiraFechada() {
    Scene s(102);
    const double px = 58;
    for (int i = 0; i < 3; ++i)
        s.put(pictureCard(i == 2 ? "o" : "p", i == 2 ? "K" : "4"), px + i * 3, kRowY - i * 3);
    // The lock comes to rest at the pile's top right, clear of its top card's value.
    auto lock = padlock();
    s.put(lock, px + 30, -20);
    s.move(lock, 10, 25, px + 30, -20, px + 30, 30);
    const char* hand[] = {"Q", "J"};
    for (int i = 0; i < 2; ++i) {
        auto c = pictureCard("o", hand[i]);
        const double x = 118 + i * 30;
        s.put(c, x, 150, 40);
        s.move(c, 40 + i * 8, 56 + i * 8, x, 150, x, kRowY);
    }
    return s.done();
}

// A red three from the hand goes to the table and scores.
MovieClipPtr tresVermelhoUm() {
    Scene s(80);
    auto three = pictureCard("c", "3");
    s.put(three, 90, 150);
    s.move(three, 10, 35, 90, 150, 50, kRowY);
    auto points = pointsText("100");
    s.put(points, 120, kRowY, 40);
    s.fade(points, 40, 50, 0, 1);
    return s.done();
}

// A black three on the pile: a card that tries to take the pile comes back.
MovieClipPtr tresPretoDois() {
    Scene s(169);
    const double px = 58;
    s.put(pictureCard("o", "9"), px, kRowY);
    s.put(pictureCard("e", "3"), px + 4, kRowY - 4);
    auto card = pictureCard("p", "K");
    s.put(card, 140, 95);
    s.move(card, 20, 60, 140, 95, px + 40, kRowY);
    s.move(card, 61, 100, px + 40, kRowY, 140, 95);
    auto cross = refusal();
    s.put(cross, px + 40, kRowY - 36, 60, 100);
    auto lock = padlock();
    s.put(lock, px + 4, 22, 100);
    s.fade(lock, 100, 110, 0, 1);
    return s.done();
}

// A black three falls onto the pile and locks it.
MovieClipPtr tresPreto() {
    Scene s(77);
    const double px = BuracoTutorialPictures::WIDTH / 2;
    s.put(pictureCard("o", "9"), px, kRowY);
    auto three = pictureCard("p", "3");
    s.put(three, px + 4, -30, 5);
    s.move(three, 5, 25, px + 4, -30, px + 4, kRowY - 4);
    auto lock = padlock();
    s.put(lock, px + 40, kRowY - 20, 30);
    s.fade(lock, 30, 40, 0, 1);
    return s.done();
}

// The side's red threes on the table, each worth its points.
MovieClipPtr tresVermelho() {
    Scene s(77);
    const char* suits[] = {"c", "o"};
    for (int i = 0; i < 2; ++i) {
        const double x = slotX(i, 2, 70);
        auto three = pictureCard(suits[i], "3");
        s.put(three, x, kRowY + 8, 1 + i * 14);
        s.fade(three, 1 + i * 14, 8 + i * 14, 0, 1);
        auto points = pointsText("100");
        s.put(points, x, 14, 30);
        s.fade(points, 30, 40, 0, 1);
    }
    return s.done();
}

MovieClipPtr sceneOf(const std::string& symbol) {
    if (symbol == "tutorial_buraco_LimpandoCanastra") return limpandoCanastra();
    if (symbol == "tutorial_buraco_canastraLimpa") return canastraLimpa();
    if (symbol == "tutorial_buraco_canastra") return canastra();
    if (symbol == "tutorial_buraco_curinga_b") return curinga();
    if (symbol == "tutorial_buraco_lixeira_fechada_TEST") return lixeiraFechada();
    if (symbol == "tutorial_buraco_sequencia") return sequencia();
    if (symbol == "tutorial_tranca_3Vermelho1") return tresVermelhoUm();
    if (symbol == "tutorial_tranca_3preto2") return tresPretoDois();
    if (symbol == "tutorial_tranca_3preto") return tresPreto();
    if (symbol == "tutorial_tranca_3vermelho") return tresVermelho();
    return nullptr;
}

}  // namespace

const std::vector<BuracoTutorialPictures::Loop>& BuracoTutorialPictures::loops() {
    static const std::vector<Loop> all = {
        {"tutorial_buraco_LimpandoCanastra", 104, 45, 1},
        {"tutorial_buraco_canastraLimpa", 86, 45, 1},
        {"tutorial_buraco_canastra", 92, 45, 1},
        {"tutorial_buraco_curinga_b", 81, 30, 16},
        {"tutorial_buraco_lixeira_fechada_TEST", 102, 45, 1},
        {"tutorial_buraco_sequencia", 80, 45, 14},
        {"tutorial_tranca_3Vermelho1", 80, 30, 1},
        {"tutorial_tranca_3preto2", 169, 30, 1},
        {"tutorial_tranca_3preto", 77, 30, 1},
        {"tutorial_tranca_3vermelho", 77, 15, 1},
    };
    return all;
}

std::string BuracoTutorialPictures::symbolOfStep(int logicFrame) {
    switch (logicFrame) {
        case 4:
            return "tutorial_buraco_lixeira_fechada_TEST";
        case 7:
            return "tutorial_buraco_curinga_b";
        case 10:
            return "tutorial_buraco_sequencia";
        case 11:
            return "tutorial_buraco_canastra";
        case 12:
            return "tutorial_buraco_canastraLimpa";
        case 15:
            return "tutorial_buraco_LimpandoCanastra";
        case 20:
            return "tutorial_tranca_3Vermelho1";
        case 21:
            return "tutorial_tranca_3preto";
        case 22:
            return "tutorial_tranca_3vermelho";
        case 23:
            return "tutorial_tranca_3preto2";
        default:
            return "";
    }
}

MovieClipPtr BuracoTutorialPictures::picture(const std::string& symbol) {
    const auto& all = loops();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Loop& l) { return l.symbol == symbol; });
    if (it == all.end()) return nullptr;
    auto mc = sceneOf(symbol);
    mc->setName(symbol);
    mc->setTotalFrames(it->lastFrame);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    MovieClip* self = mc.get();
    auto passes = std::make_shared<int>(0);
    mc->addFrameScript(it->lastFrame, [self, passes, loop = *it] {
        if (++*passes >= loop.passes)
            self->stop();
        else if (loop.restartFrame > 1)
            self->gotoAndPlay(loop.restartFrame);
    });
    mc->gotoAndPlay(1);
    return mc;
}

void BuracoTutorialPictures::registerAll() {
    static const bool done = [] {
        for (const auto& l : loops())
            ClipLibrary::registerSymbol(l.symbol, [s = l.symbol] { return picture(s); });
        return true;
    }();
    (void)done;
}

}  // namespace zt
