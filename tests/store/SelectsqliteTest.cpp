// The saved-records dialog: its layout, the grid, searching while typing, deleting after
// the question, and choosing a record.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "code/Utiles.h"
#include "platform/windows/Application.h"
#include "platform/windows/UserInput.h"
#include "store/GuardaDatosSQLite.h"
#include "support/BaseDePrueba.h"
#include "support/Respondedor.h"
#include "support/TintaDePrueba.h"

namespace {

class LeerSQLite : public ::testing::Test {
protected:
    // Writes records through the store functions without a dialog, creating the table if it is
    // missing. Each name n becomes a record with CUIT "cuit n". ASSERTs here end only this helper,
    // not the test.
    void Guardar(const std::vector<std::wstring>& nombres) {
        ConexionSQLite conexion;
        ASSERT_EQ(conexion.Abrir(archivo.Ruta().string()), SQLITE_OK);
        if (FaltaTablaClientes(conexion)) {
            ASSERT_EQ(CrearTablaClientes(conexion), SQLITE_OK);
        }
        for (const auto& nombre : nombres) {
            const std::string n = CadenaEstrecha(nombre);
            ASSERT_EQ(GuardarRegistro(conexion, {n, "cuit " + n, "001.  Facturas A", "0001", "cai", "vto"}), SQLITE_OK);
        }
    }

    // Reads column 0 of every row below title row 0, so empty rows come back as empty strings.
    static std::vector<std::wstring> Nombres(const TFLeerSQLite& dialogo) {
        std::vector<std::wstring> nombres;
        for (int fila = 1; fila < dialogo.StringGrid1->RowCount(); ++fila) nombres.push_back(dialogo.StringGrid1->Cells(0, fila));
        return nombres;
    }

    base_prueba::ArchivoClientes archivo;
    Respondedor respondedor;
};

}  // namespace

TEST_F(LeerSQLite, HasItsLayoutAndTheHeaderThatTheConstructorWrites) {
    // An empty list creates the file and the table with no records.
    Guardar({});
    TFLeerSQLite dialogo(nullptr);
    EXPECT_EQ(dialogo.Caption(), L"Datos");
    EXPECT_EQ(dialogo.ClientWidth(), 680);
    EXPECT_EQ(dialogo.ClientHeight(), 332);
    EXPECT_EQ(dialogo.Panel1->Caption(), L"Registros guardados");
    EXPECT_EQ(dialogo.Panel1->Height(), 34);
    EXPECT_EQ(dialogo.Label1->Caption(), L"Buscar:");
    EXPECT_EQ(dialogo.Label1->Left(), 24);
    EXPECT_EQ(dialogo.Edit1->Left(), 66);
    EXPECT_EQ(dialogo.Edit1->Top(), 7);
    EXPECT_EQ(dialogo.Edit1->Width(), 121);
    const TStringGrid& grilla = *dialogo.StringGrid1;
    EXPECT_EQ(grilla.Top(), 34);
    EXPECT_EQ(grilla.Width(), 680);
    EXPECT_EQ(grilla.Height(), 249);
    ASSERT_EQ(grilla.ColCount(), 6);
    const int anchos[] = {148, 92, 142, 80, 108, 79};
    const wchar_t* titulos[] = {L"Nombre", L"CUIT", L"Comprobante.", L"Pto. de Vta.", L"CAI", L"Vto."};
    for (int columna = 0; columna < 6; ++columna) {
        EXPECT_EQ(grilla.ColWidths(columna), anchos[columna]);
        EXPECT_EQ(grilla.Cells(columna, 0), titulos[columna]);
    }
    // An empty table: the header and four empty rows.
    EXPECT_EQ(grilla.RowCount(), 5);
    EXPECT_EQ(Nombres(dialogo), (std::vector<std::wstring>(4)));
    EXPECT_EQ(grilla.Row(), 1);
    EXPECT_EQ(grilla.Options(), goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing |
                                    goRowSelect | goThumbTracking | goFixedHotTrack);
    EXPECT_EQ(grilla.ScrollBars(), TScrollStyle::ssVertical);
    const struct {
        TButton* boton;
        int izquierda;
        const wchar_t* texto;
        int resultado;
        int orden;
    } botones[] = {
        {dialogo.Button1.get(), 432, L"Eliminar", mrNone, 2},
        {dialogo.Button2.get(), 513, L"Cancelar", mrCancel, 3},
        {dialogo.Button3.get(), 594, L"Seleccionar", mrOk, 4},
    };
    for (const auto& boton : botones) {
        EXPECT_EQ(boton.boton->Left(), boton.izquierda);
        EXPECT_EQ(boton.boton->Top(), 296);
        EXPECT_EQ(boton.boton->Caption(), boton.texto);
        EXPECT_EQ(boton.boton->ModalResult(), boton.resultado);
        EXPECT_EQ(boton.boton->TabOrder(), boton.orden);
    }
    EXPECT_EQ(grilla.TabOrder(), 0);
    EXPECT_EQ(dialogo.Panel1->TabOrder(), 1);

    // Inside the modal run the grid has focus first, and Seleccionar closes the dialog with mrOk.
    respondedor.Luego([&](ModalRequest&) {
        ProcessPendingEvents();
        EXPECT_EQ(dialogo.ActiveControl(), dialogo.StringGrid1.get()) << typeid(*dialogo.ActiveControl()).name();
        ClickWithMouse(*dialogo.Button3);
        return dialogo.ModalResult();
    });
    EXPECT_EQ(dialogo.ShowModal(), mrOk);
    // The selected row, row 1, is one of the empty rows.
    EXPECT_EQ(dialogo.StringGrid1->Cells(0, dialogo.StringGrid1->Row()), L"");
}

