#include "help/SaltosDePagina.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <cmath>

namespace {

class Paginas {
public:
    Paginas(QTextDocument& documento, qreal alto) : documento_(documento), alto_(alto) {}

    // The first thing left apart at a page's foot, taken to the next page; false when
    // there is none that a page break mends.
    bool EnmendarUno() {
        for (QTextBlock bloque = documento_.begin(); bloque.isValid(); bloque = bloque.next()) {
            if (QTextTable* tabla = TablaQueEmpieza(bloque); tabla != nullptr && (Cortada(*tabla) || Aparte(*tabla))) {
                if (Mover(bloque)) return true;
            }
            const QTextBlock siguiente = bloque.next();
            if ((EsTitulo(bloque) || EsFigura(bloque)) && siguiente.isValid() &&
                PaginaDe(Arriba(siguiente)) > PaginaDe(Arriba(bloque))) {
                if (Mover(bloque)) return true;
            }
        }
        return false;
    }

private:
    static bool EsTitulo(const QTextBlock& bloque) { return bloque.blockFormat().headingLevel() > 0; }

    // A paragraph that holds one picture and nothing else: its caption follows it.
    static bool EsFigura(const QTextBlock& bloque) { return bloque.text() == QString(QChar::ObjectReplacementCharacter); }

    static QTextTable* TablaQueEmpieza(const QTextBlock& bloque) {
        QTextTable* tabla = QTextCursor(bloque).currentTable();
        return tabla != nullptr && tabla->firstPosition() == bloque.position() ? tabla : nullptr;
    }

    // The top of the block's first line: a line that would not fit at a page's foot starts
    // the next page, below where its block was placed.
    qreal Arriba(const QTextBlock& bloque) const {
        const qreal lugar = documento_.documentLayout()->blockBoundingRect(bloque).top();
        const QTextLayout* lineas = bloque.layout();
        return lineas->lineCount() > 0 ? lugar + lineas->lineAt(0).y() : lugar;
    }

    int PaginaDe(qreal y) const { return static_cast<int>(std::floor(y / alto_)); }

    bool Cortada(QTextTable& tabla) const {
        const QRectF zona = documento_.documentLayout()->frameBoundingRect(&tabla);
        return zona.height() < alto_ && PaginaDe(zona.top()) != PaginaDe(zona.bottom() - 1);
    }

    // A table that starts a page while what introduces it ends the one before.
    bool Aparte(QTextTable& tabla) const {
        const QTextBlock anterior = documento_.findBlock(tabla.firstPosition()).previous();
        const qreal arriba = documento_.documentLayout()->frameBoundingRect(&tabla).top();
        return anterior.isValid() && PaginaDe(arriba) > PaginaDe(Arriba(anterior));
    }

    // A page break before the block, or before the headings right above it (and above a
    // table's introduction); false when
    // that place already starts a page or has its break.
    bool Mover(const QTextBlock& desde) {
        QTextBlock inicio = desde;
        // A table takes along the paragraph that introduces it.
        if (TablaQueEmpieza(desde) != nullptr && desde.previous().isValid() && !EsTitulo(desde.previous())) {
            inicio = desde.previous();
        }
        while (inicio.previous().isValid() && EsTitulo(inicio.previous())) inicio = inicio.previous();
        if (QTextTable* tabla = TablaQueEmpieza(inicio)) {
            QTextTableFormat formato = tabla->format();
            const qreal arriba = documento_.documentLayout()->frameBoundingRect(tabla).top();
            if (formato.pageBreakPolicy() != QTextFormat::PageBreak_Auto || EmpiezaPagina(arriba)) return false;
            formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            tabla->setFormat(formato);
        } else {
            if (inicio.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto ||
                EmpiezaPagina(Arriba(inicio))) {
                return false;
            }
            QTextBlockFormat formato;
            formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(inicio).mergeBlockFormat(formato);
        }
        // Laid out again from the start, so every place below is measured anew.
        documento_.markContentsDirty(0, documento_.characterCount());
        return true;
    }

    bool EmpiezaPagina(qreal y) const { return y - PaginaDe(y) * alto_ < 1; }

    QTextDocument& documento_;
    const qreal alto_;
};

}  // namespace

void NoSepararAlPie(QTextDocument& documento, qreal altoDePagina) {
    Paginas paginas(documento, altoDePagina);
    // Each mend adds a break where there was none, so there are never more than blocks.
    for (int vuelta = 0; vuelta < documento.blockCount() && paginas.EnmendarUno(); ++vuelta) {
    }
}
