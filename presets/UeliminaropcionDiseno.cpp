// Layout of the delete confirmation.
#include "platform/windows/Layout.h"
#include "presets/DialogoChico.h"
#include "presets/Ueliminaropcion.h"

void TFEliminar::CrearDiseno() {
    DisenarDialogoChico(*this, L"Eliminar opción", Image1);
    // The sentence, the name in bold on a line of its own, the question.
    Label1 = MakeLabel(this, this, 103, 8, L"Esta acción eliminará la opción ");
    Label1->SetFont(MakeFont(L"Tahoma", -12));
    Label2 = MakeLabel(this, this, 103, 32, L"");
    Label2->SetFont(MakeFont(L"Tahoma", -12, fsBold));
    Label3 = MakeLabel(this, this, 103, 57, L"¿Desea continuar?");
    Label3->SetFont(MakeFont(L"Tahoma", -12));

    // The class library applies a button's modal result before its handler, which
    // replaces it with the answer.
    Button1 = BotonDialogoChico(*this, 150, L"Sí");
    Button1->SetDefault(true);
    Button1->SetModalResult(mrOk);
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    Button2 = BotonDialogoChico(*this, 232, L"No");
    Button2->SetModalResult(mrCancel);
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };

    Button1->SetTabOrder(0);
    Button2->SetTabOrder(1);
}
