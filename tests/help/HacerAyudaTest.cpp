// The help document's builder on a machine without the fonts the guide is drawn with: it
// stops, names the face it lacks and leaves no document, neither a new one in another face
// nor an older one at the same place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/PictureTestSupport.h"

namespace {

const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu";

// A font configuration that knows only the given files of DejaVu.
std::filesystem::path ConfiguracionCon(const std::filesystem::path& carpeta, const std::vector<std::string>& archivos) {
    const auto fuentes = carpeta / "fuentes";
    std::filesystem::create_directories(fuentes);
    for (const std::string& archivo : archivos) std::filesystem::create_symlink(kDejaVu / archivo, fuentes / archivo);
    const auto configuracion = carpeta / "fonts.conf";
    std::ofstream(configuracion) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>"
                                 << fuentes.string() << "</dir><cachedir>" << (carpeta / "cache").string()
                                 << "</cachedir></fontconfig>\n";
    return configuracion;
}

struct SinFuentes {
    const char* caso;
    std::vector<std::string> archivos;  // the DejaVu files the machine has
    const char* falta;                  // the face the builder must name
};

}  // namespace

TEST(HacerAyuda, WithoutAFaceOfTheGuideStopsNamingItAndLeavesNoDocument) {
    const SinFuentes casos[] = {
        {"no DejaVu at all", {}, "the font \"DejaVu Sans\" is not installed"},
        // What fonts-dejavu-core alone gives: the captions' italic face is missing.
        {"the upright faces only",
         {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
         "the font \"DejaVu Sans\" in italic is not installed"},
        // The condensed oblique is filed under "DejaVu Sans" as an italic too, but is narrower.
        {"the condensed oblique in place of the oblique",
         {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf", "DejaVuSansCondensed-Oblique.ttf",
          "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf"},
         "the font \"DejaVu Sans\" in italic is not installed"},
        // Lighter than the text's regular weight.
        {"the extra-light face in place of the book face",
         {"DejaVuSans-ExtraLight.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf",
          "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf"},
         "the font \"DejaVu Sans\" is not installed"},
    };
    for (const SinFuentes& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const std::string& archivo : c.archivos) ASSERT_TRUE(std::filesystem::exists(kDejaVu / archivo)) << archivo;
        const picture_test::ScratchFolder carpeta;
        const auto configuracion = ConfiguracionCon(carpeta.Path(), c.archivos);
        // A document of an earlier build stands where the new one goes.
        const auto documento = carpeta.Path() / "Ayuda_Zorvane.pdf";
        std::ofstream(documento) << "%PDF-1.4 of an earlier build";

        const auto corrida = picture_test::RunTool("env FONTCONFIG_FILE='" + configuracion.string() + "' '" +
                                                   ZORVANE_AYUDA_BUILDER + "' '" + ZORVANE_AYUDA_HTML + "' '" +
                                                   documento.string() + "'");
        EXPECT_NE(corrida.exitCode, 0) << corrida.output;
        EXPECT_NE(corrida.output.find(c.falta), std::string::npos) << corrida.output;
        EXPECT_FALSE(std::filesystem::exists(documento));
    }
}
