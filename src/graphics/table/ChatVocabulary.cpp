/*
 * Holds the chat's fixed vocabulary (emoji codes, quick-chat codes and reactions) and the rules
 * that judge a typed line and turn it into something to show or play. The validators work by
 * subtraction or by comparison: known emoji or quick-chat codes are erased from a copy of the line
 * and nothing may remain, while a reaction must equal an entry of the enabled list. A quick-chat
 * code leads through one lookup table to a text key and an emoji, either of which may differ for
 * an Italian receiver. Emoji ids are positions in a single ordered list, and the search order, the
 * aliases and the frame numbers all rest on them. The code tables are built once on first use, but
 * locale, event and remote settings are asked again at each call, so answers can change while the
 * program runs.
 */
#include "graphics/table/ChatVocabulary.h"

#include <algorithm>
#include <map>
#include <utility>

#include "graphics/shell/SeasonalEvent.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ExternalMovieArt.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

constexpr const char* REACTION_PREFIX = "/reaction";
// Must stay equal to the length of the prefix text above, because reactionName cuts by this count
// and not by comparing the text.
constexpr size_t REACTION_PREFIX_LENGTH = 9;
/// Reactions 36 to 50 belong to the world cup.
constexpr size_t REACTIONS_WITHOUT_WORLD_CUP = 35;

/// The line without its first blank (only the first).
std::string dropFirstBlank(std::string s) {
    // The blank may stand anywhere, not just in front: "a b c" becomes "ab c". This is what lets a
    // line of two emojis parted by one blank pass, while a second blank stays in the line.
    if (auto at = s.find(' '); at != std::string::npos) s.erase(at, 1);
    return s;
}

void eraseAll(std::string& s, const std::string& part) {
    // An empty part would be found at the same place forever and erase nothing, so the loop below
    // would not end.
    if (part.empty()) return;
    // The search resumes where the erased piece began, since the text behind it has moved up to
    // that place. With "/zz/zz" and "/zz" both hits are at 0 and the string ends empty.
    for (auto at = s.find(part); at != std::string::npos; at = s.find(part, at)) s.erase(at, part.size());
}

bool italianReceiver() {
    // Matches the marker anywhere in the locale string, but with its leading underscore: a bare
    // "it_IT" does not count. It is asked on each conversion, so a change of locale takes effect
    // at once.
    return ResourceBundle::getUserPreferredLocale().find("_it_IT") != std::string::npos;
}

/// The bubble of a quick-chat code: its text key and its emoji; the rows
/// that depend on the receiver give their Italian form apart.
struct Bubble {
    // Bundle key of the text, not the text itself; convertPremadeCodeToMsg looks it up later.
    const char* key;
    // Has to be a code listed in emojiCodes, because convertPremadeCodeToEmoji passes it through
    // getEmojis, which drops whatever it does not know.
    const char* emoji;
    // Null means that the receiver makes no difference and the common key is used. The Italian key
    // and emoji are tested separately by their readers, so a row could set just one of them.
    const char* italianKey = nullptr;
    const char* italianEmoji = nullptr;
};

