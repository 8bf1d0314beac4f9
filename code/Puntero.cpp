/*
 * Shows the text in a new window owned by owner.
 */
#include "code/Puntero.h"

void MostrarMensaje(const std::wstring& texto, const std::wstring& titulo, TComponent* owner) {
    // The unique_ptr deletes the window once ShowModal has returned.
    const auto ventana = std::make_unique<TFPuntero>(owner);
    ventana->Label1->SetCaption(texto);
    ventana->SetCaption(titulo);
    ventana->ShowModal();
}
