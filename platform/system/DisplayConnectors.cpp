#include "platform/system/DisplayConnectors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/system/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

std::string& RootOverride() {
    static std::string root;
    return root;
}

fs::path Root() { return RootOverride().empty() ? fs::path("/sys/class/drm") : fs::path(RootOverride()); }

// A connector's name is the card's followed by a dash and the port ("card0-DP-1");
// "card0" itself and the render nodes are not connectors.
bool IsConnectorName(const std::string& name) {
    return name.starts_with("card") && name.find('-') != std::string::npos;
}

// The largest EDID, a base block and 255 extension blocks of 128 bytes; every attribute
// read here is smaller. Reads stop there, so no file can make the reading take more.
constexpr std::size_t kMaxAttributeBytes = 256 * 128;

bool IsRegularFile(const struct stat& status) { return S_ISREG(status.st_mode); }

// A sysfs attribute's bytes. Only a regular file is opened (a pipe or a device might
// block the start or never end), without waiting, and read up to the limit: nothing
// when the file is no regular file, cannot be read or holds more than any attribute.
std::optional<std::vector<unsigned char>> ReadAttribute(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !IsRegularFile(status)) return std::nullopt;
    const FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (descriptor.Get() < 0 || ::fstat(descriptor.Get(), &status) != 0 || !IsRegularFile(status)) return std::nullopt;

    std::vector<unsigned char> bytes(kMaxAttributeBytes + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(descriptor.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > kMaxAttributeBytes) return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

// The kernel ends each attribute with a line feed.
std::optional<std::string> ReadWord(const fs::path& file) {
    const auto bytes = ReadAttribute(file);
    if (!bytes) return std::nullopt;
    std::string word(bytes->begin(), bytes->end());
    while (!word.empty() && (word.back() == '\n' || word.back() == ' ')) word.pop_back();
    return word;
}

// A monitor that gave no EDID may have no file for it at all.
std::optional<std::vector<unsigned char>> ReadEdid(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found) return std::vector<unsigned char>{};
    return ReadAttribute(file);
}

std::optional<DisplayConnector> ReadConnector(const fs::path& folder) {
    auto status = ReadWord(folder / "status");
    auto enabled = ReadWord(folder / "enabled");
    auto edid = ReadEdid(folder / "edid");
    if (!status || !enabled || !edid) return std::nullopt;
    return DisplayConnector{folder.filename().string(), std::move(*status), std::move(*enabled), std::move(*edid)};
}

}  // namespace

std::vector<DisplayConnector> DisplayConnectors() {
    const fs::path root = Root();
    std::error_code absent;
    if (!fs::exists(root, absent)) return {};

    std::vector<DisplayConnector> connectors;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!IsConnectorName(name)) continue;
        if (auto connector = ReadConnector(entry.path())) connectors.push_back(std::move(*connector));
    }
    std::ranges::sort(connectors, {}, &DisplayConnector::name);
    return connectors;
}

void SetDisplayConnectorsRootForTests(const std::string& root) { RootOverride() = root; }
