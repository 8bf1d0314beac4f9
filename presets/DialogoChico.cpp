#include "presets/DialogoChico.h"

#include "platform/windows/Layout.h"

void DisenarDialogoChico(TForm& form, const std::wstring& titulo, std::unique_ptr<TImage>& imagen,
                         std::unique_ptr<TButton>& primero, const std::wstring& textoPrimero,
                         std::unique_ptr<TButton>& segundo, const std::wstring& textoSegundo) {
    form.SetCaption(titulo);
    form.SetBorderStyle(TBorderStyle::bsToolWindow);
    form.SetPosition(TPosition::poDesigned);
    form.SetColor(clWindow);
    form.SetFont(MakeFont(L"Tahoma", -11));
    form.SetClientSize(320, 132);
    form.SetLeft(627);
    form.SetTop(310);

    // The picture first: loading it sizes the control to it, and the design's box is a little larger.
    imagen = std::make_unique<TImage>(&form);
    imagen->SetParent(&form);
    imagen->LoadPicture(L"opciones_guardadas");
    imagen->SetBounds(8, 8, 73, 84);

    primero = MakeControl<TButton>(&form, &form, 150, 96, 75, 25);
    primero->SetCaption(textoPrimero);
    primero->SetDefault(true);
    segundo = MakeControl<TButton>(&form, &form, 232, 96, 75, 25);
    segundo->SetCaption(textoSegundo);
}
