#pragma once
// "presets.ini": where it lives, the start-up preset's name, and the two procedures that
// read one preset into the main window and write the window's options as one preset.
#include <string>

class TFZorvane;
class TIniFile;

// The section that names the start-up preset, and the preset made with the file.
inline constexpr const wchar_t* kSeccionInicial = L"Preset";
inline constexpr const wchar_t* kPresetPorDefecto = L"Default";

// Whether the name stands for the section that names the start-up preset, as the file
// matches names (blanks around it and letter case ignored): it is never a preset.
bool EsSeccionInicial(const std::wstring& seccion);

// The presets file in the program's folder.
std::wstring RutaPresets();

// The start-up preset's name: "Default" when the file, the section or the key is absent.
std::wstring LeerNombrePreset(const TIniFile& ini);

// Reads the section into the window's size fields, check box, line font and colours, each
// absent value taking its default; the controls run their handlers when a value changes.
void LeerPreset(const TIniFile& ini, const std::wstring& seccion, TFZorvane& ventana);
// Writes the window's options into the section; a size field that is not a number is written as 1.
void EscribirPreset(TIniFile& ini, const std::wstring& seccion, const TFZorvane& ventana);

// Applies the start-up preset to the window being built and shows its name; the first
// time, creates the folder and the file from the window's options instead.
void CargarPresetInicial(TFZorvane* ventana);
