// The save-picture dialog as the user meets it: the toolkit's own dialog, its file types
// labelled as the filter describes them, a name typed without extension completed with
// the extension of the file type chosen, and the question before an existing file is
// replaced, asked while the dialog is still open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/windows/Dialogs.h"
#include "platform/system/Text.h"
#include "platform/graphics/PictureTestSupport.h"
#include "support/DialogoGuardarDePrueba.h"
#include "support/Respondedor.h"
#include "support/VersionDePrueba.h"

namespace {

// Each description is followed by its pattern. Types 2 and 3 share *.emf, so FilterIndex 2 and 3
// both complete a name with ".emf".
const std::wstring kFiltroDelPrograma =
    L"Portable Network Graphics (*.png)|*.png|Enhanced Metafile (*.emf)|*.emf|"
    L"Enhanced Metafile - Sin fondo (*.emf)|*.emf";

// Returns the dialog set up as the program sets it up. DefaultExt "png" is what a type without a
// concrete extension falls back to.
TSavePictureDialog DialogoDelPrograma() {
    TSavePictureDialog dialogo;
    dialogo.DefaultExt = L"png";
    dialogo.FileName = L"Sin título";
    dialogo.Filter = kFiltroDelPrograma;
    return dialogo;
}

// Converts the path's narrow string with FromUtf8 so it can be compared with the dialog's wide
// FileName.
std::wstring Ruta(const std::filesystem::path& ruta) { return FromUtf8(ruta.string()); }

TEST(SavePictureDialog, ListsEachFileTypeOnceAsTheFilterDescribesIt) {
    const struct {
        const wchar_t* filtro;
        std::vector<std::wstring> etiquetas;
    } casos[] = {
        {kFiltroDelPrograma.c_str(),
         {L"Portable Network Graphics (*.png)", L"Enhanced Metafile (*.emf)", L"Enhanced Metafile - Sin fondo (*.emf)"}},
        // A description that does not show its pattern gets it, for the toolkit to filter by.
        {L"Imagen|*.png|Todo (*.*)|*.*", {L"Imagen (*.png)", L"Todo (*.*)"}},
    };
    // Each case gets a fresh Respondedor and Persona. The persona cancels, so Execute returns
    // false, and the test reads back what the persona saw in the real dialog.
    for (const auto& caso : casos) {
        Respondedor respondedor;
        dialogo_guardar::Persona persona;
        persona.cancelar = true;
        dialogo_guardar::EnElDialogoReal(respondedor, persona);
        TSavePictureDialog dialogo = DialogoDelPrograma();
        dialogo.Filter = caso.filtro;
        EXPECT_FALSE(dialogo.Execute(nullptr));
        EXPECT_EQ(persona.tiposVistos, caso.etiquetas);
        EXPECT_EQ(persona.nombreVisto, L"Sin título");
        EXPECT_EQ(dialogo.FileName, L"Sin título") << "cancelled: nothing changes";
    }
}

TEST(SavePictureDialog, ANameWithoutExtensionTakesThatOfTheChosenFileType) {
    picture_test::ScratchFolder carpeta;
    const struct {
        int tipo;
        const char* escrito;
        const char* elegido;
    } casos[] = {
        {1, "uno", "uno.png"},
        {2, "dos", "dos.emf"},
        {3, "tres", "tres.emf"},
        {2, "con-su-extension.png", "con-su-extension.png"},
        {3, "MAYUSCULAS.EMF", "MAYUSCULAS.EMF"},
    };
    // tipo is the 1-based FilterIndex: 1 completes with .png, 2 and 3 with .emf. A typed extension
    // is kept as written, even when it differs from the type ("con-su-extension.png" on type 2) or
    // is in capitals ("MAYUSCULAS.EMF").
    for (const auto& caso : casos) {
        Respondedor respondedor;
        const std::wstring escrito = Ruta(carpeta.Path() / caso.escrito);
        dialogo_guardar::Persona persona;
        persona.tipo = caso.tipo;
        persona.nombre = escrito;
        dialogo_guardar::EnElDialogoReal(respondedor, persona);
        TSavePictureDialog dialogo = DialogoDelPrograma();
        ASSERT_TRUE(dialogo.Execute(nullptr)) << caso.escrito;
        EXPECT_EQ(dialogo.FileName, Ruta(carpeta.Path() / caso.elegido)) << caso.escrito;
        EXPECT_EQ(dialogo.FilterIndex, caso.tipo) << caso.escrito;
        // One request means only the file dialog itself was shown. No replace question was asked
        // because every name is new in the scratch folder.
        EXPECT_TRUE(respondedor.vistas.size() == 1u) << caso.escrito << ": no question, the file is new";
    }
}

// The same rule holds for whoever answers the dialog, and a type without a concrete
// extension falls back to the default one.
TEST(SavePictureDialog, TheCompletionIsTheSameWhenTheDialogIsAnswered) {
    const struct {
        const wchar_t* filtro;
        int tipo;
        const wchar_t* elegido;
    } casos[] = {
        {kFiltroDelPrograma.c_str(), 1, L"/no/existe/a.png"},
        {kFiltroDelPrograma.c_str(), 2, L"/no/existe/a.emf"},
        {kFiltroDelPrograma.c_str(), 3, L"/no/existe/a.emf"},
        {L"Todo (*.*)|*.*", 1, L"/no/existe/a.png"},
        {L"Metafiles|*.emf;*.wmf", 1, L"/no/existe/a.emf"},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        // The queued answer stands in for a person: it fills in the name and the type and returns
        // IDOK.
        respondedor.Luego([&caso](ModalRequest& request) {
            request.fileName = L"/no/existe/a";
            request.filterIndex = caso.tipo;
            return IDOK;
        });
        TSavePictureDialog dialogo = DialogoDelPrograma();
        dialogo.Filter = caso.filtro;
        // The folder /no/existe does not exist, so no file there can prompt a replace question.
        ASSERT_TRUE(dialogo.Execute(nullptr)) << caso.filtro;
        EXPECT_EQ(dialogo.FileName, caso.elegido) << caso.filtro << " " << caso.tipo;
    }
}

// The question comes once the name is completed, over the open dialog; "No" leaves the
// dialog open for another name or for cancelling.
TEST(SavePictureDialog, AnExistingNameIsQuestionedWhileTheDialogIsStillOpen) {
    picture_test::ScratchFolder carpeta;
    const auto existente = carpeta.Path() / "existe.png";
    // These three bytes are read back at the end of every case. This proves that choosing a name,
    // even with "Yes", never writes the file.
    version_prueba::EscribirBytes(existente, {1, 2, 3});
    const struct {
        const char* caso;
        int respuesta;
        const char* otroNombre;  // typed after "No"; empty: Escape
        const char* elegido;     // empty: cancelled
    } casos[] = {
        {"yes replaces", IDYES, "", "existe.png"},
        {"no, then another name", IDNO, "otro", "otro.png"},
        {"no, then cancel", IDNO, "", ""},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        dialogo_guardar::Persona persona;
        persona.nombre = Ruta(carpeta.Path() / "existe");
        // Only after "No" does the persona expect the dialog to still be open, and then it types
        // otroNombre or presses Escape.
        persona.esperaQueSigaAbierto = caso.respuesta == IDNO;
        if (*caso.otroNombre != '\0') persona.otroNombre = Ruta(carpeta.Path() / caso.otroNombre);
        dialogo_guardar::EnElDialogoReal(respondedor, persona);
        bool dialogoAbierto = false;
        // The second request is the question. It records whether the file dialog is visible at
        // that moment, which shows the question is asked over the open dialog.
        respondedor.Luego([&](ModalRequest& request) {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialogoAbierto = dialogo != nullptr && dialogo->isVisible();
            EXPECT_EQ(request.kind, ModalRequest::Kind::MessageBox);
            // The question names the completed "existe.png", not "existe" as typed.
            EXPECT_EQ(request.text, L"existe.png ya existe.\n¿Desea reemplazarlo?");
            EXPECT_EQ(request.caption, L"Confirmar Guardar como");
            EXPECT_EQ(request.flags, MB_YESNO | MB_ICONWARNING);
            return caso.respuesta;
        });
        TSavePictureDialog dialogo = DialogoDelPrograma();
        const bool aceptado = dialogo.Execute(nullptr);
        EXPECT_TRUE(dialogoAbierto) << caso.caso;
        EXPECT_EQ(persona.siguioAbierto, caso.respuesta == IDNO) << caso.caso;
        if (caso.respuesta == IDNO) {
            EXPECT_EQ(persona.nombreAlSeguir, persona.nombre) << caso.caso << ": as typed";
        }
        // Two requests are the dialog and one question. In "no, then another name", "otro.png" is
        // new, so it asks nothing more.
        EXPECT_EQ(respondedor.vistas.size(), 2u) << caso.caso << ": one question";
        if (*caso.elegido == '\0') {
            EXPECT_FALSE(aceptado) << caso.caso;
            EXPECT_EQ(dialogo.FileName, L"Sin título") << caso.caso;
        } else {
            ASSERT_TRUE(aceptado) << caso.caso;
            EXPECT_EQ(dialogo.FileName, Ruta(carpeta.Path() / caso.elegido)) << caso.caso;
        }
        EXPECT_EQ(picture_test::ReadBytes(existente), (std::vector<std::uint8_t>{1, 2, 3})) << caso.caso;
    }
}

// Whoever answers the dialog meets the same: after "No" the dialog is back, showing the
// name and the type that were chosen.
TEST(SavePictureDialog, WhenAnsweredANoBringsTheDialogBackWithWhatWasChosen) {
    // Here the Respondedor answers all three requests in order: the dialog, the question, and the
    // dialog shown again.
    picture_test::ScratchFolder carpeta;
    version_prueba::EscribirBytes(carpeta.Path() / "existe.emf", {1});
    Respondedor respondedor;
    const std::wstring escrito = Ruta(carpeta.Path() / "existe");
    respondedor.Luego([&](ModalRequest& request) {
        request.fileName = escrito;
        request.filterIndex = 2;
        return IDOK;
    });
    respondedor.Luego([](ModalRequest&) { return IDNO; });
    ModalRequest otraVez;
    respondedor.Luego([&](ModalRequest& request) {
        // The third request is copied. This checks that the reopened dialog carries the name as
        // typed (without ".emf") and type 2, and Cancel then leaves FileName unchanged.
        otraVez = request;
        return IDCANCEL;
    });
    TSavePictureDialog dialogo = DialogoDelPrograma();
    EXPECT_FALSE(dialogo.Execute(nullptr));
    ASSERT_EQ(respondedor.vistas.size(), 3u);
    EXPECT_EQ(respondedor.vistas[1].texto, L"existe.emf ya existe.\n¿Desea reemplazarlo?");
    EXPECT_EQ(otraVez.kind, ModalRequest::Kind::SaveDialog);
    EXPECT_EQ(otraVez.fileName, escrito);
    EXPECT_EQ(otraVez.filterIndex, 2);
    EXPECT_EQ(dialogo.FileName, L"Sin título");
}

}  // namespace