const std::map<std::string, Bubble>& bubbles() {
    // Built once by the lambda and then left alone, which keeps the pointers that bubbleOf hands
    // out valid for the rest of the run.
    static const std::map<std::string, Bubble> table = [] {
        std::map<std::string, Bubble> m;
        auto row = [&m](std::initializer_list<const char*> codes, Bubble b) {
            // All codes of a row share the same bubble. Assignment overwrites, so if a code were
            // listed in two rows the later row would win.
            for (const char* c : codes) m[c] = b;
        };
        row({"/zz"}, {"premadeZZZMsg", "(ZzZ)"});
        row({"/tictac"}, {"premadeTicTacMag", "(hourglass)"});
        row({"/bd", "/gm", "/bg", "/bjr"}, {"premadeBDMsg", "(S)"});
        row({"/haha", "/jaja", "/lol", "/eheh", "/mdr"}, {"premadeHahaMsg", "(sfunny)"});
        row({"/parabens", "/enhorabuena", "/congrats", "/complimenti"}, {"premadeGratsMsg", "(prb)"});
        // For an Italian receiver this code means praise of another kind: it takes the text and
        // emoji of the "/good" row in place of those of "/congrats". Other receivers keep the
        // first pair.
        row({"/bravo"}, {"premadeGratsMsg", "(prb)", "premadeGoodMsg", "(hug)"});
        row({"/desculpe", "/disculpa", "/sorry", "/scusa", "/desole"}, {"premadeSorryMsg", "(sorry)"});
        row({"/bt"}, {"premadeBTMsg", "(mountain)"});
        // A greeting that reads as "/bt" for most receivers and as "/gn" for Italian ones, hence
        // the second pair.
        row({"/ga", "/ciao", "/bs"}, {"premadeBTMsg", "(mountain)", "premadeBNMsg", "(half_moon)"});
        row({"/oi", "/slt", "/hi", "/quetal"}, {"premadeHiMsg", "(hi)"});
        row({"/aff", "/grr", "/azz", "/hala"}, {"premadeAffMsg", "(aff)"});
        row({"/gn", "/bn"}, {"premadeBNMsg", "(half_moon)"});
        row({"/ahh", "/zut", "/ohh"}, {"premadeAhhMsg", ":O"});
        row({"/boa", "/bj", "/good", "/bien"}, {"premadeGoodMsg", "(hug)"});
        row({"/buu"}, {"chatMsgTxtHalloweenBoo", "(buu)"});
        row({"/detonou"}, {"chatMsgTxtHalloweenNailIt", "(detonou)"});
        row({"/christmas"}, {"chatMsgTxtChristmas", "(christmas)"});
        row({"/newyear"}, {"chatMsgTxtNewyear", "(newyear)"});
        row({"/dezdez"}, {"chatMsgTxtCarnaval10", "(ten)"});
        row({"/duck"}, {"chatMsgTxtDuck", "(duck)"});
        row({"/easter"}, {"chatMsgTxtEaster", "(easter)"});
        row({"/question"}, {"chatMsgTxtQuestion", "(question)"});
        row({"/argentina"}, {"chatMsgTxtArgentina", "(argentina)"});
        row({"/brazil"}, {"chatMsgTxtBrazil", "(brazil)"});
        row({"/france"}, {"chatMsgTxtFrance", "(france)"});
        row({"/germany"}, {"chatMsgTxtGermany", "(germany)"});
        row({"/italy"}, {"chatMsgTxtItaly", "(italy)"});
        row({"/mexico"}, {"chatMsgTxtMexico", "(mexico)"});
        row({"/portugal"}, {"chatMsgTxtPortugal", "(portugal)"});
        row({"/spain"}, {"chatMsgTxtSpain", "(spain)"});
        row({"/uk"}, {"chatMsgTxtUK", "(uk)"});
        row({"/usa"}, {"chatMsgTxtUSA", "(usa)"});
        row({"/team"}, {"chatMsgTxtTeam", "(football)"});
        row({"/trophy"}, {"chatMsgTxtTrophy", "(trophy)"});
        return m;
    }();
    return table;
}

// Blanks around the code are ignored, but what remains must be exactly one key in the same letter
// case. "/zz" with blanks around it is found, while "/zz/bd" gives null.
const Bubble* bubbleOf(const std::string& code) {
    const auto& all = bubbles();
    auto it = all.find(ZTStringUtils::trim(code));
    return it == all.end() ? nullptr : &it->second;
}

bool worldCupItemsOn() {
    return SeasonalEvent::isItemEnabledByEvent("worldcup");
}

