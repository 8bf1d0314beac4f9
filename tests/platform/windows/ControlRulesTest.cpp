// The control rules the windows rely on, each both ways: what code does fires nothing
// (or only on a real change), what a person does fires the handler.
#include <gtest/gtest.h>

#include <memory>

#include "platform/windows/Controls.h"
#include "platform/system/Exceptions.h"
#include "platform/windows/UserInput.h"
#include "support/Respondedor.h"

namespace {
// A shown form with two tab pages, an edit on each (the second page's starts unseen), a check box
// and a three-item list; each handler bumps its own counter.
struct Formulario : TForm {
    Formulario() : TForm(nullptr) {
        SetClientSize(400, 300);
        paginas = std::make_unique<TPageControl>(this);
        paginas->SetParent(this);
        paginas->SetBounds(0, 0, 400, 200);
        primera = std::make_unique<TTabSheet>(this, *paginas, L"Uno");
        segunda = std::make_unique<TTabSheet>(this, *paginas, L"Dos");
        campo = std::make_unique<TEdit>(this);
        campo->SetParent(primera.get());
        campo->SetBounds(10, 10, 100, 24);
        oculto = std::make_unique<TEdit>(this);
        oculto->SetParent(segunda.get());
        oculto->SetBounds(10, 10, 100, 24);
        casilla = std::make_unique<TCheckBox>(this);
        casilla->SetParent(this);
        casilla->SetBounds(10, 210, 100, 20);
        lista = std::make_unique<TComboBox>(this);
        lista->SetParent(this);
        lista->SetBounds(10, 240, 200, 22);
        for (const wchar_t* item : {L"uno", L"dos", L"tres"}) lista->AddItem(item);
        campo->OnChange = [this](TObject*) { ++cambios; };
        casilla->OnClick = [this](TObject*) { ++clics; };
        lista->OnChange = [this](TObject*) { ++elecciones; };
        paginas->OnChange = [this](TObject*) { ++pestanias; };
        Show();
    }
    std::unique_ptr<TPageControl> paginas;
    std::unique_ptr<TTabSheet> primera, segunda;
    std::unique_ptr<TEdit> campo, oculto;
    std::unique_ptr<TCheckBox> casilla;
    std::unique_ptr<TComboBox> lista;
    int cambios = 0, clics = 0, elecciones = 0, pestanias = 0;
};

class ReglasDeControles : public ::testing::Test {
protected:
    Respondedor respondedor;
    Formulario formulario;
};
}  // namespace

// SetText compares with the current text, so setting 1 twice counts once.
TEST_F(ReglasDeControles, TextFromCodeFiresOnlyWhenItDiffers) {
    formulario.campo->SetText(L"1");
    EXPECT_EQ(formulario.cambios, 1);
    formulario.campo->SetText(L"1");
    EXPECT_EQ(formulario.cambios, 1);
    formulario.campo->SetText(L"2");
    EXPECT_EQ(formulario.cambios, 2);
}

// Each typed character and each backspace count as one change: ab gives 2, one backspace makes 3.
TEST_F(ReglasDeControles, TypingFiresOncePerKeystroke) {
    TypeText(*formulario.campo, L"ab");
    EXPECT_EQ(formulario.campo->Text(), L"ab");
    EXPECT_EQ(formulario.cambios, 2);
    PressBackspace(*formulario.campo, 1);
    EXPECT_EQ(formulario.campo->Text(), L"a");
    EXPECT_EQ(formulario.cambios, 3);
}

// Setting false on an unchecked box fires nothing; OnClick runs when code really changes the
// state.
TEST_F(ReglasDeControles, CheckStateFromCodeFiresOnlyOnAChange) {
    formulario.casilla->SetChecked(false);
    EXPECT_EQ(formulario.clics, 0);
    formulario.casilla->SetChecked(true);
    EXPECT_EQ(formulario.clics, 1);
    formulario.casilla->SetChecked(true);
    EXPECT_EQ(formulario.clics, 1);
}

TEST_F(ReglasDeControles, ClickingTheCheckBoxFires) {
    ClickWithMouse(*formulario.casilla);
    EXPECT_TRUE(formulario.casilla->Checked());
    EXPECT_EQ(formulario.clics, 1);
}

