// Layout of the save-record dialog.
#include "platform/windows/Layout.h"
#include "store/GuardaDatosSQLite.h"

// The form's blue font and the group box's navy one colour the texts. The buttons take tab places
// 0 and 1 and the box place 2, and its edits count 0 to 5 inside it.
void TFGuardarSQLite::CrearDiseno() {
    SetCaption(L"Elija un nombre para este conjunto de datos: ");
    SetBorderStyle(TBorderStyle::bsSizeToolWin);
    SetPosition(TPosition::poMainFormCenter);
    SetColor(clBtnFace);
    SetFont(MakeFont(L"Tahoma", -11, 0, clBlue));
    SetClientSize(376, 251);

    BAceptar = MakeControl<TButton>(this, this, 286, 176, 75, 25);
    BAceptar->SetCaption(L"Aceptar");
    BAceptar->SetDefault(true);
    BAceptar->SetModalResult(mrOk);
    BAceptar->SetTabOrder(0);
    BCancelar = MakeControl<TButton>(this, this, 286, 208, 75, 25);
    BCancelar->SetCaption(L"Cancelar");
    BCancelar->SetModalResult(mrCancel);
    BCancelar->SetTabOrder(1);

    GroupBox1 = MakeControl<TGroupBox>(this, this, 24, 8, 241, 225);
    GroupBox1->SetFont(MakeFont(L"Tahoma", -11, 0, clNavy));
    GroupBox1->SetTabOrder(2);

    // Each row pairs a label with an edit at the same top. The label's right edge sits at 92 and 3
    // pixels lower, and the edit starts at 98, leaving 6 pixels between them; after CUIT, 48 below
    // the name, rows are 27 apart.
    const struct {
        std::unique_ptr<TLabel>* etiqueta;
        std::unique_ptr<TEdit>* campo;
        const wchar_t* texto;
        int arriba;
    } filas[] = {
        {&Label1, &Edit1, L"Nombre", 21},         {&Label2, &Edit2, L"CUIT", 69},
        {&Label3, &Edit3, L"Comprobante", 96},    {&Label4, &Edit4, L"Punto de venta", 123},
        {&Label5, &Edit5, L"CAI", 150},           {&Label6, &Edit6, L"Fecha de Vto.", 177},
    };
    int orden = 0;
    for (const auto& fila : filas) {
        auto& etiqueta = *fila.etiqueta;
        etiqueta = std::make_unique<TLabel>(this);
        etiqueta->SetParent(GroupBox1.get());
        etiqueta->SetCaption(fila.texto);
        etiqueta->SetAlignment(TAlignment::taRightJustify);
        etiqueta->SetRightEdge(92, fila.arriba + 3);
        etiqueta->SetHeight(13);
        auto& campo = *fila.campo;
        campo = MakeControl<TEdit>(this, GroupBox1.get(), 98, fila.arriba, 121, 21);
        // Only Edit1, the first row, takes typing; the other five are read-only, so the user
        // changes only the name.
        campo->SetReadOnly(orden > 0);
        campo->SetTabOrder(orden++);
    }
    Edit1->SetTextHint(L"¿Nombre?");

    BAceptar->OnClick = [this](TObject* sender) { BAceptarClick(sender); };
}
