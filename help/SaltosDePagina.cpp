#include "help/SaltosDePagina.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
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

// The first line of the paragraph that stands on a later page than the line before it; 0
// when the whole paragraph stands on one page.
int LineaQueEmpiezaPagina(QTextDocument& documento, const QTextBlock& parrafo, qreal alto) {
    // Asking for its place lays the document out down to it, after the last paragraph parted.
    documento.documentLayout()->blockBoundingRect(parrafo);
    const QTextLayout* lineas = parrafo.layout();
    const auto pagina = [&](int linea) {
        return static_cast<int>(std::floor((lineas->position().y() + lineas->lineAt(linea).y()) / alto));
    };
    for (int linea = 1; linea < lineas->lineCount(); ++linea) {
        if (pagina(linea) > pagina(linea - 1)) return linea;
    }
    return 0;
}

// The paragraph ends before the line; the rest, a paragraph of its own, keeps the lines'
// look: no space above it or below the part before, no first-line indent, and in a list the
// item's indent without a bullet of its own.
void PartirAntesDe(QTextDocument& documento, const QTextBlock& parrafo, int linea) {
    QTextBlockFormat parte = parrafo.blockFormat();
    parte.setBottomMargin(0);
    QTextBlockFormat resto = parrafo.blockFormat();
    resto.setTopMargin(0);
    resto.setTextIndent(0);
    if (const QTextList* lista = parrafo.textList()) {
        resto.setObjectIndex(-1);
        resto.setIndent(resto.indent() + lista->format().indent());
    }
    QTextCursor cursor(parrafo);
    cursor.setBlockFormat(parte);
    cursor.setPosition(parrafo.position() + parrafo.layout()->lineAt(linea).textStart());
    cursor.insertBlock(resto);
    documento.markContentsDirty(0, documento.characterCount());
}

}  // namespace

void EmpezarCadaPaginaConSuParrafo(QTextDocument& documento, qreal altoDePagina) {
    // A table shorter than a page is never cut (NoSepararAlPie); its paragraphs stay whole.
    for (QTextBlock parrafo = documento.begin(); parrafo.isValid(); parrafo = parrafo.next()) {
        if (QTextCursor(parrafo).currentTable() != nullptr) continue;
        if (const int linea = LineaQueEmpiezaPagina(documento, parrafo, altoDePagina); linea > 0) {
            PartirAntesDe(documento, parrafo, linea);
        }
    }
}

void NoSepararAlPie(QTextDocument& documento, qreal altoDePagina) {
    Paginas paginas(documento, altoDePagina);
    // Each mend adds a break where there was none, so there are never more than blocks.
    for (int vuelta = 0; vuelta < documento.blockCount() && paginas.EnmendarUno(); ++vuelta) {
    }
}
