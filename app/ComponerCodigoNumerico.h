#pragma once
// The code and its patterns, read from the main window's fields and written into its members.
class TFZorvane;

// Appends the code's digits and its check digit to FCodigoNumerico (emptied by the caller).
void ComponerCodigoNumerico(TFZorvane* ventana);
// FPatrones := the pattern of each digit of FCodigoNumerico, in order.
void LlenarPatrones(TFZorvane* ventana);
