#include "app/ValidarDatos.h"

#include "app/VentanaPrincipal.h"
#include "code/Puntero.h"
#include "code/Validaciones.h"

void PintarCUIT(TFZorvane* ventana, TColor color) {
    TFont fuente = ventana->Edit1->Font();
    fuente.Color = color;
    ventana->Edit1->SetFont(fuente);
}

namespace {

// The "Datos" tab comes forward once the message is closed, so that the field that
// takes the focus next is on screen (a hidden field cannot take it).
void Avisar(TFZorvane* ventana, const MensajeValidacion& mensaje) {
    MostrarMensaje(mensaje.texto, mensaje.titulo, nullptr);
    ventana->PageControl1->SetActivePageIndex(0);
}

// Shows what the CUIT check found and colours the field; the digits are the result.
std::wstring MostrarRevisionCUIT(TFZorvane* ventana, const RevisionCUIT& revision) {
    PintarCUIT(ventana, clWindowText);
    if (revision.mensaje != nullptr) Avisar(ventana, *revision.mensaje);
    if (revision.marcarEnRojo) PintarCUIT(ventana, clRed);
    if (revision.digitos.empty()) ventana->Edit1->SetFocus();
    return revision.digitos;
}

TWinControl* CampoDe(TFZorvane* ventana, CampoDelComprobante campo) {
    switch (campo) {
        case CampoDelComprobante::CUIT: return ventana->Edit1.get();
        case CampoDelComprobante::TipoDeComprobante: return ventana->ComboBox1.get();
        case CampoDelComprobante::PuntoDeVenta: return ventana->EPtoVenta.get();
        case CampoDelComprobante::CAI: return ventana->FEditCAI.get();
        case CampoDelComprobante::Vencimiento: return ventana->Edit4.get();
    }
    return nullptr;
}

}  // namespace

std::wstring ValidarCUIT(TFZorvane* ventana) {
    return MostrarRevisionCUIT(ventana, RevisarCUIT(ventana->Edit1->Text()));
}

bool ValidarDatos(TFZorvane* ventana) {
    DatosTecleados datos{ventana->Edit1->Text(), ventana->ComboBox1->ItemIndex() >= 0, ventana->EPtoVenta->Text(),
                         std::nullopt, ventana->Edit4->Text()};
    if (ventana->FEditCAI) datos.cai = ventana->FEditCAI->Text();
    const RevisionDeDatos revision = RevisarDatos(datos);

    ventana->FDigitosCUIT = MostrarRevisionCUIT(ventana, revision.cuit);
    if (ventana->FDigitosCUIT.empty()) return false;
    // Written back as typing would, so the field's change handler runs.
    if (revision.puntoDeVenta) ventana->EPtoVenta->SetText(*revision.puntoDeVenta);
    if (!revision.falla) {
        ventana->FDigitosVencimiento = revision.digitosVencimiento;
        return true;
    }
    Avisar(ventana, *revision.falla->mensaje);
    if (revision.falla->campo == CampoDelComprobante::TipoDeComprobante) ventana->ComboBox1->DropDown();
    // Without the CAI field (its making failed while the window was built) there is
    // nothing to focus.
    if (TWinControl* campo = CampoDe(ventana, revision.falla->campo)) campo->SetFocus();
    return false;
}
