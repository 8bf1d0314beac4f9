/*
 * Reads the moment from the test-set function when one is held, else from the system clock, and
 * converts it with localtime_r.
 */
#include "platform/system/Clock.h"

namespace {
std::function<std::time_t()>& TestClock() {
    static std::function<std::time_t()> clock;
    return clock;
}
}  // namespace

std::tm LocalTimeNow() {
    const std::time_t now = TestClock() ? TestClock()() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void SetClockForTests(std::function<std::time_t()> clock) { TestClock() = std::move(clock); }
