#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "truco/TrucoGameScreen.h"

namespace zt::test {

/// Parts of the Truco table clip and its animation clips, with exactly the
/// names, frames and labels the table looks up, for the tests of the calls and
/// the tutorial. Each is put in only where the drawn clip has not got it, so a
/// table keeps every drawn part it has.
struct TrucoStandIns {
    static pf::MovieClipPtr clip(const std::string& name, const std::vector<std::string>& labels = {},
                                 int frames = 0) {
        auto mc = std::make_shared<pf::MovieClip>();
        mc->setName(name);
        mc->setTotalFrames(std::max<int>(frames, std::max<size_t>(1, labels.size())));
        for (size_t i = 0; i < labels.size(); ++i) mc->addLabel(labels[i], static_cast<int>(i) + 1);
        mc->gotoAndStop(1);
        return mc;
    }
    static std::shared_ptr<pf::TextField> text(const std::string& name) {
        auto t = std::make_shared<pf::TextField>();
        t->setName(name);
        return t;
    }
    static void add(pf::DisplayObjectContainer& parent, const pf::DisplayObjectPtr& child) {
        if (!parent.getChildByName(child->name())) parent.addChild(child);
    }

    /// A call clip ("land", "port") whose holder has one frame per shout and seat, each showing a
    /// clip of its own (the shout), which plays.
    static pf::MovieClipPtr callClip(const std::string& holderName, const std::vector<std::string>& shouts,
                                     const std::vector<std::string>& suffixes = {""}) {
        auto mc = clip("call", {"land", "port"});
        auto holder = clip(holderName);
        int frame = 0;
        for (const auto& shout : shouts)
            for (const char* seat : {"south", "north", "west", "east"})
                for (const auto& suffix : suffixes) {
                    ++frame;
                    holder->setTotalFrames(frame);
                    holder->addLabel(shout + seat + suffix, frame);
                    holder->placeChild(clip("shout", {}, 10), frame, frame);
                }
        holder->gotoAndStop(1);
        mc->placeChild(holder);
        return mc;
    }
    /// The accepted and run-away banners: `anim` holding the texts.
    static pf::MovieClipPtr banner(bool accept) {
        auto mc = clip("banner", {"landscape", "portrait"});
        auto anim = clip("anim", {}, 12);
        if (accept) {
            auto light = clip("texto_light");
            light->addChild(text("label"));
            auto shadow = clip("texto_shadow");
            shadow->addChild(text("shadow_label"));
            anim->placeChild(light);
            anim->placeChild(shadow);
        } else {
            auto texto = clip("texto");
            texto->addChild(text("label"));
            texto->addChild(text("shadow_label"));
            anim->placeChild(texto);
        }
        anim->gotoAndStop(1);
        mc->placeChild(anim);
        return mc;
    }
    /// One of the three signs panels of the hand panel.
    static pf::MovieClipPtr signsPanel(const std::string& name) {
        auto mc = clip(name, {"landscape", "portrait"});
        mc->placeChild(clip("close", {}, 2));
        for (int i = 0; i < 4; ++i) {
            auto sign = clip("panel_" + std::to_string(i));
            sign->addChild(clip("suit", {"p", "c", "e", "o"}));
            sign->addChild(text("trump_number"));
            sign->addChild(clip("smile", {}, 5));
            mc->placeChild(sign);
        }
        mc->gotoAndStop(1);
        return mc;
    }
    static pf::MovieClipPtr handPanel() {
        std::vector<std::string> frames;
        for (const char* o : {"landscape", "portrait", "portrait_ads"})
            for (const char* f : {"1", "2", "3", "1_esp"}) frames.push_back(std::string(o) + f);
        auto hand = clip("player_hand", frames);
        auto truco = clip("real_truco_button");
        truco->addChild(clip("texto", {"truco", "3+", "4+", "6+", "9+", "10+", "12+"}));
        hand->placeChild(truco);
        for (const char* p : {"smilePanel_landscape", "smilePanel_portrait", "smilePanel_portrait_ads"})
            hand->placeChild(signsPanel(p));
        for (const char* mark : {"card_", "mini_card_", "idle_card_"})
            for (int i = 0; i < 3; ++i) hand->placeChild(clip(mark + std::to_string(i)));
        return hand;
    }
    static pf::MovieClipPtr manilhasPanel() {
        auto panel = clip("manilhas_panel", {}, 2);
        panel->addChild(text("title"));
        for (int i = 1; i <= 4; ++i) {
            panel->addChild(clip(
                "manilha" + std::to_string(i) + "_suit",
                {"p", "c", "e", "o", "p_esp_noframe", "c_esp_noframe", "e_esp_noframe", "o_esp_noframe"}));
            panel->addChild(text("manilha" + std::to_string(i) + "_text"));
        }
        return panel;
    }
    /// A tutorial overlay of 110 frames: the leave control on every page, the face choice on
    /// page 1, yes and no on page 2, and the next control on the others but the pages that go on
    /// by a card played (7, 13) or by the truco button (12, 16).
    static pf::MovieClipPtr tutorialOverlay() {
        auto mc = clip("tutorial", {}, 110);
        for (int f = 1; f <= 110; ++f) {
            const int page = TrucoGameScreen::tutorialPage(f);
            mc->placeChild(clip("exit"), f, f);
            if (page == 1) {
                mc->placeChild(clip("frenchCardSelected"), f, f);
                mc->placeChild(clip("spanishCardSelected"), f, f);
            } else if (page == 2) {
                mc->placeChild(clip("buttonYes"), f, f);
                mc->placeChild(text("labelYes"), f, f);
                mc->placeChild(clip("buttonNo"), f, f);
                mc->placeChild(text("labelNo"), f, f);
            } else if (page != 7 && page != 12 && page != 13 && page != 16) {
                mc->placeChild(clip("buttonNext"), f, f);
                mc->placeChild(text("buttonNextTitle"), f, f);
            }
            if (page == 5) mc->placeChild(clip("cardsPowerOrder", {}, 2), f, f);
        }
        mc->gotoAndStop(1);
        return mc;
    }