// Empty pieces are kept and nothing is trimmed: "a,,b" gives "a", "" and "b", and an input without
// a comma comes back as a single piece.
std::vector<std::string> splitAtCommas(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const auto comma = s.find(',', start);
        out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // The last piece, the one with no comma behind it, has been stored by now, so the loop
        // leaves after the push and not before it.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

// An emoji's id is its place here counted from 1, and emojiFrame returns that number: "(sfunny)"
// is 1 and "(trophy)" is 173. The runs in emojiList and the aliases in emojiFrame use the same
// ids, so inserting or removing an entry in the middle would shift all of them. New codes belong
// at the end, together with a run in emojiList.
const std::vector<std::string>& ChatVocabulary::emojiCodes() {
    static const std::vector<std::string> codes = {"(sfunny)",
                                                   "^^",
                                                   "(scryin)",
                                                   "8)",
                                                   "X-(",
                                                   "(think)",
                                                   "(fear)",
                                                   "(ZzZ)",
                                                   "(Y)",
                                                   "(prb)",
                                                   "(thankful)",
                                                   "(victory)",
                                                   "<3",
                                                   "(goodbyeMoney)",
                                                   "(poo)",
                                                   "$.$",
                                                   ":3",
                                                   ":c",
                                                   "(rs)",
                                                   "(Shh)",
                                                   "(boom)",
                                                   "XO",
                                                   "(zanny)",
                                                   "*.*",
                                                   ";/",
                                                   ":P",
                                                   "(tihs)",
                                                   "(inlove)",
                                                   ":O",
                                                   "(snif)",
                                                   "oO",
                                                   "(drooling)",
                                                   "(sick)",
                                                   "(lier)",
                                                   "(hug)",
                                                   "(hurt)",
                                                   "(ill)",
                                                   "(vvv)",
                                                   "(O.O)",
                                                   "(rolling)",
                                                   "(hmmm)",
                                                   "(robot)",
                                                   "(dizzy)",
                                                   "(resistence)",
                                                   ":')",
                                                   "(hail)",
                                                   ">/",
                                                   "(handshake)",
                                                   "(hand)",
                                                   "(football)",
                                                   "(baseball)",
                                                   "(clock)",
                                                   "(hourglass)",
                                                   "(pawn)",
                                                   "(loop)",
                                                   "(joystick)",
                                                   "(crown)",
                                                   "(broom)",
                                                   "(badminton)",
                                                   "(bow)",
                                                   "(videogame)",
                                                   "(finish)",
                                                   "(bowling)",
                                                   "(die)",
                                                   "(8ball)",
                                                   "(777)",
                                                   "(bullseye)",
                                                   "(gear)",
                                                   "(glasses)",
                                                   "(flashlight)",
                                                   "(dead_rose)",
                                                   "(degreeGlasses)",
                                                   "(babyBottle)",
                                                   "(sponge)",
                                                   "(soap)",
                                                   "(toiletPaper)",
                                                   "(bear)",
                                                   "(compass)",
                                                   "(magnet)",
                                                   "-O",
                                                   "(extinguisher)",
                                                   "(brain)",
                                                   "(ufo)",
                                                   "(ding)",
                                                   "(shower)",
                                                   "(toilet)",
                                                   "(siren)",
                                                   "(basket)",
                                                   "(key)",
                                                   "(angelic_think)",
                                                   "(money)",
                                                   "8B",
                                                   "(dna)",
                                                   "(swann)",
                                                   "(block)",
                                                   "(dollarSign)",
                                                   "(100)",
                                                   "(fire)",
                                                   ":\xC2\xB4",
                                                   "(heartArrow)",
                                                   "</3",
                                                   "(beach_hat)",
                                                   "(eyes)",
                                                   "(ear)",
                                                   "(tongue)",
                                                   "(mouth)",
                                                   "(blow_wind)",
                                                   "(imagine)",
                                                   "(texting)",
                                                   "(wind)",
                                                   "(J)",
                                                   "(chicken_drum)",
                                                   "(hamburguer)",
                                                   "(strawberry)",
                                                   "(popcorn)",
                                                   "(champagne)",
                                                   "(D)",
                                                   "(empty_plate)",
                                                   "(beer_toast)",
                                                   "(B)",
                                                   "(honey)",
                                                   "(pudding)",
                                                   "(lollipop)",
                                                   "(chocolate_bar)",
                                                   "(cookie)",
                                                   "(french_fries)",
                                                   "(avocado)",
                                                   "(green_apple)",
                                                   "(apple)",
                                                   "(leaf)",
                                                   "(lemon)",
                                                   "(pineapple)",
                                                   "(banana)",
                                                   "(F)",
                                                   "(star)",
                                                   "(half_moon)",
                                                   "(S)",
                                                   "(bright_moon)",
                                                   "(sun)",
                                                   "(M)",
                                                   "(earth)",
                                                   "(umbrella)",
                                                   "(dark_moon)",
                                                   "(cloudy)",
                                                   "(cloudy_rain)",
                                                   "(rain)",
                                                   "(R)",
                                                   "(rocket)",
                                                   "(heavy_rain)",
                                                   "(comet)",
                                                   "(sorry)",
                                                   "(mountain)",
                                                   "(aff)",
                                                   "(hi)",
                                                   "(buu)",
                                                   "(detonou)",
                                                   "(christmas)",
                                                   "(newyear)",
                                                   "(ten)",
                                                   "(duck)",
                                                   "(easter)",
                                                   "(question)",
                                                   "(argentina)",
                                                   "(brazil)",
                                                   "(france)",
                                                   "(germany)",
                                                   "(italy)",
                                                   "(mexico)",
                                                   "(portugal)",
                                                   "(spain)",
                                                   "(uk)",
                                                   "(usa)",
                                                   "(trophy)"};
    return codes;
}

const std::vector<std::string>& ChatVocabulary::emojiList() {
    // The runs name each id from 1 to 173 exactly once, so this is the same set as emojiCodes in
    // another order. An id left out of the runs would still have a frame, but isValidEmoji and
    // getEmojis would not recognise its code.
    static const std::vector<std::string> order = [] {
        // Runs of ids; a code that ends another is walked before it ("X-(" before "(", ":´" ...).
        const std::vector<std::pair<int, int>> runs = {
            {1, 5},     {90, 90},   {92, 92},   {16, 16},   {42, 42},   {43, 43},   {47, 47},   {45, 45},
            {99, 99},   {6, 8},     {17, 41},   {9, 9},     {10, 10},   {44, 44},   {12, 12},   {46, 46},
            {11, 11},   {48, 54},   {68, 68},   {71, 71},   {117, 117}, {127, 127}, {139, 139}, {55, 67},
            {69, 69},   {70, 70},   {72, 89},   {14, 14},   {91, 91},   {15, 15},   {93, 98},   {13, 13},
            {100, 116}, {118, 126}, {128, 138}, {140, 156}, {158, 158}, {157, 157}, {159, 173}};
        std::vector<std::string> v;
        // Both ends of a run are included, so {6, 8} adds three codes and {90, 90} just one. Ids
        // count from 1 and the vector from 0, hence the subtraction.
        for (auto [from, to] : runs)
            for (int id = from; id <= to; ++id) v.push_back(emojiCodes()[static_cast<size_t>(id - 1)]);
        return v;
    }();
    return order;
}

const std::vector<std::string>& ChatVocabulary::validPremadeMsg() {
    // The order matters where one code begins another: "/bjr" must be erased before "/bj", or
    // "/bjr" would leave an "r" behind and be refused. A repeated entry changes nothing, as its
    // second turn finds no match. A code added here also needs a row in bubbles, otherwise it
    // passes the check but converts to nothing.
    static const std::vector<std::string> codes = {
        "/zz",       "/tictac",      "/bd",       "/gm",        "/bg",        "/bjr",      "/bjr",
        "/haha",     "/jaja",        "/lol",      "/eheh",      "/mdr",       "/parabens", "/enhorabuena",
        "/congrats", "/complimenti", "/bravo",    "/desculpe",  "/disculpa",  "/sorry",    "/scusa",
        "/desole",   "/bt",          "/ga",       "/ciao",      "/bs",        "/gn",       "/bn",
        "/oi",       "/slt",         "/hi",       "/quetal",    "/aff",       "/grr",      "/azz",
        "/hala",     "/ahh",         "/zut",      "/ohh",       "/boa",       "/bj",       "/bravo",
        "/good",     "/bien",        "/buu",      "/detonou",   "/christmas", "/newyear",  "/dezdez",
        "/duck",     "/easter",      "/question", "/argentina", "/brazil",    "/france",   "/germany",
        "/italy",    "/mexico",      "/portugal", "/spain",     "/uk",        "/usa",      "/team",
        "/trophy"};
    return codes;
}

const std::vector<std::string>& ChatVocabulary::reactionNames() {
    // The reactions movie's frame labels are the reactions' names, in id order.
    return ExternalMovieArt::reactionNames();
}

bool ChatVocabulary::isValidEmoji(const std::string& line) {
    std::string rest = dropFirstBlank(line);
    // An empty line, or one of a single blank, has to be refused here, because the final test
    // takes an empty rest as success.
    if (rest.empty()) return false;
    for (const auto& code : emojiList()) eraseAll(rest, code);
    // Something is left when the line held other text or more than one blank. "(Y) (hug)" is
    // valid, "(Y) (hug) <3" is not, because its second blank survives.
    return rest.empty();
}

// Only the outer blanks are removed, so "/zz/bd" is accepted while "/zz /bd" leaves a blank and
// fails. Letter case counts, unlike in isValidReactionMsg.
bool ChatVocabulary::isValidPremadeMsg(const std::string& line) {
    std::string rest = ZTStringUtils::trim(line);
    if (rest.empty()) return false;
    for (const auto& code : validPremadeMsg()) eraseAll(rest, code);
    return rest.empty();
}

bool ChatVocabulary::isValidReactionMsg(const std::string& line) {
    const std::string code = TableText::lowerKey(ZTStringUtils::trim(line));
    // The enabled list can contain empty entries when the remote text has two commas in a row;
    // without this test an empty line would match such an entry.
    if (code.empty()) return false;
    // The list is built afresh for each check, so the answer follows the current event and remote
    // setting. Both sides go through the same lowering, which makes the comparison ignore letter
    // case.
    for (const auto& enabled : getReactionList())
        if (TableText::lowerKey(enabled) == code) return true;
    return false;
}

std::vector<std::string> ChatVocabulary::getEmojis(const std::string& line) {
    std::vector<std::string> found;
    std::string rest = dropFirstBlank(line);
    // One pass takes at most one copy of each code, so three passes cap every emoji at three
    // copies: four "(Y)" in a row give three.
    for (int pass = 0; pass < 3 && !rest.empty(); ++pass) {
        bool any = false;
        for (const auto& code : emojiList()) {
            // Results come in the order of emojiList and not in that of the line: "(Y)(hug)(Y)"
            // gives "(hug)", "(Y)", "(Y)". Text that is no code is passed over without failing the
            // call.
            const auto at = rest.find(code);
            if (at == std::string::npos) continue;
            rest.erase(at, code.size());
            found.push_back(code);
            any = true;
            if (rest.empty()) return found;
        }
        // A pass without a hit leaves the rest unchanged, so another one could not find anything
        // either.
        if (!any) break;
    }
    return found;
}

std::vector<std::string> ChatVocabulary::getReactionList() {
    std::vector<std::string> all;
    for (const auto& name : reactionNames()) all.push_back(REACTION_PREFIX + name);
    const std::string remote = RemoteConfigFirebase::getString("REACTION_LIST_ENABLED", "");
    // A remote list replaces the default one whole. Its entries must carry the "/reaction" prefix
    // themselves, since none is added here and isValidReactionMsg compares whole lines.
    if (!remote.empty()) all = splitAtCommas(remote);
    if (!worldCupItemsOn()) {
        // Outside the event the result is the first 35 names, whatever the steps above have put
        // together. This relies on reactionNames being in id order and holding at least 35
        // entries.
        all.assign(reactionNames().begin(), reactionNames().begin() + REACTIONS_WITHOUT_WORLD_CUP);
        for (auto& name : all) name = REACTION_PREFIX + name;
    }
    return all;
}

int ChatVocabulary::emojiFrame(const std::string& code) {
    const std::string c = dropFirstBlank(code);
    // Other spellings that share the frame of a listed emoji: "(L)" shows 13, the frame of "<3",
    // and ":p" shows 26, that of ":P". They are not in emojiCodes, so the plain search below would
    // miss them.
    static const std::map<std::string, int> aliases = {
        {"*-*", 18}, {"(plead)", 18}, {":p", 26}, {"XD", 26}, {"(L)", 13}};
    if (auto it = aliases.find(c); it != aliases.end()) return it->second;
    const auto& codes = emojiCodes();
    auto it = std::find(codes.begin(), codes.end(), c);
    // Frames count from 1, which leaves 0 free to say that the code is unknown. "(Y)" sits at
    // index 8 and gives 9.
    return it == codes.end() ? 0 : static_cast<int>(it - codes.begin()) + 1;
}

// An empty result means an unknown code. For "/ciao" the key is premadeBNMsg with an Italian
// receiver and premadeBTMsg with any other.
std::optional<std::string> ChatVocabulary::premadeTextKey(const std::string& code) {
    const Bubble* b = bubbleOf(code);
    if (!b) return std::nullopt;
    return std::string(b->italianKey && italianReceiver() ? b->italianKey : b->key);
}

std::optional<std::string> ChatVocabulary::convertPremadeCodeToMsg(const std::string& code) {
    auto key = premadeTextKey(code);
    if (!key) return std::nullopt;
    // The bundle's answer is passed on as it is; an empty optional speaks only of the code being
    // unknown, not of the text being absent.
    return ResourceBundle::get(*key);
}

std::optional<std::vector<std::string>> ChatVocabulary::convertPremadeCodeToEmoji(const std::string& code) {
    const Bubble* b = bubbleOf(code);
    if (!b) return std::nullopt;
    // Going through getEmojis turns the single stored code into the list form that the callers of
    // getEmojis also receive.
    return getEmojis(b->italianEmoji && italianReceiver() ? b->italianEmoji : b->emoji);
}

std::string ChatVocabulary::reactionName(const std::string& line) {
    const std::string code = ZTStringUtils::trim(line);
    // Keeps substr within the string. A line of exactly nine characters passes and gives an empty
    // name. The prefix itself is not compared, so the line should have been through
    // isValidReactionMsg first.
    if (code.size() < REACTION_PREFIX_LENGTH) return {};
    return TableText::lowerKey(ZTStringUtils::trim(code.substr(REACTION_PREFIX_LENGTH)));
}

std::string ChatVocabulary::reactionSound(const std::string& name) {
    const auto& names = reactionNames();
    // Checked before the special files, so a name that the movie does not have stays silent even
    // if it is listed below. The comparison is exact, with no lowering here.
    if (std::find(names.begin(), names.end(), name) == names.end()) return {};
    static const std::map<std::string, std::string> special = {
        {"frogkiss", "reaction-frog-kiss-sfx.mp3"},
        {"waitting", "reaction-waiting-sfx.mp3"},
        {"evilduck", "reaction-evil-duck-sfx.mp3"},
        {"xablau", "reaction-evil-xablau-sfx.mp3"},
        {"cryingskull", "reaction-evil-crying-skull-sfx.mp3"},
        {"santazap", "reaction-santa-zap-sfx.mp3"},
        {"catnana", "reaction-cat-nana-sfx.mp3"},
        {"homerbush", "reaction-homer-bush-sfx.mp3"},
        {"catscream", "reaction-scared-cat-sfx.mp3"},
        {"vexadecopas1", "reaction-vuvuzela-01-sfx.mp3"},
        {"vexadecopas2", "reaction-vuvuzela-02-sfx.mp3"},
        {"vexadecopas3", "reaction-vuvuzela-03-sfx.mp3"},
        {"yellowcard", "reaction-yellow-card-sfx.mp3"},
        {"redcard", "reaction-red-card-sfx.mp3"}};
    // These files do not follow the general pattern, so they must be tried before it: "waitting"
    // would otherwise ask for "reaction-waitting-sfx.mp3".
    if (auto it = special.find(name); it != special.end()) return it->second;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the name begins with "flag"; all such reactions share one sound.
    if (name.rfind("flag", 0) == 0) return "reaction-flags-sfx.mp3";
    return "reaction-" + name + "-sfx.mp3";
}

bool ChatVocabulary::chatDeactivated() {
    // The remote switch says "activated" and the register "deactivated", hence the negation. It
    // merely supplies the default handed to the register: with CHAT_ACTIVATED off the default is
    // true, and with no remote value the chat counts as active.
    const bool byDefault = !RemoteConfigFirebase::isConfEnabled("CHAT_ACTIVATED", true);
    return Register::getInstance().get("chatDeactivated", byDefault).toBoolean();
}

}  // namespace zt
