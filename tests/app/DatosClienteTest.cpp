// "&Guardar datos" and "&Ver datos guardados": the main window's data fields into the save
// dialog, a chosen record back into the fields, and what each command does around that.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <filesystem>
#include <functional>
#include <string>

#include "code/Utiles.h"
#include "platform/system/Clock.h"
#include "platform/windows/UserInput.h"
#include "store/GuardaDatosSQLite.h"
#include "support/BaseDePrueba.h"
#include "support/ComandosDePrueba.h"
#include "support/DatosDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

// The fixture fixes the clock and adds a customer file, archivo, whose Sqlite helper runs a
// statement on it and returns the output as text, one row per line with fields joined by "|".
class DatosCliente : public VentanaPrincipal {
protected:
    void SetUp() override {
        VentanaPrincipal::SetUp();
        // The clock is fixed after the base set-up has run, so every test body here sees the same
        // day.
        SetClockForTests(UnMartes);
    }

    void GuardarComo(const std::wstring& nombre) { comandos_prueba::GuardarRegistroComo(respondedor, *ventana, nombre); }
    void ElegirRegistro(const std::wstring& nombre) { comandos_prueba::ElegirRegistro(respondedor, *ventana, nombre); }

    // The preview button's click handler is called directly, and its bool is returned; tests
    // assert it is true before they rely on the digits or the pictures.
    bool Generar() { return ventana->BtnVistaPreviaClick(ventana->BtnVistaPrevia.get()); }

    base_prueba::ArchivoClientes archivo;
};

}  // namespace

TEST_F(DatosCliente, SavingWithoutACuitAsksForItOnTheDataTab) {
    ventana->PageControl1->SetActivePageIndex(1);
    ventana->Guardardatos1->Click();
    // Only the message is recorded, and no file is made: the check for a CUIT comes before
    // anything touches the database.
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].texto,
              L"Para guardar los datos de este formulario se necesita al menos su número de C.U.I.T.");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Guardar datos");
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(ventana->ActiveControl(), ventana->Edit1.get());
    EXPECT_FALSE(std::filesystem::exists(archivo.Ruta()));

    // Blanks are a CUIT for this test; the dialog opens.
    TypeText(*ventana->Edit1, L"  ");
    // The earlier message is cleared so the count after the second click sees the dialog alone.
    respondedor.vistas.clear();
    // Luego answers the next modal form; returning mrCancel closes the dialog without saving.
    respondedor.Luego([](ModalRequest& pedido) {
        EXPECT_NE(dynamic_cast<TFGuardarSQLite*>(pedido.form), nullptr);
        return int{mrCancel};
    });
    ventana->Guardardatos1->Click();
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Elija un nombre para este conjunto de datos: ");
    // Building the dialog made the file, although nothing was saved.
    EXPECT_EQ(archivo.Sqlite("SELECT count(*) FROM CLIENTES;"), "0\n");
}

TEST_F(DatosCliente, TheSaveDialogShowsTheFieldsExactlyAsTheyStand) {
    TypeText(*ventana->Edit1, L"30-50001091-2");
    ventana->ComboBox1->SetItemIndex(2);
    // Forms other than the save dialog are cancelled without checks, so the expectations run only
    // against TFGuardarSQLite.
    respondedor.Luego([&](ModalRequest& pedido) {
        auto* dialogo = dynamic_cast<TFGuardarSQLite*>(pedido.form);
        if (dialogo == nullptr) return int{mrCancel};
        EXPECT_EQ(dialogo->Owner(), ventana);
        EXPECT_EQ(dialogo->Edit1->Text(), L"");
        EXPECT_EQ(dialogo->Edit2->Text(), L"30-50001091-2");
        EXPECT_EQ(dialogo->Edit3->Text(), ventana->ComboBox1->Item(2));
        EXPECT_EQ(dialogo->Edit4->Text(), L"");
        EXPECT_EQ(dialogo->Edit5->Text(), L"");
        EXPECT_EQ(dialogo->Edit6->Text(), L"");
        return int{mrCancel};
    });
    ventana->Guardardatos1->Click();
    // One view only: the dialog itself, with no message before or after it.
    EXPECT_EQ(respondedor.vistas.size(), 1u);
}

