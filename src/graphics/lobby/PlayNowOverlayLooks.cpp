// The play-now screen's felt preview: a few cards (or tiles) of the game's chosen look.
#include <algorithm>

#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/matchend/cosmetics/CustomGameOverlayArt.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/table/TableText.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;

pf::SpritePtr PlayNowOverlay::previewLooks(const std::string& gameType, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName("previewLooks");
    s->setMouseEnabled(false);
    s->setMouseChildren(false);
    const std::string game = TableText::upperKey(gameType);
    if (GameTraits::of(game).looksAreTiles || !GameType::isCardGame(game)) {
        // Three tiles of the chosen set, lying across the felt.
        const std::string set = CustomItemsSelection::getDominoType(game);
        // A short chain: upright, across, upright.
        const double th = h * 0.42, gap = th * 0.08;
        const double x0 = w / 2 - th - gap, top = (h - th) / 2;
        for (int i = 0; i < 3; ++i) {
            auto tile = CustomGameOverlayArt::domino(set, th);
            if (i == 1) {
                // Turned a quarter about its corner: it then spans th to the left of its x.
                tile->setRotation(90);
                tile->setX(x0 + th / 2 + gap + th);
                tile->setY(h / 2 - th / 4);
            } else {
                tile->setX(i == 0 ? x0 : x0 + th / 2 + th + 2 * gap);
                tile->setY(top);
            }
            s->addChild(tile);
        }
        return s;
    }
    const std::string style = TableText::lowerKey(CustomItemsSelection::getCardType(game));
    // The deck face down on the left, a hand of three face up fanned beside it.
    const char* faces[] = {"o01a01", "c07a01", "e12a01"};
    std::vector<std::shared_ptr<Card>> cards;
    for (int i = 0; i < 5; ++i) {
        auto c = std::make_shared<Card>(game);
        if (i < 2) {
            c->setValue("o01a01", style);
            c->setFliped(true);
            c->showBackside();
        } else {
            c->setValue(faces[i - 2], style);
            c->setFliped(false);
            c->showCard(false);
        }
        c->setMouseEnabled(false);
        cards.push_back(c);
    }
    const Rectangle natural = cards[0]->getBounds(cards[0].get());
    const double scale = h * 0.5 / std::max(1.0, natural.height);
    const double cw = natural.width * scale, ch = natural.height * scale;
    const double top = (h - ch) / 2;
    for (size_t i = 0; i < cards.size(); ++i) {
        auto& c = cards[i];
        c->setScaleX(scale);
        c->setScaleY(scale);
        double x, y = top, angle = 0;
        if (i < 2) {
            x = w * 0.2 - cw / 2 + static_cast<double>(i) * 4;
            y = top - static_cast<double>(i) * 4;
        } else {
            const int k = static_cast<int>(i) - 3;  // -1, 0, 1
            x = w * 0.6 - cw / 2 + k * cw * 0.62;
            y = top + std::abs(k) * ch * 0.06;
            angle = k * 10.0;
        }
        c->setX(x - natural.x * scale);
        c->setY(y - natural.y * scale);
        c->setRotation(angle);
        s->addChild(c);
    }
    return s;
}

}  // namespace zt
