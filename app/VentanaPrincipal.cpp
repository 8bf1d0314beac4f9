/*
 * Builds the main window in two stages: the layout, and then the start-up steps, which are run
 * through EjecutarPasosProtegidos.
 */
#include "app/VentanaPrincipal.h"

#include "app/Altoyanchodelmonitor.h"
#include "app/ConstructorProtegido.h"
#include "app/DatosYCAI.h"
#include "code/TablaPatrones.h"
#include "presets/Loadpreset.h"
#include "platform/system/Screen.h"

TFZorvane::TFZorvane(TComponent* owner) : TForm(owner) {
    CrearDiseno();
    EjecutarPasosProtegidos(*this, [this] { PasosDeInicio(); });
}

TFZorvane::~TFZorvane() = default;

void TFZorvane::PasosDeInicio() {
    CrearEditCAI(this);
    LlenarTablaPatrones(FTablaPatrones);
    // Black bars on white, replacing the zero that both colour members hold by default.
    FBarraNegra = 0x000000;
    FBarraBlanca = 0xFFFFFF;
    PageControl1->SetActivePage(TabSheet1.get());
    // Selects the first voucher type, so the combo box passes ValidarDatos's check that some item
    // is chosen.
    ComboBox1->SetItemIndex(0);
    // A millimetre side left at 0 here makes the size suggestions skip the 6.4 mm minimum on that
    // side.
    DimensionesDelMonitor(FAnchoMonitorMm, FAltoMonitorMm, FAnchoMonitorPx, FAltoMonitorPx);
    // A window larger than the screen is made to fit it.
    const ScreenSize pantalla = PrimaryScreenSize();
    // A screen size of 0 or less leaves the window at its designed size.
    if (pantalla.heightPx > 0 && Height() > pantalla.heightPx) SetHeight(pantalla.heightPx);
    if (pantalla.widthPx > 0 && Width() > pantalla.widthPx) SetWidth(pantalla.widthPx);
    CargarPresetInicial(this);
}
