// Layout of the new-name dialog.
#include "platform/windows/Layout.h"
#include "presets/DialogoChico.h"
#include "presets/Unombreconfig.h"

// Aceptar is the default button, so Enter in the edit presses it. Cancelar leaves with mrCancel
// and FNombreElegido stays empty. The edit comes first in tab order, so it has the focus when the
// dialog opens.
void TFNombreConfig::CrearDiseno() {
    DisenarDialogoChico(*this, L"Guardar la configuración actual", Image1);
    Label1 = MakeLabel(this, this, 103, 16, L"Escriba un nombre para esta configuración");
    Edit1 = MakeControl<TEdit>(this, this, 103, 37, 204, 21);
    Label2 = MakeLabel(this, this, 103, 62, L"(Nombre de las opciones actuales)");

    Button1 = BotonDialogoChico(*this, 150, L"Aceptar");
    Button1->SetDefault(true);
    Button1->SetModalResult(mrOk);
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    Button2 = BotonDialogoChico(*this, 232, L"Cancelar");
    Button2->SetModalResult(mrCancel);

    Edit1->SetTabOrder(0);
    Button1->SetTabOrder(1);
    Button2->SetTabOrder(2);
}
