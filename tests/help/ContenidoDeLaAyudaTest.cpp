// F1 in the real program, on an X server of its own, reaches the desktop: the desktop's
// opener hands the help document beside the executable to the program that the desktop
// has chosen for PDF documents, here a recorder of what it is given.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/PictureTestSupport.h"
#include "support/ServidorXDePrueba.h"

namespace {

using namespace servidor_x_prueba;

void Escribir(const std::filesystem::path& archivo, const std::string& texto) {
    std::filesystem::create_directories(archivo.parent_path());
    std::ofstream(archivo) << texto;
}

// The complete lines the recorder wrote.
std::vector<std::string> Lineas(const std::filesystem::path& archivo) {
    std::istringstream texto(picture_test::ReadText(archivo));
    std::vector<std::string> lineas;
    for (std::string linea; std::getline(texto, linea);) {
        if (!texto.eof()) lineas.push_back(linea);
    }
    return lineas;
}

}  // namespace

TEST(ContenidoDeLaAyuda, F1InTheRealWindowHandsTheDocumentBesideTheProgramToTheDesktopsPdfViewer) {
    for (const char* herramienta : {"Xvfb", "xdotool", "xdg-open", "file"}) {
        ASSERT_TRUE(picture_test::ToolInstalled(herramienta))
            << herramienta << " is missing (Debian packages xvfb, xdotool, xdg-utils, file)";
    }
    const std::filesystem::path documento =
        std::filesystem::canonical(ZORVANE_EXECUTABLE).parent_path() / "Ayuda_Zorvane.pdf";
    ASSERT_TRUE(std::filesystem::exists(documento)) << documento;

    // The desktop of the test: a recorder is its program for PDF documents.
    picture_test::ScratchFolder carpeta;
    const auto datos = carpeta.Path() / "datos";
    const auto configuracion = carpeta.Path() / "configuracion";
    const auto registro = carpeta.Path() / "abiertos.txt";
    const auto visor = carpeta.Path() / "visor";
    Escribir(visor, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + registro.string() + "'\n");
    std::filesystem::permissions(visor, std::filesystem::perms::owner_all);
    Escribir(datos / "applications" / "visor-de-prueba.desktop",
             "[Desktop Entry]\nType=Application\nName=Visor de prueba\nExec=" + visor.string() +
                 " %f\nMimeType=application/pdf;\n");
    Escribir(configuracion / "mimeapps.list", "[Default Applications]\napplication/pdf=visor-de-prueba.desktop\n");

    const ServidorX servidor;
    ASSERT_FALSE(servidor.Pantalla().empty()) << "Xvfb did not start";
    // A plain desktop: xdg-open asks no desktop's own opener, and falls back on no browser
    // of the machine's.
    const auto programa = ProgramaReal(servidor, carpeta.Path(), {{"XDG_CURRENT_DESKTOP", "X-Generic"}, {"BROWSER", ""}});
    ASSERT_TRUE(programa->Empezo());
    const std::string ventana = VentanaPrincipalEn(servidor);
    ASSERT_FALSE(ventana.empty()) << "the main window did not show";

    // Without a window manager the window gets the keyboard only when asked; a key pressed
    // before the program has heard of it is pressed again.
    ASSERT_TRUE(Esperar([&] {
        picture_test::RunTool(Xdotool(servidor) + "windowfocus --sync " + ventana + " key F1");
        return Esperar([&] { return !Lineas(registro).empty(); }, std::chrono::seconds(3));
    })) << "F1 opened nothing";

    for (const std::string& abierto : Lineas(registro)) EXPECT_EQ(abierto, documento.string());
    EXPECT_EQ(documento, std::filesystem::canonical(ZORVANE_AYUDA_PDF)) << "the build's own document";
}
