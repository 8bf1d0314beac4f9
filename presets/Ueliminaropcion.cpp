/*
 * Shows the given name in the bold label. Each button's handler then replaces its preset modal
 * result with mrYes or mrNo.
 */
#include "presets/Ueliminaropcion.h"

TFEliminar::TFEliminar(TComponent* owner, const std::wstring& nombre) : TForm(owner) {
    CrearDiseno();
    Label2->SetCaption(nombre);
}

int TFEliminar::ShowModal() {
    if (Label2->Caption().empty()) return mrCancel;
    return TForm::ShowModal();
}

void TFEliminar::Button1Click(TObject*) { SetModalResult(mrYes); }

void TFEliminar::Button2Click(TObject*) { SetModalResult(mrNo); }
