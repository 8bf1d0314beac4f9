// "&Guardar datos" and "&Ver datos guardados" of the "Base de Datos" menu.
#include <exception>

#include "app/DatosCliente.h"
#include "app/VentanaPrincipal.h"
#include "code/Puntero.h"
#include "platform/system/CodePage.h"

void TFZorvane::Guardardatos1Click(TObject*) {
    if (Edit1->Text().empty()) {
        MostrarMensaje(L"Para guardar los datos de este formulario se necesita al menos su número de C.U.I.T.",
                       L"Guardar datos", nullptr);
        PageControl1->SetActivePageIndex(0);
        Edit1->SetFocus();
        return;
    }
    try {
        GuardarDatosCliente(this);
    } catch (const std::exception& falla) {
        MostrarMensaje(L"Error al intentar guardar los datos de este formulario.\nCon mensaje:\n" + AnsiToWide(falla.what()),
                       L"Guardar datos del formulario", nullptr);
    }
}

// Whether a record was chosen or not, the last picture no longer matches the fields.
void TFZorvane::Cargardatos1Click(TObject*) {
    CargarDatosCliente(this);
    Image1->SetPicture(nullptr);
    EditCodigoNumerico->SetText(L"");
    FPngSimbolo.reset();
    FMetafileSimbolo.reset();
}
