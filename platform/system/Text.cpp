/*
 * Converts between wide strings and UTF-8 and also trims text, parses integers strictly, splits
 * "/" paths, lower-cases text and creates folders. AppendUtf8 and DecodeUtf8 do all the encoding:
 * the first writes U+FFFD for any code that is no scalar value, the second returns U+FFFD for any
 * malformed sequence. FromFileName and ToFileName sit on top of them. Each byte that fails to
 * decode becomes a lone surrogate and is written back as that same byte, so names that are not
 * UTF-8 come back unchanged.
 */
#include "platform/system/Text.h"

#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/system/Exceptions.h"

namespace {

constexpr wchar_t kPathDelimiter = L'/';
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The unsigned cast keeps a negative wchar_t from counting as blank.
bool IsBlank(wchar_t c) { return static_cast<std::uint32_t>(c) <= 0x20; }

// Parses an optionally signed run of decimal digits that fits in 32 bits; nothing
// else is accepted, not even surrounding blanks.
bool TryParseInt(const std::wstring& text, int& value) {
    std::size_t position = 0;
    const bool negative = !text.empty() && text[0] == L'-';
    if (!text.empty() && (text[0] == L'-' || text[0] == L'+')) ++position;
    // Empty text, "-" and "+" hold no digits and are rejected.
    if (position == text.size()) return false;

    // Accumulated as a negative number so that the most negative value fits.
    constexpr long long kLowest = std::numeric_limits<int>::min();
    constexpr long long kHighest = std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (; position < text.size(); ++position) {
        const wchar_t c = text[position];
        if (c < L'0' || c > L'9') return false;
        magnitude = magnitude * 10 + (c - L'0');
        // Stopping as soon as the magnitude passes 2147483648 keeps the next multiplication far
        // inside long long, however many digits follow.
        if (magnitude > -kLowest) return false;
    }
    // "-2147483648" passes the loop with magnitude 2147483648 and is kept; "2147483648" passes the
    // loop too but is rejected here.
    if (!negative && magnitude > kHighest) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

void AppendUtf8(std::string& out, char32_t code) {
    // Surrogates and values above U+10FFFF are written as the three bytes of U+FFFD.
    if (!IsScalarValue(code)) code = kReplacementCharacter;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // Example: U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Decodes one character at `position` and moves past it. A malformed sequence gives
// U+FFFD and is skipped up to the first byte that cannot continue it, so a stray
// byte never swallows the valid character after it.
char32_t DecodeUtf8(const std::string& text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;

    std::size_t length = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 could only begin overlong two-byte forms, and 0xF5 and above begin values past
    // U+10FFFF. A continuation byte as lead also lands in the final branch and consumes just that
    // one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return kReplacementCharacter;
    }

    for (std::size_t i = 1; i < length; ++i) {
        // A truncated sequence at the end of the text gives U+FFFD with the bytes read so far
        // consumed.
        if (position == text.size()) return kReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[position]);
        // The second byte also rules out overlong forms, surrogates and values
        // above U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (i == 1) {
            // E0 80..9F would be overlong, ED A0..BF surrogates, F0 80..8F overlong, and F4 90 and
            // above beyond U+10FFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        // The offending byte is not consumed, so the next call decodes it as a lead of its own.
        if (next < low || next > high) return kReplacementCharacter;
        code = (code << 6) | (next & 0x3F);
        ++position;
    }
    return code;
}

}  // namespace

