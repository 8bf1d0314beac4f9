/*
 * Maps sections of the presets file onto the main window's options. Two tables pair the four size
 * edits and the four font-style flags with their keys, so LeerPreset and EscribirPreset walk the
 * same keys in the same order. CargarPresetInicial reads the start-up name first. When the file
 * exists, it loads that section into the window and shows the name; otherwise it creates the
 * folder and writes the name and the window's current options as the first preset.
 */
#include "presets/Loadpreset.h"

#include <memory>

#include "app/VentanaPrincipal.h"
#include "code/Utiles.h"
#include "platform/system/IniFile.h"
#include "platform/system/Text.h"

namespace {

// The four size fields and the keys they are kept under, with their read defaults.
struct CampoDeTamano {
    // A pointer to the window's member, so one loop reaches each edit without naming it.
    std::unique_ptr<TEdit> TFZorvane::*campo;
    const wchar_t* clave;
    int porDefecto;
};

const CampoDeTamano kCamposDeTamano[] = {
    {&TFZorvane::Edit5, L"Barra_delgada", 1},
    {&TFZorvane::Edit6, L"Barra_gruesa", 3},
    {&TFZorvane::Edit7, L"Margen", 22},
    {&TFZorvane::Edit8, L"Altura", 55},
};

// The four style keys and the style member each stands for.
struct ClaveDeEstilo {
    const wchar_t* clave;
    TFontStyles estilo;
};

const ClaveDeEstilo kClavesDeEstilo[] = {
    {L"Font_bold", fsBold},
    {L"Font_italic", fsItalic},
    {L"Font_underline", fsUnderline},
    {L"Font_strikeOut", fsStrikeOut},
};

constexpr TColor kBlancoPorDefecto = 0xFFFFFF;

}  // namespace

bool EsSeccionInicial(const std::wstring& seccion) { return TIniFile::SameName(seccion, kSeccionInicial); }

std::wstring RutaPresets() { return CarpetaZorvane() + L"presets.ini"; }

std::wstring LeerNombrePreset(const TIniFile& ini) { return ini.ReadString(kSeccionInicial, L"Name", kPresetPorDefecto); }

void LeerPreset(const TIniFile& ini, const std::wstring& seccion, TFZorvane& ventana) {
    for (const CampoDeTamano& tamano : kCamposDeTamano) {
        (ventana.*tamano.campo)->SetText(IntToStr(ini.ReadInteger(seccion, tamano.clave, tamano.porDefecto)));
    }
    ventana.CheckBoxCodNumerico->SetChecked(ini.ReadBool(seccion, L"Cod_numerico", true));
    TFont& fuente = ventana.FontDialog1.Font;
    fuente.Name = ini.ReadString(seccion, L"Font_name", L"Tahoma");
    // The style is built from zero, so a flag is set only when its key reads true: a section
    // holding only Font_bold=1 yields fsBold alone.
    TFontStyles estilo = 0;
    for (const ClaveDeEstilo& clave : kClavesDeEstilo) {
        if (ini.ReadBool(seccion, clave.clave, false)) estilo |= clave.estilo;
    }
    fuente.Style = estilo;
    fuente.SetSize(ini.ReadInteger(seccion, L"Font_size", 12));
    fuente.Color = static_cast<TColor>(ini.ReadInteger(seccion, L"Font_color", 0));
    ventana.FBarraNegra = static_cast<TColor>(ini.ReadInteger(seccion, L"Barra_negra", 0));
    ventana.FBarraBlanca = static_cast<TColor>(ini.ReadInteger(seccion, L"Barra_blanca", kBlancoPorDefecto));
}

void EscribirPreset(TIniFile& ini, const std::wstring& seccion, const TFZorvane& ventana) {
    for (const CampoDeTamano& tamano : kCamposDeTamano) {
        // Text that is not a number is stored as 1, not as the field's read default: "abc" in
        // Margen is written as 1, not 22.
        ini.WriteInteger(seccion, tamano.clave, StrToIntDef((ventana.*tamano.campo)->Text(), 1));
    }
    ini.WriteBool(seccion, L"Cod_numerico", ventana.CheckBoxCodNumerico->Checked());
    const TFont& fuente = ventana.FontDialog1.Font;
    ini.WriteString(seccion, L"Font_name", fuente.Name);
    for (const ClaveDeEstilo& clave : kClavesDeEstilo) {
        ini.WriteBool(seccion, clave.clave, (fuente.Style & clave.estilo) != 0);
    }
    ini.WriteInteger(seccion, L"Font_size", fuente.Size());
    ini.WriteInteger(seccion, L"Font_color", static_cast<int>(fuente.Color));
    ini.WriteInteger(seccion, L"Barra_negra", static_cast<int>(ventana.FBarraNegra));
    ini.WriteInteger(seccion, L"Barra_blanca", static_cast<int>(ventana.FBarraBlanca));
}

void CargarPresetInicial(TFZorvane* ventana) {
    TIniFile ini(RutaPresets());
    const std::wstring nombre = LeerNombrePreset(ini);
    // When the file is absent, nombre is the fallback name, which the branch below writes under
    // the start-up section.
    if (ExisteArchivo(ini.FileName())) {
        LeerPreset(ini, nombre, *ventana);
        ventana->LabelConf->SetCaption(nombre);
        return;
    }
    // The folder must exist before the ini can write the file into it.
    ForceDirectories(CarpetaZorvane());
    ini.WriteString(kSeccionInicial, L"Name", nombre);
    EscribirPreset(ini, nombre, *ventana);
}
