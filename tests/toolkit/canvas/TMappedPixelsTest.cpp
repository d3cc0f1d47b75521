#include "toolkit/canvas/TMappedPixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using toolkit::TMappedPixels;

TEST(TMappedPixels, HoldsWhatIsWrittenAtEverySizeItIsGiven)
{
    TMappedPixels pixels;
    // A redraw's copy is anything from one cell's box to a 4K picture.
    for (const size_t count : {size_t(1), size_t(6889), size_t(3551) * 2098}) {
        ASSERT_TRUE(pixels.allocate(count));
        ASSERT_NE(pixels.data(), nullptr);
        for (size_t i = 0; i < count; i += 4093)
            pixels.data()[i] = static_cast<uint32_t>(i * 2654435761u);
        pixels.data()[count - 1] = 0xFF808000u;
        for (size_t i = 0; i + 1 < count; i += 4093)
            EXPECT_EQ(pixels.data()[i], static_cast<uint32_t>(i * 2654435761u)) << count;
        EXPECT_EQ(pixels.data()[count - 1], 0xFF808000u) << count;
    }
    pixels.release();
    EXPECT_EQ(pixels.data(), nullptr);
}

TEST(TMappedPixels, NothingOrMoreThanTheSystemCanGiveHoldsNothing)
{
    TMappedPixels pixels;
    ASSERT_TRUE(pixels.allocate(16));
    EXPECT_TRUE(pixels.allocate(0));
    EXPECT_EQ(pixels.data(), nullptr);

    // Counts that no address space of this machine's width can hold, each
    // refused before anything is mapped, so none costs memory to try.
    constexpr size_t most = std::numeric_limits<size_t>::max();
    const struct {
        const char* what;
        size_t count;
    } tooMany[] = {
        {"more bytes than size_t counts", most},
        {"bytes that wrap round to four", most / sizeof(uint32_t) + 2},
        {"half the address space in pixels", most / 2},
        {"one pixel more than half the address space holds", TMappedPixels::kMostPixels + 1},
    };
    for (const auto& c : tooMany) {
        ASSERT_TRUE(pixels.allocate(16));
        EXPECT_FALSE(pixels.allocate(c.count)) << c.what;
        EXPECT_EQ(pixels.data(), nullptr) << c.what;
    }
}
