// "Guardar imagen como..." and "Guardar imagen": which file each name and file type gives,
// what the files hold, and how failures are told.
#include <gtest/gtest.h>

#include <QApplication>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GuardarImagen.h"
#include "platform/system/Clock.h"
#include "platform/system/LastError.h"
#include "platform/system/Text.h"
#include "support/DatosDePrueba.h"
#include "support/DialogoGuardarDePrueba.h"
#include "support/JuecesDePrueba.h"
#include "support/SimboloDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

using datos_prueba::EscribirDatosValidos;
using datos_prueba::kDigitos;
using picture_test::ReadBytes;

// Expected result of one save. Ninguno means no file. Png means the window's PNG bytes. The two
// Emf values mean the metafile bytes with or without its background fills.
enum class Formato { Ninguno, Png, EmfConFondo, EmfSinFondo };

// Converts UTF-8 text, such as what std::strerror returns, into the wide strings the window's
// messages are compared against.
std::wstring Texto(const char* texto) { return FromUtf8(texto); }

// Fixture built on the main-window fixture, which supplies ventana and the respondedor that
// answers and records each modal view. It adds a scratch folder that receives every file a test
// saves.
class GuardarImagenTest : public VentanaPrincipal {
protected:
    void SetUp() override {
        // The base setup runs first, so that the window exists before the clock is pinned to
        // UnMartes and every test starts from the same date.
        VentanaPrincipal::SetUp();
        SetClockForTests(UnMartes);
    }

    // Saving needs a rendered symbol, so valid data is written and the preview must succeed. The
    // views that step recorded are then cleared, so later size checks count only what the save
    // shows.
    void Generar() {
        EscribirDatosValidos(*ventana);
        ASSERT_TRUE(ventana->BtnVistaPreviaClick(ventana->BtnVistaPrevia.get()));
        respondedor.vistas.clear();
    }

    // The save dialog is answered with this name and file type.
    void ElegirEnDialogo(const std::filesystem::path& nombre, int tipo) {
        // Queues the answer for the next modal view. It checks that the view is the save dialog,
        // fills in the name and the 1-based filter index as a user would, and accepts with IDOK.
        respondedor.Luego([nombre, tipo](ModalRequest& request) {
            EXPECT_EQ(request.kind, ModalRequest::Kind::SaveDialog);
            request.fileName = FromUtf8(nombre.string());
            request.filterIndex = tipo;
            return IDOK;
        });
    }

    // The answer is queued before the click because the dialog opens modally inside Click and
    // takes its answer from the queue.
    void GuardarComo(const std::filesystem::path& nombre, int tipo) {
        ElegirEnDialogo(nombre, tipo);
        ventana->Guardarcomo1->Click();
    }

    // The name FNombreImagen should hold after a save: the scratch folder joined with the name, as
    // a wide string.
    std::wstring Ruta(const std::string& nombre) const { return FromUtf8((carpeta.Path() / nombre).string()); }

    // The file holds what the format asks for, judged by the outside readers.
    void EsperarArchivo(const std::filesystem::path& archivo, Formato formato, const std::string& caso) {
        const auto bytes = ReadBytes(archivo);
        // Each format is judged twice: byte for byte against what the window holds now, and by an
        // outside reader of that format.
        switch (formato) {
        case Formato::Ninguno:
            EXPECT_FALSE(std::filesystem::exists(archivo)) << caso;
            break;
        case Formato::Png:
            // The PNG must equal a fresh encoding of the window's PNG, and the reader must decode
            // exactly kDigitos from it.
            EXPECT_EQ(bytes, ventana->FPngSimbolo->Encode()) << caso;
            EXPECT_EQ(FromUtf8(jueces::LeerSimbolo(archivo)), kDigitos) << caso;
            break;
        case Formato::EmfConFondo:
        case Formato::EmfSinFondo: {
            // Equal bytes mean the metafile saved is the one the window holds after the save. The
            // two Emf values differ only in whether any white fill is present, while the black
            // fill count is the same for both.
            EXPECT_EQ(bytes, ventana->FMetafileSimbolo->Bytes()) << caso;
            const jueces::LecturaEmf lectura = jueces::LeerEmf(bytes);
            EXPECT_TRUE(lectura.leida) << caso;
            EXPECT_EQ(lectura.rellenosNegros, 109) << caso;
            EXPECT_EQ(lectura.rellenosBlancos > 0, formato == Formato::EmfConFondo) << caso;
            break;
        }
        }
    }

