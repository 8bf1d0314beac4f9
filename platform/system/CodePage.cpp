#include "platform/system/CodePage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Windows-1252 differs from ISO 8859-1 only in the row 0x80 to 0x9F; the five
// bytes it leaves unassigned stand for the control character of the same value.
constexpr std::array<wchar_t, 32> kRow80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr std::array<wchar_t, 256> MakeToWide() {
    std::array<wchar_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = (byte >= 0x80 && byte < 0xA0) ? kRow80[byte - 0x80] : static_cast<wchar_t>(byte);
    }
    return table;
}

constexpr std::array<wchar_t, 256> kToWide = MakeToWide();

using WideAndByte = std::pair<wchar_t, unsigned char>;

// The same table turned around: every character of the code page with its byte,
// sorted by character for a binary search.
constexpr std::array<WideAndByte, 256> MakeToAnsi() {
    std::array<WideAndByte, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = {kToWide[byte], static_cast<unsigned char>(byte)};
    }
    std::ranges::sort(table);
    return table;
}

constexpr std::array<WideAndByte, 256> kToAnsi = MakeToAnsi();

char ToAnsi(wchar_t c) {
    const auto found = std::ranges::lower_bound(kToAnsi, c, {}, &WideAndByte::first);
    if (found == kToAnsi.end() || found->first != c) return '?';
    return static_cast<char>(found->second);
}

}  // namespace

std::wstring AnsiToWide(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    std::ranges::transform(bytes, text.begin(), [](char byte) { return kToWide[static_cast<unsigned char>(byte)]; });
    return text;
}

std::string WideToAnsi(const std::wstring& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t c : text) bytes += ToAnsi(c);
    return bytes;
}
