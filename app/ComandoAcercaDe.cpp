// "Acerca de ...": the About box, owned by the main window for one showing.
#include "app/AboutBox.h"
#include "app/VentanaPrincipal.h"

void TFZorvane::AcercadeCdigodeBarrasInterleaved2of51Click(TObject*) {
    const auto caja = std::make_unique<TAboutBox>(this);
    caja->ShowModal();
}
