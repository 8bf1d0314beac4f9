// An edit made in the place of one about to be deleted: it takes over the widget already on
// screen, and must then be in every way a new edit, with the replaced one gone from view.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>

#include "platform/windows/Controls.h"
#include "platform/windows/UserInput.h"
#include "support/AparicionesDePrueba.h"
#include "support/Respondedor.h"

namespace {
// A shown form with three edits in a group box, the middle one to be replaced, and a status bar
// that shows hints by itself.
struct Formulario : TForm {
    Formulario() : TForm(nullptr) {
        SetClientSize(300, 200);
        grupo = std::make_unique<TGroupBox>(this);
        grupo->SetParent(this);
        grupo->SetBounds(0, 0, 300, 160);
        for (auto* campo : {&antes, &viejo, &despues}) {
            *campo = std::make_unique<TEdit>(this);
            (*campo)->SetParent(grupo.get());
        }
        antes->SetBounds(10, 10, 100, 24);
        viejo->SetBounds(10, 50, 100, 24);
        despues->SetBounds(10, 90, 100, 24);
        barra = std::make_unique<TStatusBar>(this);
        barra->SetParent(this);
        barra->SetAlign(TAlign::alBottom);
        barra->SetAutoHint(true);
        // The form sends hints to this bar, which the pointer test reads through SimpleText.
        SetHintBar(barra.get());
        Show();
    }
    std::unique_ptr<TGroupBox> grupo;
    std::unique_ptr<TEdit> antes, viejo, despues;
    std::unique_ptr<TStatusBar> barra;
};

class CampoQueReemplaza : public ::testing::Test {
protected:
    // The edit's widget is a QLineEdit; the cast lets the tests read its toolkit state directly.
    QLineEdit& Linea(const TEdit& campo) { return *static_cast<QLineEdit*>(campo.Widget()); }

    // The replacement as the main window makes its CAI field: made in the old one's place,
    // set up, given the parent and the tab place, then the old one deleted.
    std::unique_ptr<TEdit> Reemplazar(int lugarDeTab) {
        // The second argument is the edit being replaced; the tests show the new edit takes over
        // its widget and leaves the old one a hidden one.
        auto nuevo = std::make_unique<TEdit>(&formulario, *formulario.viejo);
        nuevo->SetBounds(10, 50, 100, 24);
        // Parent and tab place are set after construction and before the caller deletes the old
        // edit.
        nuevo->SetParent(formulario.grupo.get());
        nuevo->SetTabOrder(lugarDeTab);
        return nuevo;
    }

    Respondedor respondedor;
    Formulario formulario;
};
}  // namespace

TEST_F(CampoQueReemplaza, TakesTheShownWidgetAndNoWidgetIsShownOrHidden) {
    QWidget* enPantalla = formulario.viejo->Widget();
    std::unique_ptr<TEdit> nuevo;
    {
        // Within this block no widget may be shown or hidden, neither by the replacement nor by
        // deleting the old edit.
        const Apariciones apariciones;
        nuevo = Reemplazar(1);
        // Deleting the old edit must not take the handed-over widget with it.
        formulario.viejo.reset();
        EXPECT_EQ(apariciones.veces, 0);
    }
    EXPECT_EQ(nuevo->Widget(), enPantalla);
    EXPECT_TRUE(nuevo->Visible());
    EXPECT_EQ(nuevo->Parent(), formulario.grupo.get());
    // The widget sits in the group box's container, not directly in the group box widget.
    EXPECT_EQ(enPantalla->parentWidget(), formulario.grupo->Container());
    EXPECT_EQ(nuevo->Top(), 50);
}

TEST_F(CampoQueReemplaza, TheReplacedEditIsLeftUnshownUntilDeleted) {
    QWidget* enPantalla = formulario.viejo->Widget();
    // Right after construction the old edit holds a new widget of its own: hidden, empty and
    // inside the same window.
    const auto nuevo = std::make_unique<TEdit>(&formulario, *formulario.viejo);
    ASSERT_NE(formulario.viejo->Widget(), enPantalla);
    EXPECT_FALSE(formulario.viejo->Visible());
    EXPECT_EQ(formulario.viejo->Text(), L"");
    EXPECT_EQ(formulario.viejo->Widget()->window(), formulario.Widget());
}

