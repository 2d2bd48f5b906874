#include <gtest/gtest.h>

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
        static const pf::MethodTable t = pf::MethodTable::of<Calc>()
                                             .add("add", &Calc::add)
                                             .add("greet", &Calc::greet, {false})
                                             .add("boom", &Calc::boom);
        return t;
    }
};

}  // namespace

TEST(Record, FieldsConvertThroughValues) {
    pf::RecordRegistry::instance().add(Team::type());
    const pf::RecordType* t = pf::RecordRegistry::instance().find("old.Team");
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
    EXPECT_EQ(t.invoke(c, "add", pf::List{2, "3"}).toInt(), 5);
    EXPECT_EQ(t.invoke(c, "greet", pf::List{"bo"}).text(), "hi bo");
    EXPECT_EQ(t.invoke(c, "greet", pf::List{"bo", true}).text(), "HI bo");
    EXPECT_THROW(t.invoke(c, "add", pf::List{1}), pf::ArgumentError);
    EXPECT_THROW(t.invoke(c, "add", pf::List{1, 2, 3}), pf::ArgumentError);
    EXPECT_THROW(t.invoke(c, "secret", pf::List{}), pf::MethodNotFound);
    EXPECT_THROW(t.invoke(c, "boom", pf::List{}), std::runtime_error);
    EXPECT_EQ(c.calls, 1);
}
