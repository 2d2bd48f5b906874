/*
 * Builds the card body clip, in which every frame is one appearance: plain or highlighted face,
 * back, suit card, picture card or joker. A table made once maps each frame number to a
 * description of its art and also yields the frame labels. When the playhead enters a frame, the
 * CardArtClip base calls paint, which clears the clip's graphics and redraws them from that
 * description. Glows, shades and animations are separate children placed on frame ranges taken
 * from the same table, so frame numbering must be changed in the table and those ranges together.
 */
#include "graphics/cards/CardBody.h"

#include <cmath>
#include <functional>

#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardBackArt.h"
#include "graphics/cards/CardStyle.h"
#include "graphics/cards/CardSuitArt.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

// Four frames, 8 to 11, one per suit; BACKS_FIRST has to follow directly after them.
constexpr int MAUMAU_FIRST = 8;
constexpr int BACKS_FIRST = 12;

// The frame layout shared by all card bodies. The First and Last fields are inclusive frame
// ranges.
struct Table {
    std::vector<CardBody::FrameArt> frames;  // index = frame number
    std::vector<pf::FrameLabel> labels;
    int picturesFirst = 0, picturesLast = 0;
    int tarvoFirst = 0, tarvoLast = 0;
};

// Built on first use and kept for the life of the program, so references to its frames and labels
// stay valid.
const Table& table() {
    static const Table t = [] {
        Table t;
        // One extra slot lets frame numbers, which start at 1, be used as indexes directly.
        t.frames.resize(CardBody::FRAMES + 1);
        for (int f = 1; f <= CardBody::FRAMES; ++f) t.frames[f].look = CardBody::FACE;
        // These frames carry their own number as the look, which drawFace switches on.
        for (int f : {CardBody::SELECTED, CardBody::HIGHLIGHT2, CardBody::HIGHLIGHT3, CardBody::HIGHLIGHT4,
                      CardBody::HIGHLIGHT5})
            t.frames[f].look = f;
        t.frames[CardBody::BACK_A] = {CardBody::FrameArt::Back, 0, "", false};
        t.frames[CardBody::BACK_B] = {CardBody::FrameArt::Back, 0, "", true};
        int f = MAUMAU_FIRST;
        // The constructor walks the suits in this same order to put each highlight on its frame;
        // the picture runs below use another order.
        for (const char* s : {"c", "o", "p", "e"}) {
            t.frames[f].kind = CardBody::FrameArt::MauMau;
            t.frames[f].suit = s;
            t.labels.push_back({std::string("maumau_") + s + "2", f});
            ++f;
        }
        f = BACKS_FIRST;
        for (const auto& key : CardStyle::labelledBackKeys()) {
            // Two frames per key, deck a first. Deck b of the second key is therefore at 12 + 2 +
            // 1 = 15.
            for (bool b : {false, true}) {
                t.frames[f] = {CardBody::FrameArt::Back, 0, key, b};
                t.labels.push_back({CardStyle::lower(key) + (b ? "_b" : "_a"), f});
                ++f;
            }
        }
        t.picturesFirst = f;
        // Appends one deck at f, suit by suit. Only the first card of a suit gets a label, so a
        // card is found at the label's frame + position - 1. Jokers, when present, take two
        // labelled frames after the suits.
        auto run = [&](const std::string& prefix, CardFaceArt::Deck deck, int length, bool jokers) {
            for (const char* s : {"c", "e", "o", "p"}) {
                t.labels.push_back({prefix + CardBody::suitName(s), f});
                for (int i = 1; i <= length; ++i, ++f) {
                    t.frames[f].kind = CardBody::FrameArt::Picture;
                    t.frames[f].deck = deck;
                    t.frames[f].suit = s;
                    t.frames[f].position = i;
                }
            }
            if (!jokers) return;
            for (bool second : {false, true}) {
                t.labels.push_back({prefix + (second ? "joker2" : "joker"), f});
                t.frames[f].kind = CardBody::FrameArt::Joker;
                t.frames[f].deck = deck;
                t.frames[f].second = second;
                ++f;
            }
        };
        t.tarvoFirst = f;
        // The three runs take 54, 54 and 40 frames. Together with the backs before them they must
        // fit within CardBody::FRAMES, since the vector is indexed without a check.
        run("tarvo_139_", CardFaceArt::Deck::CardMakerFrench, 13, true);
        t.tarvoLast = f - 1;
        run("tarvo_espanhol_", CardFaceArt::Deck::CardMakerSpanish, 13, true);
        run("napolitan_", CardFaceArt::Deck::Napolitan, 10, false);
        t.picturesLast = f - 1;
        return t;
    }();
    return t;
}

