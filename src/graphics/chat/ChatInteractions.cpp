// The chat items' class-level side: the picker's quick-chat tables, what the
// user owns, the "new" lists, and emoji and reaction display.
#include "graphics/chat/ChatInteractions.h"

#include <algorithm>
#include <cmath>

#include "game/DIVUUser.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/FloatingEmoji.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ExternalMovieArt.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

/// The codes each locale sends for quick chats 1 to 12; from 13 on every locale sends the same.
struct LocaleCodes {
    // getPremadeMsgCode picks the column by locale: the first four each serve one locale, and
    // other serves whatever matches none of them.
    const char *fr, *it, *es, *en, *other;
};

// The row index is the id minus 1, so the rows must stay in id order and number twelve: id 4 reads
// row 3 and sends /mdr, /eheh, /jaja, /lol or /haha.
const std::vector<LocaleCodes>& firstCodes() {
    static const std::vector<LocaleCodes> rows = {
        {"/zz", "/zz", "/zz", "/zz", "/zz"},
        {"/tictac", "/tictac", "/tictac", "/tictac", "/tictac"},
        {"/bjr", "/bg", "/bd", "/gm", "/bd"},
        {"/mdr", "/eheh", "/jaja", "/lol", "/haha"},
        {"/bravo", "/complimenti", "/enhorabuena", "/congrats", "/parabens"},
        {"/desole", "/scusa", "/disculpa", "/sorry", "/desculpe"},
        {"/bs", "/bt", "/bt", "/ga", "/bt"},
        {"/slt", "/oi", "/quetal", "/hi", "/oi"},
        {"/grr", "/azz", "/hala", "/grr", "/aff"},
        {"/bn", "/bs", "/bn", "/gn", "/bn"},
        {"/zut", "/ahh", "/ahh", "/ohh", "/ahh"},
        {"/bj", "/bravo", "/bien", "/good", "/boa"}};
    return rows;
}

// Index 0 is id 13 and index 19 is id 32. getPremadeMsgCode checks only the id, so its upper bound
// of 32 and the twenty entries here have to change together.
const std::vector<std::string>& sameEverywhere() {
    static const std::vector<std::string> codes = {
        "/buu",      "/detonou",   "/christmas", "/newyear", "/dezdez",  "/duck",  "/easter",
        "/question", "/argentina", "/brazil",    "/france",  "/germany", "/italy", "/mexico",
        "/portugal", "/spain",     "/uk",        "/usa",     "/team",    "/trophy"};
    return codes;
}

/// Five aliases show another code's frame.
std::vector<int> intsOf(const pf::Value& v) {
    std::vector<int> out;
    if (!v.isList()) return out;
    for (const auto& e : *v.list()) out.push_back(e.toInt());
    return out;
}

std::string newKey(const std::string& category) {
    // The alias in front keeps the lists of two users on one device apart: alias "bob" and
    // category "emoji" give "bobnew_emoji". With no user the key is plain "new_emoji".
    auto user = DIVUUser::getInstance();
    return (user ? user->alias : std::string()) + "new_" + category;
}

}  // namespace

std::vector<std::string>& ChatInteractions::quickChatTextList() {
    // Built on first use and kept for the run. The reference is writable and create erases rows
    // through it, so a row removed here must leave quickChatIdList at the same position too.
    static std::vector<std::string> keys = ExternalMovieArt::quickChatKeys();
    return keys;
}

std::vector<int>& ChatInteractions::quickChatIdList() {
    static std::vector<int> ids = [] {
        std::vector<int> v;
        for (int i = 1; i <= 32; ++i) v.push_back(i);
        return v;
    }();
    return ids;
}

