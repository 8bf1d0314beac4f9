#include "help/FuentesDeLaAyuda.h"

#include <QByteArray>
#include <QFontInfo>
#include <QRawFont>
#include <QString>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/graphics/FontLine.h"

namespace {

bool EsCursiva(const QFont& fuente) { return fuente.style() != QFont::StyleNormal; }
bool EsNegrita(const QFont& fuente) { return fuente.weight() >= QFont::DemiBold; }

// What the font file the toolkit would draw with says of itself, in its OS/2 table. Asking
// the font database is not enough: it files DejaVu Sans Condensed Oblique under "DejaVu Sans"
// too, as an italic of normal weight, and the toolkit draws with it when the upright-width
// oblique is missing.
struct Cara {
    int peso = 0;        // usWeightClass: 400 regular, 700 bold
    int ancho = 0;       // usWidthClass: 5 normal, 3 condensed
    bool cursiva = false;
};

bool LeerCara(const QFont& fuente, Cara& cara) {
    const QByteArray os2 = QRawFont::fromFont(fuente).fontTable("OS/2");
    constexpr int kSeleccion = 62;  // fsSelection: bit 0 italic, bit 9 oblique
    if (os2.size() < kSeleccion + 2) return false;
    cara.peso = static_cast<int>(FontTableU16(os2, 4));
    cara.ancho = static_cast<int>(FontTableU16(os2, 6));
    cara.cursiva = (FontTableU16(os2, kSeleccion) & 0x0201u) != 0;
    return true;
}

// Every face the guide names is of normal width; its weight is the one asked for, to the
// class (a file that says 400 for what the toolkit calls Normal, 700 for Bold).
bool Instalada(const QFont& fuente) {
    if (QFontInfo(fuente).family().compare(fuente.family(), Qt::CaseInsensitive) != 0) return false;
    Cara cara;
    constexpr int kAnchoNormal = 5;
    return LeerCara(fuente, cara) && cara.cursiva == EsCursiva(fuente) && cara.ancho == kAnchoNormal &&
           std::abs(cara.peso - fuente.weight()) < 100;
}

std::string Nombre(const QFont& fuente) {
    std::string nombre = "\"" + fuente.family().toStdString() + "\"";
    if (EsNegrita(fuente) && EsCursiva(fuente)) return nombre + " in bold italic";
    if (EsNegrita(fuente)) return nombre + " in bold";
    if (EsCursiva(fuente)) return nombre + " in italic";
    return nombre;
}

}  // namespace

void ComprobarFuentes(const std::vector<QFont>& fuentes) {
    for (const QFont& fuente : fuentes) {
        if (!Instalada(fuente)) {
            throw std::runtime_error("the font " + Nombre(fuente) +
                                     " is not installed (scripts/install-deps.sh installs every font the guide uses)");
        }
    }
}
