// The data folder keeps the options and the records also when its name is not UTF-8
// (Linux names are bytes): every file is made and found under the folder's own bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/VentanaPrincipal.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/windows/Application.h"
#include "support/BaseDePrueba.h"
#include "support/ComandosDePrueba.h"
#include "support/DatosDePrueba.h"

namespace {

namespace fs = std::filesystem;

// XDG_DATA_HOME names the folder for the test's length, and is given back after it.
class CarpetaDeDatosComo {
public:
    // Keeps the variable's earlier value for the destructor to write back. Copying is deleted so
    // that only one restore happens.
    explicit CarpetaDeDatosComo(const fs::path& carpeta) : antes_(std::getenv("XDG_DATA_HOME")) {
        setenv("XDG_DATA_HOME", carpeta.c_str(), 1);
    }
    ~CarpetaDeDatosComo() { setenv("XDG_DATA_HOME", antes_.c_str(), 1); }
    CarpetaDeDatosComo(const CarpetaDeDatosComo&) = delete;
    CarpetaDeDatosComo& operator=(const CarpetaDeDatosComo&) = delete;

private:
    std::string antes_;
};

class CarpetaDeDatos : public ::testing::Test {
protected:
    // Closing in TearDown releases the window even when a test stops partway.
    void TearDown() override { Cerrar(); }

    void Arrancar() {
        // Creates and shows the main window through the application, as a real start does. Presets
        // and records are read from the data folder at this point.
        Application.CreateForm(FZorvane);
        ventana = FZorvane;
        ventana->Show();
    }
    void Cerrar() {
        // Returns early when no window is open, so calling this twice, or after a test that closed
        // the window itself, does nothing.
        if (ventana == nullptr) return;
        Application.ReleaseMainForm();
        FZorvane = nullptr;
        ventana = nullptr;
    }

    Respondedor respondedor;
    TFZorvane* ventana = nullptr;
};

TEST_F(CarpetaDeDatos, AFolderWhoseNameIsNotUtf8KeepsThePresetsAndTheRecords) {
    picture_test::ScratchFolder zona;
    const fs::path datos = zona.Path() / "caf\xE9";
    // The program's files are expected two levels under the data folder.
    const fs::path programa = datos / "Velmora" / "Zorvane";
    const CarpetaDeDatosComo comoDatos(datos);

    Arrancar();
    EXPECT_TRUE(respondedor.vistas.empty()) << "no box at the first start";
    EXPECT_TRUE(fs::is_regular_file(programa / "presets.ini"));
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Default");

    // The value 77 is saved into the Mio preset. A record is then saved, its first field cleared
    // and the record chosen again, so the check below proves it was read back.
    ventana->Edit8->SetText(L"77");
    comandos_prueba::GuardarPresetInicial(respondedor, *ventana, L"Mio");
    datos_prueba::EscribirDatosValidos(*ventana);
    comandos_prueba::GuardarRegistroComo(respondedor, *ventana, L"Cliente");
    ventana->Edit1->SetText(L"");
    comandos_prueba::ElegirRegistro(respondedor, *ventana, L"Cliente");
    EXPECT_EQ(ventana->Edit1->Text(), L"30500010912") << "the record came back";
    // The sqlite3 output separates columns with a bar and ends each row with a newline.
    EXPECT_EQ(base_prueba::Sqlite(programa / "barras.bd", "SELECT NOMBRE, CUIT FROM CLIENTES;"), "Cliente|30500010912\n");
    EXPECT_NE(picture_test::ReadText(programa / "presets.ini").find("[Mio]"), std::string::npos);
    for (const Pregunta& vista : respondedor.vistas) {
        EXPECT_EQ(vista.texto.find(L"Unable"), std::wstring::npos);
        EXPECT_NE(vista.titulo, L"Error");
    }

    Cerrar();
    // Clearing the boxes means the next check covers only the second start.
    respondedor.vistas.clear();
    Arrancar();
    EXPECT_TRUE(respondedor.vistas.empty());
    // The second start must read Mio back as the start-up preset, with its 77, from the same
    // bytes-named folder.
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Mio");
    EXPECT_EQ(ventana->Edit8->Text(), L"77");
    // Nothing was made anywhere but in the folder itself.
    EXPECT_EQ(zona.Names(), std::vector<std::string>{"caf\xE9"});
}

}  // namespace
