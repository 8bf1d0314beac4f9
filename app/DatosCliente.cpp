#include "app/DatosCliente.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/VentanaPrincipal.h"
#include "code/Puntero.h"
#include "platform/system/CodePage.h"
#include "platform/windows/Dialogs.h"
#include "store/GuardaDatosSQLite.h"

namespace {
void MostrarError(TFZorvane* ventana, const std::runtime_error& falla) {
    MessageBox(ventana, AnsiToWide(falla.what()), L"Error", MB_OK | MB_ICONERROR);
}

void EscribirRegistro(TFZorvane* ventana, const std::array<std::wstring, 6>& registro) {
    TFont fuente = ventana->Edit1->Font();
    fuente.Color = clWindowText;
    ventana->Edit1->SetFont(fuente);
    ventana->Edit1->SetText(registro[1]);
    ventana->ComboBox1->SetItemIndex(ventana->ComboBox1->IndexOf(registro[2]));
    ventana->EPtoVenta->SetText(registro[3]);
    ventana->FEditCAI->SetText(registro[4]);
    ventana->Edit4->SetText(registro[5]);
}
}  // namespace

void GuardarDatosCliente(TFZorvane* ventana) {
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
        if (dialogo->ShowModal() != mrOk) return;
        const TStringGrid& grilla = *dialogo->StringGrid1;
        const int fila = grilla.Row();
        if (grilla.Cells(0, fila).empty()) return;
        std::array<std::wstring, 6> registro;
        for (int columna = 0; columna < 6; ++columna) registro[columna] = grilla.Cells(columna, fila);
        EscribirRegistro(ventana, registro);
        ventana->PageControl1->SetActivePageIndex(0);
    } catch (const std::string& texto) {
        dialogo.reset();
        MostrarMensaje(AnsiToWide(texto), L"Lectura de datos.", nullptr);
    } catch (const std::runtime_error& falla) {
        dialogo.reset();
        MostrarError(ventana, falla);
    }
}
