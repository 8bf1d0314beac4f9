// The About box and the help document find the running program wherever it was started
// from, also from a folder whose name is not UTF-8 (Linux names are bytes).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AboutBox.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/Text.h"
#include "support/AperturasDePrueba.h"
#include "support/VentanaPrincipal.h"
#include "support/VersionDePrueba.h"

TEST_F(VentanaPrincipal, AboutBoxAndHelpFindTheRunningProgramsFolder) {
    AperturasDePrueba aperturas;
    std::wstring version;
    respondedor.Luego([&version](ModalRequest& request) {
        if (const auto* caja = dynamic_cast<TAboutBox*>(request.form)) version = caja->LVersion->Caption();
        return int{mrOk};
    });
    ventana->AcercadeCdigodeBarrasInterleaved2of51->Click();
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Acerca de Zorvane");
    EXPECT_EQ(version, L"Versión " + version_prueba::TextoDe(version_prueba::VersionDelProyecto()));

    PressShortCut(*ventana, vkF1);
    EXPECT_EQ(respondedor.vistas.size(), 1u) << "no message";
    ASSERT_EQ(aperturas.abiertos.size(), 1u);
    const std::string carpeta = std::filesystem::read_symlink("/proc/self/exe").parent_path().native();
    EXPECT_EQ(ToFileName(aperturas.abiertos[0]), carpeta + "/Ayuda_Zorvane.pdf");
}

// This test program, started from such a folder, runs the test above there.
TEST(CarpetaDelPrograma, ANameThatIsNotUtf8StillOpensTheAboutBoxAndTheHelp) {
    picture_test::ScratchFolder zona;
    const auto carpeta = zona.Path() / "a\xF1o-\xFF\xFE";
    std::filesystem::create_directory(carpeta);
    const auto programa = carpeta / "zorvane_tests";
    std::error_code otroDisco;
    std::filesystem::create_hard_link("/proc/self/exe", programa, otroDisco);
    if (otroDisco) std::filesystem::copy_file(std::filesystem::read_symlink("/proc/self/exe"), programa);

    const auto corrida = picture_test::RunTool(
        "'" + programa.native() + "' --gtest_filter=VentanaPrincipal.AboutBoxAndHelpFindTheRunningProgramsFolder");
    EXPECT_EQ(corrida.exitCode, 0) << corrida.output;
    EXPECT_NE(corrida.output.find("[  PASSED  ] 1 test."), std::string::npos) << corrida.output;
}
