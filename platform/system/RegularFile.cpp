#include "platform/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/FileDescriptor.h"

namespace {
// False with errno EINVAL for anything but a regular file.
bool IsRegular(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return true;
    errno = EINVAL;
    return false;
}
}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !IsRegular(status)) return std::nullopt;
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Looked at again once open: something else may have taken the name in between.
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !IsRegular(status)) return std::nullopt;

    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        if (static_cast<std::size_t>(count) > limit - bytes.size()) {
            errno = EFBIG;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}
