/*
 * Each ScratchFolder makes a fresh temporary folder with mkdtemp and deletes it, with everything
 * in it, when destroyed. Tests write into it and use Names to check that no stray files remain.
 * ReadBytes and ReadText read whole files as raw bytes. RunTool runs a shell command and captures
 * all it prints, and the U32At family decodes 32-bit fields of file headers.
 */
#pragma once
// Shared by the picture tests: a scratch folder, file bytes, and the outside tools that judge
// the files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace picture_test {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-pictures-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place; if it fails, path_ stays empty.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code form keeps the destructor from throwing.
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // directory_iterator lists entries in no fixed order, and without an error_code it throws
        // if the folder cannot be listed.
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty result rather than an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool ToolInstalled(const std::string& tool) {
    // The tool name goes into the shell command unquoted, so it must be a plain name.
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

inline ToolRun RunTool(const std::string& command) {
    ToolRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
    const int status = pclose(pipe);
    // exitCode stays -1 when popen fails or when the command ends by a signal instead of exiting.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // Little-endian. The top byte is widened to uint32_t first, because shifting a promoted int by
    // 24 could reach its sign bit. The caller must leave four bytes from offset.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | std::uint32_t{bytes[offset + 3]} << 24;
}

inline std::int32_t I32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::int32_t>(U32At(bytes, offset));
}

inline std::uint32_t BigEndianU32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} << 24 | bytes[offset + 1] << 16 | bytes[offset + 2] << 8 | bytes[offset + 3];
}

}  // namespace picture_test
