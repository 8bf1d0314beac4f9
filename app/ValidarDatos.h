#pragma once
// The checks of the voucher data typed into the "Datos" tab, run on the main window:
// the first failure is shown, "Datos" comes forward and the failing field takes the focus.
#include <string>

class TFZorvane;

#include "platform/graphics/Graphics.h"

// The CUIT field's text in the colour: red marks a CUIT whose check digit failed.
void PintarCUIT(TFZorvane* ventana, TColor color);
// The CUIT's 11 digits, or empty after the failure has been shown.
std::wstring ValidarCUIT(TFZorvane* ventana);
// True when every field passed; false after the first failure has been shown.
bool ValidarDatos(TFZorvane* ventana);
