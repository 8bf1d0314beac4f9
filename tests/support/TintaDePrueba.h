#pragma once
// The ink of a text in the picture a real widget paints of itself, and the ink of the same
// text drawn by the font on a canvas large enough for every glyph: when a control cuts an
// accent or a descender, its ink spans fewer rows and has fewer pixels than the font's.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace tinta_prueba {

struct Tinta {
    int primera = -1;  // the first row that holds ink, -1 when none does
    int ultima = -1;
    long pixeles = 0;
    int izquierda = -1;  // the first column that holds ink, -1 when none does
    int derecha = -1;
    int Filas() const { return primera < 0 ? 0 : ultima - primera + 1; }
    int Columnas() const { return izquierda < 0 ? 0 : derecha - izquierda + 1; }
};

// A pixel holds ink when it differs clearly from the background.
inline bool EsTinta(QColor pixel, QColor fondo) {
    const int diferencia = std::abs(pixel.red() - fondo.red()) + std::abs(pixel.green() - fondo.green()) +
                           std::abs(pixel.blue() - fondo.blue());
    return diferencia > 3 * 48;
}

inline Tinta TintaEn(const QImage& imagen, const QRect& zona, QColor fondo) {
    Tinta tinta;
    const QRect dentro = zona.intersected(imagen.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            if (!EsTinta(imagen.pixelColor(x, y), fondo)) continue;
            if (tinta.primera < 0) tinta.primera = y;
            tinta.ultima = y;
            if (tinta.izquierda < 0 || x < tinta.izquierda) tinta.izquierda = x;
            tinta.derecha = std::max(tinta.derecha, x);
            ++tinta.pixeles;
        }
    return tinta;
}

// The bands of rows that hold ink in the zone, top to bottom, each parted from the next by
// a row without ink: in the columns of the lines' first letters, one band per line.
inline std::vector<Tinta> FranjasEn(const QImage& imagen, const QRect& zona, QColor fondo) {
    std::vector<Tinta> franjas;
    const QRect dentro = zona.intersected(imagen.rect());
    bool enFranja = false;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        const Tinta fila = TintaEn(imagen, QRect(dentro.left(), y, dentro.width(), 1), fondo);
        if (fila.pixeles == 0) {
            enFranja = false;
            continue;
        }
        if (!enFranja) franjas.push_back({.primera = y, .ultima = y});
        enFranja = true;
        franjas.back().ultima = y;
        franjas.back().pixeles += fila.pixeles;
    }
    return franjas;
}

// The text drawn by the font, unclipped, in the colours given.
inline Tinta TintaDelTexto(const QFont& fuente, const QString& texto, QColor color, QColor fondo) {
    const QFontMetrics medidas(fuente);
    const int alto = QFontMetrics(fuente).height() * 4;
    QImage lienzo(medidas.horizontalAdvance(texto) + 40, alto, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(fondo);
    {
        QPainter pintor(&lienzo);
        pintor.setFont(fuente);
        pintor.setPen(color);
        pintor.drawText(QPoint(20, alto / 2), texto);
    }
    return TintaEn(lienzo, lienzo.rect(), fondo);
}

// The colour a text is drawn in, read from the pixels its glyphs cover whole: of the pixels
// of the zone that are not its most common colour (the background), the one that differs
// most from that colour. Edges blend the text into the background; a stem does not.
inline QColor ColorDeLaTinta(const QImage& imagen, const QRect& zona) {
    const QRect dentro = zona.intersected(imagen.rect());
    std::map<QRgb, int> cuentas;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) ++cuentas[imagen.pixel(x, y)];
    QRgb fondo = 0;
    int masVisto = 0;
    for (const auto& [color, cuenta] : cuentas) {
        if (cuenta > masVisto) {
            fondo = color;
            masVisto = cuenta;
        }
    }
    const auto distancia = [fondo](QRgb color) {
        return std::abs(qRed(color) - qRed(fondo)) + std::abs(qGreen(color) - qGreen(fondo)) +
               std::abs(qBlue(color) - qBlue(fondo));
    };
    QRgb tinta = fondo;
    for (const auto& [color, cuenta] : cuentas) {
        if (distancia(color) > distancia(tinta)) tinta = color;
    }
    return QColor(tinta);
}

// The ink is the colour asked for, give or take what a face too thin for whole pixels leaves
// of it (a few steps of each component).
inline ::testing::AssertionResult TintaDelColor(const QColor& tinta, const QColor& color) {
    const int diferencia = std::abs(tinta.red() - color.red()) + std::abs(tinta.green() - color.green()) +
                           std::abs(tinta.blue() - color.blue());
    if (diferencia <= 3 * 8) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ink " << tinta.name().toStdString() << ", expected "
                                         << color.name().toStdString();
}

// The widget as it paints itself.
inline QImage Foto(QWidget* widget) { return widget->grab().toImage(); }

// The picture of the widget's parent with the widget's place grown by three rows and
// columns on each side: what the widget cut off cannot show there either, and the corner
// gives the background the widget stands on.
struct Entorno {
    QImage imagen;
    QRect zona;
    QColor Fondo() const { return imagen.pixelColor(zona.topLeft()); }
    Tinta TintaDeLaZona() const { return TintaEn(imagen, zona, Fondo()); }
};

inline Entorno EntornoDe(QWidget* widget) {
    QWidget* padre = widget->parentWidget();
    return {Foto(padre), widget->geometry().adjusted(-3, -3, 3, 3)};
}

// The control shows the text whole: its ink spans the rows the font's does and has as many
// pixels.
inline ::testing::AssertionResult MuestraEntero(const Tinta& vista, const Tinta& fuente) {
    if (fuente.pixeles == 0) return ::testing::AssertionFailure() << "the font drew no ink";
    if (vista.Filas() == fuente.Filas() && vista.pixeles == fuente.pixeles) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown: " << vista.Filas() << " rows, " << vista.pixeles
                                         << " pixels; the font: " << fuente.Filas() << " rows, " << fuente.pixeles
                                         << " pixels";
}

// The widget's own text, as a label shows it in its text colour, against the font's.
inline ::testing::AssertionResult EtiquetaEntera(QWidget* etiqueta, const QString& texto) {
    const Entorno entorno = EntornoDe(etiqueta);
    const QColor color = etiqueta->palette().color(QPalette::WindowText);
    return MuestraEntero(entorno.TintaDeLaZona(), TintaDelTexto(etiqueta->font(), texto, color, entorno.Fondo()));
}

}  // namespace tinta_prueba
