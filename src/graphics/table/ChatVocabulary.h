#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

/// What a chat line at a table is, read from its content alone (a line
/// carries no type tag): a string of emoji codes, a quick-chat code, a
/// reaction ("/reaction" followed by an enabled reaction's name) or plain
/// text; with what the table needs to show each kind at the seats: the
/// emoji picture of a code, the quick chat's text and emoji in the
/// receiver's language, the reaction's name and sound. The chat panel and
/// the picker read the same vocabulary.
class ChatVocabulary {
  public:
    /// The 173 emoji codes in id order (id = position + 1 = frame of the emoji clip).
    static const std::vector<std::string>& emojiCodes();
    /// The same codes in the order the emoji tests walk them.
    static const std::vector<std::string>& emojiList();
    /// The 64 quick-chat codes in the order the quick-chat test walks them.
    static const std::vector<std::string>& validPremadeMsg();
    /// The 50 reaction names in id order (id = position + 1).
    static const std::vector<std::string>& reactionNames();

    /// Only emoji codes, after dropping the first blank (one blank may stand anywhere).
    static bool isValidEmoji(const std::string& line);
    /// Only quick-chat codes, white space around the whole ignored.
    static bool isValidPremadeMsg(const std::string& line);
    /// An enabled reaction code, white space around it and letter case ignored.
    static bool isValidReactionMsg(const std::string& line);
    /// The emoji codes found, pass by pass in scan order (at most three passes).
    static std::vector<std::string> getEmojis(const std::string& line);
    /// The enabled reaction codes: all 50 unless "REACTION_LIST_ENABLED" says
    /// otherwise; the first 35 while the world-cup items are off.
    static std::vector<std::string> getReactionList();

    /// The emoji clip's frame of a code (or of one of its aliases); 0 for none.
    static int emojiFrame(const std::string& code);
    /// The message key of a quick chat's text for this receiver; none unless
    /// the trimmed line is exactly one known code.
    static std::optional<std::string> premadeTextKey(const std::string& code);
    /// The quick chat's text in the receiver's language; none as above.
    static std::optional<std::string> convertPremadeCodeToMsg(const std::string& code);
    /// The quick chat's one emoji, as a list; none as above.
    static std::optional<std::vector<std::string>> convertPremadeCodeToEmoji(const std::string& code);

    /// The reaction's name: the text after "/reaction", trimmed, in lower case.
    static std::string reactionName(const std::string& line);
    /// The reaction's sound file of the catalogue; empty for an unknown name.
    static std::string reactionSound(const std::string& name);

    /// The player has switched the table chat off (store "chatDeactivated",
    /// by default the opposite of the remote switch "CHAT_ACTIVATED").
    static bool chatDeactivated();

  protected:
    // Only the chat items' class-level side (ChatInteractions) carries it on.
    ChatVocabulary() = default;
};

}  // namespace zt
