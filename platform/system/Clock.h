#pragma once
// The local date and time, replaceable in tests.
#include <ctime>
#include <functional>

std::tm LocalTimeNow();
// Tests hand in the moment to use; an empty function restores the real clock.
void SetClockForTests(std::function<std::time_t()> clock);
