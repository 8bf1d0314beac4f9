#include "platform/graphics/PictureFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/system/Exceptions.h"
#include "platform/system/LastError.h"
#include "platform/system/Text.h"

namespace {

[[noreturn]] void RaiseCreateError(const std::wstring& path, int error) {
    SetLastError(error);
    throw EFCreateError(L"Cannot create file \"" + path + L"\". " + SystemErrorText(error));
}

// A file of our own beside the target: same folder, so the rename cannot cross file systems.
int CreateSibling(const std::string& target, std::string& created) {
    for (int attempt = 0;; ++attempt) {
        created = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
    }
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return false;
        written += static_cast<std::size_t>(result);
    }
    return true;
}

}  // namespace

void WritePictureFile(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
    const std::string target = ToUtf8(path);
    std::string sibling;
    const int fd = CreateSibling(target, sibling);
    if (fd < 0) RaiseCreateError(path, errno);
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(sibling.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(sibling.c_str());
        RaiseCreateError(path, error);
    }
}
