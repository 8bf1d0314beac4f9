#pragma once
// Where the help document's pages break: nothing that belongs together is left apart at
// the foot of a page.
#include <QTextDocument>

// Takes to the next page a heading that would end a page, a picture whose caption would
// start the next one, and a table shorter than a page that would be cut in two (with the
// paragraph that introduces it); the headings just above go along. The document must be
// laid out on pages of the given height.
void NoSepararAlPie(QTextDocument& documento, qreal altoDePagina);
