#pragma once
// Reading a whole file that may not be what its name promises.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

// The bytes of the regular file at the path (a file-system name). Only a regular file is
// opened, and without waiting: a pipe or a device standing at the name could block or
// flood the program. Nothing, with errno set, when no file is there (ENOENT), it is no
// regular file (EINVAL), it cannot be read, or it holds more than the limit (EFBIG).
std::optional<std::string> ReadRegularFile(const std::string& path,
                                           std::size_t limit = std::numeric_limits<std::size_t>::max());
