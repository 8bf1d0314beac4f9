#include "code/Utiles.h"

#include <cstdint>
#include <cwctype>

#include "platform/system/SystemPaths.h"

std::wstring CarpetaDatosComunes() { return DataHomeFolder(); }

std::wstring CarpetaZorvane() { return CarpetaDatosComunes() + L"/Velmora/Zorvane/"; }

bool ExisteArchivo(const std::wstring& path) { return PathExists(path); }

bool SoloDigitos(const wchar_t* text) {
    if (text == nullptr) return true;
    for (; *text != L'\0'; ++text) {
        if (!std::iswdigit(static_cast<std::wint_t>(*text))) return false;
    }
    return true;
}

std::string CadenaEstrecha(const wchar_t* text) {
    std::string narrow;
    if (text == nullptr) return narrow;
    // Done by hand rather than through the classic locale's ctype facet: the C
    // library here narrows 0x80 to 0xFF to the default character too, and these
    // bytes must keep their value.
    for (; *text != L'\0'; ++text) {
        const auto code = static_cast<std::uint32_t>(*text);
        narrow += code < 256 ? static_cast<char>(code) : '?';
    }
    return narrow;
}

std::string CadenaEstrecha(const std::wstring& text) { return CadenaEstrecha(text.c_str()); }
