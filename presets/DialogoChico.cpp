#include "presets/DialogoChico.h"

#include "platform/windows/Layout.h"

void DisenarDialogoChico(TForm& form, const std::wstring& titulo, std::unique_ptr<TImage>& imagen) {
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
}

std::unique_ptr<TButton> BotonDialogoChico(TForm& form, int left, const std::wstring& texto) {
    auto boton = MakeControl<TButton>(&form, &form, left, 96, 75, 25);
    boton->SetCaption(texto);
    return boton;
}
