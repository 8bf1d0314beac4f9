/*
 * Turns an INI file's bytes into lines of wide text and back, keeping each line's own line end and
 * the file's encoding. Decode picks the encoding from a byte-order mark and splits the text into
 * lines. FindSection, SectionEnd, FindKey and AfterLastKey work on line indices and match names
 * through NameKey. InsertLine adds lines using the first line end seen, and Encode joins the lines
 * and writes them in the recorded encoding.
 */
#include "platform/system/IniText.h"

#include <QString>

#include "platform/system/CodePage.h"
#include "platform/system/Text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads 16-bit units in the given byte order and drops an odd last byte. A high surrogate followed
// by a low one becomes one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
// Any surrogate left unpaired becomes U+FFFD.
std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring text;
    text.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                text += static_cast<wchar_t>(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        text += static_cast<wchar_t>(code >= 0xD800 && code <= 0xDFFF ? kReplacement : code);
    }
    return text;
}

// Writes the byte-order mark first, then each character as one unit or, above 0xFFFF, as a
// surrogate pair. For 0x1F600, subtracting 0x10000 leaves 0xF600, which gives D800 + 0x3D = D83D
// and DC00 + 0x200 = DE00. Values past 0x10FFFF become U+FFFD.
std::string EncodeUtf16(const std::wstring& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const auto put = [&](char32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    for (const wchar_t c : text) {
        const auto code = static_cast<char32_t>(c);
        if (code >= 0x10000 && code <= 0x10FFFF) {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            put(code > 0x10FFFF ? kReplacement : code);
        }
    }
    return bytes;
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

bool InQuotes(const std::wstring& value) {
    // Both ends must be the same quote character, single or double, and the value must be at least
    // two characters long, so a lone quote is not taken as a pair.
    return value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front();
}

std::wstring StripQuotes(const std::wstring& value) { return InQuotes(value) ? value.substr(1, value.size() - 2) : value; }

}  // namespace

IniText IniText::Decode(std::string_view bytes) {
    IniText file;
    std::wstring text;
    if (StartsWith(bytes, "\xFF\xFE")) {
        file.encoding = IniEncoding::Utf16LittleEndian;
        text = DecodeUtf16(bytes.substr(2), false);
    } else if (StartsWith(bytes, "\xFE\xFF")) {
        file.encoding = IniEncoding::Utf16BigEndian;
        text = DecodeUtf16(bytes.substr(2), true);
    } else if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        file.encoding = IniEncoding::Utf8;
        text = FromUtf8(std::string(bytes.substr(3)));
    } else {
        text = AnsiToWide(std::string(bytes));
    }

    // A CR followed by LF counts as one line end, and a lone CR or LF counts as one each. The text
    // a, CRLF, LF, b gives "a" ending in CRLF, an empty line ending in LF, and "b" with no end.
    // Text ending in a line end adds no empty last line, and empty input gives no lines. Only the
    // first line end sets newLine; a file with none keeps the CRLF default.
    bool newLineSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t stop = text.find_first_of(L"\r\n", start);
        IniLine line;
        line.text = text.substr(start, stop == std::wstring::npos ? std::wstring::npos : stop - start);
        if (stop == std::wstring::npos) {
            start = text.size();
        } else {
            const std::size_t length = text.compare(stop, 2, L"\r\n") == 0 ? 2 : 1;
            line.end = text.substr(stop, length);
            start = stop + length;
            if (!newLineSeen) file.newLine = line.end;
            newLineSeen = true;
        }
        file.lines.push_back(std::move(line));
    }
    return file;
}

