// Layout of the About box.
#include "app/AboutBox.h"
#include "app/Ajustes.h"
#include "platform/windows/Layout.h"
#include "platform/system/Shell.h"

namespace {
// Makes a label owned by owner and shown inside parent, with the given font, caption and top-left
// position. The label's size is left to the label's own defaults.
std::unique_ptr<TLabel> Etiqueta(TComponent* owner, TWinControl* parent, int left, int top, const TFont& fuente,
                                 const std::wstring& caption) {
    auto etiqueta = std::make_unique<TLabel>(owner);
    etiqueta->SetParent(parent);
    etiqueta->SetFont(fuente);
    etiqueta->SetCaption(caption);
    etiqueta->SetLeft(left);
    etiqueta->SetTop(top);
    return etiqueta;
}
}  // namespace

// The constructor calls this before it sets LVersion's caption, so every control pointer must
// exist by the end of this method.
void TAboutBox::CrearDiseno() {
    SetCaption(L"Acerca de Zorvane");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetColor(clBtnFace);
    SetFont(MakeFont(L"MS Sans Serif", -11, 0, clWindowText));
    SetClientSize(456, 265);

    // Every control except the OK button lives inside this panel.
    Panel1 = MakeControl<TPanel>(this, this, 8, 14, 440, 214);
    Panel1->SetBevel(true, true);

    ProgramIcon = MakeControl<TImage>(this, Panel1.get(), 11, 18, 105, 97);
    ProgramIcon->SetStretch(true);
    ProgramIcon->SetCenter(true);
    ProgramIcon->LoadPicture(L"programa");

    // The bevel starts two pixels above the icon (16 against 18) and is two pixels taller (99
    // against 97), so it frames the picture.
    Bevel1 = MakeControl<TBevel>(this, Panel1.get(), 11, 16, 105, 99);
    Bevel1->SetRaised(true);

    TFont nombre = MakeFont(L"Segoe UI", -13, fsBold, clWindowText);
    nombre.Quality = TFontQuality::fqClearTypeNatural;
    ProductName = Etiqueta(this, Panel1.get(), 136, 11, nombre, L"Zorvane");

    // "Versión" is only a placeholder; the constructor rewrites it with the real number.
    LVersion = Etiqueta(this, Panel1.get(), 136, 38, MakeFont(L"Segoe UI", -11, 0, clBlack), L"Versión");

    // The label shows just the host of the address, but a click opens the full address through
    // Label1Click.
    Label1 = Etiqueta(this, Panel1.get(), 136, 102, MakeFont(L"Segoe UI", -11, fsUnderline, clNavy),
                      UrlHost(kSitioDelFabricante));
    Label1->SetCursor(TCursor::crHandPoint);
    Label1->OnClick = [this](TObject* sender) { Label1Click(sender); };

    // With auto-size off, the fixed 332 by 39 box makes the long caption wrap onto several lines
    // instead of widening the label.
    Comments = MakeControl<TLabel>(this, Panel1.get(), 43, 136, 332, 39);
    Comments->SetAutoSize(false);
    Comments->SetWordWrap(true);
    Comments->SetFont(MakeFont(L"Segoe UI Semilight", -11, fsItalic, clBlack));
    Comments->SetCaption(
        L"Velmora - Códigos de Barras AFIP - \"Código Entrelazado 2 de 5 (Interleaved 2 of 5 ITF)\". De acuerdo con la "
        L"Resolución General AFIP N° 4290/2018, publicada el 3/08/2018");

    OKButton = MakeControl<TButton>(this, this, 373, 233, 75, 25);
    OKButton->SetCaption(L"OK");
    OKButton->SetDefault(true);
    // SetDefault lets Enter press the button, and mrOk closes the modal dialog.
    OKButton->SetModalResult(mrOk);
}