// Every setting made on the old edit, down to typed text, undo history and read-only, must be
// absent from the new one.
TEST_F(CampoQueReemplaza, StartsAsANewEditWhateverTheReplacedOneWasSetTo) {
    TEdit& viejo = *formulario.viejo;
    viejo.SetMaxLength(3);
    viejo.SetNumbersOnly(true);
    viejo.SetAlignment(TAlignment::taRightJustify);
    viejo.SetTextHint(L"pista");
    viejo.SetHint(L"ayuda");
    viejo.SetShowHint(true);
    viejo.SetColor(clRed);
    TFont letra = viejo.Font();
    letra.SetSize(20);
    viejo.SetFont(letra);
    viejo.SetCursor(TCursor::crHandPoint);
    TypeText(viejo, L"123");
    viejo.SetReadOnly(true);

    const auto nuevo = Reemplazar(1);
    formulario.viejo.reset();

    const QLineEdit& linea = Linea(*nuevo);
    // A default QLineEdit gives the reference alignment and cursor shape.
    const QLineEdit fresca;
    EXPECT_EQ(nuevo->Text(), L"");
    EXPECT_FALSE(linea.isUndoAvailable());
    EXPECT_FALSE(linea.isModified());
    EXPECT_FALSE(linea.isReadOnly());
    EXPECT_EQ(linea.alignment(), fresca.alignment());
    EXPECT_EQ(linea.placeholderText(), QString());
    EXPECT_EQ(linea.toolTip(), QString());
    // WA_SetFont and WA_SetPalette stay unset, so font and colour come from the parent as for a
    // fresh widget.
    EXPECT_FALSE(linea.testAttribute(Qt::WA_SetFont));
    EXPECT_FALSE(linea.testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(linea.cursor().shape(), fresca.cursor().shape());
    EXPECT_TRUE(linea.isEnabled());
    // Zero max length means no limit, which the four typed letters confirm.
    EXPECT_EQ(nuevo->MaxLength(), 0);
    EXPECT_FALSE(nuevo->NumbersOnly());
    TypeText(*nuevo, L"abcd");
    EXPECT_EQ(nuevo->Text(), L"abcd");
}

// Typing before and after the old edit is deleted counts on the new edit alone, with it as sender,
// and focusing it gives one OnEnter.
TEST_F(CampoQueReemplaza, WhatAPersonDoesReachesTheNewEditAlone) {
    int cambiosViejo = 0, entradasViejo = 0, cambiosNuevo = 0, entradasNuevo = 0;
    formulario.viejo->OnChange = [&](TObject*) { ++cambiosViejo; };
    formulario.viejo->OnEnter = [&](TObject*) { ++entradasViejo; };
    const auto nuevo = Reemplazar(1);
    TObject* quien = nullptr;
    nuevo->OnChange = [&](TObject* emisor) {
        ++cambiosNuevo;
        quien = emisor;
    };
    nuevo->OnEnter = [&](TObject*) { ++entradasNuevo; };

    nuevo->SetFocus();
    // Events are processed so the focus change, and with it OnEnter, happens before typing.
    ProcessPendingEvents();
    TypeText(*nuevo, L"7");
    formulario.viejo.reset();
    TypeText(*nuevo, L"8");

    EXPECT_EQ(cambiosNuevo, 2);
    EXPECT_EQ(quien, nuevo.get());
    EXPECT_EQ(entradasNuevo, 1);
    EXPECT_EQ(cambiosViejo, 0);
    EXPECT_EQ(entradasViejo, 0);
    EXPECT_EQ(nuevo->Text(), L"78");
}

// When the old edit had the focus, the form ends with no active control and the new edit is not
// focused.
TEST_F(CampoQueReemplaza, AFocusedReplacedEditLeavesNoControlWithTheFocus) {
    formulario.viejo->SetFocus();
    ASSERT_EQ(formulario.ActiveControl(), formulario.viejo.get());
    const auto nuevo = Reemplazar(1);
    formulario.viejo.reset();
    EXPECT_EQ(formulario.ActiveControl(), nullptr);
    EXPECT_FALSE(nuevo->Focused());
}

// With tab place 1 the new edit sits between the other two, so Tab from the first goes to it and
// then to the third.
TEST_F(CampoQueReemplaza, TheTabKeyRunsThroughTheNewEditInItsPlace) {
    const auto nuevo = Reemplazar(1);
    formulario.viejo.reset();
    EXPECT_EQ(formulario.antes->TabOrder(), 0);
    EXPECT_EQ(nuevo->TabOrder(), 1);
    EXPECT_EQ(formulario.despues->TabOrder(), 2);
    formulario.antes->SetFocus();
    PressKey(formulario, Key::Tab);
    EXPECT_EQ(formulario.ActiveControl(), nuevo.get());
    PressKey(formulario, Key::Tab);
    EXPECT_EQ(formulario.ActiveControl(), formulario.despues.get());
}

// The hint under a resting pointer switches to the new edit's hint once the old edit is gone,
// without the pointer moving.
TEST_F(CampoQueReemplaza, WithThePointerRestingOnItTheStatusBarShowsTheNewHint) {
    formulario.viejo->SetHint(L"el viejo");
    // ASSERT, since the later checks only mean something with the pointer on the edit.
    ASSERT_TRUE(BringSystemPointerTo(*formulario.viejo));
    ASSERT_EQ(formulario.barra->SimpleText(), L"el viejo");
    auto nuevo = std::make_unique<TEdit>(&formulario, *formulario.viejo);
    nuevo->SetHint(L"el nuevo");
    nuevo->SetParent(formulario.grupo.get());
    formulario.viejo.reset();
    EXPECT_EQ(formulario.barra->SimpleText(), L"el nuevo");
}
