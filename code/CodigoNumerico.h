#pragma once
// The 42-digit code of the voucher and its Interleaved 2 of 5 patterns.
class TFZorvane;

// Appends the code's digits and its check digit to FCodigoNumerico (emptied by the caller).
void ComponerCodigoNumerico(TFZorvane* ventana);
// FPatrones := the pattern of each digit of FCodigoNumerico, in order.
void LlenarPatrones(TFZorvane* ventana);
