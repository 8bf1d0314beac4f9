#include "help/FuentesDeLaAyuda.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>

namespace {

bool EsCursiva(const QFont& fuente) { return fuente.style() != QFont::StyleNormal; }
bool EsNegrita(const QFont& fuente) { return fuente.weight() >= QFont::DemiBold; }

// The font database lists only the faces that font files give; the toolkit's slanted or
// thickened stand-ins are not among them.
bool Instalada(const QFont& fuente) {
    const QString familia = fuente.family();
    for (const QString& estilo : QFontDatabase::styles(familia)) {
        const QFont cara = QFontDatabase::font(familia, estilo, 10);
        if (EsCursiva(cara) == EsCursiva(fuente) && EsNegrita(cara) == EsNegrita(fuente)) return true;
    }
    return false;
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
