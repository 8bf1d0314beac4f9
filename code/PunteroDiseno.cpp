// Layout of the message window.
#include "code/Puntero.h"
#include "platform/windows/Layout.h"

// The window is built in code, with the picture on the left, the wrapping text on the right and
// the button below.
TFPuntero::TFPuntero(TComponent* owner) : TForm(owner) {
    const TFont tahoma = MakeFont(L"Tahoma", -11);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    SetColor(clWindow);
    SetFont(tahoma);
    SetCaption(L"Zorvane");
    // The label's right edge (164 + 248) and the button's (337 + 75) both end at column 412.
    SetClientSize(428, 169);

    Image1 = std::make_unique<TImage>(this);
    Image1->SetParent(this);
    Image1->SetBounds(8, 0, 150, 130);
    Image1->LoadPicture(L"puntero");

    Label1 = std::make_unique<TLabel>(this);
    Label1->SetParent(this);
    // With auto-size off, the label keeps its 248-pixel width, so its text wraps inside it.
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetFont(tahoma);
    Label1->SetAlignment(TAlignment::taLeftJustify);
    Label1->SetBounds(164, 8, 248, 105);

    Button1 = std::make_unique<TButton>(this);
    Button1->SetParent(this);
    Button1->SetBounds(337, 132, 75, 25);
    Button1->SetCaption(L"Aceptar");
    // Pressing the button closes the modal window, and ShowModal returns.
    Button1->SetModalResult(mrOk);
}
