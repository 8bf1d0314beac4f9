// The preset dialog: its layout, and each operation of its table checked against the
// file and the main window, driven through its real controls.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/VentanaPrincipal.h"
#include "code/Utiles.h"
#include "platform/graphics/PictureTestSupport.h"
#include "platform/system/CodePage.h"
#include "platform/system/IniFile.h"
#include "platform/system/Text.h"
#include "platform/windows/Application.h"
#include "platform/windows/UserInput.h"
#include "presets/Loadpreset.h"
#include "presets/Ueliminaropcion.h"
#include "presets/Unombreconfig.h"
#include "presets/Upresets.h"
#include "support/Respondedor.h"
#include "support/TintaDePrueba.h"

namespace {

namespace fs = std::filesystem;

// Four presets besides the start-up name; "Mio" is the start-up preset.
const std::string kArchivo =
    "[Preset]\r\nName=Mio\r\n"
    "[Default]\r\nBarra_delgada=1\r\nBarra_gruesa=3\r\nMargen=22\r\nAltura=55\r\nBarra_negra=0\r\n"
    "[Mio]\r\nBarra_delgada=2\r\nBarra_gruesa=5\r\nMargen=30\r\nAltura=60\r\nBarra_negra=8388608\r\n"
    "[Zeta]\r\nBarra_delgada=3\r\nBarra_gruesa=7\r\nMargen=33\r\nAltura=70\r\nBarra_negra=255\r\n"
    "[alfa]\r\nBarra_delgada=4\r\nBarra_gruesa=9\r\nMargen=44\r\nAltura=80\r\nBarra_negra=65280\r\n";

// Copies the combo's items in display order, which lets tests compare the sorted list in one step.
std::vector<std::wstring> ElementosDe(const TComboBox& lista) {
    std::vector<std::wstring> elementos;
    for (int i = 0; i < lista.ItemCount(); ++i) elementos.push_back(lista.Item(i));
    return elementos;
}

// SetUp writes kArchivo and builds the shown main window on it, so every test begins with Mio
// applied and Barra_delgada at 2. Tests that need another file release the window and call
// Preparar again.
class DialogoPresets : public ::testing::Test {
protected:
    void SetUp() override { Preparar(kArchivo); }
    void TearDown() override {
        // The dialog is destroyed before the main form it was built on is released.
        dialogo.reset();
        Application.ReleaseMainForm();
        FZorvane = nullptr;
        fs::remove_all(ToUtf8(CarpetaDatosComunes() + L"/Velmora"));
    }

    // The file as given, then the main window built on it.
    void Preparar(const std::string& archivo) {
        // Removing the tree first makes the file exactly the given bytes, with no older section
        // left over from a previous call.
        fs::remove_all(ToUtf8(CarpetaDatosComunes() + L"/Velmora"));
        fs::create_directories(ToUtf8(CarpetaZorvane()));
        std::ofstream(ToUtf8(RutaPresets()), std::ios::binary) << archivo;
        Arrancar();
    }
    // The main window built on the data folder as it is, as at the program's start.
    void Arrancar() {
        Application.CreateForm(FZorvane);
        ventana = FZorvane;
        // The window is shown because focus, painting and the ink checks need visible widgets.
        ventana->Show();
    }
    // Builds the dialog without running it modally, so a test can drive its controls directly.
    // modoGuardar true builds it in save mode.
    void Abrir(bool modoGuardar = false) { dialogo = std::make_unique<TFPresets>(ventana, modoGuardar); }

    std::vector<std::wstring> Elementos() const { return ElementosDe(*dialogo->ComboBox1); }
    // Picks through ChooseItem, as a user does, so the dialog's change handling runs. A name that
    // is not listed gives IndexOf -1.
    void Elegir(const std::wstring& nombre) { ChooseItem(*dialogo->ComboBox1, dialogo->ComboBox1->IndexOf(nombre)); }
    std::wstring NombreEnArchivo() const { return TIniFile(RutaPresets()).ReadString(L"Preset", L"Name", L"(ninguno)"); }
    std::wstring Delgada() const { return ventana->Edit5->Text(); }
    std::vector<std::wstring> Tamanos() const {
        return {ventana->Edit5->Text(), ventana->Edit6->Text(), ventana->Edit7->Text(), ventana->Edit8->Text()};
    }
    std::string Archivo() const { return picture_test::ReadText(ToUtf8(RutaPresets())); }

