// The help document as the build leaves it and as other programs read it: a PDF file beside
// the program, whose text names every command of the real main menu and the two files, once
// each line, with its fonts embedded and the pictures its text refers to.
#include <gtest/gtest.h>

#include <QString>
#include <QTextDocument>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/Text.h"
#include "support/VentanaPrincipal.h"

namespace {

const std::filesystem::path kDocumento = ZORVANE_AYUDA_PDF;

// What one of poppler's tools says of the document; fails the test when the tool is missing.
std::string Poppler(const std::string& herramienta, const std::string& opciones = "", const std::string& salida = "") {
    EXPECT_TRUE(picture_test::ToolInstalled(herramienta)) << herramienta << " is missing (Debian package poppler-utils)";
    const auto corrida =
        picture_test::RunTool(herramienta + " " + opciones + " '" + kDocumento.string() + "' " + salida);
    EXPECT_EQ(corrida.exitCode, 0) << herramienta << ": " << corrida.output;
    return corrida.output;
}

// Runs of blanks and line breaks as one blank: a caption may be broken across lines.
std::string UnEspacio(const std::string& texto) {
    std::string unido;
    for (const char c : texto) {
        const bool blanco = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!blanco) unido += c;
        else if (!unido.empty() && unido.back() != ' ') unido += ' ';
    }
    return unido;
}

// The captions of the menu and of its submenus, without the accelerator marks.
void Titulos(const TMenuItem& item, std::vector<std::string>& titulos) {
    if (item.IsSeparator()) return;
    std::wstring titulo = item.Caption();
    std::erase(titulo, L'&');
    titulos.push_back(ToUtf8(titulo));
    for (int i = 0; i < item.Count(); ++i) Titulos(item.Items(i), titulos);
}

// The names in the src="..." of every <img> tag of the guide's source.
std::set<std::string> ImagenesDelTexto() {
    const std::string html = picture_test::ReadText(ZORVANE_AYUDA_HTML);
    std::set<std::string> nombres;
    for (std::size_t etiqueta = html.find("<img"); etiqueta != std::string::npos; etiqueta = html.find("<img", etiqueta + 1)) {
        const std::size_t fin = html.find('>', etiqueta);
        const std::size_t src = html.find(" src=\"", etiqueta);
        if (src == std::string::npos || src > fin) continue;
        const std::size_t desde = src + 6;
        nombres.insert(html.substr(desde, html.find('"', desde) - desde));
    }
    return nombres;
}

// The whitespace-separated words of a line.
std::vector<std::string> Palabras(const std::string& linea) {
    std::istringstream campos(linea);
    std::vector<std::string> palabras;
    for (std::string campo; campos >> campo;) palabras.push_back(campo);
    return palabras;
}

// How many times the text holds the piece, pieces not overlapping.
int Veces(const std::string& texto, const std::string& pieza) {
    int veces = 0;
    for (std::size_t en = texto.find(pieza); en != std::string::npos; en = texto.find(pieza, en + pieza.size())) ++veces;
    return veces;
}

// The guide's text as a reader sees it, without its markup: a no-break space as a blank.
std::string TextoDelHtml() {
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(picture_test::ReadText(ZORVANE_AYUDA_HTML)));
    return UnEspacio(documento.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')).toStdString());
}

