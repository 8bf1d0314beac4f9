/*
 * Hands the main window's five inputs to ComponerCodigo, which writes the digits into
 * FCodigoNumerico. It then maps those digits to patterns through the window's pattern table.
 */
#include "app/ComponerCodigoNumerico.h"

#include "app/VentanaPrincipal.h"
#include "code/CodigoNumerico.h"

void ComponerCodigoNumerico(TFZorvane* ventana) {
    ComponerCodigo({ventana->FDigitosCUIT, ventana->ComboBox1->Text(), ventana->EPtoVenta->Text(),
                    ventana->FEditCAI->Text(), ventana->FDigitosVencimiento},
                   ventana->FCodigoNumerico);
}

// This reads FCodigoNumerico, so it must run after ComponerCodigoNumerico.
void LlenarPatrones(TFZorvane* ventana) { ventana->FPatrones = PatronesDe(ventana->FCodigoNumerico, ventana->FTablaPatrones); }