TEST_F(LeerSQLite, WithoutTheFileItSaysSoAndMakesNothing) {
    try {
        TFLeerSQLite dialogo(nullptr);
        ADD_FAILURE() << "built";
    } catch (const std::string& texto) {
        // Unlike the failures below, a missing file is reported by throwing a std::string, and no
        // file is created.
        EXPECT_EQ(texto, CadenaEstrecha(L"Aún no hay datos guardados."));
    }
    EXPECT_FALSE(std::filesystem::exists(archivo.Ruta()));
}

TEST_F(LeerSQLite, AFileThatCannotBeOpenedFailsWithTheResultText) {
    std::filesystem::create_directory(archivo.Ruta());
    try {
        TFLeerSQLite dialogo(nullptr);
        ADD_FAILURE() << "built";
    } catch (const std::runtime_error& falla) {
        // A directory at the file's path throws a runtime_error with this text instead of
        // SQLite's.
        EXPECT_EQ(std::string(falla.what()), CadenaEstrecha(L"No se pudo abrir el archivo de base de datos."));
    }
}

TEST_F(LeerSQLite, AFailedListingIsShownAndTheDialogStillOpens) {
    const struct {
        const char* contenido;
        const wchar_t* texto;
    } casos[] = {
        {"", L"Error SQL o base de datos no encontrada."},
        {"Este archivo no es una base de datos: solo tiene texto suficiente para no serlo.\n",
         L"El archivo abierto no es un archivo de base de datos."},
    };
    for (const auto& caso : casos) {
        std::filesystem::remove(archivo.Ruta());
        std::ofstream(archivo.Ruta()) << caso.contenido;
        respondedor.vistas.clear();
        TFLeerSQLite dialogo(nullptr);
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].texto, caso.texto);
        EXPECT_EQ(respondedor.vistas[0].titulo, Application.Title());
        EXPECT_EQ(respondedor.vistas[0].banderas, MB_OK);
        // The dialog is still built, and keeps the title row and four empty rows.
        EXPECT_EQ(dialogo.StringGrid1->RowCount(), 5);
    }
}

