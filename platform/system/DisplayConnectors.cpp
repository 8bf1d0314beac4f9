#include "platform/system/DisplayConnectors.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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

std::vector<unsigned char> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The kernel ends each attribute with a line feed.
std::string ReadWord(const fs::path& file) {
    const std::vector<unsigned char> bytes = ReadBytes(file);
    std::string word(bytes.begin(), bytes.end());
    while (!word.empty() && (word.back() == '\n' || word.back() == ' ')) word.pop_back();
    return word;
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
        connectors.push_back({name, ReadWord(entry.path() / "status"), ReadWord(entry.path() / "enabled"),
                              ReadBytes(entry.path() / "edid")});
    }
    std::ranges::sort(connectors, {}, &DisplayConnector::name);
    return connectors;
}

void SetDisplayConnectorsRootForTests(const std::string& root) { RootOverride() = root; }
