/*
 * Checks that EscreveDuasCasasRapido either writes exactly what FormataDuasCasas makes of
 * LeDecimal's reading of the same text, or returns false and leaves its output string untouched,
 * across signs, leading zeros, rounding edges and very long numbers.
 */
#include "transform/DuasCasas.h"

#include <gtest/gtest.h>

#include "support/Regional.h"

namespace versalto {
namespace {

// The short way must agree with the general one wherever it answers, and leave the rest to it.
TEST(EscreveDuasCasasRapido, IgualAoCaminhoGeral) {
  for (std::string_view texto : {"0",
                                 "7",
                                 "1234,5",
                                 "7,456",
                                 "1,005",
                                 "-12,344",
                                 "-0,001",
                                 "+3",
                                 ",5",
                                 "5,",
                                 "0005,50",
                                 "99,995",
                                 "-99,995",
                                 "999999999999999,999",
                                 "123456789012345,6",
                                 "1,0049999",
                                 "-0,00",
                                 "-0,009",
                                 "00",
                                 "-5",
                                 "123,40",
                                 "000000000000000000001,2"}) {
    // The output starts as "x", so the equality below also proves that the short path replaces the
    // string rather than appending to it.
    std::string r = "x";
    ASSERT_TRUE(EscreveDuasCasasRapido(texto, r)) << texto;
    EXPECT_EQ(r, FormataDuasCasas(*LeDecimal(texto))) << texto;
  }
}

TEST(EscreveDuasCasasRapido, DeixaOResto) {
  // Each refused text must leave the sentinel as it was. Sixteen integer digits are refused here,
  // while fifteen are accepted in the test above.
  for (std::string_view texto :
       {"", "+", "-", ",", "1.234,56", "1 2", "1E5", "abc", "1,2,3", "1234567890123456"}) {
    std::string r = "intacto";
    EXPECT_FALSE(EscreveDuasCasasRapido(texto, r)) << texto;
    EXPECT_EQ(r, "intacto");
  }
}

}  // namespace
}  // namespace versalto