TEST_F(LeerSQLite, ListsInByteOrderAndNarrowsWhileTheUserTypes) {
    Guardar({L"Zeta", L"alfa", L"Ana", L"Álvaro", L"Juan", L"ANA SA", L"Muñoz", L"NUÑEZ", L"Ramírez", L"O'Hara"});
    TFLeerSQLite dialogo(nullptr);
    dialogo.Show();
    // Byte order puts uppercase before lowercase: "ANA SA" precedes "Ana" because 'N' (0x4E) is
    // below 'n' (0x6E). "Álvaro" comes last because its first byte is above ASCII.
    EXPECT_EQ(Nombres(dialogo), (std::vector<std::wstring>{L"ANA SA", L"Ana", L"Juan", L"Muñoz", L"NUÑEZ", L"O'Hara",
                                                           L"Ramírez", L"Zeta", L"alfa", L"Álvaro"}));
    EXPECT_EQ(dialogo.StringGrid1->Cells(1, 1), L"cuit ANA SA");
    EXPECT_EQ(dialogo.StringGrid1->Cells(5, 10), L"vto");

    const struct {
        const wchar_t* escrito;
        std::vector<std::wstring> nombres;
    } pasos[] = {
        {L"a", {L"ANA SA", L"Ana", L"Juan", L"O'Hara", L"Ramírez", L"Zeta", L"alfa", L"Álvaro"}},
        {L"n", {L"ANA SA", L"Ana", L"Juan"}},
        {L"x", {L"", L"", L""}},
    };
    // The typed letters add up, giving "a", then "an", then "anx". With no match, the cells are
    // cleared and the three rows of the previous listing remain.
    for (const auto& paso : pasos) {
        TypeText(*dialogo.Edit1, paso.escrito);
        EXPECT_EQ(Nombres(dialogo), paso.nombres) << CadenaEstrecha(dialogo.Edit1->Text());
    }
    // Three backspaces empty the search. Uppercase "AN" then gives the same names as "an".
    PressBackspace(*dialogo.Edit1, 3);
    TypeText(*dialogo.Edit1, L"AN");
    EXPECT_EQ(Nombres(dialogo), (std::vector<std::wstring>{L"ANA SA", L"Ana", L"Juan"}));
    PressBackspace(*dialogo.Edit1, 2);
    // Ramírez and Álvaro match on í and Á.
    TypeText(*dialogo.Edit1, L"ñ");
    // Every letter from "À" to "ÿ" counts as the same character in a search.
    EXPECT_EQ(Nombres(dialogo), (std::vector<std::wstring>{L"Muñoz", L"NUÑEZ", L"Ramírez", L"Álvaro"}));
    PressBackspace(*dialogo.Edit1, 1);
    // An apostrophe is searched as plain text and finds O'Hara.
    TypeText(*dialogo.Edit1, L"'");
    EXPECT_EQ(Nombres(dialogo), (std::vector<std::wstring>{L"O'Hara"}));
    PressBackspace(*dialogo.Edit1, 1);
    // An underscore matches all ten names, as the empty search after the backspace does.
    TypeText(*dialogo.Edit1, L"_");
    EXPECT_EQ(Nombres(dialogo).size(), 10u);
    PressBackspace(*dialogo.Edit1, 1);
    EXPECT_EQ(Nombres(dialogo).size(), 10u);
    // Row 10 holds the last name in byte order.
    EXPECT_EQ(dialogo.StringGrid1->Cells(0, 10), L"Álvaro");
}