    // Scratch folder of the test. Names() lists what it holds, which lets tests prove that no
    // extra or partial file was left behind.
    picture_test::ScratchFolder carpeta;
};

}  // namespace

TEST_F(GuardarImagenTest, NothingIsSavedOrAskedBeforeTheFirstRendering) {
    // No rendering has happened yet, so neither the menu command nor Ctrl+S may open the dialog,
    // and the name keeps its start value "Sin título".
    ventana->Guardarcomo1->Click();
    PressShortCut(*ventana, scCtrl + 'S');
    EXPECT_TRUE(respondedor.vistas.empty());
    EXPECT_EQ(ventana->FNombreImagen, L"Sin título");
}

TEST_F(GuardarImagenTest, TheNamesExtensionChoosesTheFormatAndTheFileTypeTheBackground) {
    Generar();
    // Taken after the rendering, so the loop can prove that a save without background never
    // changes the PNG.
    const std::vector<std::uint8_t> pngNormal = ventana->FPngSimbolo->Encode();
    // Each case is the typed name, the filter index (1 PNG, 2 metafile, 3 metafile without
    // background), the file expected and its content. The cases show several rules: the extension
    // decides the format whatever its case, a name without an extension gets ".png", and only the
    // last extension counts, as "doble.png.emf" shows.
    const struct {
        const char* escrito;
        int tipo;
        const char* archivo;
        Formato formato;
    } casos[] = {
        {"sin-extension", 1, "sin-extension.png", Formato::Png},
        {"uno.png", 1, "uno.png", Formato::Png},
        {"dos.png", 2, "dos.png", Formato::Png},
        {"tres.png", 3, "tres.png", Formato::Png},
        {"MAYUSCULAS.PNG", 1, "MAYUSCULAS.PNG", Formato::Png},
        {"con-fondo.emf", 2, "con-fondo.emf", Formato::EmfConFondo},
        {"sin-fondo.emf", 3, "sin-fondo.emf", Formato::EmfSinFondo},
        {"MAYUSCULAS.EMF", 2, "MAYUSCULAS.EMF", Formato::EmfConFondo},
        {"doble.png.emf", 2, "doble.png.emf", Formato::EmfConFondo},
        // An ".emf" name under the PNG type gets the metafile, drawn again with its background.
        {"tipo-png.emf", 1, "tipo-png.emf", Formato::EmfConFondo},
        {"tipo-png-despues-de-sin-fondo.emf", 3, "tipo-png-despues-de-sin-fondo.emf", Formato::EmfSinFondo},
        {"otra-vez-tipo-png.emf", 1, "otra-vez-tipo-png.emf", Formato::EmfConFondo},
    };
    // All cases share one window and run in order. A type-1 ".emf" that follows a type-3 save
    // therefore proves the no-background choice does not carry over to the next save.
    for (const auto& caso : casos) {
        GuardarComo(carpeta.Path() / caso.escrito, caso.tipo);
        // All names are distinct, so no replace question may appear: the dialog is the only view.
        EXPECT_TRUE(respondedor.vistas.size() == 1u) << caso.escrito << ": only the dialog";
        respondedor.vistas.clear();
        EXPECT_EQ(ventana->FNombreImagen, Ruta(caso.archivo)) << caso.escrito;
        // The chosen filter index stays in the dialog component for the next time it opens.
        EXPECT_EQ(ventana->SavePictureDialog1.FilterIndex, caso.tipo) << caso.escrito;
        // The no-background flag is cleared after every save, type 3 included.
        EXPECT_FALSE(ventana->FSinFondo) << caso.escrito;
        EsperarArchivo(carpeta.Path() / caso.archivo, caso.formato, caso.escrito);
        // Drawing without background changes the metafile only.
        EXPECT_EQ(ventana->FPngSimbolo->Encode(), pngNormal) << caso.escrito;
        // The picture on screen still matches the normal bitmap after a save without background.
        EXPECT_TRUE(simbolo_prueba::MismosPixeles(*ventana->Image1->Picture(), *ventana->FBitmapSimbolo));
    }
    // One file per case, twelve in all, so no save wrote a second file.
    EXPECT_EQ(carpeta.Names().size(), std::size(casos)) << "no file beside them";
}

