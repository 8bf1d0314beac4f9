#pragma once
// Where the help document's pages break: nothing that belongs together is left apart at
// the foot of a page.
#include <QTextDocument>

// Takes to the next page a heading that would end a page, a picture whose caption would
// start the next one, and a table shorter than a page that would be cut in two (with the
// paragraph that introduces it); the headings just above go along. The document must be
// laid out on pages of the given height.
void NoSepararAlPie(QTextDocument& documento, qreal altoDePagina);

// Ends a paragraph at every page break that falls inside it, the rest going on as a
// paragraph of its own at the next page's top, looking the same. The toolkit draws a page's
// part of a paragraph with the paragraph's line just above the page too (hidden by the
// page's clip, but in the PDF's text all the same): a search would find that line twice and
// a copy would double it. The document must be laid out on pages of the given height.
void EmpezarCadaPaginaConSuParrafo(QTextDocument& documento, qreal altoDePagina);