TEST_F(LeerSQLite, DeletesTheCurrentRowAfterTheQuestionAndListsWithTheSearchAgain) {
    Guardar({L"Ana", L"O'Hara", L"Juan", L"Pedro"});
    TFLeerSQLite dialogo(nullptr);
    dialogo.Show();
    TypeText(*dialogo.Edit1, L"a");
    ASSERT_EQ(Nombres(dialogo), (std::vector<std::wstring>{L"Ana", L"Juan", L"O'Hara"}));
    // Column 2 of row 3 selects the third listed name, O'Hara.
    ClickGridCell(*dialogo.StringGrid1, 2, 3);
    EXPECT_EQ(dialogo.StringGrid1->Row(), 3);

    // IDNO: the question names the row, and nothing is deleted, so the count stays 4.
    respondedor.Luego([](ModalRequest&) { return IDNO; });
    ClickWithMouse(*dialogo.Button1);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].texto, L"Esta operación eliminará a \"O'Hara\" de la base de datos.\n\n¿Continúa?");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Eliminar registro");
    EXPECT_EQ(respondedor.vistas[0].banderas, MB_YESNO);
    EXPECT_EQ(archivo.Sqlite("SELECT count(*) FROM CLIENTES;"), "4\n");

    respondedor.Luego([](ModalRequest&) { return IDYES; });
    ClickWithMouse(*dialogo.Button1);
    // The listing is run again with the search "a". Pedro was never listed but is still in the
    // file.
    EXPECT_EQ(Nombres(dialogo), (std::vector<std::wstring>{L"Ana", L"Juan"}));
    EXPECT_EQ(archivo.Sqlite("SELECT NOMBRE FROM CLIENTES ORDER BY NOMBRE;"), "Ana\nJuan\nPedro\n");
    EXPECT_EQ(dialogo.ModalResult(), mrNone);
    // The first row of the new listing shrank the grid below the current row.
    EXPECT_EQ(dialogo.StringGrid1->Row(), 1);

    // A row that holds no record names an empty name; yes deletes nothing.
    TypeText(*dialogo.Edit1, L"zz");
    respondedor.Luego([](ModalRequest&) { return IDYES; });
    ClickWithMouse(*dialogo.Button1);
    EXPECT_EQ(respondedor.vistas.back().texto, L"Esta operación eliminará a \"\" de la base de datos.\n\n¿Continúa?");
    EXPECT_EQ(archivo.Sqlite("SELECT count(*) FROM CLIENTES;"), "3\n");
}

TEST_F(LeerSQLite, ADoubleClickChoosesTheRowAndWideningAColumnChangesOnlyTheView) {
    std::vector<std::wstring> nombres;
    // The names run from cliente 100 to cliente 139, so row 35 holds cliente 134.
    for (int i = 0; i < 40; ++i) nombres.push_back(L"cliente " + std::to_wstring(100 + i));
    Guardar(nombres);
    TFLeerSQLite dialogo(nullptr);
    respondedor.Luego([&](ModalRequest&) {
        // Dragging column 0's edge by 60 takes its width from 148 to 208, and the data stays as it
        // was.
        DragColumnEdge(*dialogo.StringGrid1, 0, 60);
        EXPECT_EQ(dialogo.StringGrid1->ColWidths(0), 208);
        EXPECT_EQ(dialogo.StringGrid1->RowCount(), 41);
        EXPECT_EQ(dialogo.StringGrid1->Cells(0, 1), L"cliente 100");
        EXPECT_EQ(dialogo.ModalResult(), mrNone);
        // The double-click on row 35 chooses that row and ends the modal run with mrOk.
        DoubleClickGridCell(*dialogo.StringGrid1, 1, 35);
        return dialogo.ModalResult();
    });
    EXPECT_EQ(dialogo.ShowModal(), mrOk);
    EXPECT_EQ(dialogo.StringGrid1->Row(), 35);
    EXPECT_EQ(dialogo.StringGrid1->Cells(0, 35), L"cliente 134");
}

