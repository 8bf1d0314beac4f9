#include "presets/Unombreconfig.h"

#include <algorithm>

#include "code/Puntero.h"
#include "platform/system/IniFile.h"
#include "presets/Loadpreset.h"

namespace {

// A message of refusal and the caption it is shown under.
struct Rechazo {
    const wchar_t* texto;
    const wchar_t* titulo;
};

constexpr Rechazo kDuplicado{L"El nombre de esta configuración ya existe;\npara reemplazarlo primero tendrá que eliminarla.",
                             L"Nombre duplicado"};
constexpr Rechazo kReservado{L"El nombre \"Preset\" está reservado para la configuración de inicio;\nescriba otro nombre.",
                             L"Nombre no válido"};
constexpr Rechazo kConSaltos{L"El nombre de la configuración no puede tener saltos de línea\nni otros caracteres de control.",
                             L"Nombre no válido"};
constexpr Rechazo kSoloBlancos{L"El nombre de la configuración no puede estar formado solo por espacios.", L"Nombre no válido"};

// A name is a section of the presets file, one line of it: a line break or another
// control character would end the line and start whatever follows as a line of its own.
bool CabeEnUnaLinea(const std::wstring& nombre) {
    return std::none_of(nombre.begin(), nombre.end(), [](wchar_t c) { return c < L' ' || c == 0x7F; });
}

// Why the presets file could not take the typed name, kept as the file keeps it: as the
// start-up name's section it would be no preset, and the empty name stays the caller's
// to ignore. Null when it can.
const Rechazo* MotivoDeNombreNoValido(const std::wstring& escrito, const std::wstring& nombre) {
    if (EsSeccionInicial(nombre)) return &kReservado;
    if (!CabeEnUnaLinea(nombre)) return &kConSaltos;
    if (nombre.empty() && !escrito.empty()) return &kSoloBlancos;
    return nullptr;
}

}  // namespace

TFNombreConfig::TFNombreConfig(TComponent* owner) : TForm(owner) { CrearDiseno(); }

// Compared as the file compares section names: a name it would take for an existing
// section would otherwise be dropped in silence by the caller.
bool TFNombreConfig::YaExiste(const std::wstring& nombre) const {
    for (int i = 0; i < FCantidadNombres; ++i) {
        if (TIniFile::SameName((*FNombres)[static_cast<std::size_t>(i)], nombre)) return true;
    }
    return false;
}

void TFNombreConfig::Button1Click(TObject*) {
    const std::wstring escrito = Edit1->Text();
    const std::wstring nombre = TIniFile::StoredName(escrito);
    if (const Rechazo* rechazo = YaExiste(nombre) ? &kDuplicado : MotivoDeNombreNoValido(escrito, nombre)) {
        MostrarMensaje(rechazo->texto, rechazo->titulo, nullptr);
        SetModalResult(mrNone);
        return;
    }
    FNombreElegido = nombre;
    SetModalResult(mrOk);
}
