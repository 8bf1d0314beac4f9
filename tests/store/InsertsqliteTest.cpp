// The save-record dialog: its layout, the file it makes when missing, and saving a record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/windows/UserInput.h"
#include "store/GuardaDatosSQLite.h"
#include "support/BaseDePrueba.h"
#include "support/Respondedor.h"

namespace {

// Expected position and size, in pixels.
struct Lugar {
    int left, top, width, height;
};

// Each failure message is tagged with the control's name, so the failing control can be told
// apart.
void EsperarLugar(const TControl& control, const Lugar& lugar, const char* nombre) {
    EXPECT_EQ(control.Left(), lugar.left) << nombre;
    EXPECT_EQ(control.Top(), lugar.top) << nombre;
    EXPECT_EQ(control.Width(), lugar.width) << nombre;
    EXPECT_EQ(control.Height(), lugar.height) << nombre;
}

// Each test gets a fresh customer file and a Respondedor that records every message box and modal
// request.
class GuardarSQLite : public ::testing::Test {
protected:
    // A shown dialog with the five data fields filled as the main window would.
    std::unique_ptr<TFGuardarSQLite> Dialogo(const std::wstring& cuit = L"30-50001091-2", const std::wstring& pos = L"00001") {
        auto dialogo = std::make_unique<TFGuardarSQLite>(nullptr);
        dialogo->Edit2->SetText(cuit);
        dialogo->Edit3->SetText(L"001.  Facturas A");
        dialogo->Edit4->SetText(pos);
        dialogo->Edit5->SetText(L"12345678901234");
        dialogo->Edit6->SetText(L"31/12/2020");
        // Shown so that TypeText and ClickWithMouse reach the controls as real input.
        dialogo->Show();
        return dialogo;
    }

    base_prueba::ArchivoClientes archivo;
    Respondedor respondedor;
};

}  // namespace

TEST_F(GuardarSQLite, HasItsLayoutAndStartsOnAceptar) {
    TFGuardarSQLite dialogo(nullptr);
    EXPECT_EQ(dialogo.Caption(), L"Elija un nombre para este conjunto de datos: ");
    EXPECT_EQ(dialogo.ClientWidth(), 376);
    EXPECT_EQ(dialogo.ClientHeight(), 251);
    EXPECT_EQ(dialogo.Font().Color, clBlue);
    EXPECT_EQ(dialogo.Font().Height, -11);
    EsperarLugar(*dialogo.BAceptar, {286, 176, 75, 25}, "BAceptar");
    EsperarLugar(*dialogo.BCancelar, {286, 208, 75, 25}, "BCancelar");
    EsperarLugar(*dialogo.GroupBox1, {24, 8, 241, 225}, "GroupBox1");
    EXPECT_EQ(dialogo.GroupBox1->Font().Color, clNavy);
    EXPECT_EQ(dialogo.BAceptar->Caption(), L"Aceptar");
    EXPECT_EQ(dialogo.BAceptar->ModalResult(), mrOk);
    EXPECT_EQ(dialogo.BCancelar->Caption(), L"Cancelar");
    EXPECT_EQ(dialogo.BCancelar->ModalResult(), mrCancel);
    EXPECT_EQ(dialogo.BAceptar->TabOrder(), 0);
    EXPECT_EQ(dialogo.BCancelar->TabOrder(), 1);
    EXPECT_EQ(dialogo.GroupBox1->TabOrder(), 2);
    const struct {
        TLabel* etiqueta;
        TEdit* campo;
        const wchar_t* texto;
        int arriba;
    } filas[] = {
        {dialogo.Label1.get(), dialogo.Edit1.get(), L"Nombre", 21},
        {dialogo.Label2.get(), dialogo.Edit2.get(), L"CUIT", 69},
        {dialogo.Label3.get(), dialogo.Edit3.get(), L"Comprobante", 96},
        {dialogo.Label4.get(), dialogo.Edit4.get(), L"Punto de venta", 123},
        {dialogo.Label5.get(), dialogo.Edit5.get(), L"CAI", 150},
        {dialogo.Label6.get(), dialogo.Edit6.get(), L"Fecha de Vto.", 177},
    };
    int orden = 0;
    for (const auto& fila : filas) {
        EXPECT_EQ(fila.etiqueta->Caption(), fila.texto);
        // Labels are right-aligned to x = 92, and fields start at 98. Each label sits 3 px below
        // its field's top; for example, the Nombre field top is 21 and its label top is 24.
        EXPECT_EQ(fila.etiqueta->Left() + fila.etiqueta->Width(), 92) << orden;
        EXPECT_EQ(fila.etiqueta->Top(), fila.arriba + 3) << orden;
        EsperarLugar(*fila.campo, {98, fila.arriba, 121, 21}, "field");
        EXPECT_EQ(fila.campo->Parent(), dialogo.GroupBox1.get());
        // The fields' tab order, 0 to 5, counts within GroupBox1. It is separate from the buttons'
        // order on the form.
        EXPECT_EQ(fila.campo->TabOrder(), orden++);
    }

    // Luego runs inside ShowModal, while the dialog is the modal window.
    respondedor.Luego([&](ModalRequest& pedido) {
        EXPECT_EQ(pedido.form, &dialogo);
        ProcessPendingEvents();
        EXPECT_EQ(dialogo.ActiveControl(), dialogo.BAceptar.get());
        // The read-only fields keep what the caller wrote.
        dialogo.Edit2->SetFocus();
        // Edit2 was never set in this test, so after typing it still holds the empty text the
        // caller gave it.
        TypeText(*dialogo.Edit2, L"99");
        EXPECT_EQ(dialogo.Edit2->Text(), L"");
        ClickWithMouse(*dialogo.BCancelar);
        return dialogo.ModalResult();
    });
    // ShowModal returns the result of the button that closed the dialog.
    EXPECT_EQ(dialogo.ShowModal(), mrCancel);
}

