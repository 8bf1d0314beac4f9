/*
 * Each TIniFile call reads the whole file anew, decodes it into IniText lines and works on those
 * lines. A write then encodes the result and replaces the whole file, so nothing is kept between
 * calls. Readers treat a missing or unreadable file as empty and fall back to their defaults.
 * Writers raise EIniFileException when the file is there but unreadable, when a name or value
 * would change the file's structure, or when the replacement fails.
 */
#include "platform/system/IniFile.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/system/Exceptions.h"
#include "platform/system/IniText.h"
#include "platform/system/RegularFile.h"
#include "platform/system/ReplaceFile.h"
#include "platform/system/Text.h"

namespace {

// The file's bytes; false with errno when a file is there but cannot be read. An
// absent file reads as empty.
bool ReadFileBytes(const std::wstring& path, std::string& bytes) {
    std::optional<std::string> content = ReadRegularFile(ToFileName(path));
    // Only ENOENT, left in errno by the failed read, counts as an empty file; any other error
    // reports failure.
    if (!content) {
        bytes.clear();
        return errno == ENOENT;
    }
    bytes = std::move(*content);
    return true;
}

IniText ReadForReading(const std::wstring& path) {
    std::string bytes;
    // An unreadable file gives an empty text, so every lookup falls back to its default.
    if (!ReadFileBytes(path, bytes)) return {};
    return IniText::Decode(bytes);
}

[[noreturn]] void RaiseWriteError(const std::wstring& path) {
    throw EIniFileException(L"Unable to write to " + path);
}

// A file that is there but cannot be read is not rewritten: its content would be lost.
IniText ReadForWriting(const std::wstring& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) RaiseWriteError(path);
    return IniText::Decode(bytes);
}

void Store(const std::wstring& path, const IniText& text) {
    if (ReplaceFile(path, text.Encode()) != 0) RaiseWriteError(path);
}

// The set is built with an explicit length of three so that the null character belongs to it; from
// the literal alone it would end the string.
bool BreaksLines(const std::wstring& text) { return text.find_first_of(std::wstring(L"\r\n\0", 3)) != std::wstring::npos; }

// What cannot be written as it is without changing the file's structure: a line break
// anywhere, and a key name that would read as another kind of line.
bool Writable(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    // Names are trimmed before the checks, so a key of only spaces counts as empty and a key with
    // leading spaces is judged by its first visible character.
    const std::wstring name = Trim(key);
    if (BreaksLines(section) || BreaksLines(key) || BreaksLines(value)) return false;
    if (Trim(section).empty() || name.empty() || name.find(L'=') != std::wstring::npos) return false;
    return name.front() != L'[' && name.front() != L';' && name.front() != L'#';
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Up to 32 bits of hexadecimal digits, taken as a signed 32-bit integer.
bool ParseHex(const std::wstring& digits, int& value) {
    if (digits.empty()) return false;
    // A 64-bit accumulator lets the overflow check run after each digit; a ninth significant digit
    // always passes 0xFFFFFFFF and stops the parse.
    std::uint64_t number = 0;
    for (const wchar_t c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return false;
        number = number * 16 + static_cast<std::uint64_t>(digit);
        if (number > 0xFFFFFFFFu) return false;
    }
    // Values above 0x7FFFFFFF wrap to negatives: FFFFFFFF gives -1 and 80000000 gives -2147483648.
    value = static_cast<int>(static_cast<std::uint32_t>(number));
    return true;
}

}  // namespace

std::wstring TIniFile::ReadString(const std::wstring& section, const std::wstring& key,
                                  const std::wstring& fallback) const {
    const IniText text = ReadForReading(fileName_);
    const std::size_t header = text.FindSection(section);
    if (header == IniText::npos) return fallback;
    const std::size_t line = text.FindKey(header, key);
    if (line == IniText::npos) return fallback;
    std::wstring name;
    std::wstring value;
    // The line is split again only to take its value; the name it gives is not needed here.
    IniText::IsKey(text.lines[line].text, name, value);
    return value;
}

