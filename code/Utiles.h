#pragma once
// Small helpers that the input checks, the presets file and the customer store share.
#include <string>

// The machine-wide folder for the program's data files, without a trailing
// delimiter; empty when the system cannot give one.
std::wstring CarpetaDatosComunes();
// The program's own folder inside it, with the trailing delimiter: "presets.ini" and
// "barras.bd" live there.
std::wstring CarpetaZorvane();
// Whether something is present at the path.
bool ExisteArchivo(const std::wstring& path);
// Whether every character up to the terminator is a decimal digit; true for an empty text.
bool SoloDigitos(const wchar_t* text);
// The 8-bit form of a text up to its first null: a character below 256 becomes the
// byte of the same value, any other one "?".
std::string CadenaEstrecha(const wchar_t* text);
std::string CadenaEstrecha(const std::wstring& text);
