// Layout of the bar-colour dialog.
#include "app/Coloryfuente.h"
#include "platform/windows/Layout.h"

namespace {

// One swatch: where it stands in its group box, its size, the colour of its square
// and the side of that square. Two squares are drawn a shade off the colour they set.
struct Muestra {
    std::unique_ptr<TSpeedButton> TFColorFuente::*boton;
    void (TFColorFuente::*alPulsar)(TObject*);
    int left, top, width;
    TColor dibujo;
    int lado;
};

constexpr int kAltoMuestra = 48;
constexpr int kLadoCuadro = 38;

const Muestra kOscuras[] = {
    {&TFColorFuente::SpeedButton1, &TFColorFuente::SpeedButton1Click, 24, 23, 49, 0x000000, kLadoCuadro},
    {&TFColorFuente::SpeedButton2, &TFColorFuente::SpeedButton2Click, 93, 23, 48, 0x931A1E, kLadoCuadro},
    {&TFColorFuente::SpeedButton3, &TFColorFuente::SpeedButton3Click, 162, 23, 48, 0x244932, kLadoCuadro},
    {&TFColorFuente::SpeedButton4, &TFColorFuente::SpeedButton4Click, 232, 23, 48, 0x1A2B3F, kLadoCuadro},
};

const Muestra kClaras[] = {
    {&TFColorFuente::SpeedButton5, &TFColorFuente::SpeedButton5Click, 24, 23, 48, 0xFFFFFF, kLadoCuadro},
    {&TFColorFuente::SpeedButton6, &TFColorFuente::SpeedButton6Click, 93, 23, 48, 0xCEFDFF, 34},
    {&TFColorFuente::SpeedButton7, &TFColorFuente::SpeedButton7Click, 162, 23, 48, 0xCBF2FC, kLadoCuadro},
    {&TFColorFuente::SpeedButton8, &TFColorFuente::SpeedButton8Click, 232, 24, 48, 0xE3E1FF, kLadoCuadro},
};

std::unique_ptr<TButton> Boton(TFColorFuente* form, const std::wstring& caption, int left, int modalResult) {
    auto boton = std::make_unique<TButton>(form);
    boton->SetParent(form);
    boton->SetBounds(left, 204, 75, 25);
    boton->SetCaption(caption);
    boton->SetModalResult(modalResult);
    return boton;
}

}  // namespace

void TFColorFuente::CrearDiseno() {
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    SetColor(clBtnFace);
    SetFont(MakeFont(L"Tahoma", -11));
    SetCaption(L"Color de las barras");
    SetClientSize(316, 237);

    GroupBox1 = std::make_unique<TGroupBox>(this);
    GroupBox1->SetParent(this);
    GroupBox1->SetBounds(8, 8, 297, 81);
    GroupBox1->SetCaption(L"Color de las barras oscuras");

    GroupBox2 = std::make_unique<TGroupBox>(this);
    GroupBox2->SetParent(this);
    GroupBox2->SetBounds(8, 108, 297, 82);
    GroupBox2->SetCaption(L"Color de las barras claras");

    // Buttons of one group index behave as radio buttons; the index takes effect once
    // the button stands in its group box.
    const auto colocar = [this](const Muestra (&muestras)[4], TGroupBox* grupo, int indice) {
        for (const Muestra& muestra : muestras) {
            auto& boton = this->*muestra.boton;
            boton = std::make_unique<TSpeedButton>(this);
            boton->SetParent(grupo);
            boton->SetBounds(muestra.left, muestra.top, muestra.width, kAltoMuestra);
            boton->SetGroupIndex(indice);
            boton->SetGlyphColor(muestra.dibujo, muestra.lado);
            boton->OnClick = [this, alPulsar = muestra.alPulsar](TObject* sender) { (this->*alPulsar)(sender); };
        }
    };
    colocar(kOscuras, GroupBox1.get(), 1);
    colocar(kClaras, GroupBox2.get(), 2);
    // Black and white are shown down at every opening, whatever colours the caller hands in.
    SpeedButton1->SetDown(true);
    SpeedButton5->SetDown(true);

    Button1 = Boton(this, L"Aceptar", 128, mrOk);
    Button2 = Boton(this, L"Cancelar", 230, mrCancel);
}
