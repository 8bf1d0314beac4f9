#pragma once
// The system's ANSI code page (Windows-1252), one conversion table each way.
#include <string>
#include <string_view>

// Each byte becomes its Windows-1252 character; the five unassigned bytes map to
// the control character of the same value, as Windows does.
std::wstring AnsiToWide(std::string_view bytes);
// Each character that Windows-1252 holds becomes its byte; every other one "?".
std::string WideToAnsi(const std::wstring& text);
