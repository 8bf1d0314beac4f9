#include "platform/system/LastError.h"

#include <cstring>

#include "platform/system/Text.h"

namespace {
thread_local int lastError = 0;
}

int GetLastError() { return lastError; }

void SetLastError(int code) { lastError = code; }

std::wstring SystemErrorText(int code) {
    if (code == 0) return {};
    char buffer[512];
    // The GNU strerror_r may return a static text instead of filling the buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return Trim(FromUtf8(text));
}
