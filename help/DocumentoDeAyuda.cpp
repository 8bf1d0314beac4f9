#include "help/DocumentoDeAyuda.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "help/SaltosDePagina.h"

namespace {

// Dots per inch of the PDF's page coordinates; the text's sizes in pixels are at 96.
constexpr int kResolucion = 300;
constexpr qreal kPixelesPorPulgada = 96.0;
const QMarginsF kMargenesMm(20, 18, 20, 20);

// Runs over every picture of the document, in tables too, with a cursor that selects it.
// The places are taken first: the action may change the formats under a running walk.
// A picture is one character of the text; two alike side by side share one fragment.
void ParaCadaImagen(QTextDocument& documento, const std::function<void(QTextCursor&, QTextImageFormat)>& accion) {
    std::vector<std::pair<int, QTextImageFormat>> imagenes;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        for (auto trozo = bloque.begin(); !trozo.atEnd(); ++trozo) {
            const QTextFragment fragmento = trozo.fragment();
            if (!fragmento.charFormat().isImageFormat()) continue;
            for (int i = 0; i < fragmento.length(); ++i) {
                imagenes.emplace_back(fragmento.position() + i, fragmento.charFormat().toImageFormat());
            }
        }
    }
    for (const auto& [posicion, formato] : imagenes) {
        QTextCursor cursor(&documento);
        cursor.setPosition(posicion);
        cursor.setPosition(posicion + 1, QTextCursor::KeepAnchor);
        accion(cursor, formato);
    }
}

// Each picture at half its pixels (they are grabbed at twice the screen's density), and
// never wider than the text.
void ColocarImagenes(QTextDocument& documento, const FotosDeLaAyuda& fotos, qreal anchoDelTexto) {
    ParaCadaImagen(documento, [&](QTextCursor& cursor, QTextImageFormat formato) {
        const std::string nombre = formato.name().toStdString();
        const auto foto = fotos.find(nombre);
        if (foto == fotos.end()) throw std::runtime_error("the text refers to a picture that was not made: " + nombre);
        documento.addResource(QTextDocument::ImageResource, QUrl(formato.name()), foto->second);
        const QSizeF tamano = foto->second.deviceIndependentSize();
        const qreal escala = std::min(1.0, anchoDelTexto / tamano.width());
        formato.setWidth(tamano.width() * escala);
        formato.setHeight(tamano.height() * escala);
        cursor.setCharFormat(formato);
    });
}

// Without ligatures: a reader searching the document for "Metafile" or "configuración"
// would not find them written with one "fi" glyph.
QFont FuenteDelTexto() {
    QFont fuente(QStringLiteral("DejaVu Sans"), 10);
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    return fuente;
}

QFont FuenteDelPie() {
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPointSizeF(8);
    return fuente;
}

void PieDePagina(QPainter& pintor, const QRectF& pagina, int numero, int total) {
    pintor.setFont(FuenteDelPie());
    pintor.setPen(QColor(0x55, 0x55, 0x55));
    const qreal separacion = kResolucion * 6 / 25.4;  // 6 mm below the text
    const QRectF pie(0, pagina.height() + separacion / 2, pagina.width(), separacion);
    pintor.drawText(pie, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ayuda de Zorvane"));
    pintor.drawText(pie, Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Página %1 de %2").arg(numero).arg(total));
}

}  // namespace

std::set<std::string> ImagenesDelTexto(const QString& html) {
    QTextDocument documento;
    documento.setHtml(html);
    std::set<std::string> nombres;
    ParaCadaImagen(documento, [&nombres](QTextCursor&, const QTextImageFormat& formato) {
        nombres.insert(formato.name().toStdString());
    });
    return nombres;
}

std::vector<QFont> FuentesDelDocumento(const QString& html) {
    QTextDocument documento;
    documento.setDefaultFont(FuenteDelTexto());
    documento.setHtml(html);
    std::vector<QFont> fuentes;
    std::set<std::tuple<QString, bool, QFont::Style>> vistas;
    const auto agregar = [&](const QFont& fuente) {
        if (vistas.emplace(fuente.family(), fuente.bold(), fuente.style()).second) fuentes.push_back(fuente);
    };
    agregar(FuenteDelPie());
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        for (auto trozo = bloque.begin(); !trozo.atEnd(); ++trozo) {
            agregar(trozo.fragment().charFormat().font().resolve(documento.defaultFont()));
        }
    }
    return fuentes;
}

void EscribirPdfDeLaAyuda(const QString& html, const FotosDeLaAyuda& fotos, const QString& archivo) {
    QSaveFile salida(archivo);
    if (!salida.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write " + archivo.toStdString() + ": " + salida.errorString().toStdString());
    }
    {
        QPdfWriter pdf(&salida);
        pdf.setTitle(QStringLiteral("Ayuda de Zorvane"));
        pdf.setCreator(QStringLiteral("Zorvane"));
        pdf.setResolution(kResolucion);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargenesMm,
                                      QPageLayout::Millimeter));
        const QRectF pagina(QPointF(0, 0), pdf.pageLayout().paintRectPixels(kResolucion).size());

        QTextDocument documento;
        documento.setDefaultFont(FuenteDelTexto());
        documento.setDocumentMargin(0);
        documento.setHtml(html);
        ColocarImagenes(documento, fotos, pagina.width() * kPixelesPorPulgada / kResolucion);
        // Laid out on the pages only now, once every picture has its size: a picture resized
        // after the layout leaves the text after it where the old size put it.
        documento.documentLayout()->setPaintDevice(&pdf);
        documento.setPageSize(pagina.size());
        NoSepararAlPie(documento, pagina.height());
        EmpezarCadaPaginaConSuParrafo(documento, pagina.height());

        QPainter pintor(&pdf);
        // Screenshots stay sharp: text in a picture blurs under lossy compression.
        pintor.setRenderHint(QPainter::LosslessImageRendering);
        const int total = documento.pageCount();
        for (int numero = 1; numero <= total; ++numero) {
            if (numero > 1) pdf.newPage();
            // The page's own part of the text, its last device pixel row left to the next page:
            // what starts there (a picture's frame) would otherwise show at this page's foot.
            const QRectF recorte =
                pagina.translated(0, (numero - 1) * pagina.height()).adjusted(0, 0, 0, -1);
            pintor.save();
            pintor.translate(0, -recorte.top());
            pintor.setClipRect(recorte);
            QAbstractTextDocumentLayout::PaintContext contexto;
            // A line that ends right on the page's top belongs to the page before; with the
            // page's own top row it would be drawn, and be in the text, here too.
            contexto.clip = recorte.adjusted(0, 1, 0, 0);
            documento.documentLayout()->draw(&pintor, contexto);
            pintor.restore();
            PieDePagina(pintor, pagina, numero, total);
        }
    }
    if (!salida.commit()) {
        throw std::runtime_error("cannot write " + archivo.toStdString() + ": " + salida.errorString().toStdString());
    }
}