    /// The symbols the calls and the tutorial make, where the app has not drawn them.
    static void registerSymbols() {
        using L = pf::ClipLibrary;
        auto put = [](const std::string& name, L::Builder b) {
            if (!L::has(name)) L::registerSymbol(name, std::move(b));
        };
        put("TrucoCall", [] {
            return callClip("trucoCall", {"truco_gauderio_", "retruco_", "vale4_", "truco_", "truco4_",
                                          "truco6_", "truco9_", "truco10_", "truco12_"});
        });
        put("EnvidoCall", [] {
            return callClip("envidoCall", {"envido_", "real_envido_", "falta_envido_"});
        });
        put("FlorCall", [] {
            auto mc = callClip("florCall", {"flor_", "contra_flor_"});
            auto rest = callClip("florCall", {"contra_flor_resto_"}, {"_pt_BR", "_es_ES"});
            // One holder with every frame: the first two shouts, then the resto in both languages.
            auto holder = mc->getChild<pf::MovieClip>("florCall");
            auto restHolder = rest->getChild<pf::MovieClip>("florCall");
            const int base = holder->totalFrames();
            holder->setTotalFrames(base + restHolder->totalFrames());
            for (const auto& l : restHolder->currentLabels()) {
                holder->addLabel(l.name, base + l.frame);
                holder->placeChild(clip("shout", {}, 10), base + l.frame, base + l.frame);
            }
            return mc;
        });
        put("TrucoAccept", [] { return banner(true); });
        put("TrucoRun", [] { return banner(false); });
        for (const char* t : {"TutorialTrucoPaulista", "TutorialTrucoPaulistaMano", "TutorialTrucoMineiro",
                              "TutorialTrucoMineiroMano"})
            put(t, [] { return tutorialOverlay(); });
    }

    /// The parts of the table clip the calls use, put in where the table has none.
    static void complete(TrucoGameScreen& t) {
        registerSymbols();
        auto& screen = *t.gameScreen;
        if (auto board = t.getScoreboard(); board && !board->bottomText("truco_points"))
            board->init(t.gameType, &t);
        for (const char* seat : {"south", "north", "west", "east"}) {
            auto ballon = clip(std::string("ballon_") + seat, {}, 2);
            ballon->placeChild(clip("accept", {}, 5), 1, 1);
            ballon->placeChild(clip("run", {}, 5), 2, 2);
            ballon->setVisible(false);
            add(screen, ballon);
            add(screen, clip(std::string("smile_") + seat, {}, 5));
        }
        if (!screen.getChildByName("flop")) {
            auto flop = std::make_shared<Card>(t.gameType);
            flop->setName("flop");
            flop->setX(600);
            flop->setY(300);
            screen.addChild(flop);
        }
        if (!screen.getChildByName("deck")) {
            auto deck = clip("deck");
            deck->setX(500);
            deck->setY(300);
            screen.addChild(deck);
        }
        add(screen, manilhasPanel());
        if (!t.playerHand) {
            auto hand = std::dynamic_pointer_cast<pf::MovieClip>(t.getObj("player_hand"));
            if (!hand) {
                hand = handPanel();
                screen.addChild(hand);
            }
            t.playerHand = hand;
        }
    }
};

}  // namespace zt::test