TEST_F(GuardarImagenTest, AnyOtherExtensionIsRefusedWithItsOwnMessageEvenAfterAnEarlierError) {
    Generar();
    // Refused names are a foreign extension, a bare trailing dot, ".png" followed by another
    // extension, and a name that begins with a dot.
    for (const char* nombre : {"imagen.bmp", "imagen.", "imagen.png.txt", ".emf.gif"}) {
        // A stale error code is set on purpose. The refusal must use its own fixed text, not the
        // system text for EACCES.
        SetLastError(EACCES);  // left by some earlier call
        GuardarComo(carpeta.Path() / nombre, 2);
        // Two views: the dialog, then the error box.
        ASSERT_EQ(respondedor.vistas.size(), 2u) << nombre;
        EXPECT_EQ(respondedor.vistas[1].tipo, ModalRequest::Kind::MessageBox) << nombre;
        EXPECT_EQ(respondedor.vistas[1].titulo, L"Guardar imagen como...") << nombre;
        EXPECT_EQ(respondedor.vistas[1].texto, L"Extensión de archivo inválida.") << nombre;
        EXPECT_EQ(respondedor.vistas[1].banderas, MB_ICONERROR) << nombre;
        // The name becomes empty, not "Sin título", so the next plain save has no name to reuse.
        EXPECT_EQ(ventana->FNombreImagen, L"") << nombre;
        respondedor.vistas.clear();
    }
    EXPECT_TRUE(carpeta.Names().empty());

    // The name is forgotten, so "Guardar imagen" asks again.
    respondedor.Luego([](ModalRequest&) { return IDCANCEL; });
    PressShortCut(*ventana, scCtrl + 'S');
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::SaveDialog);
    EXPECT_EQ(ventana->FNombreImagen, L"");
}

TEST_F(GuardarImagenTest, GuardarImagenRefusesAnInvalidRememberedNameInTheMessageWindow) {
    Generar();
    // A remembered name is used without the dialog, so its extension is checked at save time. The
    // error goes to the message window (a Form) and not to a message box, and the name is kept.
    ventana->FNombreImagen = Ruta("recordado.jpg");
    SetLastError(ENOENT);
    PressShortCut(*ventana, scCtrl + 'S');
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::Form);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Error al guardar la imagen");
    EXPECT_EQ(respondedor.vistas[0].texto, L"Extensión de archivo inválida.");
    EXPECT_EQ(ventana->FNombreImagen, Ruta("recordado.jpg"));
}

