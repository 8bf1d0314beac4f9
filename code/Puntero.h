#pragma once
// The program's own message window: a picture, the text and an "Aceptar" button.
#include <memory>
#include <string>

#include "platform/windows/Controls.h"

class TFPuntero : public TForm {
public:
    explicit TFPuntero(TComponent* owner);

    std::unique_ptr<TImage> Image1;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TButton> Button1;
};

// Shows the text in a fresh modal window with the caption and returns once it is closed.
void MostrarMensaje(const std::wstring& texto, const std::wstring& titulo, TComponent* owner);