// The title row is a row like the others: as high, in the grid's font and never bold, not
// even while a row is selected, on the button face, its letters whole.
TEST_F(LeerSQLite, TheTitleRowIsARowLikeTheOthers) {
    Guardar({L"Ana", L"Juan"});
    TFLeerSQLite dialogo(nullptr);
    dialogo.Show();
    ClickGridCell(*dialogo.StringGrid1, 2, 2);
    ASSERT_EQ(dialogo.StringGrid1->Row(), 2);
    ProcessPendingEvents();
    // The grid's widget is a QTableView, and its horizontal header draws the title row.
    auto* vista = static_cast<QTableView*>(dialogo.StringGrid1->Widget());
    QHeaderView* titulos = vista->horizontalHeader();
    EXPECT_EQ(vista->rowHeight(0), 24);
    EXPECT_EQ(titulos->height(), vista->rowHeight(0));
    EXPECT_EQ(titulos->font(), vista->font());

    const QImage foto = tinta_prueba::Foto(titulos);
    const QColor cara = titulos->palette().color(QPalette::Button);
    const int columna = 2;  // "Comprobante."
    // Inside the lines that part the titles.
    const QRect titulo =
        QRect(titulos->sectionViewportPosition(columna), 0, titulos->sectionSize(columna), titulos->height())
            .adjusted(2, 2, -2, -2);
    EXPECT_EQ(foto.pixelColor(titulo.topLeft()).name().toStdString(), cara.name().toStdString());
    EXPECT_EQ(foto.pixelColor(titulo.bottomRight()).name().toStdString(), cara.name().toStdString());
    // The ink inside the title is compared with "Comprobante." drawn in the view's font and the
    // button text color, so the title must use that font and show its letters whole.
    EXPECT_TRUE(tinta_prueba::MuestraEntero(
        tinta_prueba::TintaEn(foto, titulo, cara),
        tinta_prueba::TintaDelTexto(vista->font(), QStringLiteral("Comprobante."),
                                    titulos->palette().color(QPalette::ButtonText), cara)));
}

TEST_F(LeerSQLite, AListingOfFewerRecordsShrinksTheGridToThem) {
    std::vector<std::wstring> nombres;
    // Only n0x, n1x and n2x contain "x". With ten records the grid has 11 rows, and after the
    // search it has 3 + 1.
    for (int i = 0; i < 10; ++i) nombres.push_back(L"n" + std::to_wstring(i) + (i < 3 ? L"x" : L""));
    Guardar(nombres);
    TFLeerSQLite dialogo(nullptr);
    EXPECT_EQ(dialogo.StringGrid1->RowCount(), 11);
    dialogo.BuscarPorNombre(L"x");
    EXPECT_EQ(dialogo.StringGrid1->RowCount(), 4);
    EXPECT_EQ(Nombres(dialogo), (std::vector<std::wstring>{L"n0x", L"n1x", L"n2x"}));
    // Called with null pointers, AgregarFila returns -1.
    EXPECT_EQ(TFLeerSQLite::AgregarFila(nullptr, 0, nullptr, nullptr), -1);
}

TEST(LeerSQLiteModal, ADoubleClickEndsTheRealModalRun) {
    // No responder: the dialog's own modal loop, as a person has it.
    base_prueba::ArchivoClientes archivo;
    // The table is created and the two records inserted in one sqlite run, without the dialog's
    // code.
    archivo.Sqlite(std::string(kCrearTablaClientes) + "INSERT INTO CLIENTES VALUES ('Ana', '1', '', '', '', ''), "
                                                      "('Juan', '2', '', '', '', '');");
    TFLeerSQLite dialogo(nullptr);
    // The lambda runs once the dialog's own modal loop is running.
    AfterLoopStarts([&] {
        // Row 2 holds Juan.
        DoubleClickGridCell(*dialogo.StringGrid1, 0, 2);
        if (dialogo.ModalResult() == mrNone) dialogo.Close();  // so that a failing run still ends
    });
    EXPECT_EQ(dialogo.ShowModal(), mrOk);
    EXPECT_EQ(dialogo.StringGrid1->Cells(0, dialogo.StringGrid1->Row()), L"Juan");
}