// Tests run as root, where a folder without write permission is still written to; a
// folder that is missing and a "folder" that is a file fail for everybody.
TEST_F(GuardarImagenTest, AFileThatCannotBeCreatedIsToldWithTheSystemsReason) {
    Generar();
    // Each case breaks the target folder after a first save has succeeded there. Removing the
    // folder gives ENOENT, and putting a file in its place gives ENOTDIR. The expected message is
    // exactly std::strerror of that code.
    const struct {
        const char* caso;
        int error;
        void (*romper)(const std::filesystem::path& carpeta);
    } casos[] = {
        {"missing folder", ENOENT, [](const std::filesystem::path& c) { std::filesystem::remove_all(c / "carpeta"); }},
        {"folder is a file", ENOTDIR,
         [](const std::filesystem::path& c) {
             std::filesystem::remove_all(c / "carpeta");
             version_prueba::EscribirBytes(c / "carpeta", {1, 2, 3});
         }},
    };
    // Both extensions are run, so the PNG writer and the metafile writer each report the system
    // reason.
    for (const char* extension : {".png", ".emf"}) {
        for (const auto& caso : casos) {
            const std::string contexto = std::string(caso.caso) + extension;
            // The folder is rebuilt each round because the case before left it broken.
            std::filesystem::remove_all(carpeta.Path() / "carpeta");
            std::filesystem::create_directory(carpeta.Path() / "carpeta");
            const auto archivo = carpeta.Path() / "carpeta" / (std::string("simbolo") + extension);
            const std::wstring razon = FromUtf8(std::strerror(caso.error));

            // "Guardar imagen": the message window, and the name stays.
            GuardarComo(archivo, 2);
            // The first save must succeed so that the name is remembered for the plain save that
            // follows.
            ASSERT_TRUE(std::filesystem::exists(archivo)) << contexto;
            caso.romper(carpeta.Path());
            respondedor.vistas.clear();
            // Ctrl+S reuses the remembered name and opens no dialog, so the single view is the
            // failure window.
            PressShortCut(*ventana, scCtrl + 'S');
            ASSERT_EQ(respondedor.vistas.size(), 1u) << contexto;
            EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::Form) << contexto;
            EXPECT_EQ(respondedor.vistas[0].titulo, L"Error al guardar la imagen") << contexto;
            EXPECT_EQ(respondedor.vistas[0].texto, razon) << contexto;
            EXPECT_EQ(ventana->FNombreImagen, FromUtf8(archivo.string())) << contexto;

            // "Guardar imagen como...": the system box, and the name is forgotten.
            respondedor.vistas.clear();
            // The same path through "Guardar imagen como..." opens the dialog and then a message
            // box. This time the name is cleared, and the no-background flag of type 3 is cleared
            // even though the write failed.
            GuardarComo(archivo, 3);
            ASSERT_EQ(respondedor.vistas.size(), 2u) << contexto;
            EXPECT_EQ(respondedor.vistas[1].tipo, ModalRequest::Kind::MessageBox) << contexto;
            EXPECT_EQ(respondedor.vistas[1].titulo, L"Guardar imagen como...") << contexto;
            EXPECT_EQ(respondedor.vistas[1].texto, razon) << contexto;
            EXPECT_EQ(respondedor.vistas[1].banderas, MB_ICONERROR) << contexto;
            EXPECT_EQ(ventana->FNombreImagen, L"") << contexto;
            EXPECT_FALSE(ventana->FSinFondo) << contexto;
            respondedor.vistas.clear();
        }
    }
}

TEST_F(GuardarImagenTest, GuardarImagenAsksOnceThenRewritesTheSameFileWithoutDrawing) {
    Generar();
    const auto png = carpeta.Path() / "simbolo.png";
    // The first Ctrl+S has no name yet, so it opens the dialog once and saves there.
    ElegirEnDialogo(png, 1);
    PressShortCut(*ventana, scCtrl + 'S');
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EsperarArchivo(png, Formato::Png, "first save");

    // Data that would stop a drawing: "Guardar imagen" draws nothing, so nothing is said.
    std::filesystem::remove(png);
    ventana->Edit1->SetText(L"");
    respondedor.vistas.clear();
    PressShortCut(*ventana, scCtrl + 'S');
    EXPECT_TRUE(respondedor.vistas.empty());
    EsperarArchivo(png, Formato::Png, "second save");
    // The numeric code is unchanged, which confirms that no rendering took place.
    EXPECT_EQ(ventana->EditCodigoNumerico->Text(), kDigitos);
}

