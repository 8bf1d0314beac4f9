/*
 * Moves customer records between the main window and the SQLite dialogs. Saving copies the five
 * data fields into the save dialog's edits and shows that dialog. Loading shows the reader dialog
 * and, on OK, copies cells 1 to 5 of the selected grid row back into the fields. Each dialog
 * pointer lives outside its try block, so a caught failure destroys the dialog before the message
 * appears.
 */
#include "app/DatosCliente.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/ValidarDatos.h"
#include "app/VentanaPrincipal.h"
#include "code/Puntero.h"
#include "platform/system/CodePage.h"
#include "platform/windows/Dialogs.h"
#include "store/GuardaDatosSQLite.h"

namespace {
void MostrarError(TFZorvane* ventana, const std::runtime_error& falla) {
    MessageBox(ventana, AnsiToWide(falla.what()), L"Error", MB_OK | MB_ICONERROR);
}

// The chosen row's cells, from the CUIT on, into the data fields.
void EscribirRegistro(TFZorvane* ventana, const TStringGrid& grilla, int fila) {
    // The CUIT field gets the normal text colour before the loaded CUIT is written.
    PintarCUIT(ventana, clWindowText);
    ventana->Edit1->SetText(grilla.Cells(1, fila));
    // The category is chosen by matching the cell's text against the combo's items, not by setting
    // the text directly.
    ventana->ComboBox1->SetItemIndex(ventana->ComboBox1->IndexOf(grilla.Cells(2, fila)));
    ventana->EPtoVenta->SetText(grilla.Cells(3, fila));
    ventana->FEditCAI->SetText(grilla.Cells(4, fila));
    ventana->Edit4->SetText(grilla.Cells(5, fila));
}
}  // namespace

void GuardarDatosCliente(TFZorvane* ventana) {
    // It is declared outside the try block so the catch can free a half-shown dialog.
    std::unique_ptr<TFGuardarSQLite> dialogo;
    try {
        dialogo = std::make_unique<TFGuardarSQLite>(ventana);
        dialogo->Edit2->SetText(ventana->Edit1->Text());
        dialogo->Edit3->SetText(ventana->ComboBox1->Text());
        dialogo->Edit4->SetText(ventana->EPtoVenta->Text());
        dialogo->Edit5->SetText(ventana->FEditCAI->Text());
        dialogo->Edit6->SetText(ventana->Edit4->Text());
        dialogo->ShowModal();
    } catch (const std::runtime_error& falla) {
        dialogo.reset();
        MostrarError(ventana, falla);
    }
}

void CargarDatosCliente(TFZorvane* ventana) {
    std::unique_ptr<TFLeerSQLite> dialogo;
    try {
        dialogo = std::make_unique<TFLeerSQLite>(ventana);
        // Cancel or close leaves every field untouched.
        if (dialogo->ShowModal() != mrOk) return;
        const TStringGrid& grilla = *dialogo->StringGrid1;
        const int fila = grilla.Row();
        // An empty first cell means the selected row holds no record, such as an empty grid, so
        // nothing is written.
        if (grilla.Cells(0, fila).empty()) return;
        EscribirRegistro(ventana, grilla, fila);
        ventana->PageControl1->SetActivePageIndex(0);
    } catch (const std::string& texto) {
        dialogo.reset();
        MostrarMensaje(AnsiToWide(texto), L"Lectura de datos.", nullptr);
    } catch (const std::runtime_error& falla) {
        dialogo.reset();
        MostrarError(ventana, falla);
    }
}
