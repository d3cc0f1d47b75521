#pragma once
// Integer and floating-point arithmetic that raises the program's faults
// instead of wrapping, saturating or producing infinities silently.
#include "base/Faults.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <utility>

namespace base {

template <std::integral T>
constexpr T checkedAdd(T a, T b)
{
    T result{};
    if (__builtin_add_overflow(a, b, &result))
        throw EIntOverflow();
    return result;
}

template <std::integral T>
constexpr T checkedSub(T a, T b)
{
    T result{};
    if (__builtin_sub_overflow(a, b, &result))
        throw EIntOverflow();
    return result;
}

template <std::integral T>
constexpr T checkedMul(T a, T b)
{
    T result{};
    if (__builtin_mul_overflow(a, b, &result))
        throw EIntOverflow();
    return result;
}

// Narrows a value into a smaller integer type, as an assignment to a field of
// that width does when range checks are on.
template <std::integral To, std::integral From>
constexpr To checkedNarrow(From value)
{
    if (!std::in_range<To>(value))
        throw ERangeError();
    return static_cast<To>(value);
}

// Nearest integer, an exact half going to the even neighbour. A value that is
// not a number or lies beyond 64 bits cannot be converted at all (invalid
// operation); one that rounds outside 32 bits does not fit its destination
// (range error).
int32_t roundHalfEven32(double value);

// A sum or product that C++ lets become an infinity or a NaN silently is the
// floating-point fault it stands for: NaN an invalid operation, an infinity
// an overflow. Every step of the drawing surface's floating-point maps goes
// through this.
inline double checkedFinite(double value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::isinf(value))
        throw EOverflow();
    return value;
}

// a / b with the floating-point faults: b zero gives division by zero, 0/0
// (or a NaN operand) an invalid operation, an infinite quotient an overflow.
double checkedDivide(double a, double b);

} // namespace base
