#pragma once
// An open file of the operating system that closes itself.
#include <unistd.h>

#include <cerrno>

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Negative when the file could not be opened.
    int Get() const { return descriptor_; }
    // Closes now and gives the close's own error (0 when none), which may be a delayed
    // write error that a writer must not miss.
    int Close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor_;
};
