// The new-name dialog and the delete confirmation: their layouts, the name compared as
// the presets file compares it, and the answers they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presets/Ueliminaropcion.h"
#include "presets/Unombreconfig.h"
#include "platform/system/Text.h"
#include "platform/windows/UserInput.h"
#include "support/Respondedor.h"

namespace {

// Lugar is an expected position and size. A width of 0 means only Left and Top are checked.
struct Lugar {
    TControl* control;
    int left, top, width, height;
};

// The message carries the expected left and top because every control shares the same assertions,
// and the position is what tells them apart.
void CompararLugares(const std::vector<Lugar>& lugares) {
    for (const Lugar& lugar : lugares) {
        EXPECT_EQ(lugar.control->Left(), lugar.left) << lugar.left << "," << lugar.top;
        EXPECT_EQ(lugar.control->Top(), lugar.top) << lugar.left << "," << lugar.top;
        // width gates both width and height checks, so a zero width skips the height as well.
        if (lugar.width > 0) {
            EXPECT_EQ(lugar.control->Width(), lugar.width) << lugar.left << "," << lugar.top;
            EXPECT_EQ(lugar.control->Height(), lugar.height) << lugar.left << "," << lugar.top;
        }
    }
}

TEST(DialogoNombre, StandsAsDesigned) {
    TFNombreConfig dialogo(nullptr);
    EXPECT_EQ(dialogo.Caption(), L"Guardar la configuración actual");
    EXPECT_EQ(dialogo.ClientWidth(), 320);
    EXPECT_EQ(dialogo.ClientHeight(), 132);
    // The dialog has a fixed screen position, 627 by 310, as well as a fixed client size.
    EXPECT_EQ(dialogo.Left(), 627);
    EXPECT_EQ(dialogo.Top(), 310);
    EXPECT_EQ(dialogo.Font().Name, L"Tahoma");
    EXPECT_EQ(dialogo.Font().Height, -11);
    EXPECT_EQ(dialogo.Color(), clWindow);
    CompararLugares({{dialogo.Image1.get(), 8, 8, 73, 84},
                     {dialogo.Label1.get(), 103, 16, 0, 0},
                     {dialogo.Edit1.get(), 103, 37, 204, 21},
                     {dialogo.Label2.get(), 103, 62, 0, 0},
                     {dialogo.Button1.get(), 150, 96, 75, 25},
                     {dialogo.Button2.get(), 232, 96, 75, 25}});
    EXPECT_TRUE(dialogo.Image1->HasPicture());
    EXPECT_EQ(dialogo.Label1->Caption(), L"Escriba un nombre para esta configuración");
    EXPECT_EQ(dialogo.Label2->Caption(), L"(Nombre de las opciones actuales)");
    EXPECT_EQ(dialogo.Edit1->Text(), L"");
    EXPECT_EQ(dialogo.Button1->Caption(), L"Aceptar");
    EXPECT_EQ(dialogo.Button1->ModalResult(), mrOk);
    EXPECT_EQ(dialogo.Button2->Caption(), L"Cancelar");
    EXPECT_EQ(dialogo.Button2->ModalResult(), mrCancel);
    EXPECT_EQ(dialogo.Edit1->TabOrder(), 0);
    EXPECT_EQ(dialogo.Button1->TabOrder(), 1);
    EXPECT_EQ(dialogo.Button2->TabOrder(), 2);
    // Before use there is no chosen name and no list to compare against. FNombres is a non-owning
    // pointer that the caller sets.
    EXPECT_TRUE(dialogo.FNombreElegido.empty());
    EXPECT_EQ(dialogo.FNombres, nullptr);
    EXPECT_EQ(dialogo.FCantidadNombres, 0);
}

// Both messages contain a "\n" and are compared character for character with what the message box
// received.
const wchar_t* const kYaExiste = L"El nombre de esta configuración ya existe;\npara reemplazarlo primero tendrá que eliminarla.";
const wchar_t* const kReservado = L"El nombre \"Preset\" está reservado para la configuración de inicio;\nescriba otro nombre.";

// Types the name and presses "Aceptar"; a refused name is then left with "Cancelar". The
// name is the one the presets file would keep, compared as the file compares sections.
TEST(DialogoNombre, ComparesTheNameAsThePresetsFileDoes) {
    // FCantidadNombres says how many of these are compared. With 2, "Oculto" is beyond the count
    // and is accepted.
    const std::vector<std::wstring> existentes{L"Default", L"Mio", L"Oculto"};
    const struct {
        std::wstring escrito;
        int comparados;
        const wchar_t* titulo;  // null: accepted
        const wchar_t* mensaje;
        std::wstring elegido;
    } casos[] = {
        {L"Default", 3, L"Nombre duplicado", kYaExiste, L""},
        {L"Mio", 3, L"Nombre duplicado", kYaExiste, L""},
        {L"default", 3, L"Nombre duplicado", kYaExiste, L""},
        {L" Mio", 3, L"Nombre duplicado", kYaExiste, L""},
        {L"MIO  ", 3, L"Nombre duplicado", kYaExiste, L""},
        {L"Preset", 3, L"Nombre no válido", kReservado, L""},
        {L"preset", 0, L"Nombre no válido", kReservado, L""},
        {L" PRESET ", 3, L"Nombre no válido", kReservado, L""},
        {L"Presets", 3, nullptr, nullptr, L"Presets"},
        {L"", 3, nullptr, nullptr, L""},
        {L"Oculto", 2, nullptr, nullptr, L"Oculto"},  // beyond the count: not compared
        {L"Default", 0, nullptr, nullptr, L"Default"},
        {L"Nueva", 3, nullptr, nullptr, L"Nueva"},
        {L"  Nueva otra ", 3, nullptr, nullptr, L"Nueva otra"},
        {L"Mi o", 3, nullptr, nullptr, L"Mi o"},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TFNombreConfig dialogo(nullptr);
        dialogo.FNombres = &existentes;
        dialogo.FCantidadNombres = caso.comparados;
        int despuesDeAceptar = -1;
        std::wstring textoQueQueda;
        // The answer runs while the dialog is modal. A refused name leaves ModalResult at mrNone,
        // so Cancelar is clicked to end it, and the message box is the second request.
        respondedor.Luego([&](ModalRequest&) {
            TypeText(*dialogo.Edit1, caso.escrito);
            ClickWithMouse(*dialogo.Button1);
            despuesDeAceptar = dialogo.ModalResult();
            textoQueQueda = dialogo.Edit1->Text();
            if (despuesDeAceptar == mrNone) ClickWithMouse(*dialogo.Button2);
            return dialogo.ModalResult();
        });
        const int resultado = dialogo.ShowModal();
        const std::string contexto = std::to_string(caso.comparados) + " '" + ToUtf8(caso.escrito) + "'";
        EXPECT_EQ(dialogo.FNombreElegido, caso.elegido) << contexto;
        if (caso.titulo != nullptr) {
            EXPECT_EQ(despuesDeAceptar, mrNone) << contexto;
            // A refused name stays in the field exactly as typed, blanks included, so the user can
            // edit it.
            EXPECT_EQ(textoQueQueda, caso.escrito) << contexto;
            EXPECT_EQ(resultado, mrCancel) << contexto;
            ASSERT_EQ(respondedor.vistas.size(), 2u) << contexto;
            EXPECT_EQ(respondedor.vistas[1].titulo, caso.titulo) << contexto;
            EXPECT_EQ(respondedor.vistas[1].texto, caso.mensaje) << contexto;
        } else {
            EXPECT_EQ(resultado, mrOk) << contexto;
            EXPECT_EQ(respondedor.vistas.size(), 1u) << contexto;
        }
    }
}

TEST(DialogoNombre, ANameWithALineBreakIsRefusedInTheDialog) {
    Respondedor respondedor;
    TFNombreConfig dialogo(nullptr);
    const std::vector<std::wstring> existentes{L"Default"};
    dialogo.FNombres = &existentes;
    dialogo.FCantidadNombres = 1;
    respondedor.Luego([&](ModalRequest&) {
        // SetText puts the line break in directly. The name is refused as invalid and nothing is
        // kept.
        dialogo.Edit1->SetText(L"Nueva\n[Intrusa]");
        ClickWithMouse(*dialogo.Button1);
        const int queda = dialogo.ModalResult();
        ClickWithMouse(*dialogo.Button2);
        // It returns -1 when Aceptar did not leave the dialog open, so a wrongly accepted name
        // makes the mrCancel check fail.
        return queda == mrNone ? dialogo.ModalResult() : -1;
    });
    EXPECT_EQ(dialogo.ShowModal(), mrCancel);
    EXPECT_TRUE(dialogo.FNombreElegido.empty());
    ASSERT_EQ(respondedor.vistas.size(), 2u);
    EXPECT_EQ(respondedor.vistas[1].titulo, L"Nombre no válido");
}

// The presets file drops the blanks around a section's name (everything up to U+0020).
TEST(DialogoNombre, ANameOfBlanksAloneIsRefusedWithItsReason) {
    // Only U+0020 counts as a blank here. A lone no-break space is accepted as a name and kept
    // unchanged.
    const struct {
        std::wstring escrito;
        bool rechazado;
    } casos[] = {
        {L" ", true},
        {L"     ", true},
        {L"\u00A0", false},  // a no-break space is no blank there
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TFNombreConfig dialogo(nullptr);
        int despuesDeAceptar = -1;
        respondedor.Luego([&](ModalRequest&) {
            TypeText(*dialogo.Edit1, caso.escrito);
            ClickWithMouse(*dialogo.Button1);
            despuesDeAceptar = dialogo.ModalResult();
            if (despuesDeAceptar == mrNone) ClickWithMouse(*dialogo.Button2);
            return dialogo.ModalResult();
        });
        const int resultado = dialogo.ShowModal();
        // The context gives the length because a name of spaces would be invisible in a failure
        // message.
        const std::string contexto = std::to_string(caso.escrito.size()) + " characters";
        if (!caso.rechazado) {
            EXPECT_EQ(resultado, mrOk) << contexto;
            EXPECT_EQ(dialogo.FNombreElegido, caso.escrito) << contexto;
            continue;
        }
        EXPECT_EQ(despuesDeAceptar, mrNone) << contexto;
        EXPECT_EQ(resultado, mrCancel) << contexto;
        EXPECT_TRUE(dialogo.FNombreElegido.empty()) << contexto;
        ASSERT_EQ(respondedor.vistas.size(), 2u) << contexto;
        EXPECT_EQ(respondedor.vistas[1].titulo, L"Nombre no válido");
        EXPECT_EQ(respondedor.vistas[1].texto, L"El nombre de la configuración no puede estar formado solo por espacios.");
    }
}

// Closing with the close box gives mrCancel and keeps no name, even though "Nueva" was typed.
TEST(DialogoNombre, TheCloseBoxLeavesNoName) {
    Respondedor respondedor;
    TFNombreConfig dialogo(nullptr);
    respondedor.Luego([&](ModalRequest&) {
        TypeText(*dialogo.Edit1, L"Nueva");
        dialogo.Close();
        return dialogo.ModalResult();
    });
    EXPECT_EQ(dialogo.ShowModal(), mrCancel);
    EXPECT_TRUE(dialogo.FNombreElegido.empty());
}

TEST(DialogoEliminar, StandsAsDesignedWithTheNameInBold) {
    // A 120-character name is long enough to run past the 320-pixel client width.
    const std::wstring largo(120, L'W');
    TFEliminar dialogo(nullptr, largo);
    EXPECT_EQ(dialogo.Caption(), L"Eliminar opción");
    EXPECT_EQ(dialogo.ClientWidth(), 320);
    EXPECT_EQ(dialogo.ClientHeight(), 132);
    EXPECT_EQ(dialogo.Left(), 627);
    EXPECT_EQ(dialogo.Top(), 310);
    EXPECT_EQ(dialogo.Color(), clWindow);
    CompararLugares({{dialogo.Image1.get(), 8, 8, 73, 84},
                     {dialogo.Label1.get(), 103, 8, 0, 0},
                     {dialogo.Label2.get(), 103, 32, 0, 0},
                     {dialogo.Label3.get(), 103, 57, 0, 0},
                     {dialogo.Button1.get(), 150, 96, 75, 25},
                     {dialogo.Button2.get(), 232, 96, 75, 25}});
    EXPECT_EQ(dialogo.Label1->Caption(), L"Esta acción eliminará la opción ");
    EXPECT_EQ(dialogo.Label2->Caption(), largo);
    EXPECT_EQ(dialogo.Label3->Caption(), L"¿Desea continuar?");
    // Both labels share font height -12, and only the name's label is bold, so the sentence reads
    // as one line with the name emphasised.
    EXPECT_EQ(dialogo.Label1->Font().Height, -12);
    EXPECT_EQ(dialogo.Label2->Font().Height, -12);
    EXPECT_EQ(dialogo.Label2->Font().Style, fsBold);
    EXPECT_EQ(dialogo.Label3->Font().Style, 0u);
    // A long name runs past the right edge; the window does not grow.
    EXPECT_GT(dialogo.Label2->Left() + dialogo.Label2->Width(), dialogo.ClientWidth());
    EXPECT_EQ(dialogo.ClientWidth(), 320);
    EXPECT_EQ(dialogo.Button1->Caption(), L"Sí");
    EXPECT_EQ(dialogo.Button2->Caption(), L"No");
    EXPECT_EQ(dialogo.Button1->TabOrder(), 0);
    EXPECT_EQ(dialogo.Button2->TabOrder(), 1);
}

TEST(DialogoEliminar, AnswersSixSevenOrTwo) {
    const struct {
        const char* caso;
        std::function<void(TFEliminar&)> accion;
        int esperado;
    } casos[] = {
        {"Sí", [](TFEliminar& d) { ClickWithMouse(*d.Button1); }, mrYes},
        {"No", [](TFEliminar& d) { ClickWithMouse(*d.Button2); }, mrNo},
        {"close box", [](TFEliminar& d) { d.Close(); }, mrCancel},
    };
    // Each action runs inside the modal loop, and its ModalResult is what ShowModal returns: mrYes
    // for Sí, mrNo for No, mrCancel for the close box.
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TFEliminar dialogo(nullptr, L"Mio");
        respondedor.Luego([&](ModalRequest&) {
            caso.accion(dialogo);
            return dialogo.ModalResult();
        });
        EXPECT_EQ(dialogo.ShowModal(), caso.esperado) << caso.caso;
    }
}

