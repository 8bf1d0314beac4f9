#include "presets/Unombreconfig.h"

#include <algorithm>

#include "code/Puntero.h"
#include "platform/system/Text.h"

namespace {

// A name is a section of the presets file, one line of it: a line break or another
// control character would end the line and start whatever follows as a line of its own.
bool CabeEnUnaLinea(const std::wstring& nombre) {
    return std::none_of(nombre.begin(), nombre.end(), [](wchar_t c) { return c < L' ' || c == 0x7F; });
}

// The presets file drops the blanks around a section's name: a name of blanks alone would
// be no name there. The empty name stays the caller's to ignore.
bool SoloBlancos(const std::wstring& nombre) { return !nombre.empty() && Trim(nombre).empty(); }

// Why the presets file could not hold the name as typed; null when it can.
const wchar_t* MotivoDeNombreNoValido(const std::wstring& nombre) {
    if (!CabeEnUnaLinea(nombre)) {
        return L"El nombre de la configuración no puede tener saltos de línea\nni otros caracteres de control.";
    }
    if (SoloBlancos(nombre)) return L"El nombre de la configuración no puede estar formado solo por espacios.";
    return nullptr;
}

}  // namespace

TFNombreConfig::TFNombreConfig(TComponent* owner) : TForm(owner) { CrearDiseno(); }

void TFNombreConfig::Button1Click(TObject*) {
    const std::wstring nombre = Edit1->Text();
    for (int i = 0; i < FCantidadNombres; ++i) {
        if ((*FNombres)[static_cast<std::size_t>(i)] == nombre) {
            MostrarMensaje(L"El nombre de esta configuración ya existe;\npara reemplazarlo primero tendrá que eliminarla.",
                           L"Nombre duplicado", nullptr);
            SetModalResult(mrNone);
            return;
        }
    }
    if (const wchar_t* motivo = MotivoDeNombreNoValido(nombre)) {
        MostrarMensaje(motivo, L"Nombre no válido", nullptr);
        SetModalResult(mrNone);
        return;
    }
    FNombreElegido = nombre;
    SetModalResult(mrOk);
}