std::string IniText::Encode() const {
    std::wstring text;
    for (const IniLine& line : lines) text += line.text + line.end;
    switch (encoding) {
    case IniEncoding::Utf16LittleEndian: return EncodeUtf16(text, false);
    case IniEncoding::Utf16BigEndian: return EncodeUtf16(text, true);
    case IniEncoding::Utf8: return "\xEF\xBB\xBF" + ToUtf8(text);
    case IniEncoding::Ansi: break;
    }
    // An 8-bit file keeps the code page only when its text survives the round trip unchanged.
    // Otherwise it is written as little-endian UTF-16 with its mark, so the next Decode reads it
    // as such.
    std::string ansi = WideToAnsi(text);
    return AnsiToWide(ansi) == text ? ansi : EncodeUtf16(text, false);
}

bool IniText::IsSection(const std::wstring& line, std::wstring& name) {
    const std::wstring trimmed = Trim(line);
    // The last ']' closes the name, so "[a]b]" names "a]b", and anything after that bracket, such
    // as a trailing comment, is ignored. "[]" counts as a section with an empty name.
    const std::size_t close = trimmed.rfind(L']');
    if (trimmed.empty() || trimmed.front() != L'[' || close == std::wstring::npos || close == 0) return false;
    name = Trim(trimmed.substr(1, close - 1));
    return true;
}

bool IniText::IsKey(const std::wstring& line, std::wstring& name, std::wstring& value) {
    const std::wstring trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == L'[' || trimmed.front() == L';' || trimmed.front() == L'#') return false;
    // Lines starting with ';' or '#' are comments and never keys. The split is at the first '=',
    // so the value may hold more of them and the name may be empty.
    const std::size_t equals = trimmed.find(L'=');
    if (equals == std::wstring::npos) return false;
    name = Trim(trimmed.substr(0, equals));
    value = StripQuotes(Trim(trimmed.substr(equals + 1)));
    return true;
}

std::wstring IniText::StoredValue(const std::wstring& value) {
    // A value with leading blanks is stored inside double quotes. IsKey trims only outside the
    // quotes and then strips the pair, so the blanks come back. A value already in quotes, such as
    // 'x', gets one more pair so that its own quotes survive.
    return InQuotes(value) || Trim(value) != value ? L'"' + value + L'"' : value;
}

std::wstring IniText::NameKey(const std::wstring& name) {
    // Qt's case folding ignores letter case across Unicode, not only in ASCII.
    return QString::fromStdWString(Trim(name)).toCaseFolded().toStdWString();
}

bool IniText::SameName(const std::wstring& a, const std::wstring& b) { return NameKey(a) == NameKey(b); }

std::size_t IniText::FindSection(const std::wstring& name) const {
    const std::wstring wanted = NameKey(name);
    std::wstring found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the first header with a matching name is found, so FindKey never reaches the keys
        // of a later duplicate section.
        if (IsSection(lines[i].text, found) && NameKey(found) == wanted) return i;
    }
    return npos;
}

std::size_t IniText::SectionEnd(std::size_t header) const {
    std::wstring ignored;
    std::size_t i = header + 1;
    while (i < lines.size() && !IsSection(lines[i].text, ignored)) ++i;
    return i;
}

std::size_t IniText::FindKey(std::size_t header, const std::wstring& name) const {
    const std::wstring wanted = NameKey(name);
    std::wstring key;
    std::wstring value;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (IsKey(lines[i].text, key, value) && NameKey(key) == wanted) return i;
    }
    return npos;
}

std::size_t IniText::AfterLastKey(std::size_t header) const {
    std::wstring key;
    std::wstring value;
    std::size_t after = header + 1;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        // Comments or blank lines after the last key stay after a key inserted here. With no keys,
        // the result is the line right after the header.
        if (IsKey(lines[i].text, key, value)) after = i + 1;
    }
    return after;
}

void IniText::InsertLine(std::size_t before, const std::wstring& text) {
    // A last line without a line end would run into the inserted text when encoded, so it gets the
    // file's newLine first. The value of before must not exceed the line count.
    if (before > 0 && lines[before - 1].end.empty()) lines[before - 1].end = newLine;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(before), IniLine{text, newLine});
}
