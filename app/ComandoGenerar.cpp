// "Generar imagen": checks the data, builds the code and its patterns and draws the symbol.
#include "app/DatosYCAI.h"
#include "app/VentanaPrincipal.h"
#include "app/ComponerCodigoNumerico.h"
#include "app/DibujarSimbolo.h"
#include "code/Puntero.h"
#include "app/ValidarDatos.h"

bool TFZorvane::BtnVistaPreviaClick(TObject*) {
    // Emptied first, so that a request stopped by a check shows no picture of older data.
    Image1->SetPicture(nullptr);
    if (!ValidarDatos(this)) return false;
    FCodigoNumerico.clear();
    ComponerCodigoNumerico(this);
    LlenarPatrones(this);
    for (const TEdit* campo : {Edit5.get(), Edit6.get(), Edit7.get(), Edit8.get()}) {
        if (campo->Text().empty()) {
            PageControl1->SetActivePageIndex(1);
            MostrarMensaje(L"Debe completar las dimensiones del símbolo antes de continuar.", L"Datos incompletos",
                           nullptr);
            return false;
        }
    }
    DibujarSimbolo(this);
    CrearEditCAI(this);
    EnfocarCopiarSegunFecha(this);
    return true;
}

void TFZorvane::Generarimagen1Click(TObject* Sender) { BtnVistaPreviaClick(Sender); }