std::vector<std::string> ChatInteractions::getQuickChatList() {
    auto runTo = [](int last) {
        // The first twelve ids have a display order that differs from their numbers; later ids
        // follow in sequence. runTo(14) appends 13 and 14, while runTo(12) appends nothing.
        std::string s = "1,5,2,4,3,7,10,6,8,9,11,12";
        for (int i = 13; i <= last; ++i) s += "," + std::to_string(i);
        return s;
    };
    std::string list = runTo(32);
    if (Entry::getEnviroment() == "prod") {
        const std::pair<const char*, int> cuts[] = {
            {"halloween", 12}, {"christmas", 14}, {"carnaval", 16}, {"easter", 18}, {"worldcup", 20}};
        // Each event that is off replaces the whole list, so the last one in table order decides:
        // with christmas and easter off and the rest on, the list runs to 18.
        for (const auto& [event, last] : cuts)
            if (!ChatShop::itemEnabledByEvent(event)) list = runTo(last);
    }
    // A remote value that is not empty replaces the list in every environment, event cuts
    // included.
    if (auto remote = RemoteConfigFirebase::getString("QUICKCHAT_LIST_ENABLED"); !remote.empty())
        list = remote;
    std::vector<std::string> out;
    // Splits at commas without trimming or checking: "3,,7" gives "3", "" and "7". fillQuickChats
    // skips pieces that are not numbers, but they still count towards the number of pages.
    size_t start = 0;
    for (;;) {
        const auto comma = list.find(',', start);
        out.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

bool ChatInteractions::getReactionUnlocked(const std::string& name) {
    return name == "angry" || name == "love";
}

std::vector<int> ChatInteractions::boughtItems(const std::string& category) {
    // With no itemsBought nothing counts as bought. Its categories end in "Mobile", unlike the
    // bare names newItems takes.
    if (!DIVUUser::itemsBought) return {};
    return intsOf(DIVUUser::itemsBought->get(category));
}

bool ChatInteractions::hasBoughtEmoji(int id) {
    const auto all = boughtItems("emojiMobile");
    return std::find(all.begin(), all.end(), id) != all.end();
}

bool ChatInteractions::hasBoughtQuickChat(int id) {
    const auto all = boughtItems("quickchatMobile");
    return std::find(all.begin(), all.end(), id) != all.end();
}

bool ChatInteractions::hasBoughtReaction(int id) {
    const auto all = boughtItems("reactionMobile");
    return std::find(all.begin(), all.end(), id) != all.end();
}

bool ChatInteractions::isVip() {
    auto user = DIVUUser::getInstance();
    return user && user->passportUser();
}

std::vector<int> ChatInteractions::getReactionsBought() {
    return newItems("reaction");
}

std::vector<int> ChatInteractions::newItems(const std::string& category) {
    return intsOf(Register::getInstance().getValue(newKey(category)));
}

bool ChatInteractions::removeNewItem(const std::string& category, int id) {
    auto& store = Register::getInstance();
    auto list = newItems(category);
    // Only the first match goes: taking 3 from 3, 5, 3 leaves 5, 3. When the id is absent the
    // method returns before any write or save.
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    auto out = pf::List::make();
    for (int v : list) out->push(pf::Value(v));
    store.setValue(newKey(category), pf::Value(out));
    store.save();
    return true;
}

void ChatInteractions::addNewItem(const std::string& category, int id) {
    auto& store = Register::getInstance();
    auto out = pf::List::make();
    for (int v : newItems(category)) out->push(pf::Value(v));
    out->push(pf::Value(id));
    store.setValue(newKey(category), pf::Value(out));
    store.save();
}

std::string ChatInteractions::getPremadeMsgCode(int id) {
    if (id < 1 || id > 32) return "";
    if (id > 12) return sameEverywhere()[static_cast<size_t>(id - 13)];
    const auto& row = firstCodes()[static_cast<size_t>(id - 1)];
    const std::string locale = ResourceBundle::getUserPreferredLocale();
    // A substring match, so text around the tag does not matter. For id 8, "_fr_FR" gives /slt and
    // "_pt_BR" falls through to /oi.
    if (locale.find("_fr_FR") != std::string::npos) return row.fr;
    if (locale.find("_it_IT") != std::string::npos) return row.it;
    if (locale.find("_es_ES") != std::string::npos) return row.es;
    if (locale.find("_en_US") != std::string::npos) return row.en;
    return row.other;
}

// ================================================================ display

void ChatInteractions::getEmojiImage(pf::MovieClip& emoji, const std::string& code) {
    // The vocabulary drops the code's first blank (only the first) and knows the aliases.
    const int frame = emojiFrame(code);
    if (frame > 0 && frame <= emoji.totalFrames()) emoji.gotoAndStop(frame);
}

std::string ChatInteractions::getEmojiText(const pf::MovieClip& emoji) {
    const int f = emoji.currentFrame();
    const auto& codes = emojiCodes();
    // Frames count from 1 and codes from 0, so frame 1 is codes[0]. A clip with more frames than
    // there are codes gives "" for the extra ones.
    return f >= 1 && f <= static_cast<int>(codes.size()) ? codes[static_cast<size_t>(f - 1)] : "";
}

std::string ChatInteractions::getReactionText(const pf::MovieClip& reaction) {
    const std::string label = reaction.currentLabel();
    const auto& names = reactionNames();
    // The label must be one of the known names, so a clip resting on any other label gives no
    // code; "love" gives "/reactionlove".
    return std::find(names.begin(), names.end(), label) != names.end() ? "/reaction" + label : "";
}

void ChatInteractions::playReactionSounds(const pf::MovieClip& reaction) {
    const std::string label = reaction.currentLabel();
    const auto& names = reactionNames();
    if (std::find(names.begin(), names.end(), label) == names.end()) return;
    // Silent while sounds are off or the file is not downloaded yet.
    AudiosDownloader::getIntance().playSound(reactionSound(label));
}

void ChatInteractions::playReactionPreview(const pf::MovieClipPtr& reaction,
                                           std::weak_ptr<pf::DisplayObject> dialog) {
    if (!reaction) return;
    playReactionSounds(*reaction);
    auto anim = reaction->getChild<pf::MovieClip>("reaction");
    // The range is frame 2 to the total less 5, so 7 frames are the fewest that leave one to play
    // (2 to 2), and 40 frames play 2 to 35. A shorter clip gets its sound only.
    if (!anim || anim->totalFrames() <= 6) return;
    // Weak pointers let the clip and the dialog go while the animation runs. A dialog that still
    // exists but has no parent counts as closed, and the clip is then left where it stopped.
    std::weak_ptr<pf::MovieClip> weakAnim = anim;
    AnimationPlayer::play(anim, 2, anim->totalFrames() - 5, 30, false, -1, [weakAnim, dialog] {
        auto a = weakAnim.lock();
        auto d = dialog.lock();
        if (a && d && d->parent()) a->gotoAndStop("reactionPlaceHolder");
    });
}

pf::MovieClipPtr ChatInteractions::newEmoji(const std::string& code) {
    auto emoji = ExternalMovieClipsLoader::getEmojiMovieClip();
    if (!emoji) return nullptr;
    getEmojiImage(*emoji, code);
    for (const char* part : {"vip2", "newTag"})
        if (auto p = emoji->getChildByName(part)) p->setVisible(false);
    return emoji;
}

void ChatInteractions::showEmoji(const std::string& code, const pf::DisplayObjectPtr& avatar,
                                 pf::DisplayObjectContainer& container, bool anchorCentered,
                                 GameScreen* table) {
    FloatingEmoji::show(code, avatar, container, anchorCentered, table);
}

}  // namespace zt