// The file type chosen with the name decides the background, whatever the last rendering
// or clipboard copy left in the metafile; the metafile is drawn again for it.
TEST_F(GuardarImagenTest, GuardarImagenWritesTheMetafileOfTheFileTypeChosenWithTheName) {
    Generar();
    const struct {
        int tipo;
        Formato formato;
    } casos[] = {{3, Formato::EmfSinFondo}, {2, Formato::EmfConFondo}, {1, Formato::EmfConFondo}};
    for (const auto& caso : casos) {
        const auto emf = carpeta.Path() / ("tipo" + std::to_string(caso.tipo) + ".emf");
        GuardarComo(emf, caso.tipo);
        EsperarArchivo(emf, caso.formato, "saved");
        for (const bool copiaSinFondo : {false, true}) {
            // A normal rendering, or a copy without background, in between.
            if (copiaSinFondo) {
                // Ctrl+Alt+M is the clipboard copy without background, as the existing comment
                // above it names. The other branch is a normal preview with a null sender.
                PressShortCut(*ventana, scCtrl + scAlt + 'M');
            } else {
                ASSERT_TRUE(ventana->BtnVistaPreviaClick(nullptr));
            }
            std::filesystem::remove(emf);
            respondedor.vistas.clear();
            // The file was removed, so its return proves that the plain save wrote it again. The
            // format it has proves that the background followed the saved type and not the last
            // drawing.
            PressShortCut(*ventana, scCtrl + 'S');
            EXPECT_TRUE(respondedor.vistas.empty()) << caso.tipo;
            EsperarArchivo(emf, caso.formato, "written again, type " + std::to_string(caso.tipo));
            EXPECT_FALSE(ventana->FSinFondo);
        }
    }

    // Its drawing has the generate command's checks: one that fails is told and nothing
    // of older data is written.
    const auto emf = carpeta.Path() / "tipo1.emf";
    std::filesystem::remove(emf);
    ventana->Edit1->SetText(L"");
    // Here the plain save must redraw the metafile, so the blank CUIT stops it with the generate
    // command's message. No file is written, and the name is kept.
    PressShortCut(*ventana, scCtrl + 'S');
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"C.U.I.T. inválido");
    EXPECT_FALSE(std::filesystem::exists(emf));
    EXPECT_EQ(ventana->FNombreImagen, FromUtf8(emf.string()));
}

// The toolkit's own dialog, as the user meets it: three file types, and a name typed
// without extension under a metafile type saved as a metafile.
TEST_F(GuardarImagenTest, TheRealDialogSavesANameWithoutExtensionInTheChosenType) {
    Generar();
    const struct {
        int tipo;
        const char* escrito;
        const char* archivo;
        Formato formato;
    } casos[] = {
        {1, "simbolo", "simbolo.png", Formato::Png},
        {2, "con-fondo", "con-fondo.emf", Formato::EmfConFondo},
        {3, "sin-fondo", "sin-fondo.emf", Formato::EmfSinFondo},
    };
    for (const auto& caso : casos) {
        // Persona drives the toolkit's real save dialog. It picks the type, types the name and
        // records the file types the dialog lists.
        dialogo_guardar::Persona persona;
        persona.tipo = caso.tipo;
        persona.nombre = Ruta(caso.escrito);
        dialogo_guardar::EnElDialogoReal(respondedor, persona);
        ventana->Guardarcomo1->Click();
        // The three types are listed in this order, which gives the filter indices 1, 2 and 3 that
        // the other tests use.
        EXPECT_EQ(persona.tiposVistos,
                  (std::vector<std::wstring>{L"Portable Network Graphics (*.png)", L"Enhanced Metafile (*.emf)",
                                             L"Enhanced Metafile - Sin fondo (*.emf)"}));
        EXPECT_EQ(ventana->FNombreImagen, Ruta(caso.archivo)) << caso.escrito;
        EsperarArchivo(carpeta.Path() / caso.archivo, caso.formato, caso.escrito);
        respondedor.vistas.clear();
    }
    EXPECT_EQ(carpeta.Names().size(), std::size(casos)) << "no file beside them";
}