// A named, initially hidden shade over the card, to be found by its name and made visible when
// needed.
pf::ShapePtr overlayShape(const std::string& name, uint32_t color, double alpha) {
    auto s = std::make_shared<pf::Shape>();
    s->setName(name);
    CardArt::overlay(s->graphics(), color, alpha);
    s->setVisible(false);
    return s;
}

// Layers three rings from wide and faint to narrow and opaque, so that the light seems to fade
// outwards. Starts hidden.
pf::ShapePtr glowShape(const std::string& name, uint32_t color) {
    auto s = std::make_shared<pf::Shape>();
    s->setName(name);
    auto& g = s->graphics();
    CardArt::outline(g, color, 0.28, 9, -9);
    CardArt::outline(g, color, 0.55, 4, -5);
    CardArt::outline(g, color, 1, 3, -1.5);
    s->setVisible(false);
    return s;
}

// Sparkles around the card, twinkling in turn.
pf::MovieClipPtr makeStars() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("estrelas");
    mc->setTotalFrames(24);
    // Each row holds x, y and the outer radius of one sparkle.
    const double places[6][3] = {{-66, -96, 11}, {70, -60, 8}, {58, 98, 12},
                                 {-72, 40, 9},   {0, -118, 7}, {20, 110, 7}};
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_shared<pf::Shape>();
        s->graphics().beginFill(0xFFE27A);
        CardArt::star(s->graphics(), 0, 0, places[i][2], places[i][2] * 0.35, 4);
        s->graphics().endFill();
        s->graphics().beginFill(0xFFFFFF);
        s->graphics().drawCircle(0, 0, places[i][2] * 0.18);
        s->graphics().endFill();
        s->setX(places[i][0]);
        s->setY(places[i][1]);
        mc->placeChild(s, 1, 24);
        for (int f = 1; f <= 24; ++f) {
            // Each star runs a sixth of a cycle ahead of the one before, and fmod wraps it: star 3
            // on frame 13 has 0.5 + 0.5 = 1, which becomes 0.
            const double phase = std::fmod((f - 1) / 24.0 + i / 6.0, 1.0);
            // k swings between 0 and 1, so alpha stays within 0.25 to 1 and the scale within 0.6
            // to 1.1.
            const double k = 0.5 + 0.5 * std::sin(phase * 2 * M_PI);
            pf::MovieClip::KeyProps p;
            p.alpha = 0.25 + 0.75 * k;
            p.scaleX = p.scaleY = 0.6 + 0.5 * k;
            // A four-pointed star looks the same after a quarter turn, so the jump from 90 degrees
            // back to 0 is not visible.
            p.rotation = phase * 90;
            mc->setKeyframe(s.get(), f, p);
        }
    }
    mc->stop();
    return mc;
}

// A ring that leaves the card and fades: played once, frame 1 to the last.
pf::MovieClipPtr makePulse() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("pulse");
    mc->setTotalFrames(12);
    auto ring = std::make_shared<pf::Shape>();
    CardArt::outline(ring->graphics(), 0xF2994A, 1, 5, -3);
    mc->placeChild(ring, 1, 12);
    for (int f = 1; f <= 12; ++f) {
        pf::MovieClip::KeyProps p;
        const double t = (f - 1) / 11.0;
        // The factors differ so that the ring grows about equally on all sides: 12% of 160 is 19
        // units and 9% of 228 is 21.
        p.scaleX = 1 + 0.12 * t;
        p.scaleY = 1 + 0.09 * t;
        p.alpha = f == 12 ? 0 : 1 - t;
        mc->setKeyframe(ring.get(), f, p);
    }
    // Rests on the last frame, where the ring is fully transparent, so nothing shows until it is
    // played from frame 1.
    mc->gotoAndStop(12);
    return mc;
}

