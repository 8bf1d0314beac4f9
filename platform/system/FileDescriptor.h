#pragma once
// An open file of the operating system that closes itself.
#include <unistd.h>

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

private:
    int descriptor_;
};
