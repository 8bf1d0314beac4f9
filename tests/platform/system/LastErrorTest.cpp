/*
 * Checks that the last error code is kept separately by each thread, and that SystemErrorText
 * gives the system's own description of a code, trimmed, with zero giving empty text.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/system/LastError.h"
#include "platform/system/Text.h"

namespace {

TEST(LastErrorTest, EachThreadKeepsItsOwnCode) {
    SetLastError(ENOENT);
    int seenByOtherThread = -1;
    std::thread other([&seenByOtherThread] {
        seenByOtherThread = GetLastError();
        SetLastError(EACCES);
    });
    other.join();
    // A new thread starts at 0 instead of seeing this thread's ENOENT, and its EACCES does not
    // carry back after the join.
    EXPECT_EQ(seenByOtherThread, 0);
    EXPECT_EQ(GetLastError(), ENOENT);
    SetLastError(0);
    EXPECT_EQ(GetLastError(), 0);
}

TEST(LastErrorTest, SystemTextIsTheTrimmedDescriptionAndEmptyForZero) {
    EXPECT_EQ(SystemErrorText(0), L"");
    for (const int code : {ENOENT, EACCES, ENOSPC, EISDIR}) {
        const std::wstring text = SystemErrorText(code);
        // The expected text comes from the C library's strerror, decoded from UTF-8 and trimmed
        // the same way.
        EXPECT_EQ(text, Trim(FromUtf8(std::strerror(code))));
        EXPECT_FALSE(text.empty());
    }
    EXPECT_FALSE(SystemErrorText(987654).empty()) << "an unknown code still gets the system's wording";
}

}  // namespace
