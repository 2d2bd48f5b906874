/*
 * Pins the nick rules: accents fold to plain letters, sometimes to two as in "ß" to "ss", then all
 * but ASCII letters and digits is dropped.
 */
#include <gtest/gtest.h>

#include "graphics/account/NickFilter.h"

namespace {

using zt::NickFilter;

TEST(NickFilter, EveryLatinAccentFoldsToItsPlainLetter) {
    EXPECT_EQ(NickFilter::foldAccents("João"), "Joao");
    EXPECT_EQ(NickFilter::foldAccents("ÁÃÊ àçõü ñÑ"), "AAE acou nN");
    EXPECT_EQ(NickFilter::foldAccents("Łódź Ørsted Straße Æsir œuvre ŞĞİ"),
              "Lodz Orsted Strasse AEsir oeuvre SGI");
}

TEST(NickFilter, KeepsOnlyAsciiLettersAndDigitsUpToTwelve) {
    EXPECT_EQ(NickFilter::filter("Zé_da Silva!9"), "ZedaSilva9");
    // Thirteen letters go in and the last is cut.
    EXPECT_EQ(NickFilter::filter("abcdefghijklm"), "abcdefghijkl");
    EXPECT_EQ(NickFilter::filter("абв日本"), "");
    EXPECT_EQ(NickFilter::filter(""), "");
}

}  // namespace
