#include "platform/system/SystemPaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/system/Text.h"

namespace {

std::wstring Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::wstring{} : FromFileName(value);
}

// The home folder that the account database gives the user; empty when it has no entry.
std::wstring AccountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd account{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    return found != nullptr && found->pw_dir != nullptr ? FromFileName(found->pw_dir) : std::wstring{};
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

    // Without HOME the home is the account's, never the root folder that an empty
    // name would give.
    std::wstring home = Environment("HOME");
    if (home.empty()) home = AccountHome();
    if (home.empty()) return {};
    return WithoutTrailingDelimiters(home) + L"/.local/share";
}

bool PathExists(const std::wstring& path) {
    // The C library would stop at an embedded null and test a different path.
    if (path.find(L'\0') != std::wstring::npos) return false;
    struct stat attributes {};
    return ::stat(ToFileName(path).c_str(), &attributes) == 0;
}
