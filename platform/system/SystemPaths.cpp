#include "platform/system/SystemPaths.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/system/Text.h"

namespace {

std::wstring Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::wstring{} : FromUtf8(value);
}

std::wstring WithoutTrailingDelimiters(std::wstring folder) {
    while (!folder.empty() && folder.back() == L'/') folder.pop_back();
    return folder;
}

}  // namespace

std::wstring DataHomeFolder() {
    // The XDG rules ignore a relative value: it would move the data with the
    // working folder.
    const std::wstring dataHome = Environment("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == L'/') return WithoutTrailingDelimiters(dataHome);

    const std::wstring home = Environment("HOME");
    if (home.empty()) return {};
    return WithoutTrailingDelimiters(home) + L"/.local/share";
}

bool PathExists(const std::wstring& path) {
    // The C library would stop at an embedded null and test a different path.
    if (path.find(L'\0') != std::wstring::npos) return false;
    struct stat attributes {};
    return ::stat(ToUtf8(path).c_str(), &attributes) == 0;
}
