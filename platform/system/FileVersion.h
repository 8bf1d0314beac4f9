#pragma once
// The version that the build writes into the executable file itself, where a Windows
// program keeps the file version of its version resource.
#include <cstdint>
#include <optional>
#include <string>

struct FileVersionNumbers {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Release = 0;
    std::uint16_t Build = 0;
};

// The version record held by the file; nothing when the file holds none or cannot be read.
std::optional<FileVersionNumbers> ReadFileVersion(const std::wstring& path);
