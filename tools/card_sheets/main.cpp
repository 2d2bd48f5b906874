// Draws the card and piece clips on sheets and writes them as PNG files,
// so the art can be looked at without a table: faces of every family,
// every back, the whole-card pictures, the marks and states, the poker card
// and the domino sets.
//
//   card_sheets [folder [sheet [scale [first count]]]]
//
// The folder defaults to card_sheets in the current folder; a sheet name
// draws that sheet alone, optionally scaled and cut to some of its items.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "graphics/cards/Card.h"
#include "graphics/cards/CardPoker.h"
#include "graphics/cards/CardStyle.h"
#include "graphics/cards/Piece.h"
#include "graphics/cards/PieceDominoArt.h"
#include "platform/display/Shape.h"
#include "platform/display/SharedClips.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "utils/RemoteConfig.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::Card;

// Size of one cell before scaling; render adds a margin of 10 on each side of the grid.
constexpr double CELL_W = 190, CELL_H = 290;

// Each item pairs a label with a function that makes its clip. Nothing is built until render calls
// that function, so listing every sheet costs little even when just one is drawn.
struct Sheet {
    std::string name;
    int columns;
    std::vector<std::pair<std::string, std::function<pf::DisplayObjectPtr()>>> items;
};

// Builds a new card on each call, so no two cells share a clip, which could have only one parent
// and one position.
zt::CardPtr card(const std::string& game, const std::string& code, const std::string& style,
                 bool down = false) {
    auto c = std::make_shared<Card>(game);
    c->setValue(code, style);
    if (down) c->setFliped(true);
    return c;
}

