#pragma once
// The class library's INI file over the Windows private-profile functions, with their
// semantics: every operation reads or rewrites the file itself (nothing is cached, so
// two objects on one file see each other's writes); section and key names are matched
// without regard to letter case; new sections go after the existing ones. Files in the
// system's 8-bit code page and in UTF-16 with its byte-order mark are read; a new file
// is written in the code page with CRLF line ends, and a file keeps its encoding.
#include <string>
#include <vector>

class TIniFile {
public:
    // Neither reads nor creates the file.
    explicit TIniFile(std::wstring fileName) : fileName_(std::move(fileName)) {}

    // A section or key name as the file keeps it: the blanks around it dropped.
    static std::wstring StoredName(const std::wstring& name);
    // Whether two names stand for one section or key: their stored names, letter case ignored.
    static bool SameName(const std::wstring& a, const std::wstring& b);
    // What the file matches a name by: two names are one section or key exactly when their
    // keys are equal, so a set of keys finds twins without comparing every pair.
    static std::wstring NameKey(const std::wstring& name);

    const std::wstring& FileName() const { return fileName_; }

    // The default when the file, the section or the key is absent.
    std::wstring ReadString(const std::wstring& section, const std::wstring& key, const std::wstring& fallback) const;
    // Decimal with an optional sign, or hexadecimal after "$" or "0x"; the default when
    // absent or not a 32-bit integer.
    int ReadInteger(const std::wstring& section, const std::wstring& key, int fallback) const;
    // True when the value reads as an integer other than 0.
    bool ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const;

    // Sets the key, creating the file, the section and the key as needed. A write that
    // fails, or a name or value that would change the file's structure (a line break),
    // raises EIniFileException "Unable to write to <file>" and leaves the file as it was.
    void WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value);
    void WriteInteger(const std::wstring& section, const std::wstring& key, int value);
    void WriteBool(const std::wstring& section, const std::wstring& key, bool value);

    // The file's section names in file order; empty for an absent file.
    void ReadSections(std::vector<std::wstring>& sections) const;
    // True when the section holds at least one key.
    bool SectionExists(const std::wstring& section) const;
    // Removes the section with its keys; fails as a write does.
    void EraseSection(const std::wstring& section);

private:
    std::wstring fileName_;
};
