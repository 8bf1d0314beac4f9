// A paragraph and a list item longer than a page, written as the help document is written:
// every line stands once in the PDF's text, also the lines on either side of a page break.
#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <sstream>
#include <string>

#include "help/DocumentoDeAyuda.h"
#include "platform/graphics/PictureTestSupport.h"

namespace {

// Sentences told apart by their number, enough to fill pages.
std::string Frases(const std::string& palabra, int cuantas) {
    std::string texto;
    for (int i = 1; i <= cuantas; ++i) texto += palabra + " " + std::to_string(i) + " de un texto que no cabe en una pagina. ";
    return texto;
}

// The pages' text without their footers, its lines joined by one blank: a sentence may be
// broken across lines and pages.
std::string TextoSinPies(const std::string& texto) {
    std::istringstream lineas(texto);
    std::string unido;
    for (std::string linea; std::getline(lineas, linea);) {
        std::erase(linea, '\f');  // a page's first line starts with a form feed
        if (linea.find_first_not_of(' ') == std::string::npos || linea == "Ayuda de Zorvane" ||
            linea.starts_with("Página ")) {
            continue;
        }
        unido += linea + ' ';
    }
    return unido;
}

int Veces(const std::string& texto, const std::string& pieza) {
    int veces = 0;
    for (std::size_t en = texto.find(pieza); en != std::string::npos; en = texto.find(pieza, en + pieza.size())) ++veces;
    return veces;
}

}  // namespace

TEST(SaltosDePagina, ALineBesideAPageBreakStandsOnceInTheText) {
    ASSERT_TRUE(picture_test::ToolInstalled("pdftotext")) << "pdftotext is missing (Debian package poppler-utils)";
    constexpr int kFrases = 300;  // about three pages of each
    const std::string html = "<html><body><p>" + Frases("Frase", kFrases) + "</p><ul><li>" + Frases("Punto", kFrases) +
                             "</li></ul></body></html>";
    const picture_test::ScratchFolder carpeta;
    const auto documento = carpeta.Path() / "documento.pdf";
    EscribirPdfDeLaAyuda(QString::fromStdString(html), {}, QString::fromStdString(documento.string()));

    const auto texto = picture_test::RunTool("pdftotext -enc UTF-8 '" + documento.string() + "' -");
    ASSERT_EQ(texto.exitCode, 0) << texto.output;
    ASSERT_GE(Veces(texto.output, "Página "), 5) << "the paragraph and the item did not fill the pages";
    const std::string unido = TextoSinPies(texto.output);
    for (const char* palabra : {"Frase", "Punto"}) {
        for (int i = 1; i <= kFrases; ++i) {
            const std::string frase = std::string(palabra) + " " + std::to_string(i) + " de un";
            EXPECT_EQ(Veces(unido, frase), 1) << frase;
        }
    }
}
