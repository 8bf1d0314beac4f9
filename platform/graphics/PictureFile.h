#pragma once
// Platform-internal: writing a picture's bytes to a file.
#include <cstdint>
#include <string>
#include <vector>

// Replaces the file's content with the bytes, whole or not at all (ReplaceFile). A
// failure leaves the file as it was, errno as the last error, and raises EFCreateError.
void WritePictureFile(const std::wstring& path, const std::vector<std::uint8_t>& bytes);
