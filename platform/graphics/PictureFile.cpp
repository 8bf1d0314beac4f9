/*
 * Replaces a file with picture bytes through ReplaceFile; a nonzero error becomes the last error
 * and an EFCreateError that carries the system's text.
 */
#include "platform/graphics/PictureFile.h"

#include <string_view>

#include "platform/system/Exceptions.h"
#include "platform/system/LastError.h"
#include "platform/system/ReplaceFile.h"

void WritePictureFile(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (const int error = ReplaceFile(path, content)) {
        SetLastError(error);
        throw EFCreateError(L"Cannot create file \"" + path + L"\". " + SystemErrorText(error));
    }
}
