// The screen's size: pixels from the toolkit, millimetres from the toolkit unless a
// monitor declares its image size in its EDID.
#include "app/Altoyanchodelmonitor.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/windows/Dialogs.h"
#include "platform/system/DisplayConnectors.h"
#include "platform/system/Screen.h"

namespace {

// The preferred mode and the image size sit in the first detailed timing descriptor,
// which begins at byte 54: the pixel clock (0 when the block holds no timing), the
// active pixels across and down with their high 4 bits packed apart, and the image size
// in millimetres in bytes 66 to 68, the low 8 bits of width and height, then their high
// 4 bits packed in one byte.
constexpr std::size_t kRelojBajo = 54;
constexpr std::size_t kRelojAlto = 55;
constexpr std::size_t kPixelesAnchoBajo = 56;
constexpr std::size_t kPixelesAnchoAltos = 58;
constexpr std::size_t kPixelesAltoBajo = 59;
constexpr std::size_t kPixelesAltoAltos = 61;
constexpr std::size_t kAnchoBajo = 66;
constexpr std::size_t kAltoBajo = 67;
constexpr std::size_t kBitsAltos = 68;

// Sizes that are no size: some televisions put the aspect ratio where the millimetres go.
constexpr struct {
    int ancho, alto;
} kProporciones[] = {{16, 9}, {16, 10}, {4, 3}, {5, 4}};

// What a screen of unknown size is taken to be, pixels included.
constexpr int kAnchoSupuestoMm = 280;
constexpr int kAltoSupuestoMm = 210;
constexpr int kAnchoSupuestoPx = 1024;
constexpr int kAltoSupuestoPx = 768;

// A connector with a monitor that the desktop shows on.
bool EsMonitorActivo(const DisplayConnector& conector) {
    return conector.status == "connected" && conector.enabled == "enabled";
}

// What one EDID declares: its image size and the pixels of its preferred mode.
struct DeclaracionEdid {
    int anchoMm, altoMm;
    int anchoPx, altoPx;  // 0 when the block holds no timing
};

bool EsTamanoVerdadero(int anchoMm, int altoMm) {
    if (anchoMm == 0 || altoMm == 0) return false;
    for (const auto& proporcion : kProporciones) {
        if (anchoMm == proporcion.ancho && altoMm == proporcion.alto) return false;
    }
    return true;
}

// Nothing when the block is too short to hold the image size or declares no true size.
std::optional<DeclaracionEdid> LeerDeclaracion(const std::vector<unsigned char>& edid) {
    if (edid.size() <= kBitsAltos) return std::nullopt;
    const int anchoMm = edid[kAnchoBajo] + 256 * (edid[kBitsAltos] >> 4);
    const int altoMm = edid[kAltoBajo] + 256 * (edid[kBitsAltos] & 0x0F);
    if (!EsTamanoVerdadero(anchoMm, altoMm)) return std::nullopt;
    const bool hayModo = edid[kRelojBajo] != 0 || edid[kRelojAlto] != 0;
    const int anchoPx = hayModo ? edid[kPixelesAnchoBajo] + 16 * (edid[kPixelesAnchoAltos] & 0xF0) : 0;
    const int altoPx = hayModo ? edid[kPixelesAltoBajo] + 16 * (edid[kPixelesAltoAltos] & 0xF0) : 0;
    return DeclaracionEdid{anchoMm, altoMm, anchoPx, altoPx};
}

}  // namespace

bool LeerDimensionesEDID(int anchoPx, int altoPx, int& anchoMm, int& altoMm) {
    bool resultado = false;
    bool delMonitorDeLaPantalla = false;
    for (const DisplayConnector& conector : DisplayConnectors()) {
        if (!EsMonitorActivo(conector)) continue;
        const std::optional<DeclaracionEdid> declaracion = LeerDeclaracion(conector.edid);
        resultado = declaracion.has_value();
        if (!declaracion) continue;
        // The monitor whose preferred mode is the screen's pixel size is the one the pixel
        // figures describe; once one is found, monitors that are not it no longer count.
        const bool esDeLaPantalla =
            declaracion->anchoPx > 0 && declaracion->anchoPx == anchoPx && declaracion->altoPx == altoPx;
        if (delMonitorDeLaPantalla && !esDeLaPantalla) continue;
        delMonitorDeLaPantalla = esDeLaPantalla;
        anchoMm = declaracion->anchoMm;
        altoMm = declaracion->altoMm;
    }
    return resultado || delMonitorDeLaPantalla;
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
        // The reading covers every monitor whichever one asks, so one reading serves all;
        // without an active monitor it finds nothing and leaves the figures as they are.
        encontrado = LeerDimensionesEDID(pantalla.widthPx, pantalla.heightPx, anchoMm, altoMm);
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
