/*
 * Checks two tables that reach C++ members by name: records, whose fields are set and read as
 * generic values, and method tables, which convert a list of values into arguments and call the
 * method. The small types here describe themselves through a static table, and the tests go
 * through that table as a caller would who knows only names. The two differ in strictness: a
 * record field cuts 12.9 down to 12, while an integer parameter refuses a fraction and the method
 * does not run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"

namespace {

struct Team : pf::Record {
    std::string name;
    int32_t points = 0;
    double ratio = 0;
    std::vector<std::string> members;
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        // The static gives the type one address for the whole run, which the registry test
        // compares. The second name list holds an alias: a lookup of old.Team finds this same
        // type.
        static const pf::RecordType t = pf::RecordType::of<Team>("a.b.Team", {"old.Team"})
                                            .field("name", &Team::name)
                                            .field("points", &Team::points)
                                            .field("ratio", &Team::ratio)
                                            .field("members", &Team::members)
                                            .versioned();
        return t;
    }
};

struct Calc : pf::Invocable {
    int calls = 0;
    int add(int a, int b) {
        ++calls;
        return a + b;
    }
    std::string greet(const std::string& who, bool loud) const { return loud ? "HI " + who : "hi " + who; }
    void boom() { throw std::runtime_error("boom"); }
    const pf::MethodTable& methodTable() const override {
        // The braces after a method hold defaults for its last parameters: greet called with one
        // argument gets loud = false. A method left out of the table cannot be called by name.
        static const pf::MethodTable t = pf::MethodTable::of<Calc>()
                                             .add("add", &Calc::add)
                                             .add("greet", &Calc::greet, {false})
                                             .add("boom", &Calc::boom);
        return t;
    }
};

/// One method a parameter type, each keeping what it got.
struct Taker : pf::Invocable {
    // Stays empty until a method runs, so an empty value after a call proves that the call was
    // refused.
    std::optional<pf::Value> got;
    void int32(int32_t v) { got = pf::Value(v); }
    void uint32(uint32_t v) { got = pf::Value(v); }
    // The type behind int64_t differs between platforms; the cast settles which constructor of
    // Value is taken.
    void int64(int64_t v) { got = pf::Value(static_cast<long long>(v)); }
    void ints(std::vector<int> v) { got = pf::toValue(v); }
    // A missing number is kept as a null value, so got is filled even then and differs from a
    // method that did not run.
    void maybe(std::optional<int> v) { got = v ? pf::Value(*v) : pf::Value::null(); }
    void number(double v) { got = pf::Value(v); }
    void withDefault(const std::string&, int v) { got = pf::Value(v); }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = pf::MethodTable::of<Taker>()
                                             .add("int32", &Taker::int32)
                                             .add("uint32", &Taker::uint32)
                                             .add("int64", &Taker::int64)
                                             .add("ints", &Taker::ints)
                                             .add("maybe", &Taker::maybe)
                                             .add("number", &Taker::number)
                                             .add("withDefault", &Taker::withDefault, {7});
        return t;
    }
};

}  // namespace

TEST(Record, FieldsConvertThroughValues) {
    pf::RecordRegistry::instance().add(Team::type());
    const pf::RecordType* t = pf::RecordRegistry::instance().find("old.Team");
    // An assert and not an expect, because t is dereferenced in the lines below.
    ASSERT_EQ(t, &Team::type());
    auto r = t->create();
    t->findField("name")->set(*r, "blue");
    t->findField("points")->set(*r, 12.9);  // numbers become integers by truncation
    t->findField("members")->set(*r, pf::Value::list({"a", "b"}));
    t->findField("ratio")->set(*r, pf::Value::null());
    auto team = std::dynamic_pointer_cast<Team>(r);
    EXPECT_EQ(team->name, "blue");
    EXPECT_EQ(team->points, 12);
    EXPECT_EQ(team->members.size(), 2u);
    EXPECT_TRUE(t->findField("points")->get(*r).isInt());
    EXPECT_EQ(pf::RecordRegistry::instance().find("nope"), nullptr);
}

TEST(MethodTable, CallsByNameWithConversionsAndDefaults) {
    Calc c;
    const auto& t = c.methodTable();
    // The text "3" is converted for the int parameter, so the sum is 5.
    EXPECT_EQ(t.invoke(c, "add", pf::List{2, "3"}).toInt(), 5);
    EXPECT_EQ(t.invoke(c, "greet", pf::List{"bo"}).text(), "hi bo");
    EXPECT_EQ(t.invoke(c, "greet", pf::List{"bo", true}).text(), "HI bo");
    // Only defaults can fill a gap: add has none, so one argument is too few, and three are too
    // many.
    EXPECT_THROW(t.invoke(c, "add", pf::List{1}), pf::ArgumentError);
    EXPECT_THROW(t.invoke(c, "add", pf::List{1, 2, 3}), pf::ArgumentError);
    EXPECT_THROW(t.invoke(c, "secret", pf::List{}), pf::MethodNotFound);
    // An exception thrown by the method itself reaches the caller of invoke.
    EXPECT_THROW(t.invoke(c, "boom", pf::List{}), std::runtime_error);
    // Only the first add ran. The two with a wrong number of arguments were refused before the
    // method was entered.
    EXPECT_EQ(c.calls, 1);
}

TEST(MethodTable, AnIntegerParameterTakesOnlyAWholeNumberOfItsRangeOrTheCallIsRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* method;
        pf::Value arg;
        std::optional<pf::Value> got;  // none: the call is refused and the method not run
    };
    // The rows sit on both sides of each limit: 2147483647 passes and 2147483648 does not. The
    // lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int. A
    // double cannot hold 9007199254740993, so that row really passes 9007199254740992, one more
    // than the largest value accepted. In a list one bad element refuses the whole call.
    const std::vector<Case> cases = {
        {"int32", 7, pf::Value(7)},
        {"int32", 3.0, pf::Value(3)},  // a whole number the codec sent as a float
        {"int32", "12", pf::Value(12)},
        {"int32", true, pf::Value(1)},
        {"int32", 2147483647.0, pf::Value(2147483647)},
        {"int32", -2147483648.0, pf::Value(-2147483647 - 1)},
        {"int32", 2147483648.0, std::nullopt},
        {"int32", -2147483649.0, std::nullopt},
        {"int32", 3e9, std::nullopt},
        {"int32", pf::Value::uinteger(4000000000u), std::nullopt},
        {"int32", 1.5, std::nullopt},
        {"int32", -0.5, std::nullopt},
        {"int32", nan, std::nullopt},
        {"int32", inf, std::nullopt},
        {"int32", -inf, std::nullopt},
        {"int32", "q", std::nullopt},
        {"int32", "", std::nullopt},
        {"int32", " ", std::nullopt},
        {"int32", "1.5", std::nullopt},
        {"int32", pf::Value::null(), pf::Value(0)},  // as the runtime reads it
        {"int32", pf::Value(), pf::Value(0)},
        {"int32", pf::Value::list({5}), std::nullopt},
        {"int32", pf::Value::newMap(), std::nullopt},
        {"uint32", pf::Value::uinteger(4000000000u), pf::Value::uinteger(4000000000u)},
        {"uint32", 4294967295.0, pf::Value::uinteger(4294967295u)},
        {"uint32", 4294967296.0, std::nullopt},
        {"uint32", -1, std::nullopt},
        {"int64", 9007199254740991.0, pf::Value(9007199254740991.0)},
        {"int64", -9007199254740991.0, pf::Value(-9007199254740991.0)},
        {"int64", 9007199254740993.0, std::nullopt},  // past the whole numbers a double holds
        {"int64", 1e300, std::nullopt},
        {"ints", pf::Value::list({1, 2.0, "3"}), pf::Value::list({1, 2, 3})},
        {"ints", pf::Value::list({1, 2.5}), std::nullopt},
        {"ints", pf::Value::list({1, 3e9}), std::nullopt},
        {"maybe", pf::Value::null(), pf::Value::null()},
        {"maybe", 4, pf::Value(4)},
        {"maybe", 3e9, std::nullopt},
        // Only the integer types are narrower than what the wire carries.
        {"number", 1.5, pf::Value(1.5)},
        {"number", 3e9, pf::Value(3e9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + "(" + c.arg.kindName() + " " + c.arg.toText() + ")");
        // A new object for each row, so got starts empty and cannot carry over from the row
        // before.
        Taker taker;
        const auto& t = taker.methodTable();
        if (c.got) {
            EXPECT_NO_THROW(t.invoke(taker, c.method, pf::List{c.arg}));
            // Stops the test here if nothing was stored, since the checks below read through got.
            ASSERT_TRUE(taker.got.has_value());
            // Lists are compared by their text, so {1, 2.0, "3"} has to come out reading the same
            // as {1, 2, 3}.
            if (c.got->isList()) {
                EXPECT_EQ(taker.got->toText(), c.got->toText());
            } else {
                EXPECT_TRUE(taker.got->strictEquals(*c.got)) << taker.got->toText();
            }
        } else {
            try {
                t.invoke(taker, c.method, pf::List{c.arg});
                // Reached only when invoke returns. An exception of another type is not caught
                // here and fails the test too.
                ADD_FAILURE() << "the call went through";
            } catch (const pf::ArgumentError& e) {
                // The message has to name the method and the place of the argument, counted from
                // 1.
                EXPECT_NE(std::string(e.what()).find("Argument 1 of " + std::string(c.method) + " refused"),
                          std::string::npos)
                    << e.what();
            }
            EXPECT_FALSE(taker.got.has_value()) << "the method ran";
        }
    }
}

TEST(MethodTable, ARefusedArgumentIsNamedByItsPlaceAndADefaultStillStandsIn) {
    Taker taker;
    const auto& t = taker.methodTable();
    // One argument for two parameters: the table's default of 7 takes the second place.
    t.invoke(taker, "withDefault", pf::List{"a"});
    EXPECT_TRUE(taker.got->strictEquals(pf::Value(7)));
    try {
        // Five hundred nines are far beyond an int, so the second argument is refused. The message
        // quotes only the beginning of the text and stays under 200 characters, so a huge argument
        // cannot flood a log line.
        t.invoke(taker, "withDefault", pf::List{"a", std::string(500, '9')});
        ADD_FAILURE() << "the call went through";
    } catch (const pf::ArgumentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Argument 2 of withDefault refused: String \"9999"), std::string::npos) << what;
        EXPECT_LT(what.size(), 200u) << "a long argument is cut in the line";
    }
}
