// Layout of the saved-records dialog. The header texts are written by the constructor.
#include "platform/windows/Layout.h"
#include "store/GuardaDatosSQLite.h"

// Lays out the saved-records dialog in code: a top panel with a search label and edit box, a
// six-column grid that selects whole rows, and three buttons along the bottom. Cancelar closes
// with mrCancel and Seleccionar with mrOk, while Eliminar has mrNone, so it runs its handler and
// the dialog stays open. The edit's change, Eliminar's click and the grid's double click reach
// member handlers through lambdas that capture this.
void TFLeerSQLite::CrearDiseno() {
    SetCaption(L"Datos");
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetPosition(TPosition::poMainFormCenter);
    SetFont(MakeFont(L"Tahoma", -11));
    SetClientSize(680, 332);

    Panel1 = MakeControl<TPanel>(this, this, 0, 0, 680, 34);
    Panel1->SetCaption(L"Registros guardados");
    Panel1->SetAlign(TAlign::alTop);
    Label1 = MakeControl<TLabel>(this, Panel1.get(), 24, 10, 0, 0);
    Label1->SetCaption(L"Buscar:");
    Edit1 = MakeControl<TEdit>(this, Panel1.get(), 66, 7, 121, 21);

    // The grid starts at top 34, just under the 34-pixel panel, and its 249 pixels end at 283,
    // above the button row.
    StringGrid1 = MakeControl<TStringGrid>(this, this, 0, 34, 680, 249);
    StringGrid1->SetAlign(TAlign::alTop);
    StringGrid1->SetColCount(6);
    const int anchos[] = {148, 92, 142, 80, 108, 79};
    for (int columna = 0; columna < 6; ++columna) StringGrid1->SetColWidths(columna, anchos[columna]);
    StringGrid1->SetRowCount(5);
    StringGrid1->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing | goRowSelect |
                            goThumbTracking | goFixedHotTrack);
    StringGrid1->SetScrollBars(TScrollStyle::ssVertical);

    const struct {
        std::unique_ptr<TButton>* boton;
        int izquierda;
        const wchar_t* texto;
        int resultado;
    } botones[] = {
        {&Button1, 432, L"Eliminar", mrNone},
        {&Button2, 513, L"Cancelar", mrCancel},
        {&Button3, 594, L"Seleccionar", mrOk},
    };
    // Each button is 75 wide at top 296, and the lefts step by 81, so 6 pixels separate them and
    // the last one ends at 669, inside the 680-wide client area.
    for (const auto& boton : botones) {
        *boton.boton = MakeControl<TButton>(this, this, boton.izquierda, 296, 75, 25);
        (*boton.boton)->SetCaption(boton.texto);
        (*boton.boton)->SetModalResult(boton.resultado);
    }
    // As the default button, Seleccionar is the one Enter presses, closing with mrOk.
    Button3->SetDefault(true);

    StringGrid1->SetTabOrder(0);
    Panel1->SetTabOrder(1);
    Button1->SetTabOrder(2);
    Button2->SetTabOrder(3);
    Button3->SetTabOrder(4);

    Edit1->OnChange = [this](TObject* sender) { Edit1Change(sender); };
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    StringGrid1->OnDblClick = [this](TObject* sender) { StringGrid1DblClick(sender); };
}
