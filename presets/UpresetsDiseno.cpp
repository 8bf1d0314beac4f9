// Layout of the preset dialog.
#include "platform/windows/Layout.h"
#include "presets/Upresets.h"

namespace {
// Every dialog button sits on one line at top 87 and is 74 by 25 pixels; only the left edge
// differs. With lefts 100, 180 and 260, each gap between buttons is 6 pixels.
std::unique_ptr<TButton> Boton(TForm* form, TWinControl* parent, int left, const std::wstring& caption) {
    auto boton = MakeControl<TButton>(form, parent, left, 87, 74, 25);
    boton->SetCaption(caption);
    return boton;
}
}  // namespace

void TFPresets::CrearDiseno() {
    SetCaption(L"Configuración inicial");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poDesigned);
    SetColor(clWindow);
    SetFont(MakeFont(L"Tahoma", -11));
    SetClientSize(342, 161);
    SetLeft(693);
    SetTop(256);

    // Panel1 takes the top 41 pixels, and Panel2, aligned to the client, fills the other 120 of
    // the 161.
    Panel1 = MakeControl<TPanel>(this, this, 0, 0, 342, 41);
    Panel1->SetAlign(TAlign::alTop);
    Panel1->SetColor(clWindow);
    Image1 = MakeControl<TImage>(this, Panel1.get(), 15, 5, 101, 32);
    Image1->LoadPicture(L"presets");
    Label2 = MakeLabel(this, Panel1.get(), 124, 12, L"Configuracion de inicio");
    Label2->SetFont(MakeFont(L"Arial", -13, fsBold));

    Panel2 = MakeControl<TPanel>(this, this, 0, 41, 342, 120);
    Panel2->SetAlign(TAlign::alClient);
    Label1 = MakeLabel(this, Panel2.get(), 36, 20, L"Inicial:");
    Label1->SetAlignment(TAlignment::taRightJustify);
    ComboBox1 = MakeControl<TComboBox>(this, Panel2.get(), 78, 17, 211, 21);
    // A drop-down list lets the user pick only listed names, and sorting puts a name added later
    // at its alphabetical place.
    ComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    ComboBox1->SetSorted(true);
    BEliminar = MakeControl<TSpeedButton>(this, Panel2.get(), 301, 13, 29, 29);
    BEliminar->SetFlat(true);
    BEliminar->SetGlyph(L"eliminar");
    BEliminar->SetHint(L"Eliminar esta configuración");
    BEliminar->SetShowHint(true);
    Label3 = MakeLabel(this, Panel2.get(), 64, 47, L"(Configuración con la que se iniciará el programa)");

    BAplicar = Boton(this, Panel2.get(), 100, L"Aplicar");
    // Aplicar starts disabled; ComboBox1Select enables it only when the shown name differs from
    // the start-up name.
    BAplicar->SetEnabled(false);
    BAceptar = Boton(this, Panel2.get(), 180, L"Aceptar");
    BAceptar->SetModalResult(mrOk);
    BCancelar = Boton(this, Panel2.get(), 260, L"Cancelar");
    // Cancelar has no click handler; it only closes the dialog with mrCancel.
    BCancelar->SetModalResult(mrCancel);

    // Handlers are bound after every control exists; in save mode FormShow opens the new-name
    // dialog at once.
    OnShow = [this](TObject* sender) { FormShow(sender); };
    ComboBox1->OnSelect = [this](TObject* sender) { ComboBox1Select(sender); };
    BEliminar->OnClick = [this](TObject* sender) { BEliminarClick(sender); };
    BAplicar->OnClick = [this](TObject* sender) { BAplicarClick(sender); };
    BAceptar->OnClick = [this](TObject* sender) { BAceptarClick(sender); };
}