// A drawing stopped by a check leaves the metafile of the earlier data, which must not be
// written under the new name.
TEST_F(GuardarImagenTest, AnEmfSaveWhoseDrawingStopsWritesNothing) {
    Generar();
    // The CUIT is blanked after a good rendering, so the metafile held is valid but stale.
    ventana->Edit1->SetText(L"");
    for (const int tipo : {1, 2, 3}) {
        const auto emf = carpeta.Path() / ("tipo" + std::to_string(tipo) + ".emf");
        GuardarComo(emf, tipo);
        // The views are the dialog, then the CUIT message. No file is written under the new name,
        // the name is still kept, and the flag is cleared.
        ASSERT_EQ(respondedor.vistas.size(), 2u) << tipo;
        EXPECT_EQ(respondedor.vistas[1].titulo, L"C.U.I.T. inválido") << tipo;
        EXPECT_FALSE(std::filesystem::exists(emf)) << tipo;
        EXPECT_EQ(ventana->FNombreImagen, FromUtf8(emf.string())) << tipo;
        EXPECT_FALSE(ventana->FSinFondo) << tipo;
        respondedor.vistas.clear();
    }
    EXPECT_TRUE(carpeta.Names().empty());
}

TEST_F(GuardarImagenTest, ADrawingThatFailsIsToldInTheBoxAndClearsTheFlag) {
    Generar();
    // A bar height this large makes the bitmap allocation fail while the metafile is drawn for
    // type 3.
    ventana->FAltura = 1'000'000;  // more than the bitmap may take
    const auto emf = carpeta.Path() / "grande.emf";
    GuardarComo(emf, 3);
    ASSERT_EQ(respondedor.vistas.size(), 2u);
    EXPECT_EQ(respondedor.vistas[1].titulo, L"Guardar imagen como...");
    // rfind at position 0 tests for a prefix. Only the start of the memory message is fixed.
    EXPECT_EQ(respondedor.vistas[1].texto.rfind(L"No hay memoria suficiente", 0), 0u) << respondedor.vistas[1].texto;
    EXPECT_FALSE(ventana->FSinFondo);
    EXPECT_EQ(ventana->FNombreImagen, L"");
    EXPECT_FALSE(std::filesystem::exists(emf));
}

// Loading customer records discards the PNG image and the metafile.
TEST_F(GuardarImagenTest, WithoutProductsNothingIsWrittenOrShown) {
    Generar();
    // After a first save the name is remembered. Resetting both images then stands for the state
    // the existing comment above describes.
    const auto png = carpeta.Path() / "simbolo.png";
    GuardarComo(png, 1);
    std::filesystem::remove(png);
    ventana->FPngSimbolo.reset();
    ventana->FMetafileSimbolo.reset();
    respondedor.vistas.clear();
    PressShortCut(*ventana, scCtrl + 'S');
    ventana->Guardarcomo1->Click();
    // With no image held, neither the plain save nor "save as" shows a view, even with a name
    // remembered. The folder stays empty.
    EXPECT_TRUE(respondedor.vistas.empty());
    EXPECT_TRUE(carpeta.Names().empty());
}

