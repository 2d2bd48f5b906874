#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/TablePanels.h"
#include "platform/display/MovieClip.h"

namespace zt {

class Chat;
class GameScreen;

/// The picker of emojis, reactions and quick chats, and the chat items'
/// class-level side: the vocabulary's lists and tests (ChatVocabulary, which
/// the table framework reads too), the quick chats' lists, ownership of items,
/// and emoji and reaction display.
class ChatInteractions : public TableChatPicker,
                         public ChatVocabulary,
                         public std::enable_shared_from_this<ChatInteractions> {
  public:
    static constexpr int unlockedEmojis = 10;
    static constexpr int REACTIONS_PER_PAGE = 9;
    static constexpr int EMOJIS_PER_PAGE = 25;
    static constexpr int QUICK_CHATS_PER_PAGE = 8;

    // ---------------------------------------------------------------- vocabulary
    /// The 32 quick chats' picker text keys, by id (loses the Halloween rows while those items are off).
    static std::vector<std::string>& quickChatTextList();
    /// The quick-chat ids paired with quickChatTextList by position.
    static std::vector<int>& quickChatIdList();
    /// Enabled quick chats in display order, as decimal strings.
    static std::vector<std::string> getQuickChatList();
    /// "angry" and "love" are free.
    static bool getReactionUnlocked(const std::string& name);
    static bool hasBoughtEmoji(int id);
    static bool hasBoughtQuickChat(int id);
    static bool hasBoughtReaction(int id);
    /// The signed-in user's new-reactions list.
    static std::vector<int> getReactionsBought();
    /// The code of a quick-chat id for the user's locale; "" for another id.
    static std::string getPremadeMsgCode(int id);
    /// The ids of a kind's list stored under the user's alias + "new_" + category.
    static std::vector<int> newItems(const std::string& category);
    /// Takes the id out of that list (written back when it held it); true when it did.
    static bool removeNewItem(const std::string& category, int id);
    static void addNewItem(const std::string& category, int id);
    /// The user's bought ids of a category ("emojiMobile" ...).
    static std::vector<int> boughtItems(const std::string& category);
    /// The user has the pass status.
    static bool isVip();

    // ---------------------------------------------------------------- display
    /// Shows the code's frame on the emoji clip (codes and their aliases); another string changes nothing.
    static void getEmojiImage(pf::MovieClip& emoji, const std::string& code);
    /// The code of the frame on show, or "".
    static std::string getEmojiText(const pf::MovieClip& emoji);
    /// "/reaction" + the label on show, or "".
    static std::string getReactionText(const pf::MovieClip& reaction);
    /// Plays the sound of the reaction on show.
    static void playReactionSounds(const pf::MovieClip& reaction);
    /// A reaction previewed in a dialog: its sound, then its clip `reaction` played once from frame 2
    /// to its last frame less 5, resting on "reactionPlaceHolder" afterwards if the dialog is still open.
    static void playReactionPreview(const pf::MovieClipPtr& reaction,
                                    std::weak_ptr<pf::DisplayObject> dialog);
    /// A new emoji clip of the asset movie on the code's frame with its marks hidden; none before the movie.
    static pf::MovieClipPtr newEmoji(const std::string& code);
    /// Floats one emoji over the avatar and takes it away after 1.5 s.
    static void showEmoji(const std::string& code, const pf::DisplayObjectPtr& avatar,
                          pf::DisplayObjectContainer& container, bool anchorCentered = true,
                          GameScreen* table = nullptr);

    // ---------------------------------------------------------------- the picker
    /// A picker for the chat panel, shown on parent; gameType "" when the panel opened it.
    static std::shared_ptr<ChatInteractions> create(const std::shared_ptr<Chat>& chat,
                                                    const std::shared_ptr<pf::DisplayObjectContainer>& parent,
                                                    const std::string& gameType = "");
    void openPanel() override;
    void closePanel() override;
    void setPanelPosition(const pf::DisplayObjectPtr& anchor, bool isPoker) override;
    /// After a purchase: the page of the category again.
    void setNewAfterBuy(const std::string& category, int id);
    void cleanExternalClips();
    pf::MovieClipPtr getPanel() const { return panel; }
    /// The page on show ("reaction", "emoji" or "msg").
    std::string pageOnShow() const { return page_; }

    // What a page shows; read by the tests.
    pf::MovieClipPtr panel, reactionPanel, emojisPanel, quickChatPanel;
    int reactionsPage = 0, emojiPage = 0, quickChatPage = 1, msgMaxPages = 1;
    std::vector<int> navigationEmojis;
    std::vector<std::string> navigationReactions;
    std::vector<std::string> quickChatIdOrderList;
    std::vector<int> currentEmojisReadyToBeSelling, currentReactionsReadyToBeSelling,
        currentQuickChatsReadyToBeSelling;

    ChatInteractions(std::weak_ptr<Chat> chat, std::weak_ptr<pf::DisplayObjectContainer> parent,
                     std::string gameType);

  private:
    void init();
    void openPage(const std::string& page);
    void setupReactionPage();
    void fillReactions();
    void reactionPaging(int step);
    void setupEmojiPage();
    void fillEmojis();
    void emojiPaging(int step);
    void setupQuickChatPage();
    void fillQuickChats();
    void quickChatPaging(int step);
    void setShopButton();
    void goToStoreScreenItens();
    void setArrow(const pf::MovieClipPtr& page, const std::string& name, bool enabled,
                  std::function<void()> go);
    void lightDot(const pf::MovieClipPtr& page, int dot);
    std::string badgeFrame() const;
    /// The tile's lock (VIP-only, or on sale) and its "new" badge.
    void markTile(pf::MovieClip& tile, const std::string& lockName, bool locked, bool onSale,
                  bool isNew) const;

    std::weak_ptr<Chat> chat_;
    std::weak_ptr<pf::DisplayObjectContainer> parent_;
    std::string gameType_;
    std::string page_;
    bool pagePlaced_ = false;
    bool reactionsOrdered_ = false, emojisOrdered_ = false;
    int reactionPages_ = 1;
};

}  // namespace zt