TEST_F(GuardarSQLite, BuildingItMakesTheMissingFileWithItsTableAndLeavesAPresentOneAlone) {
    { TFGuardarSQLite dialogo(nullptr); }
    ASSERT_TRUE(std::filesystem::is_regular_file(archivo.Ruta()));
    EXPECT_EQ(archivo.Sqlite(".tables"), "CLIENTES\n");
    archivo.Sqlite("INSERT INTO CLIENTES VALUES ('Ana', '1', '', '', '', '');");
    const auto antes = std::filesystem::last_write_time(archivo.Ruta());
    const auto bytes = picture_test::ReadBytes(archivo.Ruta());
    { TFGuardarSQLite dialogo(nullptr); }
    // The modification time and the bytes together show that the second construction neither wrote
    // to nor rewrote the existing file.
    EXPECT_EQ(std::filesystem::last_write_time(archivo.Ruta()), antes);
    EXPECT_EQ(picture_test::ReadBytes(archivo.Ruta()), bytes);
}

// A file that a failed first creation left empty gets its table, instead of failing every
// save from then on; a file that is no database is left as it is and the save says why.
TEST_F(GuardarSQLite, AFilePresentWithoutTheTableGetsItWhileAFileThatIsNoDatabaseKeepsFailing) {
    // SQLite opens a zero-length file as an empty database, so the save can add the table to it.
    std::ofstream(archivo.Ruta()).close();
    {
        auto dialogo = Dialogo();
        TypeText(*dialogo->Edit1, L"Ana");
        ClickWithMouse(*dialogo->BAceptar);
        EXPECT_TRUE(respondedor.vistas.empty());
    }
    EXPECT_EQ(archivo.Sqlite("SELECT NOMBRE FROM CLIENTES;"), "Ana\n");

    const std::string texto = "Este archivo no es una base de datos: solo tiene texto suficiente para no serlo.\n";
    std::filesystem::remove(archivo.Ruta());
    // Text in place of a database. The save must fail and must leave this content as it is.
    std::ofstream(archivo.Ruta()) << texto;
    {
        auto dialogo = Dialogo();
        TypeText(*dialogo->Edit1, L"Ana");
        ClickWithMouse(*dialogo->BAceptar);
        // The dialog still closes with mrOk; the failure comes as the message checked below.
        EXPECT_EQ(dialogo->ModalResult(), mrOk);
    }
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Insertar registro");
    EXPECT_EQ(respondedor.vistas[0].texto, L"El archivo abierto no es un archivo de base de datos.");
    EXPECT_EQ(picture_test::ReadText(archivo.Ruta()), texto);
}

TEST_F(GuardarSQLite, AFolderInTheWayFailsTheConstructionOfNothingButTheSave) {
    // A directory at the file's path lets the dialog be built, but makes the save fail.
    std::filesystem::create_directory(archivo.Ruta());
    auto dialogo = Dialogo();
    TypeText(*dialogo->Edit1, L"Ana");
    ClickWithMouse(*dialogo->BAceptar);
    EXPECT_EQ(dialogo->ModalResult(), mrOk);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
    // SQLite's own error text, followed by a period.
    EXPECT_EQ(respondedor.vistas[0].texto, L"unable to open database file.");
    EXPECT_EQ(respondedor.vistas[0].banderas, MB_OK | MB_ICONERROR);
}