// No answer is queued, and vistas stays empty. With an empty name, ShowModal returns mrCancel
// without showing the dialog.
TEST(DialogoEliminar, AnEmptyNameIsAnsweredTwoWithoutAsking) {
    Respondedor respondedor;
    TFEliminar dialogo(nullptr, L"");
    EXPECT_EQ(dialogo.ShowModal(), mrCancel);
    EXPECT_TRUE(respondedor.vistas.empty());
}

}  // namespace

namespace {

// Enter in the name field accepts as "Aceptar" does; Escape presses nothing.
TEST(DialogoNombre, EnterAcceptsAndEscapePressesNothing) {
    Respondedor respondedor;
    TFNombreConfig dialogo(nullptr);
    bool enfocado = false;
    int trasEscape = -1;
    respondedor.Luego([&](ModalRequest&) {
        // Pending events are processed first so the initial focus has settled before ActiveControl
        // is read.
        ProcessPendingEvents();
        enfocado = dialogo.ActiveControl() == dialogo.Edit1.get();
        TypeText(*dialogo.Edit1, L"Nueva");
        // Escape must leave ModalResult at mrNone. Only Enter ends the dialog, with the typed
        // "Nueva" as the chosen name.
        PressKey(dialogo, Key::Escape);
        trasEscape = dialogo.ModalResult();
        PressKey(dialogo, Key::Enter);
        return dialogo.ModalResult();
    });
    EXPECT_EQ(dialogo.ShowModal(), mrOk);
    EXPECT_TRUE(enfocado);
    EXPECT_EQ(trasEscape, mrNone);
    EXPECT_EQ(dialogo.FNombreElegido, L"Nueva");
}

TEST(DialogoEliminar, EnterAnswersSixAndEscapePressesNothing) {
    Respondedor respondedor;
    TFEliminar dialogo(nullptr, L"Mio");
    bool enfocado = false;
    int trasEscape = -1;
    respondedor.Luego([&](ModalRequest&) {
        ProcessPendingEvents();
        // In the delete dialog the focus starts on Sí, so Enter answers mrYes, while Escape before
        // it changes nothing.
        enfocado = dialogo.ActiveControl() == dialogo.Button1.get();
        PressKey(dialogo, Key::Escape);
        trasEscape = dialogo.ModalResult();
        PressKey(dialogo, Key::Enter);
        return dialogo.ModalResult();
    });
    EXPECT_EQ(dialogo.ShowModal(), mrYes);
    EXPECT_TRUE(enfocado);
    EXPECT_EQ(trasEscape, mrNone);
}

}  // namespace