// Draws one sheet into a host of its own and saves it under the sheet's name. The sheet needs at
// least one column, as both the row count and the cell positions divide by it, and the folder must
// exist already; main sees to that.
void render(const Sheet& sheet, const std::string& folder, double scale = 1) {
    // Rounds up, so a part-filled last row gets its space: 32 items in 8 columns give 39 / 8 = 4
    // rows, and a 33rd item would give 5.
    const int rows = (static_cast<int>(sheet.items.size()) + sheet.columns - 1) / sheet.columns;
    // The stage is already sized for the scale: 8 columns and 4 rows make 1540 by 1180 at scale 1,
    // and twice that each way at scale 2.
    pf::HeadlessHost host(static_cast<int>((sheet.columns * CELL_W + 20) * scale),
                          static_cast<int>((rows * CELL_H + 20) * scale));
    auto root = std::make_shared<pf::Sprite>();
    // Only the cells go under the scaled sprite. The background is measured in stage pixels and
    // added to the stage directly, or it would be scaled a second time.
    root->setScale(scale);
    auto bg = std::make_shared<pf::Shape>();
    bg->graphics().beginFill(0x1E6B45);
    bg->graphics().drawRect(0, 0, host.stage().stageWidth(), host.stage().stageHeight());
    bg->graphics().endFill();
    host.stage().addChild(bg);
    host.stage().addChild(root);
    for (size_t i = 0; i < sheet.items.size(); ++i) {
        // Cells fill row by row. Item 9 in 8 columns is in column 1 of row 1, so cx is 10 + 190 +
        // 95 = 295 and cy is 10 + 290 + 130 = 430.
        const double cx = 10 + (i % sheet.columns) * CELL_W + CELL_W / 2;
        const double cy = 10 + (i / sheet.columns) * CELL_H + 130;
        // The clip is made here, once the host and its stage exist.
        auto object = sheet.items[i].second();
        object->setX(cx);
        object->setY(cy);
        root->addChild(object);
        auto label = pf::SharedClips::label(sheet.items[i].first, 13, 0xE8F3EC, false, "center");
        label->setX(cx - label->width() / 2);
        // Puts the label 252 below the top of its cell, which leaves 38 for the text before the
        // next row begins.
        label->setY(cy + 122);
        root->addChild(label);
    }
    const std::string path = folder + "/" + sheet.name + ".png";
    // A path is printed only once its file is saved, so the output lists the sheets written.
    if (host.saveScreenshot(path)) std::printf("%s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "card_sheets";
    // Makes missing parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(folder);
    pf::EventLoop loop(std::make_shared<pf::ManualClock>());
    loop.makeCurrent();
    // Texts in the base locale, and no remote service asked for anything.
    zt::RemoteConfig::setServiceBase("");
    zt::ResourceBundle::userPreferredLocale = "_pt_BR";

    std::vector<Sheet> sheets;

    Sheet faces{"faces", 8, {}};
    for (const auto& code : {"c01a13", "o10a09", "p12a11", "e13b12"}) {
        // The code is captured by value because the function runs long after this list of codes is
        // gone. What it copies is a pointer to a string literal, which lives as long as the
        // program.
        faces.items.push_back(
            {std::string("truco ") + code, [code] { return card("TRUCO", code, "TRADICIONAL"); }});
    }
    for (const auto& code : {"c01a13", "o07a06", "p11a10", "e10b09"}) {
        faces.items.push_back(
            {std::string("buraco vexa ") + code, [code] { return card("BURACO", code, "VEXA"); }});
    }
    for (const auto& code : {"c01a13", "o10a09", "p12a11", "e05b04"}) {
        faces.items.push_back(
            {std::string("buraco trad ") + code, [code] { return card("BURACO", code, "TRADICIONAL"); }});
    }
    for (const auto& code : {"c01a13", "o12a11", "p11a10", "e13b12"}) {
        faces.items.push_back({std::string("truco espanhol ") + code,
                               [code] { return card("TRUCOESPANHOL", code, "ESPANHOL"); }});
    }
    for (const auto& code : {"c01a13", "o07a06", "p09a08", "e11b10"}) {
        faces.items.push_back(
            {std::string("maumau ") + code, [code] { return card("MAUMAU", code, "TRADICIONAL"); }});
    }
    for (const auto& code : {"c01a13", "o10a09", "p12a11", "e13b12"}) {
        faces.items.push_back(
            {std::string("solitaire ") + code, [code] { return card("SOLITAIRE", code, "SOLITAIRE1"); }});
    }
    faces.items.push_back({"joker buraco", [] { return card("BURACO", "x00a01", "VEXA"); }});
    faces.items.push_back({"joker truco", [] { return card("CACHETA", "y00b01", "TRADICIONAL"); }});
    faces.items.push_back({"belote 12", [] { return card("BELOTE", "p12a11", "TRADICIONAL"); }});
    // The poker code has just the first three characters; the other faces on this sheet pass six.
    faces.items.push_back({"poker", [] { return card("POKER", "c10", "POKER"); }});
    faces.items.push_back({"unknown style", [] { return card("SPADES", "e01a13", "NO_SUCH_DECK"); }});
    faces.items.push_back({"chinchon 12", [] { return card("CHINCHON", "c12a11", "ESPANHOL"); }});
    faces.items.push_back({"conquian 7", [] { return card("CONQUIAN", "o07a06", "CONQUIAN"); }});
    faces.items.push_back({"hearts 6", [] { return card("HEARTS", "c06a05", "VEXA"); }});
    // The sheet is copied into the list, so items added to the local one after this point would
    // not be drawn.
    sheets.push_back(faces);

    Sheet backs{"backs", 10, {}};
    // The styles are asked for at run time, so a newly registered one shows up here without a
    // change to this tool.
    std::vector<std::string> styles = zt::CardStyle::keys();
    for (const auto& s : styles) {
        // Two backs per style in 10 columns put five styles on a row, with a style's two decks
        // side by side.
        for (const char* deck : {"a", "b"}) {
            backs.items.push_back({s + " " + deck, [s, deck] {
                                       // The deck letter goes in the middle of the code, giving
                                       // o01a01 or o01b01, and the last argument turns the card
                                       // face down.
                                       return card("BURACO", std::string("o01") + deck + "01", s, true);
                                   }});
        }
    }
    sheets.push_back(backs);

    // With 13 columns each suit of the first 52 cards fills one row. The 40 cards of the second
    // loop follow at 10 per suit, so their suits no longer line up with the rows.
    Sheet pictures{"pictures", 13, {}};
    for (const char* suit : {"c", "o", "p", "e"})
        for (int v = 1; v <= 13; ++v) {
            char code[8];
            // The second number is one less than the first, except that the ace gets 13: c01a13,
            // c02a01, up to c13a12. Six characters and the closing zero fit the buffer of 8.
            std::snprintf(code, sizeof code, "%s%02da%02d", suit, v, v == 1 ? 13 : v - 1);
            const std::string c = code;
            pictures.items.push_back({"tarvo " + c, [c] { return card("BURACO", c, "TARVO_139"); }});
        }
    for (const char* suit : {"c", "o", "p", "e"})
        for (int v : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13}) {
            char code[8];
            // Here both numbers are the same, as in c11a11, and 8, 9 and 10 are passed over.
            std::snprintf(code, sizeof code, "%s%02da%02d", suit, v, v);
            const std::string c = code;
            pictures.items.push_back(
                {"tarvo esp " + c, [c] { return card("CHINCHON", c, "TARVO_ESPANHOL"); }});
        }
    pictures.items.push_back({"tarvo joker", [] { return card("BURACO", "x00a01", "TARVO_139"); }});
    pictures.items.push_back({"tarvo joker2", [] { return card("BURACO", "y00b01", "TARVO_139"); }});
    sheets.push_back(pictures);

    Sheet napolitan{"napolitan", 10, {}};
    for (const char* suit : {"c", "o", "p", "e"})
        for (int w = 1; w <= 10; ++w) {
            // The first number skips 8 to 10 while the second runs on without a gap: w 7 gives
            // c07a07, w 8 gives c11a08 and w 10 gives c13a10. Ten cards per suit make each row one
            // suit.
            const int v = w <= 7 ? w : w + 3;
            char code[8];
            std::snprintf(code, sizeof code, "%s%02da%02d", suit, v, w);
            const std::string c = code;
            napolitan.items.push_back({"napolitan " + c, [c] { return card("SCOPA", c, "NAPOLITAN"); }});
        }
    sheets.push_back(napolitan);

    Sheet states{"states", 8, {}};
    // Adds a cell showing one card after a change made to it. Each card starts in the VEXA style
    // whatever its game, and the change is applied when the cell is drawn, not when it is listed.
    auto state = [&](const std::string& label, const std::string& game, const std::string& code,
                     const std::function<void(Card&)>& set) {
        // The three parameters are references that end with this call, so the stored function
        // keeps copies of them.
        states.items.push_back({label, [game, code, set] {
                                    auto c = card(game, code, "VEXA");
                                    set(*c);
                                    return c;
                                }});
    };
    // The untouched card, for comparison with the selected and highlighted cells that use the same
    // code.
    state("plain", "TRUCO", "c01a13", [](Card&) {});
    state("selected", "TRUCO", "c01a13", [](Card& c) { c.onSelected(); });
    state("highlight", "TRUCO", "c01a13", [](Card& c) { c.setHighlight(true); });
    state("highlight2", "SCOPA", "o07a07", [](Card& c) { c.setHighlight2(true); });
    state("highlight3", "BURACO", "p05a04", [](Card& c) { c.setHighlight3(true); });
    state("highlight4", "BURACO", "e09a08", [](Card& c) { c.setHighlight4(true); });
    state("highlight5", "SCALA40", "c13a12", [](Card& c) { c.setHighlight5(true); });
    state("shade", "HEARTS", "e12a11", [](Card& c) { c.setHighlightShade(true); });
    state("error", "SOLITAIRE", "c07a06", [](Card& c) { c.setHighlightError(true); });
    state("disabled", "TRUCO", "o04a03", [](Card& c) { c.enableShade(); });
    state("meld 1", "CACHETA", "p08a07", [](Card& c) {
        c.cardMeldMark()->setVisible(true);
        c.cardMeldMark()->gotoAndStop(1);
    });
    state("meld 2", "CACHETA", "p09a08", [](Card& c) {
        c.cardMeldMark()->setVisible(true);
        c.cardMeldMark()->gotoAndStop(2);
    });
    // The mark is set before the style changes, so this cell shows what a change of style leaves
    // of a mark already on the card. The last cell of the sheet goes the other way, changing the
    // style first and then selecting.
    state("meld 6 tarvo", "CACHETA", "p09a08", [](Card& c) {
        c.cardMeldMark()->setVisible(true);
        c.cardMeldMark()->gotoAndStop(3);
        c.changeCardType("TARVO_139");
    });
    state("forzado", "CONQUIAN", "o05a05", [](Card& c) { c.setForzado(true); });
    state("belote pts", "BELOTE", "c11a10", [](Card& c) { c.showBelotePts(true, 20, true, false); });
    state("belote gray", "BELOTE", "p10a09", [](Card& c) { c.showBelotePts(true, 10, false, false); });
    // The next three cells make the same clip visible and move it to a frame by its label, where
    // the meld marks above use frame numbers.
    state("poker win", "POKER", "e01", [](Card& c) {
        c.pokerHigh()->setVisible(true);
        c.pokerHigh()->gotoAndStop("win");
    });
    state("poker kicker", "POKER", "c13", [](Card& c) {
        c.pokerHigh()->setVisible(true);
        c.pokerHigh()->gotoAndStop("kicker");
    });
    state("poker hidden", "POKER", "o09", [](Card& c) {
        c.pokerHigh()->setVisible(true);
        c.pokerHigh()->gotoAndStop("hidden");
    });
    state("help", "BURACO", "c03a02", [](Card& c) { c.help()->setVisible(true); });
    state("scala joker", "SCALA40", "x00a01", [](Card& c) {
        c.joker()->gotoAndStop(2);
        // Both children are looked up after the joker's own frame is set and used without a check,
        // so they must be there by then.
        c.joker()->getChild<pf::MovieClip>("jokerColor")->gotoAndStop(3);
        c.joker()->getChild<pf::MovieClip>("suit")->gotoAndStop(3);
    });
    // Selected first and turned over after, to show the selection on a card lying face down.
    state("selected back", "TRUCO", "c01a13", [](Card& c) {
        c.setSelected(true);
        c.setFliped(true);
    });
    state("maumau highlight", "MAUMAU", "c07a06", [](Card& c) { c.setHighlight(true); });
    state("tarvo selected", "BURACO", "o05a04", [](Card& c) {
        c.changeCardType("TARVO_139");
        c.onSelected();
    });
    sheets.push_back(states);

    Sheet poker{"poker", 7, {}};
    for (const auto& code : {"c01", "o10", "p12a11", "e13", "z05", "c00"}) {
        // These cells hold a CardPoker instead of a Card. Any display object will do, since render
        // only positions it and adds it to the sheet.
        poker.items.push_back({std::string("CardPoker ") + code, [code] {
                                   auto c = std::make_shared<zt::CardPoker>();
                                   c->setValue(code);
                                   return c;
                               }});
    }
    poker.items.push_back({"CardPoker back", [] {
                               auto c = std::make_shared<zt::CardPoker>();
                               c->setValue("e13");
                               c->setFliped(true);
                               return c;
                           }});
    sheets.push_back(poker);

    // Six tiles and a back per set fill the seven columns, so each row is one set. Adding a tile
    // code without widening the sheet would break that.
    Sheet dominoes{"dominoes", 7, {}};
    for (const auto& set : zt::PieceDominoArt::SETS()) {
        for (const char* code : {"65", "43", "21", "00", "66", "52"}) {
            dominoes.items.push_back(
                {set + " " + code, [set, code] {
                     // What the tile view's redraw does with the art.
                     auto tile = std::make_shared<zt::Piece>();
                     zt::PieceDominoArt::build(*tile);
                     tile->setID(code);
                     // The frames are labelled by set: the set's own name for the stone and the
                     // divider, and the name with "_v" for the volume.
                     tile->getChild<pf::MovieClip>("pedra")->gotoAndStop(set);
                     tile->getChild<pf::MovieClip>("pedra_volume")->gotoAndStop(set + "_v");
                     tile->getChild<pf::MovieClip>("pedra_volume")
                         ->setY(zt::PieceDominoArt::DEFAULT_VOLUME_Y + 4);
                     tile->getChild<pf::MovieClip>("divisor")->gotoAndStop(set);
                     int half = 0;
                     for (const char* name : {"topNumbers", "bottomNumbers"}) {
                         auto nums = tile->getChild<pf::MovieClip>(name);
                         // The first digit of the code is for the top half and the second for the
                         // bottom one, so "65" puts 6 above 5.
                         const int n = code[half++] - '0';
                         nums->setVisible(n > 0);
                         // An empty half stays hidden and needs no frame; frame numbers start at
                         // 1, so there is none for zero.
                         if (n == 0) continue;
                         nums->gotoAndStop(n);
                         for (int k = 1; k <= n; ++k) {
                             auto p = nums->getChild<pf::MovieClip>("bolinha" + std::to_string(k));
                             // The "kids" set has a frame for each number, such as kids6 for every
                             // pip of a six. The other sets use one frame, named after the set,
                             // for all numbers.
                             p->gotoAndStop(set == "kids" ? "kids" + std::to_string(n) : set);
                         }
                     }
                     tile->setScale(1.8);
                     return tile;
                 }});
        }
        dominoes.items.push_back({set + " back", [set] {
                                      auto tile = std::make_shared<zt::Piece>();
                                      zt::PieceDominoArt::build(*tile);
                                      tile->getChild<pf::MovieClip>("pedra")->gotoAndStop(set);
                                      tile->getChild<pf::MovieClip>("pedra_volume")->gotoAndStop(set + "_v");
                                      tile->getChild<pf::MovieClip>("pedra_volume")
                                          ->setY(zt::PieceDominoArt::DEFAULT_VOLUME_Y + 4);
                                      // A back shows only the stone and its volume, so both number
                                      // clips and the divider are hidden.
                                      for (const char* name : {"topNumbers", "bottomNumbers", "divisor"})
                                          tile->getChildByName(name)->setVisible(false);
                                      tile->setScale(1.8);
                                      return tile;
                                  }});
    }
    sheets.push_back(dominoes);

    const std::string only = argc > 2 ? argv[2] : "";
    const double scale = argc > 3 ? std::atof(argv[3]) : 1;
    // Works on a copy, so cutting it leaves the list as it was. A name that matches no sheet draws
    // nothing.
    for (auto sheet : sheets) {
        if (!only.empty() && sheet.name != only) continue;
        // The cut needs both numbers; a first item given without a count is ignored.
        if (argc > 5) {
            const size_t first = std::strtoul(argv[4], nullptr, 10),
                         count = std::strtoul(argv[5], nullptr, 10);
            std::vector<decltype(sheet.items)::value_type> cut;
            // With first 8 and count 3 this takes items 8, 9 and 10. It stops at the end of the
            // sheet, and a first item beyond the end takes none.
            for (size_t i = first; i < sheet.items.size() && cut.size() < count; ++i)
                cut.push_back(sheet.items[i]);
            sheet.items = cut;
            // Narrows the picture to the items left, so three items of an 8-column sheet come out
            // 3 columns wide. An empty cut still keeps one column, because render divides by the
            // number of columns.
            sheet.columns = std::min<int>(sheet.columns, static_cast<int>(std::max<size_t>(1, cut.size())));
        }
        render(sheet, folder, scale);
    }
    return 0;
}