// A voucher type longer than the field is shown from its start, its code first, as the class
// library's edit shows a text the program sets.
TEST_F(DatosCliente, TheSaveDialogShowsALongVoucherTypeFromItsStart) {
    TypeText(*ventana->Edit1, L"30-50001091-2");
    ventana->ComboBox1->SetItemIndex(23);
    // Set inside the answer; if the dialog never opened, the expectations inside would not run,
    // and this flag catches that.
    bool revisado = false;
    respondedor.Luego([&](ModalRequest& pedido) {
        auto* dialogo = dynamic_cast<TFGuardarSQLite*>(pedido.form);
        if (dialogo == nullptr) return int{mrCancel};
        auto* campo = static_cast<QLineEdit*>(dialogo->Edit3->Widget());
        EXPECT_TRUE(campo->text().startsWith(QStringLiteral("027.  Liquidación Única")));
        // The text is wider than the field, so the field must choose which part to show.
        EXPECT_GT(campo->fontMetrics().horizontalAdvance(campo->text()), campo->width());
        (void)campo->grab();  // painted as on the screen: the field scrolls to show its caret
        EXPECT_EQ(campo->cursorPosition(), 0);
        // The caret before the first character stands at the field's left: nothing of the
        // text's start is scrolled away.
        EXPECT_LT(campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 6);
        revisado = true;
        return int{mrCancel};
    });
    ventana->Guardardatos1->Click();
    EXPECT_TRUE(revisado);
}

// The file's folder is removed so the database cannot be opened or made, and the error text is
// shown in a message box with the error icon.
TEST_F(DatosCliente, AFileThatCannotBeMadeIsShownAndNoDialogOpens) {
    std::filesystem::remove_all(archivo.Ruta().parent_path());
    TypeText(*ventana->Edit1, L"30500010912");
    ventana->Guardardatos1->Click();
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
    EXPECT_EQ(respondedor.vistas[0].texto, L"unable to open database file");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Error");
    EXPECT_EQ(respondedor.vistas[0].banderas, MB_OK | MB_ICONERROR);
    base_prueba::CarpetaDeDatos();
}

TEST_F(DatosCliente, LoadingWithoutAFileOrFromOneThatCannotBeOpenedSaysSoAndChangesNoField) {
    datos_prueba::EscribirDatosValidos(*ventana);
    // The first click finds no file; a folder is then made at the file's path, so the second click
    // finds something there but cannot open it.
    ventana->Cargardatos1->Click();
    std::filesystem::create_directory(archivo.Ruta());
    ventana->Cargardatos1->Click();
    ASSERT_EQ(respondedor.vistas.size(), 2u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::Form);
    EXPECT_EQ(respondedor.vistas[0].texto, L"Aún no hay datos guardados.");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Lectura de datos.");
    EXPECT_EQ(respondedor.vistas[1].tipo, ModalRequest::Kind::MessageBox);
    EXPECT_EQ(respondedor.vistas[1].texto, L"No se pudo abrir el archivo de base de datos.");
    EXPECT_EQ(respondedor.vistas[1].titulo, L"Error");
    EXPECT_EQ(respondedor.vistas[1].banderas, MB_OK | MB_ICONERROR);
    // These are the values EscribirDatosValidos wrote, unchanged after both failures.
    EXPECT_EQ(ventana->Edit1->Text(), L"30500010912");
    EXPECT_EQ(ventana->FEditCAI->Text(), L"12345678901234");
}

TEST_F(DatosCliente, ARecordComesBackIntoTheFieldsAndTheSameCodeIsMadeAgain) {
    datos_prueba::EscribirDatosValidos(*ventana);
    ASSERT_TRUE(Generar());
    // The digits are kept so that the same code can be checked after the record is loaded back.
    const std::wstring digitos = ventana->EditCodigoNumerico->Text();
    GuardarComo(L"Cliente Núñez");
    // hex() compares the stored bytes of the name exactly, accented letters included.
    EXPECT_EQ(archivo.Sqlite("SELECT hex(NOMBRE), CUIT, COMPROBANTE, POS, CAI, VTO FROM CLIENTES;"),
              "436C69656E7465204EFAF1657A|30500010912|001.  Facturas A|00001|12345678901234|31/12/2020\n");

    // Every field is changed, Edit1 is turned red and the second tab is shown, so each check below
    // proves that loading reset it.
    ventana->Edit1->SetText(L"20-1");
    TFont rojo = ventana->Edit1->Font();
    rojo.Color = clRed;
    ventana->Edit1->SetFont(rojo);
    ventana->ComboBox1->SetItemIndex(5);
    ventana->EPtoVenta->SetText(L"7");
    ventana->FEditCAI->SetText(L"1");
    ventana->Edit4->SetText(L"");
    ventana->PageControl1->SetActivePageIndex(1);
    ElegirRegistro(L"Cliente Núñez");

    EXPECT_EQ(ventana->Edit1->Text(), L"30500010912");
    EXPECT_EQ(ventana->Edit1->Font().Color, clWindowText);
    EXPECT_EQ(ventana->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(ventana->EPtoVenta->Text(), L"00001");
    EXPECT_EQ(ventana->FEditCAI->Text(), L"12345678901234");
    EXPECT_EQ(ventana->Edit4->Text(), L"31/12/2020");
    EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), 0);
    // Loading values that differ from the fields sets the changed flag; the last test shows the
    // opposite case.
    EXPECT_TRUE(ventana->FDatosModificados);
    ASSERT_TRUE(Generar());
    EXPECT_EQ(ventana->EditCodigoNumerico->Text(), digitos);
}

