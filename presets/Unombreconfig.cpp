#include "presets/Unombreconfig.h"

#include <algorithm>

#include "code/Puntero.h"

namespace {

// A name is a section of the presets file, one line of it: a line break or another
// control character would end the line and start whatever follows as a line of its own.
bool CabeEnUnaLinea(const std::wstring& nombre) {
    return std::none_of(nombre.begin(), nombre.end(), [](wchar_t c) { return c < L' ' || c == 0x7F; });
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
    if (!CabeEnUnaLinea(nombre)) {
        MostrarMensaje(L"El nombre de la configuración no puede tener saltos de línea\nni otros caracteres de control.",
                       L"Nombre no válido", nullptr);
        SetModalResult(mrNone);
        return;
    }
    FNombreElegido = nombre;
    SetModalResult(mrOk);
}
