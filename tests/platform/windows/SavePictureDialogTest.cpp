// The save-picture dialog as the user meets it: the toolkit's own dialog, its file types
// labelled as the filter describes them, and a name typed without extension completed
// with the extension of the file type chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/windows/Dialogs.h"
#include "platform/system/Text.h"
#include "platform/graphics/PictureTestSupport.h"
#include "support/DialogoGuardarDePrueba.h"
#include "support/Respondedor.h"

namespace {

const std::wstring kFiltroDelPrograma =
    L"Portable Network Graphics (*.png)|*.png|Enhanced Metafile (*.emf)|*.emf|"
    L"Enhanced Metafile - Sin fondo (*.emf)|*.emf";

TSavePictureDialog DialogoDelPrograma() {
    TSavePictureDialog dialogo;
    dialogo.DefaultExt = L"png";
    dialogo.FileName = L"Sin título";
    dialogo.Filter = kFiltroDelPrograma;
    return dialogo;
}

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
        respondedor.Luego([&caso](ModalRequest& request) {
            request.fileName = L"/no/existe/a";
            request.filterIndex = caso.tipo;
            return IDOK;
        });
        TSavePictureDialog dialogo = DialogoDelPrograma();
        dialogo.Filter = caso.filtro;
        ASSERT_TRUE(dialogo.Execute(nullptr)) << caso.filtro;
        EXPECT_EQ(dialogo.FileName, caso.elegido) << caso.filtro << " " << caso.tipo;
    }
}

}  // namespace
