/*
 * Maps the indices Low through Low + N - 1 onto elements 0 through N - 1 of a std::array. Every
 * subscript passes through offset, which throws ERangeError before any element is read. Iteration,
 * data, fill and equality go straight to the std::array and check nothing.
 */
#pragma once
// A fixed-size array whose index is checked before any element is touched,
// with a first index of the caller's choosing (matrices here start at 1).
#include "base/Faults.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <utility>

namespace base {

template <typename T, std::size_t N, std::ptrdiff_t Low = 0>
class TCheckedArray {
public:
    static constexpr std::ptrdiff_t low = Low;
    static constexpr std::ptrdiff_t high = Low + static_cast<std::ptrdiff_t>(N) - 1;

    template <std::integral I>
    constexpr T& operator[](I index) { return items_[offset(index)]; }
    template <std::integral I>
    constexpr const T& operator[](I index) const { return items_[offset(index)]; }

    template <std::integral I>
    static constexpr bool contains(I index)
    {
        // The std::cmp functions compare by value across signedness, so a negative index or a huge
        // unsigned one fails instead of being converted.
        return std::cmp_greater_equal(index, low) && std::cmp_less_equal(index, high);
    }

    static constexpr std::size_t size() { return N; }
    constexpr T* data() { return items_.data(); }
    constexpr const T* data() const { return items_.data(); }
    constexpr void fill(const T& value) { items_.fill(value); }
    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

    friend constexpr bool operator==(const TCheckedArray&, const TCheckedArray&) = default;

private:
    template <std::integral I>
    static constexpr std::size_t offset(I index)
    {
        if (!contains(index))
            throw ERangeError();
        // With Low = 1 and N = 9, index 9 is element 8 and index 10 throws.
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index) - Low);
    }

    std::array<T, N> items_{};
};

} // namespace base
