/*
 * Carries one analytics event as plain data: a name and a map of parameters, both public and open
 * to change after construction. The constants are ready names for the constructor, which takes
 * other names just as well, since nothing here checks the name against them.
 */
#pragma once

#include <string>

#include "platform/value/Map.h"

namespace zt {

/// An analytics event: a name and its parameters (texts and numbers). An
/// event with an empty name is not sent.
class EventAnalytics {
  public:
    // These are pointers to literals, so two names should be compared as std::string and not with
    // == on the pointers.
    static constexpr const char* ADD_PAYMENT_INFO = "add_payment_info";
    static constexpr const char* ADD_TO_CART = "add_to_cart";
    static constexpr const char* ADD_TO_WISHLIST = "add_to_wishlist";
    static constexpr const char* APP_OPEN = "app_open";
    static constexpr const char* BEGIN_CHECKOUT = "begin_checkout";
    static constexpr const char* ECOMMERCE_PURCHASE = "ecommerce_purchase";
    static constexpr const char* GENERATE_LEAD = "generate_lead";
    static constexpr const char* JOIN_GROUP = "join_group";
    static constexpr const char* LEVEL_UP = "level_up";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* POST_SCORE = "post_score";
    static constexpr const char* PRESENT_OFFER = "present_offer";
    static constexpr const char* PURCHASE_REFUND = "purchase_refund";
    static constexpr const char* SEARCH = "search";
    static constexpr const char* SELECT_CONTENT = "select_content";
    static constexpr const char* SHARE = "share";
    static constexpr const char* SIGN_UP = "sign_up";
    static constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
    static constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* UNLOCK_ACHIEVEMENT = "unlock_achievement";
    static constexpr const char* VIEW_ITEM = "view_item";
    static constexpr const char* VIEW_ITEM_LIST = "view_item_list";
    static constexpr const char* VIEW_SEARCH_RESULTS = "view_search_results";

    // Without an argument the name is empty, which makes an event that is not to be sent. The
    // explicit keeps a bare string from turning into an event unnoticed.
    explicit EventAnalytics(std::string name = {}) : name(std::move(name)) {}
    EventAnalytics(std::string name, pf::Map params) : name(std::move(name)), params(std::move(params)) {}

    // Inside the constructors the parameter hides this member, so a body added there would see the
    // moved-from argument.
    std::string name;
    pf::Map params;
};

}  // namespace zt