// Paints a tinted face with a coloured ring for the highlight looks; any other value gives the
// plain face.
void drawFace(pf::Graphics& g, int look) {
    switch (look) {
        case CardBody::SELECTED:
            CardArt::face(g, 0xF4F8FF);
            CardArt::outline(g, CardArt::SELECT, 1, 4, 0);
            return;
        case CardBody::HIGHLIGHT2:
            CardArt::face(g, 0xFFFBEA);
            CardArt::outline(g, 0xF2C94C, 1, 4, 0);
            return;
        case CardBody::HIGHLIGHT3:
            CardArt::face(g, 0xFFF5D1);
            CardArt::outline(g, 0xF2994A, 1, 3, 0);
            return;
        case CardBody::HIGHLIGHT4:
            CardArt::face(g, 0xE9F8EE);
            CardArt::outline(g, 0x27AE60, 1, 3, 0);
            return;
        case CardBody::HIGHLIGHT5:
            CardArt::face(g, 0xFFF1E3);
            CardArt::outline(g, 0xF2994A, 1, 4, 0);
            return;
        default:
            CardArt::face(g, CardArt::FACE);
    }
}

}  // namespace

// Gives the suit part of the picture labels. Any letter not listed, not just one for the second
// joker, ends up as "joker2".
std::string CardBody::suitName(const std::string& letter) {
    if (letter == "c") return "hearts";
    if (letter == "e") return "spades";
    if (letter == "o") return "diamonds";
    if (letter == "p") return "clubs";
    if (letter == "x") return "joker";
    return "joker2";
}

// Out-of-range frames are clamped to the first or last, so the reference is always valid.
const CardBody::FrameArt& CardBody::artOf(int frame) {
    const auto& t = table();
    return t.frames[std::clamp(frame, 1, FRAMES)];
}

const std::vector<pf::FrameLabel>& CardBody::labels() {
    return table().labels;
}

// The base constructor already paints frame 1, before this class's own members exist. paint
// therefore works only on the clip it is given and the shared table.
CardBody::CardBody(bool mauMau) : CardArtClip(FRAMES, table().labels, &CardBody::paint) {
    const auto& t = table();
    placeChild(glowShape("highlight", CardArt::GLOW), 1, FRAMES);
    auto select = std::make_shared<pf::Shape>();
    select->setName("selectfx");
    CardArt::overlay(select->graphics(), CardArt::SELECT, 0.12);
    CardArt::outline(select->graphics(), CardArt::SELECT, 1, 5, 0);
    select->setVisible(false);
    // Present on the picture and joker frames only; elsewhere the clip has no such child to show.
    placeChild(select, t.picturesFirst, t.picturesLast);
    placeChild(overlayShape("branco", 0xFFFFFF, 1), t.tarvoFirst, t.tarvoLast);
    placeChild(overlayShape("disablefx", 0x1A1A22, 0.42), 1, FRAMES);
    if (mauMau) {
        int f = MAUMAU_FIRST;
        for (const char* s : {"c", "o", "p", "e"}) {
            placeChild(
                glowShape(std::string("highlight_") + s, CardSuitArt::color(CardSuitArt::Set::MauMau, s)), f,
                f);
            ++f;
        }
    }
}

// Created on first request, so cards that never sparkle do not pay for 24 frames of keyframes.
// Later calls return the same clip, which is placed on the HIGHLIGHT2 frame alone.
pf::MovieClipPtr CardBody::estrelas() {
    if (!estrelas_) {
        estrelas_ = makeStars();
        placeChild(estrelas_, HIGHLIGHT2, HIGHLIGHT2);
    }
    return estrelas_;
}

pf::MovieClipPtr CardBody::pulse() {
    if (!pulse_) {
        pulse_ = makePulse();
        placeChild(pulse_, HIGHLIGHT5, HIGHLIGHT5);
    }
    return pulse_;
}

