#include "base/CheckedMath.h"

#include <limits>

namespace base {

int32_t roundHalfEven32(double value)
{
    // 2^63: from here on the value has no 64-bit integer to round to.
    constexpr double kInt64Limit = 9223372036854775808.0;
    if (!std::isfinite(value) || value >= kInt64Limit || value < -kInt64Limit)
        throw EInvalidOp();
    // nearbyint follows the default rounding mode, which is to nearest-even.
    const double rounded = std::nearbyint(value);
    if (rounded > std::numeric_limits<int32_t>::max() || rounded < std::numeric_limits<int32_t>::min())
        throw ERangeError();
    return static_cast<int32_t>(rounded);
}

double checkedDivide(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        throw EInvalidOp();
    if (b == 0.0) {
        if (a == 0.0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    if (std::isinf(a) && std::isinf(b))
        throw EInvalidOp();
    const double q = a / b;
    if (std::isinf(q) && !std::isinf(a))
        throw EOverflow();
    return q;
}

} // namespace base
