#pragma once
// The help document: the guide's HTML text laid out with its pictures on A4 pages and
// written as a PDF file.
#include <QFont>
#include <QString>
#include <set>
#include <string>
#include <vector>

#include "help/FotosDeLaAyuda.h"

// The picture names that the text's <img> elements refer to.
std::set<std::string> ImagenesDelTexto(const QString& html);

// The faces the document's text and its page footers are drawn with, each once.
std::vector<QFont> FuentesDelDocumento(const QString& html);

// Writes the PDF file in one piece: a failed write leaves no file behind, nor half of one.
// Every picture the text refers to must be among the pictures. Raises std::runtime_error.
void EscribirPdfDeLaAyuda(const QString& html, const FotosDeLaAyuda& fotos, const QString& archivo);
