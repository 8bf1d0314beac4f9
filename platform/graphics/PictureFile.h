#pragma once
// Platform-internal: writing a picture's bytes to a file.
#include <cstdint>
#include <string>
#include <vector>

// Writes the bytes to a new file beside the target and renames it over the target, so the
// name only ever stands for a complete file. A failure removes the new file, leaves errno
// as the last error and raises EFCreateError.
void WritePictureFile(const std::wstring& path, const std::vector<std::uint8_t>& bytes);
