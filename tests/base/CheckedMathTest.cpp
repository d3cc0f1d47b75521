/*
 * Tests the checked arithmetic helpers and the bounds-checked array. Each fault type's message is
 * compared exactly. Integer add, subtract, multiply and narrowing are pushed just past their
 * limits at 8, 16 and 32 bits. Rounding to 32 bits, division and finiteness checks are tested case
 * by case: NaN raises EInvalidOp, infinity raises EOverflow, a zero divisor raises EZeroDivide,
 * and underflow passes.
 */
#include "base/CheckedArray.h"
#include "base/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace base;

TEST(Faults, MessagesAreTheOnesThePlayerReads)
{
    EXPECT_EQ(ERangeError().message(), "範囲チェックエラー");
    EXPECT_EQ(EIntOverflow().message(), "整数のオーバーフロー");
    EXPECT_EQ(EInvalidOp().message(), "不正な浮動小数点数演算命令");
    EXPECT_EQ(EZeroDivide().message(), "0 による浮動小数点数除算");
    EXPECT_EQ(EOverflow().message(), "浮動小数点数のオーバーフロー");
}

TEST(CheckedIntegers, OverflowRaisesAtEveryWidth)
{
    EXPECT_EQ(checkedAdd<uint8_t>(254, 1), 255);
    EXPECT_THROW(checkedAdd<uint8_t>(255, 1), EIntOverflow);
    EXPECT_THROW(checkedSub<uint8_t>(0, 1), EIntOverflow);
    EXPECT_THROW(checkedAdd<int8_t>(127, 1), EIntOverflow);
    // -128 * -1 is 128, one above the int8_t maximum of 127.
    EXPECT_THROW(checkedMul<int8_t>(-128, -1), EIntOverflow);
    EXPECT_EQ(checkedAdd<uint16_t>(65534, 1), 65535);
    EXPECT_THROW(checkedAdd<uint16_t>(65535, 1), EIntOverflow);
    EXPECT_THROW(checkedSub<int16_t>(-32768, 1), EIntOverflow);
    // 256 * 256 is 65536, one above the uint16_t maximum of 65535.
    EXPECT_THROW(checkedMul<uint16_t>(256, 256), EIntOverflow);
    EXPECT_THROW(checkedAdd<int32_t>(INT32_MAX, 1), EIntOverflow);
    EXPECT_THROW(checkedSub<int32_t>(INT32_MIN, 1), EIntOverflow);
    // 65536 * 32768 is 2^31, one past INT32_MAX, while the negated product on the last line is
    // exactly INT32_MIN and fits.
    EXPECT_THROW(checkedMul<int32_t>(65536, 32768), EIntOverflow);
    EXPECT_THROW(checkedMul<uint32_t>(65536, 65536), EIntOverflow);
    EXPECT_EQ(checkedSub<uint32_t>(5, 5), 0u);
    EXPECT_EQ(checkedMul<int32_t>(-65536, 32768), INT32_MIN);
}

TEST(CheckedIntegers, NarrowingChecksTheRange)
{
    EXPECT_EQ((checkedNarrow<uint8_t>(255)), 255);
    EXPECT_THROW((checkedNarrow<uint8_t>(256)), ERangeError);
    EXPECT_THROW((checkedNarrow<int8_t>(-129)), ERangeError);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    // 2147483647.4 rounds down to INT32_MAX; -2147483648.5 is a tie whose even neighbour is -2^31,
    // so it stays in range.
    const struct {
        double in;
        int32_t out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
                 {2147483647.4, INT32_MAX}, {-2147483648.5, INT32_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven32(c.in), c.out) << c.in;
}

TEST(RoundHalfEven, ResultsBeyond32BitsAreRejected)
{
    // The tie 2147483647.5 goes to the even 2^31, one past INT32_MAX, so it is a range error and
    // not a clamp.
    EXPECT_THROW(roundHalfEven32(2147483647.5), ERangeError);
    EXPECT_THROW(roundHalfEven32(-2147483649.0), ERangeError);
    // Values far beyond 32 bits, infinity and NaN raise EInvalidOp rather than ERangeError.
    EXPECT_THROW(roundHalfEven32(1e30), EInvalidOp);
    EXPECT_THROW(roundHalfEven32(std::numeric_limits<double>::infinity()), EInvalidOp);
    EXPECT_THROW(roundHalfEven32(std::nan("")), EInvalidOp);
}

TEST(CheckedDivide, FloatingPointFaults)
{
    EXPECT_DOUBLE_EQ(checkedDivide(1.0, 4.0), 0.25);
    EXPECT_THROW(checkedDivide(1.0, 0.0), EZeroDivide);
    // A negative zero divisor counts as zero too; a nonzero numerator gives EZeroDivide, while 0/0
    // gives EInvalidOp.
    EXPECT_THROW(checkedDivide(-1.0, -0.0), EZeroDivide);
    EXPECT_THROW(checkedDivide(0.0, 0.0), EInvalidOp);
    EXPECT_THROW(checkedDivide(std::nan(""), 1.0), EInvalidOp);
    // 1e300 / 1e-300 would be 1e600, above the double maximum.
    EXPECT_THROW(checkedDivide(1e300, 1e-300), EOverflow);
    EXPECT_DOUBLE_EQ(checkedDivide(1e-300, 1e300), 0.0) << "underflow passes silently";
}

TEST(CheckedFinite, NaNIsAnInvalidOperationAndInfinityAnOverflow)
{
    EXPECT_DOUBLE_EQ(checkedFinite(1e308 * 1.5), 1.5e308);
    // 1e309 becomes infinity, so it raises EOverflow.
    EXPECT_THROW(checkedFinite(1e308 * 10), EOverflow);
    EXPECT_THROW(checkedFinite(-1e308 - 1e308), EOverflow);
    const double inf = std::numeric_limits<double>::infinity();
    // inf - inf is NaN, so it raises EInvalidOp and not EOverflow.
    EXPECT_THROW(checkedFinite(inf - inf), EInvalidOp);
    EXPECT_DOUBLE_EQ(checkedFinite(1e-300 * 1e-300), 0.0) << "underflow passes silently";
}

TEST(CheckedArray, IndexIsCheckedBeforeAnyAccess)
{
    // The valid indices here are exactly 1 to 3, as the accesses below show.
    TCheckedArray<int, 3, 1> a;
    a[1] = 10;
    a[3] = 30;
    EXPECT_EQ(a[1] + a[3], 40);
    EXPECT_THROW(a[0] = 1, ERangeError);
    EXPECT_THROW(a[4] = 1, ERangeError);
    // A negative index and the largest 64-bit unsigned value are both refused; neither wraps into
    // range.
    EXPECT_THROW((void)a[-1], ERangeError);
    EXPECT_THROW((void)a[std::numeric_limits<uint64_t>::max()], ERangeError);
    EXPECT_EQ(a[2], 0) << "nothing was written by the refused accesses";
}
