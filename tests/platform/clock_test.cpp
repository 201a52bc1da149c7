/*
 * Starts the tick count 16 ms before its 32-bit wrap and sleeps 40 ms across it.
 */
#include "platform/clock.h"
#include "platform/testing.h"

#include <gtest/gtest.h>
#include <thread>

TEST(ClockTest, CountsMillisecondsAndWrapsAtTwoToTheThirtyTwo) {
    SetTickCountForTesting(0xFFFFFFF0u);
    DWORD before = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    DWORD after = GetTickCount();
    EXPECT_LT(after, before) << "the count wrapped";
    // Unsigned subtraction gives the right elapsed time even across the wrap.
    DWORD elapsed = after - before;
    EXPECT_GE(elapsed, 40u);
    EXPECT_LT(elapsed, 5000u);
}
