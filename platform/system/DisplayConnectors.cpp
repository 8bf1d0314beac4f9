#include "platform/system/DisplayConnectors.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/system/RegularFile.h"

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

// A sysfs attribute's bytes: nothing when the file is no regular file, cannot be read or
// holds more than any attribute.
std::optional<std::vector<unsigned char>> ReadAttribute(const fs::path& file) {
    const std::optional<std::string> bytes = ReadRegularFile(file.string(), kMaxAttributeBytes);
    if (!bytes) return std::nullopt;
    return std::vector<unsigned char>(bytes->begin(), bytes->end());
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