TEST_F(GuardarImagenTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    Generar();
    const auto png = carpeta.Path() / "existente.png";
    // The existing file holds three bytes that no real PNG encoding would produce.
    version_prueba::EscribirBytes(png, {1, 2, 3});
    const struct {
        int respuesta;
        bool reemplazado;
    } casos[] = {{IDNO, false}, {IDYES, true}};
    for (const auto& caso : casos) {
        // The name is reset before each case, so the dialog always opens.
        ventana->FNombreImagen = L"Sin título";
        ElegirEnDialogo(png, 1);
        // The second answer is for the replace question, which must come as a message box.
        respondedor.Luego([&](ModalRequest& request) {
            EXPECT_EQ(request.kind, ModalRequest::Kind::MessageBox);
            return caso.respuesta;
        });
        if (caso.respuesta == IDNO) {
            // "No" brings the dialog back with the name chosen; it is then cancelled.
            respondedor.Luego([&](ModalRequest& request) {
                EXPECT_EQ(request.kind, ModalRequest::Kind::SaveDialog);
                EXPECT_EQ(request.fileName, FromUtf8(png.string()));
                return IDCANCEL;
            });
        }
        ventana->Guardarcomo1->Click();
        EXPECT_TRUE(respondedor.acciones.empty()) << caso.respuesta;
        // The file holds the PNG only when the answer was Yes. After No followed by a cancel, the
        // old bytes stay.
        EXPECT_EQ(ReadBytes(png) == ventana->FPngSimbolo->Encode(), caso.reemplazado) << caso.respuesta;
        // Yes keeps the new name. No followed by a cancelled dialog leaves "Sin título".
        EXPECT_EQ(ventana->FNombreImagen, caso.reemplazado ? FromUtf8(png.string()) : L"Sin título");
    }
}

// In the real dialog the question comes while it is open: "No" leaves it open for another
// name, which is then written; the existing file keeps its bytes.
TEST_F(GuardarImagenTest, NoToReplacingReturnsToTheDialogForAnotherName) {
    Generar();
    const auto existente = carpeta.Path() / "existente.png";
    const std::vector<std::uint8_t> antes{1, 2, 3};
    version_prueba::EscribirBytes(existente, antes);
    dialogo_guardar::Persona persona;
    // The name is typed without an extension, so the dialog adds ".png" and lands on the existing
    // file.
    persona.nombre = Ruta("existente");
    persona.esperaQueSigaAbierto = true;
    persona.otroNombre = Ruta("otro");
    dialogo_guardar::EnElDialogoReal(respondedor, persona);
    bool dialogoAbierto = false;
    // The question's answer records whether a visible modal widget, the dialog, is still up when
    // the question is asked. It also checks the wording and answers No.
    respondedor.Luego([&](ModalRequest& request) {
        dialogoAbierto = QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget()->isVisible();
        EXPECT_EQ(request.text, L"existente.png ya existe.\n¿Desea reemplazarlo?");
        return IDNO;
    });
    ventana->Guardarcomo1->Click();
    EXPECT_TRUE(dialogoAbierto);
    EXPECT_TRUE(persona.siguioAbierto);
    // The file refused keeps its bytes, the second name is written in full and becomes the
    // remembered name.
    EXPECT_EQ(ReadBytes(existente), antes);
    EsperarArchivo(carpeta.Path() / "otro.png", Formato::Png, "otro.png");
    EXPECT_EQ(ventana->FNombreImagen, Ruta("otro.png"));
}

TEST(TextoUltimoError, IsTheSystemsTextForTheLastErrorCode) {
    // Code 0 gives an empty string. Known codes and an unlisted code such as 99999 give exactly
    // std::strerror's text.
    const struct {
        int codigo;
        std::wstring texto;
    } casos[] = {
        {0, L""},
        {ENOENT, Texto(std::strerror(ENOENT))},
        {EACCES, Texto(std::strerror(EACCES))},
        {ENOTDIR, Texto(std::strerror(ENOTDIR))},
        {99999, Texto(std::strerror(99999))},
    };
    for (const auto& caso : casos) {
        SetLastError(caso.codigo);
        const std::wstring texto = TextoUltimoError();
        EXPECT_EQ(texto, caso.texto) << caso.codigo;
        // The text must carry no surrounding whitespace, since it equals its trimmed form.
        EXPECT_EQ(texto, Trim(texto)) << caso.codigo;
    }
    // The error code is set back to 0 so later tests do not inherit it.
    SetLastError(0);
}
