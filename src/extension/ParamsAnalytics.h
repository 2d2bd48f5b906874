/*
 * Holds the fixed text keys under which analytics events carry their parameters, so that callers
 * share one spelling.
 */
#pragma once

namespace zt {

/// The standard parameter names of analytics events.
class ParamsAnalytics {
  public:
    // Each value is the constant's own name in lower case, and no two constants share a value. The
    // value is what leaves the program: renaming a constant changes nothing in the events, while
    // editing its text starts a new key and separates later events from earlier ones.
    static constexpr const char* ACHIEVEMENT_ID = "achievement_id";
    static constexpr const char* CHARACTER = "character";
    static constexpr const char* CONTENT_TYPE = "content_type";
    static constexpr const char* COUPON = "coupon";
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* DESTINATION = "destination";
    static constexpr const char* END_DATE = "end_date";
    static constexpr const char* FLIGHT_NUMBER = "flight_number";
    static constexpr const char* GROUP_ID = "group_id";
    // The item keys and the product keys further down are separate texts, so a value sent under
    // one is not found under the other.
    static constexpr const char* ITEM_CATEGORY = "item_category";
    static constexpr const char* ITEM_ID = "item_id";
    static constexpr const char* ITEM_LOCATION_ID = "item_location_id";
    static constexpr const char* ITEM_NAME = "item_name";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* LOCATION = "location";
    static constexpr const char* NUMBER_OF_NIGHTS = "number_of_nights";
    static constexpr const char* NUMBER_OF_PASSENGERS = "number_of_passengers";
    static constexpr const char* NUMBER_OF_ROOMS = "number_of_rooms";
    static constexpr const char* ORIGIN = "origin";
    static constexpr const char* PRICE = "price";
    static constexpr const char* PRODUCT_CATEGORY = "product_category";
    static constexpr const char* PRODUCT_ID = "product_id";
    static constexpr const char* PRODUCT_NAME = "product_name";
    static constexpr const char* QUANTITY = "quantity";
    static constexpr const char* SCORE = "score";
    static constexpr const char* SEARCH_TERM = "search_term";
    static constexpr const char* SHIPPING = "shipping";
    static constexpr const char* SIGN_UP_METHOD = "sign_up_method";
    static constexpr const char* START_DATE = "start_date";
    static constexpr const char* TAX = "tax";
    static constexpr const char* TRANSACTION_ID = "transaction_id";
    static constexpr const char* TRAVEL_CLASS = "travel_class";
    // These are character pointers: == between one of them and another string pointer compares
    // addresses, so compare them as std::string.
    static constexpr const char* VALUE = "value";
    static constexpr const char* VIRTUAL_CURRENCY_NAME = "virtual_currency_name";
};

}  // namespace zt