TEST_F(DatosCliente, LoadingEmptiesThePictureAndTheDigitsWhateverTheUserChose) {
    archivo.Sqlite(std::string(kCrearTablaClientes) +
                   "INSERT INTO CLIENTES VALUES ('Ana', '30500010912', '001.  FACTURAS A', '0001', '12345678901234', "
                   "'31/12/2020'), ('Raro', '30500010912', 'no es un tipo', '', '', '');");
    // Each case answers the load dialog in its own way and says whether a record should reach the
    // fields.
    const struct {
        const char* caso;
        std::function<int(TFLeerSQLite&)> responder;
        bool escribe;
    } casos[] = {
        {"cancel", [](TFLeerSQLite& d) { ClickWithMouse(*d.Button2); return d.ModalResult(); }, false},
        {"empty row", [](TFLeerSQLite& d) {
             d.Edit1->SetFocus();
             TypeText(*d.Edit1, L"zz");
             ClickWithMouse(*d.Button3);
             return d.ModalResult();
         }, false},
        {"chosen", [](TFLeerSQLite& d) { ClickWithMouse(*d.Button3); return d.ModalResult(); }, true},
    };
    // Each pass writes the fields and generates again, so there is always a picture and digits for
    // loading to clear.
    for (const auto& caso : casos) {
        datos_prueba::EscribirDatosValidos(*ventana);
        ventana->EPtoVenta->SetText(L"00002");
        ASSERT_TRUE(Generar());
        ventana->PageControl1->SetActivePageIndex(1);
        // The answer captures caso by reference; this is sound because Click runs the modal dialog
        // before the pass ends.
        respondedor.Luego([&](ModalRequest& pedido) {
            auto* dialogo = dynamic_cast<TFLeerSQLite*>(pedido.form);
            return dialogo != nullptr ? caso.responder(*dialogo) : int{mrCancel};
        });
        ventana->Cargardatos1->Click();
        EXPECT_FALSE(ventana->Image1->HasPicture()) << caso.caso;
        EXPECT_EQ(ventana->EditCodigoNumerico->Text(), L"") << caso.caso;
        EXPECT_EQ(ventana->FPngSimbolo, nullptr) << caso.caso;
        EXPECT_EQ(ventana->FMetafileSimbolo, nullptr) << caso.caso;
        EXPECT_NE(ventana->FBitmapSimbolo, nullptr) << caso.caso;
        // The stored "0001" is written as it stands, without padding to five digits.
        EXPECT_EQ(ventana->EPtoVenta->Text(), caso.escribe ? L"0001" : L"00002") << caso.caso;
        // The tab moves to the first page only when a record is written.
        EXPECT_EQ(ventana->PageControl1->ActivePageIndex(), caso.escribe ? 0 : 1) << caso.caso;
        // The voucher type is found without regard to case.
        EXPECT_EQ(ventana->ComboBox1->ItemIndex(), 0) << caso.caso;
        // The fields are emptied before the next pass writes them again.
        ventana->EPtoVenta->SetText(L"");
        ventana->Edit1->SetText(L"");
        ventana->FEditCAI->SetText(L"");
        ventana->Edit4->SetText(L"");
    }
    // A metafile command does nothing until the next generation.
    respondedor.vistas.clear();
    // Loading left no metafile, so the command shows nothing.
    ventana->CopiarMetafile1Click(nullptr);
    EXPECT_TRUE(respondedor.vistas.empty());

    ElegirRegistro(L"Raro");
    // A voucher type that matches no item leaves the list with no selection, and the empty point
    // of sale is written as it is.
    EXPECT_EQ(ventana->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(ventana->EPtoVenta->Text(), L"");
}

TEST_F(DatosCliente, ARecordEqualToTheFieldsRunsNoChangeHandling) {
    datos_prueba::EscribirDatosValidos(*ventana);
    // The point of sale is set to its padded form before saving, so the stored record matches the
    // fields exactly.
    ventana->EPtoVenta->SetText(L"00001");
    GuardarComo(L"igual");
    ASSERT_TRUE(Generar());
    ASSERT_FALSE(ventana->FDatosModificados);
    ElegirRegistro(L"igual");
    EXPECT_FALSE(ventana->FDatosModificados);
    // Even though the flag stays false, loading still empties the digits.
    EXPECT_EQ(ventana->EditCodigoNumerico->Text(), L"");
}