bool EsNumero(const std::string& palabra) {
    return !palabra.empty() && palabra.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

TEST(DocumentoDeAyuda, StandsBesideTheProgramAsAnA4PdfThatAReaderOpens) {
    EXPECT_EQ(kDocumento.parent_path(), std::filesystem::path(ZORVANE_EXECUTABLE).parent_path());
    ASSERT_TRUE(std::filesystem::is_regular_file(kDocumento)) << kDocumento;
    const std::string info = Poppler("pdfinfo");
    EXPECT_NE(info.find("Title:           Ayuda de Zorvane\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::size_t paginas = info.find("\nPages:");
    ASSERT_NE(paginas, std::string::npos) << info;
    const std::vector<std::string> linea = Palabras(info.substr(paginas + 1, info.find('\n', paginas + 1) - paginas - 1));
    ASSERT_EQ(linea.size(), 2u) << info;
    ASSERT_TRUE(EsNumero(linea[1])) << info;
    EXPECT_GE(std::stoi(linea[1]), 2);
}

// Without its fonts the text would show in whatever the reader's machine substitutes.
TEST(DocumentoDeAyuda, EmbedsEveryFontItsTextUses) {
    std::istringstream lineas(Poppler("pdffonts"));
    int fuentes = 0;
    for (std::string linea; std::getline(lineas, linea);) {
        if (linea.empty() || linea.starts_with("name") || linea.starts_with("---")) continue;
        ++fuentes;
        // name, type, encoding, then "emb sub uni object ID": the fourth from the end says embedded.
        const std::vector<std::string> columnas = Palabras(linea);
        ASSERT_GE(columnas.size(), 5u) << linea;
        EXPECT_EQ(columnas[columnas.size() - 5], "yes") << linea;
    }
    EXPECT_GT(fuentes, 0);
}

TEST_F(VentanaPrincipal, TheHelpNamesEveryCommandOfTheMainMenuAndTheTwoFiles) {
    const std::string texto = UnEspacio(Poppler("pdftotext", "-enc UTF-8", "-"));
    std::vector<std::string> buscados = {"CUIT", "CAI", "presets.ini", "barras.bd"};
    for (int i = 0; i < ventana->MainMenu1->Count(); ++i) Titulos(ventana->MainMenu1->Items(i), buscados);
    ASSERT_GT(buscados.size(), 20u) << "the main menu was not walked";
    for (const std::string& buscado : buscados) {
        EXPECT_NE(texto.find(UnEspacio(buscado)), std::string::npos) << "not in the help: " << buscado;
    }
}

// A line cut by a page break was in the text twice, at the foot of one page and in the top
// margin of the next: a search found it twice and a copy doubled it. Every line the PDF's
// text holds stands in it no more often than in the guide's text (lines that join table
// cells, or the page footers, are in no line of the guide and tell nothing here).
TEST(DocumentoDeAyuda, HoldsEachLineOfTheGuideNoMoreOftenThanTheGuideDoes) {
    const std::string guia = TextoDelHtml();
    std::istringstream lineas(Poppler("pdftotext", "-enc UTF-8", "-"));
    std::map<std::string, int> enElDocumento;
    for (std::string linea; std::getline(lineas, linea);) {
        linea = UnEspacio(linea);
        if (!linea.empty() && linea != " ") ++enElDocumento[linea];
    }
    ASSERT_GT(enElDocumento.size(), 100u) << "the document's text was not read";
    int comparadas = 0;
    for (const auto& [linea, veces] : enElDocumento) {
        const int enLaGuia = Veces(guia, linea);
        if (enLaGuia == 0) continue;
        ++comparadas;
        EXPECT_LE(veces, enLaGuia) << "more often in the document than in the guide: " << linea;
    }
    EXPECT_GT(comparadas, 100) << "the guide's lines were not found in the document";
}

TEST(DocumentoDeAyuda, HoldsAtLeastThePicturesItsTextRefersTo) {
    const std::set<std::string> referidas = ImagenesDelTexto();
    ASSERT_GE(referidas.size(), 4u) << "the main window, the options tab, the preset dialog, the saved records";
    std::istringstream lineas(Poppler("pdfimages", "-list"));
    int imagenes = 0;
    for (std::string linea; std::getline(lineas, linea);) {
        // page, number, then the type: "image" for a picture (a mask or stencil otherwise).
        const std::vector<std::string> columnas = Palabras(linea);
        if (columnas.size() > 2 && EsNumero(columnas[0]) && EsNumero(columnas[1]) && columnas[2] == "image") ++imagenes;
    }
    EXPECT_GE(imagenes, static_cast<int>(referidas.size()));
}