// Returns the clip's text field of that name, creating it on first need.
pf::TextFieldPtr CardBody::artText(CardArtClip& clip, const std::string& name) {
    if (auto tf = clip.getChild<pf::TextField>(name)) return tf;
    pf::TextFieldPtr tf;
    if (name == "artLabel") {
        tf = CardArt::text(name, 26, 0xFFFFFF, true, "center", -40, -19, 80, 40);
    } else {
        // The second index is turned by 180 degrees about its origin, so its box extends up and
        // left from (82, 113), mirroring the first in the opposite corner.
        const bool second = name == "artIndex2";
        tf = CardArt::text(name, 30, 0, true, "center", second ? 82 : -82, second ? 113 : -113, 40, 44);
        if (second) tf->setRotation(180);
    }
    // Above the drawing, below the glows and shades.
    clip.addChildAt(tf, 0);
    return tf;
}

void CardBody::paint(CardArtClip& clip, int frame) {
    auto& g = clip.graphics();
    // Without this the previous frame's drawing would remain underneath.
    g.clear();
    const FrameArt& art = artOf(frame);
    auto showText = [&clip](const std::string& name, const std::string& text, uint32_t color,
                            const std::function<void(pf::TextField&)>& format) {
        // Empty text never creates a field; it only looks for one left by an earlier frame, in
        // order to hide it.
        auto tf = text.empty() ? clip.getChild<pf::TextField>(name) : artText(clip, name);
        if (!tf) return;
        tf->setVisible(!text.empty());
        if (text.empty()) return;
        // The default format goes in before the text because it applies to text set afterwards.
        format(*tf);
        tf->setText(text);
        tf->setTextColor(color);
    };
    std::string indexText, labelText;
    uint32_t indexColor = 0, labelColor = 0xFFFFFF;
    switch (art.kind) {
        case FrameArt::Face:
            drawFace(g, art.look);
            break;
        case FrameArt::Back:
            CardBackArt::draw(g, art.style, art.deckB);
            labelText = CardBackArt::label(art.style);
            labelColor = CardBackArt::labelColor(art.style, art.deckB);
            break;
        case FrameArt::MauMau: {
            const uint32_t c = CardSuitArt::color(CardSuitArt::Set::MauMau, art.suit);
            // A pale tint of the suit colour: at 0.93 towards white, a channel of 0 becomes about
            // 237.
            CardArt::face(g, CardArt::mix(c, 0xFFFFFF, 0.93));
            CardArt::frame(g, c, 1, -72, -106, 144, 212, 9, 3);
            break;
        }
        case FrameArt::Picture:
            CardFaceArt::draw(g, art.deck, art.suit, art.position);
            indexText = CardFaceArt::index(art.deck, art.position);
            indexColor = CardFaceArt::indexColor(art.deck, art.suit);
            break;
        case FrameArt::Joker:
            CardFaceArt::drawJoker(g, art.second);
            labelText = "JOKER";
            labelColor = art.second ? 0x2F80ED : 0x9B51E0;
            break;
    }
    for (const char* name : {"artIndex", "artIndex2"})
        showText(name, indexText, indexColor, [&](pf::TextField& tf) {
            // Two digits stand a little narrower.
            pf::TextFormat f = tf.defaultTextFormat();
            // Both values are set in either case, as the field keeps the format of the last frame
            // that used it.
            f.size = indexText.size() > 1 ? 26 : 30;
            f.letterSpacing = indexText.size() > 1 ? -1.5 : 0;
            tf.setDefaultTextFormat(f);
        });
    showText("artLabel", labelText, labelColor, [&](pf::TextField& tf) {
        pf::TextFormat f = tf.defaultTextFormat();
        // "JOKER" and "2025" get 22 and "20" gets 28, so that the longer words fit the box of 80.
        f.size = labelText.size() > 3 ? 22 : 28;
        tf.setDefaultTextFormat(f);
        // Backs and jokers share this field, so its height is set each time: near the top edge for
        // jokers, on the medallion for backs.
        tf.setY(art.kind == FrameArt::Joker ? -104 : -19);
    });
}

}  // namespace zt
