#include "platform/system/FileVersion.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

#include "platform/system/FileDescriptor.h"
#include "platform/system/Text.h"

namespace {

constexpr std::size_t kMarkerSize = 16;
constexpr std::size_t kNumbersSize = 8;

// A marker that nothing else in a file is likely to hold, then the four numbers, two
// bytes each, least significant byte first.
struct VersionRecord {
    unsigned char marker[kMarkerSize];
    unsigned char numbers[kNumbersSize];
};

constexpr unsigned char LowByte(unsigned value) { return static_cast<unsigned char>(value & 0xFF); }
constexpr unsigned char HighByte(unsigned value) { return static_cast<unsigned char>(value >> 8); }

static_assert(ZORVANE_VERSION_MAJOR <= 0xFFFF && ZORVANE_VERSION_MINOR <= 0xFFFF && ZORVANE_VERSION_PATCH <= 0xFFFF &&
                  ZORVANE_VERSION_TWEAK <= 0xFFFF,
              "each part of the version must fit in 16 bits");

// The record of this build, filled from the project's version. It is volatile so that the
// compiler never copies the marker into a constant pool of its own: the file must hold the
// marker exactly once, here, for the search below to find this record and nothing else.
[[gnu::used, gnu::retain, gnu::section(".zorvane_version")]] const volatile VersionRecord kThisBuild = {
    {0x7F, 'Z', 'o', 'r', 'v', 'a', 'n', 'e', 0x00, 'v', 'e', 'r', 's', 'i', 0xF3, 'n'},
    {LowByte(ZORVANE_VERSION_MAJOR), HighByte(ZORVANE_VERSION_MAJOR), LowByte(ZORVANE_VERSION_MINOR),
     HighByte(ZORVANE_VERSION_MINOR), LowByte(ZORVANE_VERSION_PATCH), HighByte(ZORVANE_VERSION_PATCH),
     LowByte(ZORVANE_VERSION_TWEAK), HighByte(ZORVANE_VERSION_TWEAK)},
};

std::array<unsigned char, kMarkerSize> Marker() {
    std::array<unsigned char, kMarkerSize> marker{};
    for (std::size_t i = 0; i < kMarkerSize; ++i) marker[i] = kThisBuild.marker[i];
    return marker;
}

// The whole file mapped for reading; empty when it cannot be.
class MappedFile {
public:
    explicit MappedFile(const FileDescriptor& file) {
        struct stat status {};
        if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_size <= 0)
            return;
        void* address = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                             file.Get(), 0);
        if (address == MAP_FAILED) return;
        begin_ = static_cast<const unsigned char*>(address);
        size_ = static_cast<std::size_t>(status.st_size);
    }
    ~MappedFile() {
        if (begin_ != nullptr) munmap(const_cast<unsigned char*>(begin_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const unsigned char* begin() const { return begin_; }
    const unsigned char* end() const { return begin_ + size_; }

private:
    const unsigned char* begin_ = nullptr;
    std::size_t size_ = 0;
};

std::uint16_t NumberAt(const unsigned char* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

}  // namespace

std::optional<FileVersionNumbers> ReadFileVersion(const std::wstring& path) {
    const FileDescriptor file(open(ToFileName(path).c_str(), O_RDONLY | O_CLOEXEC));
    const MappedFile content(file);
    if (content.begin() == nullptr) return std::nullopt;
    const auto marker = Marker();
    const auto found =
        std::search(content.begin(), content.end(), std::boyer_moore_horspool_searcher(marker.begin(), marker.end()));
    if (content.end() - found < static_cast<std::ptrdiff_t>(kMarkerSize + kNumbersSize)) return std::nullopt;
    const unsigned char* numbers = found + kMarkerSize;
    return FileVersionNumbers{NumberAt(numbers), NumberAt(numbers + 2), NumberAt(numbers + 4), NumberAt(numbers + 6)};
}
