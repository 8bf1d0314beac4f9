// "Elegir configuración" and "Guardar configuración": the preset dialog, owned by the main
// window for one showing; the second asks for a new preset's name first.
#include "app/VentanaPrincipal.h"
#include "presets/Upresets.h"

void TFZorvane::Guardarconfiguracn1Click(TObject*) {
    const auto dialogo = std::make_unique<TFPresets>(this, false);
    dialogo->ShowModal();
}

void TFZorvane::BGuardarConfClick(TObject*) {
    const auto dialogo = std::make_unique<TFPresets>(this, true);
    dialogo->ShowModal();
}