    Respondedor respondedor;
    TFZorvane* ventana = nullptr;
    std::unique_ptr<TFPresets> dialogo;
};

// Checks the form's size, position, colour and font, and then each control's parent and bounds.
TEST_F(DialogoPresets, StandsAsDesigned) {
    Abrir();
    EXPECT_EQ(dialogo->Caption(), L"Configuración inicial");
    EXPECT_EQ(dialogo->ClientWidth(), 342);
    EXPECT_EQ(dialogo->ClientHeight(), 161);
    EXPECT_EQ(dialogo->Left(), 693);
    EXPECT_EQ(dialogo->Top(), 256);
    EXPECT_EQ(dialogo->Color(), clWindow);
    EXPECT_EQ(dialogo->Font().Name, L"Tahoma");
    EXPECT_EQ(dialogo->Font().Height, -11);
    const struct {
        TControl* control;
        TWinControl* padre;
        int left, top, width, height;
    } casos[] = {
        {dialogo->Panel1.get(), dialogo.get(), 0, 0, 342, 41},
        {dialogo->Image1.get(), dialogo->Panel1.get(), 15, 5, 101, 32},
        {dialogo->Panel2.get(), dialogo.get(), 0, 41, 342, 120},
        {dialogo->ComboBox1.get(), dialogo->Panel2.get(), 78, 17, 211, 21},
        {dialogo->BEliminar.get(), dialogo->Panel2.get(), 301, 13, 29, 29},
        {dialogo->BAplicar.get(), dialogo->Panel2.get(), 100, 87, 74, 25},
        {dialogo->BAceptar.get(), dialogo->Panel2.get(), 180, 87, 74, 25},
        {dialogo->BCancelar.get(), dialogo->Panel2.get(), 260, 87, 74, 25},
    };
    for (const auto& caso : casos) {
        // Each failure is tagged with the control's position, since the table holds no control
        // names.
        EXPECT_EQ(caso.control->Parent(), caso.padre) << caso.left << "," << caso.top;
        EXPECT_EQ(caso.control->Left(), caso.left) << caso.left << "," << caso.top;
        EXPECT_EQ(caso.control->Top(), caso.top) << caso.left << "," << caso.top;
        EXPECT_EQ(caso.control->Width(), caso.width) << caso.left << "," << caso.top;
        EXPECT_EQ(caso.control->Height(), caso.height) << caso.left << "," << caso.top;
    }
    EXPECT_TRUE(dialogo->Image1->HasPicture());
    EXPECT_EQ(dialogo->Label2->Caption(), L"Configuracion de inicio");
    EXPECT_EQ(dialogo->Label2->Font().Name, L"Arial");
    EXPECT_EQ(dialogo->Label2->Font().Height, -13);
    EXPECT_EQ(dialogo->Label2->Font().Style, fsBold);
    // The heading takes the width its bold font needs, not that of the form's font.
    TLabel enLaFuenteDelDialogo(nullptr);
    enLaFuenteDelDialogo.SetFont(dialogo->Font());
    enLaFuenteDelDialogo.SetCaption(dialogo->Label2->Caption());
    EXPECT_GT(dialogo->Label2->Width(), enLaFuenteDelDialogo.Width());
    EXPECT_EQ(dialogo->Label1->Caption(), L"Inicial:");
    EXPECT_EQ(dialogo->Label3->Caption(), L"(Configuración con la que se iniciará el programa)");
    EXPECT_EQ(dialogo->BEliminar->Hint(), L"Eliminar esta configuración");
    EXPECT_TRUE(dialogo->BEliminar->ShowHint());
    EXPECT_EQ(dialogo->BAplicar->Caption(), L"Aplicar");
    EXPECT_EQ(dialogo->BAceptar->Caption(), L"Aceptar");
    EXPECT_EQ(dialogo->BAceptar->ModalResult(), mrOk);
    EXPECT_EQ(dialogo->BCancelar->Caption(), L"Cancelar");
    EXPECT_EQ(dialogo->BCancelar->ModalResult(), mrCancel);
}

// The list is sorted without regard to letter case, with "alfa" before "Default". It shows the
// start-up preset, nothing is pending, Aplicar is disabled, and building the dialog does not touch
// the file.
TEST_F(DialogoPresets, ConstructionListsThePresetsSortedAndShowsTheStartUpOne) {
    EXPECT_EQ(Delgada(), L"2");  // the start-up preset was applied
    Abrir();
    EXPECT_EQ(Elementos(), (std::vector<std::wstring>{L"alfa", L"Default", L"Mio", L"Zeta"}));
    EXPECT_EQ(dialogo->ComboBox1->Text(), L"Mio");
    EXPECT_FALSE(dialogo->BAplicar->Enabled());
    EXPECT_EQ(dialogo->NombreInicial(), L"Mio");
    EXPECT_TRUE(dialogo->NombrePendiente().empty());
    EXPECT_EQ(Archivo(), kArchivo);
}

// Edit5 set to 9 survives Aceptar, so Mio was not loaded again, yet its name is written back.
TEST_F(DialogoPresets, AceptarAtOnceWritesTheSameNameAndLoadsNothing) {
    Abrir();
    ventana->Edit5->SetText(L"9");
    ClickWithMouse(*dialogo->BAceptar);
    EXPECT_EQ(dialogo->ModalResult(), mrOk);
    EXPECT_EQ(NombreEnArchivo(), L"Mio");
    EXPECT_EQ(Delgada(), L"9");
}

// Picking a preset other than the start-up one makes it pending. Picking the start-up preset again
// clears the pending pick, so Aceptar neither loads anything nor changes the start-up name.
TEST_F(DialogoPresets, PickingEnablesAplicarAndPickingTheStartUpPresetForgetsIt) {
    Abrir();
    Elegir(L"Zeta");
    EXPECT_TRUE(dialogo->BAplicar->Enabled());
    EXPECT_TRUE(dialogo->SeleccionPendiente());
    EXPECT_EQ(dialogo->NombrePendiente(), L"Zeta");
    Elegir(L"Mio");
    EXPECT_FALSE(dialogo->BAplicar->Enabled());
    EXPECT_FALSE(dialogo->SeleccionPendiente());
    EXPECT_TRUE(dialogo->NombrePendiente().empty());
    ClickWithMouse(*dialogo->BAceptar);
    EXPECT_EQ(Delgada(), L"2");
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Mio");
    EXPECT_EQ(NombreEnArchivo(), L"Mio");
}

// "Aplicar" does nothing until a preset is picked, and looks so: its caption is drawn in the
// desktop's disabled text colour, not in the black of "Aceptar".
TEST_F(DialogoPresets, AplicarLooksDisabledUntilAPresetIsPicked) {
    Abrir();
    // Photographs a button and takes the ink colour inside a rectangle 3 pixels in from every
    // side, which keeps the frame out of the sample.
    const auto tinta = [](const TButton& boton) {
        const QImage foto = tinta_prueba::Foto(boton.Widget());
        return tinta_prueba::ColorDeLaTinta(foto, foto.rect().adjusted(3, 3, -3, -3));
    };
    // The disabled ButtonText colour of the palette that applies to the Aplicar widget.
    const QColor deshabilitado =
        QApplication::palette(dialogo->BAplicar->Widget()).color(QPalette::Disabled, QPalette::ButtonText);
    const QColor negro(Qt::black);
    // A disabled colour that read as black would make the checks below prove nothing, so the test
    // stops there.
    ASSERT_FALSE(tinta_prueba::TintaDelColor(deshabilitado, negro));
    EXPECT_TRUE(tinta_prueba::TintaDelColor(tinta(*dialogo->BAceptar), negro));
    EXPECT_TRUE(tinta_prueba::TintaDelColor(tinta(*dialogo->BAplicar), deshabilitado));
    Elegir(L"Zeta");
    EXPECT_TRUE(tinta_prueba::TintaDelColor(tinta(*dialogo->BAplicar), negro));
    Elegir(L"Mio");
    EXPECT_TRUE(tinta_prueba::TintaDelColor(tinta(*dialogo->BAplicar), deshabilitado));
}

// Aplicar loads Zeta's 3, 70 and 255 into the window, shows Zeta, records it in the file, and
// disables itself. Zeta then becomes the dialog's start-up name.
TEST_F(DialogoPresets, AplicarLoadsThePickShowsItsNameAndRecordsIt) {
    Abrir();
    Elegir(L"Zeta");
    ClickWithMouse(*dialogo->BAplicar);
    EXPECT_EQ(Delgada(), L"3");
    EXPECT_EQ(ventana->Edit8->Text(), L"70");
    EXPECT_EQ(ventana->FBarraNegra, 255u);
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Zeta");
    EXPECT_EQ(NombreEnArchivo(), L"Zeta");
    EXPECT_FALSE(dialogo->BAplicar->Enabled());
    EXPECT_EQ(dialogo->NombreInicial(), L"Zeta");
    // The pick is now the start-up preset: picking it again changes nothing.
    ventana->Edit5->SetText(L"9");
    Elegir(L"Zeta");
    EXPECT_FALSE(dialogo->BAplicar->Enabled());
    ClickWithMouse(*dialogo->BAceptar);
    EXPECT_EQ(Delgada(), L"9");
}

// Aceptar with a pending pick both loads alfa's options (Barra_delgada 4) and records alfa as the
// start-up preset.
TEST_F(DialogoPresets, AceptarWithAPickLoadsAndRecordsIt) {
    Abrir();
    Elegir(L"alfa");
    ClickWithMouse(*dialogo->BAceptar);
    EXPECT_EQ(dialogo->ModalResult(), mrOk);
    EXPECT_EQ(Delgada(), L"4");
    EXPECT_EQ(ventana->LabelConf->Caption(), L"alfa");
    EXPECT_EQ(NombreEnArchivo(), L"alfa");
}

TEST_F(DialogoPresets, CancelarWritesNothing) {
    // Answers the dialog that the menu opens by picking Zeta and then clicking Cancelar.
    respondedor.Luego([&](ModalRequest& pedido) {
        auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
        ChooseItem(*presets.ComboBox1, presets.ComboBox1->IndexOf(L"Zeta"));
        ClickWithMouse(*presets.BCancelar);
        return presets.ModalResult();
    });
    ventana->Guardarconfiguracn1->Click();
    // The menu opens the preset dialog directly, so only one window is shown.
    ASSERT_EQ(respondedor.vistas.size(), 1u);  // no name was asked for
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Configuración inicial");
    EXPECT_EQ(Archivo(), kArchivo);
    EXPECT_EQ(Delgada(), L"2");
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Mio");
}

// The save button first asks for a name, then writes every option under it, and only then opens
// the preset dialog.
TEST_F(DialogoPresets, SaveModeAsksTheNameFirstAndStoresTheOptionsAtOnce) {
    ventana->Edit5->SetText(L"6");
    // 0xCEFDFF appears in the file as Barra_blanca=13565439, its decimal value.
    ventana->FBarraBlanca = 0xCEFDFF;
    std::vector<std::wstring> mostrados;
    respondedor.Luego([&](ModalRequest& pedido) {
        auto& nombre = dynamic_cast<TFNombreConfig&>(*pedido.form);
        TypeText(*nombre.Edit1, L"Nueva");
        ClickWithMouse(*nombre.Button1);
        return nombre.ModalResult();
    });
    respondedor.Luego([&](ModalRequest& pedido) {
        auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
        mostrados = ElementosDe(*presets.ComboBox1);
        mostrados.push_back(L"shown: " + presets.ComboBox1->Text());
        // The new name is pending, but NuevoPendiente is false because the section is already
        // written, so Cancelar leaves it in the file.
        EXPECT_FALSE(presets.NuevoPendiente());
        EXPECT_EQ(presets.NombrePendiente(), L"Nueva");
        ClickWithMouse(*presets.BCancelar);
        return presets.ModalResult();
    });
    ClickWithMouse(*ventana->BGuardarConf);
    ASSERT_EQ(respondedor.vistas.size(), 2u);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Guardar la configuración actual");
    EXPECT_EQ(respondedor.vistas[1].titulo, L"Configuración inicial");
    // The list is sorted again with Nueva in it, while the combo still shows the start-up preset
    // Mio.
    EXPECT_EQ(mostrados, (std::vector<std::wstring>{L"alfa", L"Default", L"Mio", L"Nueva", L"Zeta", L"shown: Mio"}));
    // The new section takes 6 from Edit5 and the other sizes and Barra_negra=8388608 from Mio,
    // which is still applied. The font keys come from the designed font.
    EXPECT_EQ(Archivo(), kArchivo +
                             "[Nueva]\r\nBarra_delgada=6\r\nBarra_gruesa=5\r\nMargen=30\r\nAltura=60\r\nCod_numerico=1\r\n"
                             "Font_name=Tahoma\r\nFont_bold=0\r\nFont_italic=0\r\nFont_underline=0\r\nFont_strikeOut=0\r\n"
                             "Font_size=12\r\nFont_color=0\r\nBarra_negra=8388608\r\nBarra_blanca=13565439\r\n");
    // Saving changes nothing in the main window's start-up name.
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Mio");
}

TEST_F(DialogoPresets, AnEmptyOrACancelledNameAddsNothing) {
    // "(cancelado)" is only a marker: that round types it and then clicks Button2 instead of
    // Button1.
    for (const std::wstring nombre : {L"", L"(cancelado)"}) {
        respondedor.Luego([&](ModalRequest& pedido) {
            auto& dialogoNombre = dynamic_cast<TFNombreConfig&>(*pedido.form);
            TypeText(*dialogoNombre.Edit1, nombre);
            ClickWithMouse(nombre == L"(cancelado)" ? *dialogoNombre.Button2 : *dialogoNombre.Button1);
            return dialogoNombre.ModalResult();
        });
        respondedor.Luego([&](ModalRequest& pedido) {
            auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
            // Neither round added an item, and nothing is pending.
            EXPECT_EQ(presets.ComboBox1->ItemCount(), 4) << ToUtf8(nombre);
            EXPECT_FALSE(presets.BAplicar->Enabled());
            return mrCancel;
        });
        ventana->BGuardarConfClick(nullptr);
        EXPECT_EQ(Archivo(), kArchivo) << ToUtf8(nombre);
    }
    // Two windows per round, the name dialog and the preset dialog, make four in all, with no
    // message between them.
    EXPECT_EQ(respondedor.vistas.size(), 4u);  // no message for either
}

// A name the file could not keep as a new preset is refused in the name dialog with its
// reason, the dialog left open on the text for correction, and nothing is written: blanks
// alone, and a name the file would take for an existing section or for the start-up
// name's, which used to pass and be dropped without a word.
TEST_F(DialogoPresets, ARefusedNameKeepsTheNameDialogOpenAndTheFileAsItWas) {
    // The two refusal texts that several cases share.
    const wchar_t* const kYaExiste = L"El nombre de esta configuración ya existe;\npara reemplazarlo primero tendrá que eliminarla.";
    const wchar_t* const kReservado = L"El nombre \"Preset\" está reservado para la configuración de inicio;\nescriba otro nombre.";
    // Blanks alone are invalid. "mio" and " ZETA " match existing presets once letter case and
    // surrounding blanks are ignored. Preset is reserved in any letter case and with blanks around
    // it.
    const struct {
        std::wstring escrito;
        const wchar_t* titulo;
        const wchar_t* mensaje;
    } casos[] = {
        {L"   ", L"Nombre no válido", L"El nombre de la configuración no puede estar formado solo por espacios."},
        {L"mio", L"Nombre duplicado", kYaExiste},
        {L" ZETA ", L"Nombre duplicado", kYaExiste},
        {L"Preset", L"Nombre no válido", kReservado},
        {L"preset", L"Nombre no válido", kReservado},
        {L" PRESET ", L"Nombre no válido", kReservado},
    };
    for (const auto& caso : casos) {
        const std::string contexto = "'" + ToUtf8(caso.escrito) + "'";
        // Cleared in each round, so the views of one case sit at indexes 0 to 2.
        respondedor.vistas.clear();
        int trasAceptar = -1;
        std::wstring textoQueQueda;
        int elementos = -1;
        respondedor.Luego([&](ModalRequest& pedido) {
            auto& nombre = dynamic_cast<TFNombreConfig&>(*pedido.form);
            // Lets the name field take the focus before the text is typed into it.
            ProcessPendingEvents();
            TypeText(*nombre.Edit1, caso.escrito);
            // Enter on a refused name leaves ModalResult at mrNone and keeps the typed text.
            // Button2 then closes the dialog.
            PressKey(nombre, Key::Enter);
            trasAceptar = nombre.ModalResult();
            textoQueQueda = nombre.Edit1->Text();
            ClickWithMouse(*nombre.Button2);
            return nombre.ModalResult();
        });
        // The refusal message, answered with mrOk.
        respondedor.Luego([](ModalRequest&) { return mrOk; });  // the message window
        respondedor.Luego([&](ModalRequest& pedido) {
            elementos = dynamic_cast<TFPresets&>(*pedido.form).ComboBox1->ItemCount();
            return mrCancel;
        });
        ClickWithMouse(*ventana->BGuardarConf);
        EXPECT_EQ(trasAceptar, mrNone) << contexto;
        EXPECT_EQ(textoQueQueda, caso.escrito) << contexto;
        // The name dialog, the refusal message as a form, and then the preset dialog with its four
        // items and no file change.
        ASSERT_EQ(respondedor.vistas.size(), 3u) << contexto;
        EXPECT_EQ(respondedor.vistas[1].tipo, ModalRequest::Kind::Form) << contexto;
        EXPECT_EQ(respondedor.vistas[1].titulo, caso.titulo) << contexto;
        EXPECT_EQ(respondedor.vistas[1].texto, caso.mensaje) << contexto;
        EXPECT_EQ(respondedor.vistas[2].titulo, L"Configuración inicial") << contexto;
        EXPECT_EQ(elementos, 4) << contexto;
        EXPECT_EQ(Archivo(), kArchivo) << contexto;
    }
}

// Default is refused with a message before the confirmation dialog opens, and the file stays as it
// was.
TEST_F(DialogoPresets, DeletingDefaultIsRefusedBeforeAnyQuestion) {
    Abrir();
    Elegir(L"Default");
    ClickWithMouse(*dialogo->BEliminar);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Eliminar");
    EXPECT_EQ(respondedor.vistas[0].texto, L"No se puede eliminar la configuración por defecto.");
    EXPECT_EQ(Archivo(), kArchivo);
}

// Answers the confirmation with one of its buttons, and keeps the name it showed.
void Confirmar(Respondedor& respondedor, bool si, std::wstring& nombre) {
    respondedor.Luego([si, &nombre](ModalRequest& pedido) {
        auto& confirmacion = dynamic_cast<TFEliminar&>(*pedido.form);
        nombre = confirmacion.Label2->Caption();
        ClickWithMouse(si ? *confirmacion.Button1 : *confirmacion.Button2);
        return confirmacion.ModalResult();
    });
}

// Deleting the start-up preset removes its section, loads Default's 1 and 55, and records Default
// both in the file and as the dialog's start-up name.
TEST_F(DialogoPresets, DeletingTheStartUpPresetLoadsDefaultAndRecordsItAtOnce) {
    Abrir();
    std::wstring preguntado;
    Confirmar(respondedor, true, preguntado);
    ClickWithMouse(*dialogo->BEliminar);
    EXPECT_EQ(preguntado, L"Mio");
    EXPECT_EQ(Elementos(), (std::vector<std::wstring>{L"alfa", L"Default", L"Zeta"}));
    EXPECT_EQ(dialogo->ComboBox1->Text(), L"Default");
    EXPECT_FALSE(TIniFile(RutaPresets()).SectionExists(L"Mio"));
    EXPECT_EQ(NombreEnArchivo(), L"Default");
    EXPECT_EQ(Delgada(), L"1");
    EXPECT_EQ(ventana->Edit8->Text(), L"55");
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Default");
    EXPECT_EQ(dialogo->NombreInicial(), L"Default");
    // "Cancelar" afterwards cannot leave the file naming the erased preset.
    ClickWithMouse(*dialogo->BCancelar);
    EXPECT_EQ(NombreEnArchivo(), L"Default");
}

// Deleting a picked preset returns the combo to the start-up preset and clears the pick, so
// Aplicar is disabled and the later Aceptar loads nothing.
TEST_F(DialogoPresets, DeletingAPickedPresetShowsTheStartUpOneAndLeavesNothingPending) {
    Abrir();
    Elegir(L"Zeta");
    std::wstring preguntado;
    Confirmar(respondedor, true, preguntado);
    ClickWithMouse(*dialogo->BEliminar);
    EXPECT_EQ(preguntado, L"Zeta");
    EXPECT_EQ(Elementos(), (std::vector<std::wstring>{L"alfa", L"Default", L"Mio"}));
    EXPECT_EQ(dialogo->ComboBox1->Text(), L"Mio");
    EXPECT_FALSE(dialogo->BAplicar->Enabled());
    EXPECT_FALSE(TIniFile(RutaPresets()).SectionExists(L"Zeta"));
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Mio");
    ventana->Edit5->SetText(L"9");
    ClickWithMouse(*dialogo->BAceptar);
    EXPECT_EQ(Delgada(), L"9");
    EXPECT_EQ(NombreEnArchivo(), L"Mio");
}

// With a No, the list, the file and the pending pick all stay, and Aplicar remains enabled.
TEST_F(DialogoPresets, ANoKeepsThePreset) {
    Abrir();
    Elegir(L"Zeta");
    std::wstring preguntado;
    Confirmar(respondedor, false, preguntado);
    ClickWithMouse(*dialogo->BEliminar);
    EXPECT_EQ(Elementos().size(), 4u);
    EXPECT_EQ(Archivo(), kArchivo);
    EXPECT_TRUE(dialogo->BAplicar->Enabled());
}

TEST_F(DialogoPresets, AStartUpNameThatMatchesNoPresetShowsNothing) {
    // SetUp has already built a window, so it is released before Preparar builds one on the new
    // file.
    dialogo.reset();
    Application.ReleaseMainForm();
    Preparar("[Preset]\r\nName=Borrada\r\n[Default]\r\nBarra_delgada=1\r\n");
    Abrir();
    // The start-up name matches no section, so no item is selected.
    EXPECT_EQ(dialogo->ComboBox1->ItemIndex(), -1);
    ClickWithMouse(*dialogo->BEliminar);  // the empty name is answered without asking
    EXPECT_TRUE(respondedor.vistas.empty());
    EXPECT_EQ(Elementos(), std::vector<std::wstring>{L"Default"});
    ClickWithMouse(*dialogo->BAceptar);
    // Aceptar with nothing shown writes an empty Name value, not a missing key.
    EXPECT_EQ(NombreEnArchivo(), L"");
}

TEST_F(DialogoPresets, AFileWithoutSectionsOpensWithAnEmptyList) {
    dialogo.reset();
    Application.ReleaseMainForm();
    Preparar("");
    Abrir();
    // An empty file gives an empty list, and the dialog opens without a message.
    EXPECT_EQ(dialogo->ComboBox1->ItemCount(), 0);
    EXPECT_TRUE(respondedor.vistas.empty());
}

// Starting on an empty file, a preset saved through the name dialog becomes the only item. It is
// the start-up preset only after it is picked and accepted.
TEST_F(DialogoPresets, APresetSavedIntoAnEmptiedFileIsListedPickedAndAppliedAtTheNextStart) {
    dialogo.reset();
    Application.ReleaseMainForm();
    Preparar("");
    ventana->Edit5->SetText(L"6");
    std::vector<std::wstring> listados;
    int mostradoAlAbrir = -2;
    respondedor.Luego([&](ModalRequest& pedido) {
        auto& nombre = dynamic_cast<TFNombreConfig&>(*pedido.form);
        ProcessPendingEvents();  // the name field takes the focus
        TypeText(*nombre.Edit1, L"Mio");
        PressKey(nombre, Key::Enter);
        return nombre.ModalResult();
    });
    respondedor.Luego([&](ModalRequest& pedido) {
        auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
        listados = ElementosDe(*presets.ComboBox1);
        mostradoAlAbrir = presets.ComboBox1->ItemIndex();
        ChooseItem(*presets.ComboBox1, presets.ComboBox1->IndexOf(L"Mio"));
        ClickWithMouse(*presets.BAceptar);
        return presets.ModalResult();
    });
    ClickWithMouse(*ventana->BGuardarConf);
    EXPECT_EQ(listados, std::vector<std::wstring>{L"Mio"});
    EXPECT_EQ(mostradoAlAbrir, -1);  // the new preset is not the start-up one until picked
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Mio");
    EXPECT_EQ(NombreEnArchivo(), L"Mio");

    // Reopening the dialog shows Mio, now the recorded start-up preset.
    Abrir();
    EXPECT_EQ(Elementos(), std::vector<std::wstring>{L"Mio"});
    EXPECT_EQ(dialogo->ComboBox1->Text(), L"Mio");
    dialogo.reset();

    // 9 is typed but never saved, so the restart reading Mio's 6 shows the preset came from the
    // file.
    ventana->Edit5->SetText(L"9");
    Application.ReleaseMainForm();
    Arrancar();
    EXPECT_EQ(ventana->LabelConf->Caption(), L"Mio");
    EXPECT_EQ(Delgada(), L"6");
}

// A Preset section, in either letter case and before or after Mio, is left out of both the names
// the name dialog checks against and the listed items, while Mio is still applied.
TEST_F(DialogoPresets, TheStartUpNameIsNoPresetWhereverItStandsAndHoweverItIsWritten) {
    const std::string kDefault = "[Default]\r\nBarra_delgada=1\r\n";
    const std::string kMio = "[Mio]\r\nBarra_delgada=2\r\n";
    for (const char* inicial : {"[Preset]\r\nName=Mio\r\n", "[PRESET]\r\nName=Mio\r\n"}) {
        for (const std::string& archivo : {kDefault + inicial + kMio, kDefault + kMio + inicial}) {
            dialogo.reset();
            Application.ReleaseMainForm();
            Preparar(archivo);
            std::vector<std::wstring> comparados;
            std::vector<std::wstring> listados;
            respondedor.Luego([&](ModalRequest& pedido) {
                auto& nombre = dynamic_cast<TFNombreConfig&>(*pedido.form);
                // The first FCantidadNombres entries of FNombres are the names the name dialog
                // compares a new name against.
                comparados.assign(nombre.FNombres->begin(), nombre.FNombres->begin() + nombre.FCantidadNombres);
                ClickWithMouse(*nombre.Button2);
                return nombre.ModalResult();
            });
            respondedor.Luego([&](ModalRequest& pedido) {
                auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
                listados = ElementosDe(*presets.ComboBox1);
                listados.push_back(L"shown: " + presets.ComboBox1->Text());
                return mrCancel;
            });
            ClickWithMouse(*ventana->BGuardarConf);
            EXPECT_EQ(comparados, (std::vector<std::wstring>{L"Default", L"Mio"})) << archivo;
            EXPECT_EQ(listados, (std::vector<std::wstring>{L"Default", L"Mio", L"shown: Mio"})) << archivo;
            EXPECT_EQ(Delgada(), L"2") << archivo;
        }
    }
}

// Each Name value is quoted, padded with a blank or tab, or in another letter case, yet it still
// reaches [Mio]: the file's reading trims the quotes and blanks and ignores case.
TEST_F(DialogoPresets, AStartUpNameTheFileReadsAsAListedPresetShowsItAndKeepsIt) {
    const std::string kResto =
        "[Default]\r\nBarra_delgada=1\r\n[Mio]\r\nBarra_delgada=2\r\n[Zeta]\r\nBarra_delgada=3\r\n";
    for (const char* inicial : {"Name=\" Mio\"", "Name=\"Mio \"", "Name=mio", "Name=\" MIO\t\""}) {
        dialogo.reset();
        Application.ReleaseMainForm();
        Preparar(std::string("[Preset]\r\n") + inicial + "\r\n" + kResto);
        EXPECT_EQ(Delgada(), L"2") << inicial;
        respondedor.Luego([&](ModalRequest& pedido) {
            auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
            EXPECT_EQ(presets.ComboBox1->Text(), L"Mio") << inicial;
            EXPECT_EQ(presets.NombreInicial(), L"Mio") << inicial;
            // Picking it again is no new pick.
            ChooseItem(*presets.ComboBox1, presets.ComboBox1->IndexOf(L"Mio"));
            EXPECT_FALSE(presets.BAplicar->Enabled()) << inicial;
            // Deleting another preset shows it again.
            ChooseItem(*presets.ComboBox1, presets.ComboBox1->IndexOf(L"Zeta"));
            std::wstring preguntado;
            Confirmar(respondedor, true, preguntado);
            ClickWithMouse(*presets.BEliminar);
            EXPECT_EQ(preguntado, L"Zeta") << inicial;
            EXPECT_EQ(presets.ComboBox1->Text(), L"Mio") << inicial;
            ClickWithMouse(*presets.BAceptar);
            return presets.ModalResult();
        });
        ventana->Edit5->SetText(L"9");
        ventana->Guardarconfiguracn1->Click();
        // Aceptar writes the name back in the listed spelling Mio, and it loads nothing, so the
        // typed 9 stays.
        EXPECT_EQ(NombreEnArchivo(), L"Mio") << inicial;
        EXPECT_EQ(Delgada(), L"9") << inicial;  // nothing was loaded
        EXPECT_FALSE(TIniFile(RutaPresets()).SectionExists(L"Zeta")) << inicial;

        // A restart applies Mio's 2 from the file.
        Application.ReleaseMainForm();
        Arrancar();
        EXPECT_EQ(ventana->LabelConf->Caption(), L"Mio") << inicial;
        EXPECT_EQ(Delgada(), L"2") << inicial;
    }
    EXPECT_TRUE(respondedor.acciones.empty());
}

// A file edited by hand in the system's code page, as an editor there saves it ("\xD1" is
// "Ñ", "\xF1" "ñ", "\xDA" "Ú", "\xFA" "ú"): the start-up preset "Ñandú" (2/6/30/70), and
// after it a section the file takes for it, letter case and blanks around the name aside
// (4/9/33/77), which every read, write and erase by that name passes by.
const std::string kInicioNandu = "[Preset]\r\nName=\xD1" "and\xFA\r\n";
// A Default section with sizes 1/3/22/55.
const std::string kDefaultNandu = "[Default]\r\nBarra_delgada=1\r\nBarra_gruesa=3\r\nMargen=22\r\nAltura=55\r\n";
// The start-up preset's section, with sizes 2/6/30/70.
const std::string kNandu = "[\xD1" "and\xFA]\r\nBarra_delgada=2\r\nBarra_gruesa=6\r\nMargen=30\r\nAltura=70\r\n";

// A section under any header with sizes 4/9/33/77, so it can be told apart from the first section.
std::string SeccionGemela(const std::string& cabecera) {
    return "[" + cabecera + "]\r\nBarra_delgada=4\r\nBarra_gruesa=9\r\nMargen=33\r\nAltura=77\r\n";
}

// The later twin's header, and the name it is listed by once the first is gone.
const struct {
    // The second section's header, in single-byte bytes.
    const char* cabecera;
    // The wide name that the list shows for that section once the first section is deleted.
    const wchar_t* listada;
} kGemelas[] = {
    {"\xF1" "and\xFA", L"ñandú"},
    {"\xD1" "and\xFA ", L"Ñandú"},
    {" \xD1" "AND\xDA ", L"ÑANDÚ"},
};

// The twin used to be listed too; picked, it applied the first one's options under its own
// name. Only the section the file reaches is listed, and nothing in the file is rewritten.
TEST_F(DialogoPresets, OfTwinSectionsTheOneTheFileReachesIsListedOnceAndApplied) {
    // For each twin, the dialog lists and applies only the first section, and the file stays byte
    // for byte as written.
    for (const auto& gemela : kGemelas) {
        const std::string archivo = kInicioNandu + kDefaultNandu + kNandu + SeccionGemela(gemela.cabecera);
        // The header is converted from the single-byte code page, so failure messages can show it.
        const std::string contexto = "[" + ToUtf8(AnsiToWide(gemela.cabecera)) + "]";
        dialogo.reset();
        Application.ReleaseMainForm();
        Preparar(archivo);
        std::vector<std::wstring> listados;
        std::vector<std::wstring> conDefault;
        respondedor.Luego([&](ModalRequest& pedido) {
            auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
            listados = ElementosDe(*presets.ComboBox1);
            listados.push_back(L"shown: " + presets.ComboBox1->Text());
            ChooseItem(*presets.ComboBox1, presets.ComboBox1->IndexOf(L"Default"));
            // Applying Default in between makes the later Aceptar load the start-up preset again,
            // rather than keep what is already applied.
            ClickWithMouse(*presets.BAplicar);
            conDefault = Tamanos();
            ChooseItem(*presets.ComboBox1, presets.ComboBox1->IndexOf(L"Ñandú"));
            ClickWithMouse(*presets.BAceptar);
            return presets.ModalResult();
        });
        ventana->Guardarconfiguracn1->Click();
        EXPECT_EQ(listados, (std::vector<std::wstring>{L"Default", L"Ñandú", L"shown: Ñandú"})) << contexto;
        EXPECT_EQ(conDefault, (std::vector<std::wstring>{L"1", L"3", L"22", L"55"})) << contexto;
        // The sizes come from the first section, not from the twin's 4/9/33/77.
        EXPECT_EQ(Tamanos(), (std::vector<std::wstring>{L"2", L"6", L"30", L"70"})) << contexto;
        EXPECT_EQ(ventana->LabelConf->Caption(), L"Ñandú") << contexto;
        // Both sections are there as written: the start-up name went back as it was.
        EXPECT_EQ(Archivo(), archivo) << contexto;

        // A restart applies the first section again.
        Application.ReleaseMainForm();
        Arrancar();
        EXPECT_EQ(Tamanos(), (std::vector<std::wstring>{L"2", L"6", L"30", L"70"})) << contexto;
        EXPECT_EQ(ventana->LabelConf->Caption(), L"Ñandú") << contexto;
    }
    EXPECT_TRUE(respondedor.acciones.empty());
}

// Deleting the listed preset used to erase the first section whichever twin was picked.
// It erases the one the user saw; the twin then becomes reachable, is listed and applies
// its own options under its own name.
TEST_F(DialogoPresets, DeletingOneOfTwinSectionsErasesTheOneShownAndLeavesTheOther) {
    // For each twin, deleting the listed preset erases the first section. The twin then becomes
    // reachable under its own spelling.
    for (const auto& gemela : kGemelas) {
        const std::string seccionGemela = SeccionGemela(gemela.cabecera);
        const std::string contexto = "[" + ToUtf8(AnsiToWide(gemela.cabecera)) + "]";
        dialogo.reset();
        Application.ReleaseMainForm();
        Preparar(kInicioNandu + kDefaultNandu + kNandu + seccionGemela);
        std::vector<std::wstring> listados;
        std::wstring preguntado;
        respondedor.Luego([&](ModalRequest& pedido) {
            auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
            listados = ElementosDe(*presets.ComboBox1);
            // Queued from inside the dialog's answer, so it answers the confirmation that the
            // delete opens next.
            Confirmar(respondedor, true, preguntado);
            ClickWithMouse(*presets.BEliminar);
            ClickWithMouse(*presets.BAceptar);
            return presets.ModalResult();
        });
        ventana->Guardarconfiguracn1->Click();
        EXPECT_EQ(listados, (std::vector<std::wstring>{L"Default", L"Ñandú"})) << contexto;
        EXPECT_EQ(preguntado, L"Ñandú") << contexto;
        // The erased preset was the start-up one, so Name becomes Default, and only the twin's
        // section is left after Default.
        EXPECT_EQ(Archivo(), "[Preset]\r\nName=Default\r\n" + kDefaultNandu + seccionGemela) << contexto;

        respondedor.Luego([&](ModalRequest& pedido) {
            auto& presets = dynamic_cast<TFPresets&>(*pedido.form);
            listados = ElementosDe(*presets.ComboBox1);
            // Picks the twin by its own spelling and accepts it, which loads its 4/9/33/77.
            ChooseItem(*presets.ComboBox1, presets.ComboBox1->IndexOf(gemela.listada));
            ClickWithMouse(*presets.BAceptar);
            return presets.ModalResult();
        });
        ventana->Guardarconfiguracn1->Click();
        EXPECT_EQ(listados, (std::vector<std::wstring>{L"Default", gemela.listada})) << contexto;
        EXPECT_EQ(Tamanos(), (std::vector<std::wstring>{L"4", L"9", L"33", L"77"})) << contexto;
        EXPECT_EQ(ventana->LabelConf->Caption(), gemela.listada) << contexto;

        // A restart reads the twin's options and name from the file.
        Application.ReleaseMainForm();
        Arrancar();
        EXPECT_EQ(Tamanos(), (std::vector<std::wstring>{L"4", L"9", L"33", L"77"})) << contexto;
        EXPECT_EQ(ventana->LabelConf->Caption(), gemela.listada) << contexto;
    }
    EXPECT_TRUE(respondedor.acciones.empty());
}

TEST_F(DialogoPresets, AFailedWriteIsShownAndTheDialogStaysOpen) {
    Abrir();
    Elegir(L"Zeta");
    // A folder where the file should be: every write is refused.
    fs::remove(ToUtf8(RutaPresets()));
    fs::create_directory(ToUtf8(RutaPresets()));
    ClickWithMouse(*dialogo->BAceptar);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
    // The message ends with a period, unlike the constructor's message at start-up.
    EXPECT_EQ(respondedor.vistas[0].texto, L"Unable to write to " + RutaPresets() + L".");
}

// Preset names with accented capitals and with descenders, shown where the user meets them:
// the main window's start-up name, the list's open rows and the confirmation's bold name.
TEST_F(DialogoPresets, NamesWithAccentsAndDescendersShowWhole) {
    const std::wstring acentos = L"ÑANDÚ ÉXITO";
    const std::wstring descensos = L"ÁÉÍÓÚÜ Ñ gjpqy";
    // The names are converted with WideToAnsi, so the sections are written in the system code
    // page, as in a file edited by hand.
    Preparar(kArchivo + "[" + WideToAnsi(acentos) + "]\r\nBarra_delgada=2\r\n[" + WideToAnsi(descensos) +
             "]\r\nBarra_delgada=3\r\n");
    Abrir();
    Elegir(acentos);
    ClickWithMouse(*dialogo->BAplicar);
    ASSERT_EQ(ventana->LabelConf->Caption(), acentos);
    // The label keeps a fixed 181 by 13 size, and EtiquetaEntera checks that the whole caption is
    // drawn within it.
    EXPECT_EQ(ventana->LabelConf->Width(), 181);
    EXPECT_EQ(ventana->LabelConf->Height(), 13);
    EXPECT_TRUE(tinta_prueba::EtiquetaEntera(ventana->LabelConf->Widget(), QString::fromStdWString(acentos)));

    auto* lista = static_cast<QComboBox*>(dialogo->ComboBox1->Widget());
    // The list is dropped open and its rows photographed once. Each row's ink is compared with the
    // name drawn in the list's font and colours.
    dialogo->ComboBox1->DropDown();
    ASSERT_TRUE(dialogo->ComboBox1->DroppedDown());
    QWidget* filas = lista->view()->viewport();
    const QImage abierta = tinta_prueba::Foto(filas);
    for (const std::wstring& nombre : {descensos, std::wstring(L"Default")}) {
        const QRect fila = lista->view()->visualRect(lista->model()->index(dialogo->ComboBox1->IndexOf(nombre), 0));
        const QColor fondo = filas->palette().color(QPalette::Base);
        const auto fuente = tinta_prueba::TintaDelTexto(lista->font(), QString::fromStdWString(nombre),
                                                        filas->palette().color(QPalette::Text), fondo);
        EXPECT_TRUE(tinta_prueba::MuestraEntero(tinta_prueba::TintaEn(abierta, fila, fondo), fuente)) << ToUtf8(nombre);
    }
    // Closes the drop-down so the next pick goes through the closed combo.
    lista->hidePopup();

    Elegir(descensos);
    bool revisada = false;
    // Checks the confirmation's name label, and answers mrNo so nothing is deleted.
    respondedor.Luego([&](ModalRequest& pedido) {
        auto& confirmacion = dynamic_cast<TFEliminar&>(*pedido.form);
        QWidget* nombre = confirmacion.Label2->Widget();
        EXPECT_TRUE(nombre->font().bold());
        EXPECT_TRUE(tinta_prueba::EtiquetaEntera(nombre, QString::fromStdWString(descensos)));
        // Bold: clearly more ink than the regular face draws.
        QFont regular = nombre->font();
        regular.setBold(false);
        const tinta_prueba::Entorno entorno = tinta_prueba::EntornoDe(nombre);
        const auto comun = tinta_prueba::TintaDelTexto(regular, QString::fromStdWString(descensos), Qt::black,
                                                       entorno.Fondo());
        // The bold label must put more than 125 ink pixels for every 100 that the regular face
        // draws, which means over 25% more ink.
        EXPECT_GT(entorno.TintaDeLaZona().pixeles * 100, comun.pixeles * 125);
        revisada = true;
        return int{mrNo};
    });
    ClickWithMouse(*dialogo->BEliminar);
    EXPECT_TRUE(revisada);
}

}  // namespace
