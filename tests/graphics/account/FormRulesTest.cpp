/*
 * Checks the text rules behind the account forms: which mail addresses are refused, which label
 * the terms notice gets, and how a message with anchors becomes plain text with link ranges. The
 * mail test overrides two configuration entries first; the others pass in all they set.
 */
#include <gtest/gtest.h>

#include "../../utils/CoreFixture.h"
#include "graphics/account/EmailCheck.h"
#include "graphics/account/TermsText.h"

namespace {

using zt::EmailCheck;
using zt::TermsText;

class FormRulesTest : public zt::test::CoreTest {};

TEST_F(FormRulesTest, TheLocalMailTest) {
    // The overrides must precede the table: the guest domain and the unfinished domains are
    // refused through them. A listed domain is not a prefix match, as "gmail.co" is refused while
    // "gmail.com" passes.
    zt::ResourceBundle::getConfig()->mergeOverrides(
        pf::Map({{"guest_mail_domain", "guest.example.com"},
                 {"incomplete_mail_domains", "gmail.c,gmail.co,hotmail.c,hotmail.co"}}));
    struct Case {
        const char* mail;
        bool invalid;
    };
    for (const auto& c : std::vector<Case>{{"ana@mail.com", false},
                                           {"ana.b+x@sub.mail.com.br", false},
                                           {"ana@@mail.com", true},
                                           {"ana@mail@x.com", true},
                                           {"ana@mailcom", true},
                                           {"ana@mail.", true},
                                           {"ana@.mail.com", true},
                                           {"ana mail@x.com", true},
                                           {"x1@guest.example.com", true},
                                           {"ana@gmail.co", true},
                                           {"ana@gmail.c", true},
                                           {"ana@gmail.com", false},
                                           {"\"quoted\"@mail.com", false},
                                           {"ana@[10.0.0.1]", false}})
        EXPECT_EQ(EmailCheck::isInvalidEmail(c.mail), c.invalid) << c.mail;
}

TEST_F(FormRulesTest, TheTermsLabel) {
    // The first two flags choose the names, a false third adds "-update" and a true fourth adds
    // "-land". With neither name the label is empty, whatever the other two say.
    EXPECT_EQ(TermsText::label(false, false, true, true), "");
    EXPECT_EQ(TermsText::label(true, false, true, false), "privacidade");
    EXPECT_EQ(TermsText::label(false, true, true, true), "termos-land");
    EXPECT_EQ(TermsText::label(true, true, false, false), "privacidade-termos-update");
    EXPECT_EQ(TermsText::label(true, true, false, true), "privacidade-termos-update-land");
}

TEST_F(FormRulesTest, LinksOfTheTermsMessage) {
    auto one = TermsText::parseLinks(R"(Aceite os <a href="https://x.com/t">Termos</a> agora.)");
    EXPECT_EQ(one.text, "Aceite os Termos agora.");
    ASSERT_EQ(one.links.size(), 1u);
    EXPECT_EQ(one.links[0].url, "https://x.com/t");
    // The range is half-open. Byte-based substr works here because the text is plain ASCII, where
    // UTF-16 units and bytes coincide.
    EXPECT_EQ(one.text.substr(one.links[0].begin, one.links[0].end - one.links[0].begin), "Termos");

    auto two = TermsText::parseLinks(
        R"(Leia os <a href="https://x.com/t">Termos de uso</a> e a <a href="https://x.com/p">Política</a> da {0}.)");
    EXPECT_EQ(two.text, "Leia os Termos de uso e a Política da {0}.");
    ASSERT_EQ(two.links.size(), 2u);
    EXPECT_EQ(two.links[1].url, "https://x.com/p");
    // Indices count UTF-16 units: "Política" is 8 of them.
    EXPECT_EQ(two.links[1].end - two.links[1].begin, 8);
    // "Leia os " is 8 units long, so the first link begins at 8.
    EXPECT_EQ(two.links[0].begin, 8);

    // A message without a complete anchor throws instead of coming back as plain text.
    EXPECT_THROW(TermsText::parseLinks("no link here"), std::runtime_error);
    EXPECT_THROW(TermsText::parseLinks(R"(<a href="x">never closed)"), std::runtime_error);
}

}  // namespace