TEST_F(GuardarSQLite, AFileThatCannotBeMadeFailsTheConstructionWithSQLitesText) {
    // Removing the data folder makes the file impossible to create, so the constructor throws
    // SQLite's text, this time without a period.
    std::filesystem::remove_all(archivo.Ruta().parent_path());
    try {
        TFGuardarSQLite dialogo(nullptr);
        ADD_FAILURE() << "built";
    } catch (const std::runtime_error& falla) {
        EXPECT_STREQ(falla.what(), "unable to open database file");
    }
    base_prueba::CarpetaDeDatos();
}

TEST_F(GuardarSQLite, AceptarAsksForANameThenACuitAndKeepsTheDialogOpen) {
    const struct {
        const wchar_t* nombre;
        const wchar_t* cuit;
        const wchar_t* mensaje;
        int campo;
    } casos[] = {
        {L"", L"", L"Debe elegir un nombre para este conjunto de datos.", 1},
        {L"", L"20-1", L"Debe elegir un nombre para este conjunto de datos.", 1},
        {L"Ana", L"", L"El registro debe contener al menos un número de CUIT.", 2},
    };
    for (const auto& caso : casos) {
        respondedor.vistas.clear();
        auto dialogo = Dialogo(caso.cuit);
        TypeText(*dialogo->Edit1, caso.nombre);
        // Focus is put on Aceptar first, so ActiveControl afterwards shows that the dialog moved
        // focus to the field at fault.
        dialogo->BAceptar->SetFocus();
        ClickWithMouse(*dialogo->BAceptar);
        EXPECT_EQ(dialogo->ModalResult(), mrNone);
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].titulo, L"Guardar datos");
        EXPECT_EQ(respondedor.vistas[0].texto, caso.mensaje);
        EXPECT_EQ(dialogo->ActiveControl(), caso.campo == 1 ? dialogo->Edit1.get() : dialogo->Edit2.get());
    }
    // None of the three refused clicks saved anything.
    EXPECT_EQ(archivo.Sqlite("SELECT count(*) FROM CLIENTES;"), "0\n");
}

TEST_F(GuardarSQLite, SavesTheFieldsAsTheyStandAndReplacesARecordOfTheSameName) {
    {
        // An empty point of sale is saved as "0001", and the dialog's field is changed to match. A
        // name of two spaces is kept as typed.
        auto dialogo = Dialogo(L"30-50001091-2", L"");
        TypeText(*dialogo->Edit1, L"  ");
        ClickWithMouse(*dialogo->BAceptar);
        EXPECT_EQ(dialogo->Edit4->Text(), L"0001");
        EXPECT_EQ(dialogo->ModalResult(), mrOk);
    }
    // Saving the same name twice leaves one record, holding the second CUIT, 27-2.
    for (const wchar_t* cuit : {L"20-1", L"27-2"}) {
        auto dialogo = Dialogo(cuit);
        TypeText(*dialogo->Edit1, L"Núñez");
        ClickWithMouse(*dialogo->BAceptar);
        EXPECT_EQ(dialogo->ModalResult(), mrOk);
    }
    EXPECT_TRUE(respondedor.vistas.empty());
    // hex(NOMBRE) compares the stored bytes exactly, so spaces and accented letters are checked as
    // written. 0x20 sorts before 0x4E, so the two-space name comes first.
    EXPECT_EQ(archivo.Sqlite("SELECT hex(NOMBRE), CUIT, COMPROBANTE, POS, CAI, VTO FROM CLIENTES ORDER BY NOMBRE;"),
              "2020|30-50001091-2|001.  Facturas A|0001|12345678901234|31/12/2020\n"
              "4EFAF1657A|27-2|001.  Facturas A|00001|12345678901234|31/12/2020\n");
}

TEST(GuardarSQLiteTeclado, EnterInTheNameFieldActsAsAceptar) {
    base_prueba::ArchivoClientes archivo;
    TFGuardarSQLite dialogo(nullptr);
    dialogo.Edit2->SetText(L"20-1");
    dialogo.Show();
    // The key below goes to the active window, so the dialog must become the active window first.
    ProcessPendingEvents();  // the window becomes the active one
    dialogo.Edit1->SetFocus();
    TypeText(*dialogo.Edit1, L"Ana");
    PressKey(dialogo, Key::Enter);
    EXPECT_EQ(dialogo.ModalResult(), mrOk);
    // The point of sale was left empty and is saved as "0001", as in the save test.
    EXPECT_EQ(archivo.Sqlite("SELECT NOMBRE, CUIT, POS FROM CLIENTES;"), "Ana|20-1|0001\n");
}
