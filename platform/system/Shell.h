#pragma once
// Handing a web address or a document to the desktop, which opens it with the user's
// chosen program.
#include <functional>
#include <string>

// Opens the address (with its scheme) or the file (an absolute path). Whether the
// desktop managed to open it is not reported.
void ShellOpen(const std::wstring& target);

// The host name of a web address ("www.example.com" for "https://www.example.com/a").
std::wstring UrlHost(const std::wstring& address);

// Tests: while set, every target goes to the recorder instead of the desktop.
using ShellOpenRecorder = std::function<void(const std::wstring& target)>;
void SetShellOpenRecorderForTests(ShellOpenRecorder recorder);
