/*
 * Checks the 16-bit integer helpers: rounding that sends exact halves to the even neighbour,
 * addition and multiplication clamped to the signed 16-bit range, and two text forms, the signed
 * one giving non-negative numbers a leading space.
 */
#include <gtest/gtest.h>

#include "core/Int16.h"

using namespace sv;

TEST(Integers, RoundHalfToEven) {
    struct Case { double in; double out; };
    // Only exact halves go to the even neighbour (2.5 to 2, 3.5 to 4); other values round to the
    // nearest, so 2.4999 gives 2 and -0.6 gives -1.
    for (Case c : {Case{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                   {2.4999, 2}, {2.6, 3}, {-0.6, -1}, {7, 7}}) {
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(Integers, SaturatingArithmeticHoldsTheBounds) {
    EXPECT_EQ(addSat(32000, 1000), 32767);
    EXPECT_EQ(addSat(-32000, -1000), -32768);
    EXPECT_EQ(addSat(100, -150), -50);
    EXPECT_EQ(mulSat(20000, 2), 32767);
    EXPECT_EQ(mulSat(-20000, 2), -32768);
    EXPECT_EQ(saturate16(40000), 32767);
}

TEST(Integers, NumberFormats) {
    EXPECT_EQ(formatPlain(0), "0");
    EXPECT_EQ(formatPlain(-5), "-5");
    EXPECT_EQ(formatSigned(0), " 0");
    EXPECT_EQ(formatSigned(100), " 100");
    EXPECT_EQ(formatSigned(-5), "-5");
}
