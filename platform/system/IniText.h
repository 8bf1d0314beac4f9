#pragma once
// Platform-internal: the text form of an INI file as the Windows profile functions
// read and write it, line by line, so that a rewrite keeps every line it does not change.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class IniEncoding { Ansi, Utf16LittleEndian, Utf16BigEndian, Utf8 };

struct IniLine {
    std::wstring text;
    std::wstring end;  // "\r\n", "\n", "\r", or empty for a last line without one
};

struct IniText {
    IniEncoding encoding = IniEncoding::Ansi;
    std::vector<IniLine> lines;
    std::wstring newLine = L"\r\n";  // for added lines: the file's first line end

    // The file's bytes: a byte-order mark names UTF-16 (either order) or UTF-8, any
    // other file is 8-bit text in the system's code page.
    static IniText Decode(std::string_view bytes);
    // In the file's own encoding; an 8-bit file that cannot hold a character of its
    // text unchanged becomes UTF-16 with its mark, which the profile functions read too.
    std::string Encode() const;

    // The line that opens a section: its name, blanks around it dropped.
    static bool IsSection(const std::wstring& line, std::wstring& name);
    // A key line: its name and value, blanks around both dropped, and a value's
    // enclosing pair of quotes too, as the profile functions read them.
    static bool IsKey(const std::wstring& line, std::wstring& name, std::wstring& value);
    // How a value is written so that it reads back as it is, here and by the profile
    // functions: one that would lose its blanks at either end or its enclosing pair of
    // quotes goes inside one more pair of double quotes.
    static std::wstring StoredValue(const std::wstring& value);
    // Names are matched as the profile functions match them: blanks around dropped,
    // letter case ignored. Two names are the same exactly when their keys are equal.
    static std::wstring NameKey(const std::wstring& name);
    static bool SameName(const std::wstring& a, const std::wstring& b);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // The first section of that name: its header line, or npos.
    std::size_t FindSection(const std::wstring& name) const;
    // The line after the section's last line (the next header, or the end).
    std::size_t SectionEnd(std::size_t header) const;
    // The first key of that name in the section, or npos.
    std::size_t FindKey(std::size_t header, const std::wstring& name) const;
    // The line after the section's last key (after the header when it has none).
    std::size_t AfterLastKey(std::size_t header) const;
    // Adds a line before the given one, giving a last line without a line end one first.
    void InsertLine(std::size_t before, const std::wstring& text);
};