int TIniFile::ReadInteger(const std::wstring& section, const std::wstring& key, int fallback) const {
    const std::wstring text = ReadString(section, key, L"");
    int value = 0;
    // At least one digit must follow the 0x prefix: "0x" alone is too short and goes on to
    // StrToIntDef.
    if (text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        return ParseHex(text.substr(2), value) ? value : fallback;
    }
    // "$1F" gives 31; a lone "$" reaches ParseHex with no digits and gives the fallback.
    if (!text.empty() && text[0] == L'$') return ParseHex(text.substr(1), value) ? value : fallback;
    return StrToIntDef(text, fallback);
}

bool TIniFile::ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const {
    // Any nonzero number reads as true; the fallback travels through ReadInteger as 1 or 0.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::wstring TIniFile::StoredName(const std::wstring& name) { return Trim(name); }

bool TIniFile::SameName(const std::wstring& a, const std::wstring& b) { return IniText::SameName(a, b); }

std::wstring TIniFile::NameKey(const std::wstring& name) { return IniText::NameKey(name); }

void TIniFile::WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    // The check comes before the file is read, so a rejected write leaves the file untouched.
    if (!Writable(section, key, value)) RaiseWriteError(fileName_);
    IniText text = ReadForWriting(fileName_);
    const std::wstring stored = IniText::StoredValue(value);
    const std::size_t header = text.FindSection(section);
    if (header == IniText::npos) {
        // A new section goes at the end of the file, with its key right after the header.
        text.InsertLine(text.lines.size(), L"[" + StoredName(section) + L"]");
        text.InsertLine(text.lines.size(), StoredName(key) + L"=" + stored);
    } else if (const std::size_t line = text.FindKey(header, key); line != IniText::npos) {
        std::wstring name;
        std::wstring old;
        IniText::IsKey(text.lines[line].text, name, old);
        // The name keeps the spelling the line already has; only the value is replaced.
        text.lines[line].text = name + L"=" + stored;
    } else {
        // After the section's last key, before any blank lines that part it from the next.
        text.InsertLine(text.AfterLastKey(header), StoredName(key) + L"=" + stored);
    }
    Store(fileName_, text);
}

void TIniFile::WriteInteger(const std::wstring& section, const std::wstring& key, int value) {
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::wstring& section, const std::wstring& key, bool value) {
    WriteString(section, key, value ? L"1" : L"0");
}

void TIniFile::ReadSections(std::vector<std::wstring>& sections) const {
    sections.clear();
    std::wstring name;
    for (const IniLine& line : ReadForReading(fileName_).lines) {
        // Headers with an empty name are skipped, and a section that appears twice is listed
        // twice.
        if (IniText::IsSection(line.text, name) && !name.empty()) sections.push_back(name);
    }
}

bool TIniFile::SectionExists(const std::wstring& section) const {
    const IniText text = ReadForReading(fileName_);
    const std::size_t header = text.FindSection(section);
    // A header with no line up to a last key beyond itself gives header + 1, and so counts as
    // absent.
    return header != IniText::npos && text.AfterLastKey(header) > header + 1;
}

void TIniFile::EraseSection(const std::wstring& section) {
    if (BreaksLines(section)) RaiseWriteError(fileName_);
    IniText text = ReadForWriting(fileName_);
    const std::size_t header = text.FindSection(section);
    // An absent section leaves the file read but never rewritten.
    if (header == IniText::npos) return;
    const auto first = text.lines.begin() + static_cast<std::ptrdiff_t>(header);
    // The erased range starts at the header line itself and runs to SectionEnd, taking the header
    // and its lines together.
    text.lines.erase(first, text.lines.begin() + static_cast<std::ptrdiff_t>(text.SectionEnd(header)));
    Store(fileName_, text);
}