// SetItemIndex from code leaves the counter at zero while ChooseItem counts one; -1 clears the
// text, and IndexOf finds TRES at 2 regardless of case.
TEST_F(ReglasDeControles, ItemIndexFromCodeFiresNothingAPersonsChoiceDoes) {
    formulario.lista->SetItemIndex(2);
    EXPECT_EQ(formulario.lista->ItemIndex(), 2);
    EXPECT_EQ(formulario.elecciones, 0);
    ChooseItem(*formulario.lista, 1);
    EXPECT_EQ(formulario.lista->Text(), L"dos");
    EXPECT_EQ(formulario.elecciones, 1);
    formulario.lista->SetItemIndex(-1);
    EXPECT_EQ(formulario.lista->Text(), L"");
    EXPECT_EQ(formulario.lista->IndexOf(L"TRES"), 2);
}

// SetActivePageIndex is silent; SelectTabByUser acts as the user's choice and fires OnChange.
TEST_F(ReglasDeControles, ShowingATabFromCodeFiresNothingTheUsersChangeDoes) {
    formulario.paginas->SetActivePageIndex(1);
    EXPECT_EQ(formulario.paginas->ActivePageIndex(), 1);
    EXPECT_EQ(formulario.pestanias, 0);
    formulario.paginas->SelectTabByUser(0);
    EXPECT_EQ(formulario.paginas->ActivePageIndex(), 0);
    EXPECT_EQ(formulario.pestanias, 1);
}

// An edit on a page not shown, or a disabled edit, cannot take the focus and SetFocus throws
// EInvalidOperation; once its page is active the same edit can.
TEST_F(ReglasDeControles, FocusingAControlThatCannotTakeItRaises) {
    EXPECT_FALSE(formulario.oculto->CanFocus());
    EXPECT_THROW(formulario.oculto->SetFocus(), EInvalidOperation);
    formulario.campo->SetEnabled(false);
    EXPECT_THROW(formulario.campo->SetFocus(), EInvalidOperation);
    formulario.campo->SetEnabled(true);
    formulario.campo->SetFocus();
    EXPECT_EQ(formulario.ActiveControl(), formulario.campo.get());
    formulario.paginas->SetActivePageIndex(1);
    formulario.oculto->SetFocus();
    EXPECT_EQ(formulario.ActiveControl(), formulario.oculto.get());
}

// A new edit on the first page goes after campo at 1; moving it to 0 pushes campo to 1, and
// deleting it closes the gap.
TEST_F(ReglasDeControles, TabOrderInsertsAtItsPlace) {
    auto otro = std::make_unique<TEdit>(&formulario);
    otro->SetParent(formulario.primera.get());
    EXPECT_EQ(otro->TabOrder(), 1);
    otro->SetTabOrder(0);
    EXPECT_EQ(otro->TabOrder(), 0);
    EXPECT_EQ(formulario.campo->TabOrder(), 1);
    otro.reset();
    EXPECT_EQ(formulario.campo->TabOrder(), 0);
}

// Max length and numbers-only filter typing alone: typed 1a2345 becomes 123, while SetText stores
// longer or non-numeric text as given.
TEST_F(ReglasDeControles, LimitsHoldForTypingNotForTextFromCode) {
    formulario.campo->SetMaxLength(3);
    formulario.campo->SetNumbersOnly(true);
    TypeText(*formulario.campo, L"1a2345");
    EXPECT_EQ(formulario.campo->Text(), L"123");
    formulario.campo->SetText(L"123456");
    EXPECT_EQ(formulario.campo->Text(), L"123456");
    formulario.campo->SetText(L"12a");
    EXPECT_EQ(formulario.campo->Text(), L"12a");
}

TEST(ControlTeardown, NoHandlerRunsWhileAWindowIsTakenApart) {
    // Removing the pages while the window goes makes the toolkit report a tab change;
    // the handler would reach controls that are already gone.
    int llamadas = 0;
    {
        auto formulario = std::make_unique<Formulario>();
        formulario->paginas->OnChange = [&](TObject*) { ++llamadas; };
        // The second page is shown from code, so nothing counts yet, and it is then removed while
        // current.
        formulario->paginas->SetActivePageIndex(1);
        // The pages go before the form itself, second first; llamadas must still be zero after the
        // block ends.
        formulario->segunda.reset();
        formulario->primera.reset();
    }
    EXPECT_EQ(llamadas, 0);
}
