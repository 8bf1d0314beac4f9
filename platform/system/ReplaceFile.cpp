#include "platform/system/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/system/FileDescriptor.h"
#include "platform/system/Text.h"

namespace {

constexpr int kMaxLinksFollowed = 40;  // the kernel's own limit

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a direct write would reach: every symbolic link followed, the last one
// too when it points to nothing yet (writing through it creates its target).
int FollowLinks(std::string& path) {
    for (int followed = 0;; ++followed) {
        struct stat info{};
        if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode)) return 0;
        if (followed == kMaxLinksFollowed) return ELOOP;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return errno;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
}

// Whether the caller may write the existing file, asked of the system by opening it
// for writing (which changes nothing), so every rule of the file system has its say.
int MayWrite(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return file.Get() < 0 ? errno : 0;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

constexpr std::string_view kSiblingPrefix = ".zorvane-";
constexpr std::string_view kSiblingSuffix = ".tmp";

// A short name of our own in the folder, so that even a target whose name takes
// the whole length limit gets one.
std::string SiblingName(const std::string& folder, int attempt) {
    return folder + "/" + std::string(kSiblingPrefix) + std::to_string(getpid()) + "-" + std::to_string(attempt) +
           std::string(kSiblingSuffix);
}

// The process that made a file of ours, from its name; 0 for any other name.
pid_t MakerOf(std::string_view name) {
    if (name.substr(0, kSiblingPrefix.size()) != kSiblingPrefix || name.size() < kSiblingSuffix.size() ||
        name.substr(name.size() - kSiblingSuffix.size()) != kSiblingSuffix) {
        return 0;
    }
    name = name.substr(kSiblingPrefix.size(), name.size() - kSiblingPrefix.size() - kSiblingSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()) return 0;
    long pid = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i == dash) continue;
        if (name[i] < '0' || name[i] > '9' || pid > 4194304) return 0;
        if (i < dash) pid = pid * 10 + (name[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

// A save killed in the instant between naming its complete file and renaming it over
// the target leaves that file behind; the next save into the folder removes the files
// of ours whose makers are gone.
void RemoveLeftovers(const std::string& folder) {
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = readdir(directory)) {
        const pid_t maker = MakerOf(entry->d_name);
        if (maker > 0 && maker != getpid() && kill(maker, 0) != 0 && errno == ESRCH) {
            unlinkat(dirfd(directory), entry->d_name, 0);
        }
    }
    closedir(directory);
}

// Gives the complete unnamed file a name beside the target.
int NameUnnamed(int fd, const std::string& folder, std::string& named) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0;; ++attempt) {
        named = SiblingName(folder, attempt);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
        if (errno != EEXIST || attempt == 99) {
            const int error = errno;
            named.clear();  // the name, if taken, is not ours to remove
            return error;
        }
    }
}

// Where the file system has no unnamed files: a named one from the start. A kill
// while it is written leaves it behind; nothing else can be done there.
int CreateNamed(const std::string& folder, std::string& named) {
    for (int attempt = 0;; ++attempt) {
        named = SiblingName(folder, attempt);
        const int fd = open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
    }
}

bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// The new file takes the old one's mode, and its owner where the caller may give it.
int KeepModeAndOwner(int fd, const struct stat& old) {
    if ((old.st_uid != geteuid() || old.st_gid != getegid()) && fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not ours to give away: the file becomes the writer's, as any replacement does.
    }
    return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

void FlushFolder(const std::string& folder) {
    const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) fsync(directory.Get());
}

}  // namespace

int ReplaceFile(const std::wstring& path, std::string_view bytes) {
    std::string target = ToFileName(path);
    if (const int error = FollowLinks(target)) return error;
    const std::string folder = FolderOf(target);

    struct stat old{};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return errno;
    if (exists && S_ISDIR(old.st_mode)) return EISDIR;
    if (exists) {
        if (const int error = MayWrite(target)) return error;
    }

    RemoveLeftovers(folder);
    std::string named;
    int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        if (!NoUnnamedFiles(errno)) return errno;
        fd = CreateNamed(folder, named);
        if (fd < 0) return errno;
    }
    FileDescriptor file(fd);

    int error = exists ? KeepModeAndOwner(file.Get(), old) : 0;
    if (error == 0) error = WriteAll(file.Get(), bytes);
    if (error == 0 && fsync(file.Get()) != 0) error = errno;
    if (error == 0 && unnamed) error = NameUnnamed(file.Get(), folder, named);
    if (const int closeError = file.Close(); error == 0) error = closeError;
    if (error == 0 && std::rename(named.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        if (!named.empty()) unlink(named.c_str());
        return error;
    }
    FlushFolder(folder);
    return 0;
}