std::wstring Trim(const std::wstring& text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::wstring TrimRight(const std::wstring& text) {
    std::size_t last = text.size();
    while (last > 0 && IsBlank(text[last - 1])) --last;
    return text.substr(0, last);
}

int StrToInt(const std::wstring& text) {
    int value = 0;
    if (!TryParseInt(text, value)) throw EConvertError(L"'" + text + L"' is not a valid integer value");
    return value;
}

int StrToIntDef(const std::wstring& text, int fallback) {
    int value = 0;
    return TryParseInt(text, value) ? value : fallback;
}

std::wstring IntToStr(long long value) { return std::to_wstring(value); }

std::wstring ExtractFileExt(const std::wstring& path) {
    // The search looks for either character, so a dot that stands before the last "/" gives no
    // extension. For example "a.b/c" gives empty and "d/f.tar.gz" gives ".gz".
    const std::size_t found = path.find_last_of(std::wstring{L'.', kPathDelimiter});
    if (found == std::wstring::npos || path[found] != L'.') return {};
    return path.substr(found);
}

std::wstring ExtractFileName(const std::wstring& path) {
    const std::size_t found = path.rfind(kPathDelimiter);
    return found == std::wstring::npos ? path : path.substr(found + 1);
}

std::wstring ExtractFilePath(const std::wstring& path) {
    const std::size_t found = path.rfind(kPathDelimiter);
    // The delimiter is kept, so "a/b" gives "a/", while a bare "b" gives empty.
    return found == std::wstring::npos ? std::wstring{} : path.substr(0, found + 1);
}

std::wstring AnsiLowerCase(const std::wstring& text) {
    std::wstring lower(text);
    // The result depends on the C library's current locale.
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    return lower;
}

bool ForceDirectories(const std::wstring& folder) {
    if (folder.empty()) return false;
    const std::filesystem::path target(ToFileName(folder));
    std::error_code error;
    std::filesystem::create_directories(target, error);
    // A failure of create_directories is not reported; only the final check decides, so a folder
    // that already exists gives true.
    return std::filesystem::is_directory(target, error);
}

std::string ToUtf8(const std::wstring& text) {
    std::string out;
    // One byte per character is only a lower bound; non-ASCII characters grow the string further.
    out.reserve(text.size());
    for (const wchar_t c : text) AppendUtf8(out, static_cast<char32_t>(c));
    return out;
}

std::wstring FromUtf8(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) out += static_cast<wchar_t>(DecodeUtf8(text, position));
    return out;
}

namespace {
// A byte of a file name that is not UTF-8 stands as one of the code points U+DC80 to
// U+DCFF, which UTF-8 text never holds (lone surrogates), as other programs do.
constexpr wchar_t kEscapedByteBase = 0xDC00;
constexpr wchar_t kFirstEscapedByte = 0xDC80;
constexpr wchar_t kLastEscapedByte = 0xDCFF;
}  // namespace

std::wstring FromFileName(const std::string& name) {
    std::wstring out;
    out.reserve(name.size());
    std::size_t position = 0;
    while (position < name.size()) {
        const std::size_t start = position;
        const char32_t code = DecodeUtf8(name, position);
        // U+FFFD counts as malformed unless the bytes were its own literal encoding EF BF BD.
        const bool malformed = code == kReplacementCharacter && name.compare(start, position - start, "\xEF\xBF\xBD") != 0;
        if (malformed) {
            // A malformed lead is always 0x80 or above, so this lands in U+DC80..U+DCFF. For
            // example "\xFF" gives U+DCFF.
            out += static_cast<wchar_t>(kEscapedByteBase + static_cast<unsigned char>(name[start]));
            // Only the lead byte is escaped; the bytes after it are decoded again from the next
            // position.
            position = start + 1;
        } else {
            out += static_cast<wchar_t>(code);
        }
    }
    return out;
}

std::string ToFileName(const std::wstring& name) {
    std::string out;
    out.reserve(name.size());
    for (const wchar_t c : name) {
        if (c >= kFirstEscapedByte && c <= kLastEscapedByte) {
            // Subtracting the base gives back the original byte. A surrogate outside this range
            // still goes through AppendUtf8 and becomes U+FFFD.
            out += static_cast<char>(c - kEscapedByteBase);
        } else {
            AppendUtf8(out, static_cast<char32_t>(c));
        }
    }
    return out;
}
