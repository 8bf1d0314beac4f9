#pragma once
// The data tab: the CAI field made at run time, the focus rule after a rendering and
// copying the digits.
class TFZorvane;

// Makes a new CAI field with the text of the one it replaces, then frees the old one.
void CrearEditCAI(TFZorvane* ventana);
// From the 21st of the month, on Mondays, Wednesdays and Thursdays, the focus goes to
// the button that copies the digits (that is when the vouchers are usually printed).
void EnfocarCopiarSegunFecha(TFZorvane* ventana);
// Puts the digits of the last rendering on the clipboard as text.
void CopiarCodigoNumerico(TFZorvane* ventana);
