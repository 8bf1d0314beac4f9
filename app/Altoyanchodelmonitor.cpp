// The screen's size: pixels from the toolkit, millimetres from the toolkit unless a
// monitor declares its image size in its EDID.
#include "app/Altoyanchodelmonitor.h"

#include <cstddef>

#include "platform/windows/Dialogs.h"
#include "platform/system/DisplayConnectors.h"
#include "platform/system/Screen.h"

namespace {

// The image size in millimetres sits in bytes 12 to 14 of the first detailed timing
// descriptor, which begins at byte 54: the low 8 bits of width and height, then their
// high 4 bits packed in one byte.
constexpr std::size_t kAnchoBajo = 66;
constexpr std::size_t kAltoBajo = 67;
constexpr std::size_t kBitsAltos = 68;

// What a screen of unknown size is taken to be, pixels included.
constexpr int kAnchoSupuestoMm = 280;
constexpr int kAltoSupuestoMm = 210;
constexpr int kAnchoSupuestoPx = 1024;
constexpr int kAltoSupuestoPx = 768;

// A connector with a monitor that the desktop shows on.
bool EsMonitorActivo(const DisplayConnector& conector) {
    return conector.status == "connected" && conector.enabled == "enabled";
}

bool HayMonitorActivo() {
    for (const DisplayConnector& conector : DisplayConnectors()) {
        if (EsMonitorActivo(conector)) return true;
    }
    return false;
}

}  // namespace

bool LeerDimensionesEDID(int& anchoMm, int& altoMm) {
    bool resultado = false;
    for (const DisplayConnector& conector : DisplayConnectors()) {
        if (!EsMonitorActivo(conector)) continue;
        // A block too short to hold the image size counts as no EDID at all.
        resultado = conector.edid.size() > kBitsAltos;
        if (!resultado) continue;
        const auto& edid = conector.edid;
        anchoMm = edid[kAnchoBajo] + 256 * (edid[kBitsAltos] >> 4);
        altoMm = edid[kAltoBajo] + 256 * (edid[kBitsAltos] & 0x0F);
    }
    return resultado;
}

bool DimensionesDelMonitor(int& anchoMm, int& altoMm, int& anchoPx, int& altoPx) {
    bool encontrado = false;
    try {
        const ScreenSize pantalla = PrimaryScreenSize();
        anchoMm = pantalla.widthMm;
        if (anchoMm != 0) {
            altoMm = pantalla.heightMm;
            anchoPx = pantalla.widthPx;
            altoPx = pantalla.heightPx;
        } else {
            anchoMm = kAnchoSupuestoMm;
            altoMm = kAltoSupuestoMm;
            anchoPx = kAnchoSupuestoPx;
            altoPx = kAltoSupuestoPx;
        }
        // The reading covers every monitor whichever one asks, so one reading serves all.
        if (HayMonitorActivo()) encontrado = LeerDimensionesEDID(anchoMm, altoMm);
    } catch (...) {
        try {
            MessageBox(nullptr, L"Error al determinar las dimensiones del monitor.", L"DimensionesDelMonitor",
                       MB_OK | MB_ICONERROR);
        } catch (...) {
            // Not even the box could be shown; the window is built with the figures reached.
        }
    }
    return encontrado;
}
