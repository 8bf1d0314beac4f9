#pragma once
// String, file-name and number conversions of the class library.
#include <string>

// Removes leading and trailing blanks and control characters (everything up to U+0020).
std::wstring Trim(const std::wstring& text);
std::wstring TrimRight(const std::wstring& text);

// An optionally signed decimal 32-bit integer; anything else raises EConvertError
// with the message "'<text>' is not a valid integer value".
int StrToInt(const std::wstring& text);
int StrToIntDef(const std::wstring& text, int fallback);
std::wstring IntToStr(long long value);

// From the last "." of the file-name part to the end, the dot included; empty without one.
std::wstring ExtractFileExt(const std::wstring& path);
// The part after the last path delimiter.
std::wstring ExtractFileName(const std::wstring& path);
// Up to and including the last path delimiter.
std::wstring ExtractFilePath(const std::wstring& path);
// Lower case by the user's locale rules (the wide-character classification of the C library).
std::wstring AnsiLowerCase(const std::wstring& text);
// Creates the folder and every missing parent; true when the folder exists afterwards.
bool ForceDirectories(const std::wstring& folder);

// Conversions between the system's wide texts and the UTF-8 that Linux file names and
// the C library use.
std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& text);
// The same for file names, which Linux keeps as bytes: bytes that are not UTF-8 are held
// as U+DC80 to U+DCFF and given back unchanged, so every name survives the round trip.
std::wstring FromFileName(const std::string& name);
std::string ToFileName(const std::wstring& name);
