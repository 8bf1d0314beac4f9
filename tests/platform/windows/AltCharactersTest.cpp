// Alt with a letter or digit that nothing in the window takes types nothing, in every kind
// of control that takes typing; AltGr's characters are typed; an access letter still runs
// its control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <string>

#include "platform/windows/Controls.h"
#include "platform/windows/UserInput.h"
#include "support/Respondedor.h"

namespace {
// A shown window with a plain edit, a numbers-only edit, a memo, a drop-down list and a button
// whose access letter is A; the handlers count changes and clicks.
struct Ventana : TForm {
    Ventana() : TForm(nullptr) {
        SetClientSize(400, 260);
        // Each control is stacked at a fixed top in the client area, 24 high except the 70-high
        // memo.
        campo = Poner(std::make_unique<TEdit>(this), 10);
        numeros = Poner(std::make_unique<TEdit>(this), 40);
        numeros->SetNumbersOnly(true);
        memo = Poner(std::make_unique<TMemo>(this), 70, 70);
        lista = Poner(std::make_unique<TComboBox>(this), 150);
        for (const wchar_t* item : {L"uno", L"dos", L"tres"}) lista->AddItem(item);
        lista->SetItemIndex(0);
        boton = Poner(std::make_unique<TButton>(this), 190);
        boton->SetCaption(L"&Aceptar");
        // Both edits and the list add to one counter, so any change caused by an Alt press shows
        // in cambios.
        campo->OnChange = numeros->OnChange = [this](TObject*) { ++cambios; };
        lista->OnChange = [this](TObject*) { ++cambios; };
        boton->OnClick = [this](TObject*) { ++pulsado; };
        Show();
        ProcessPendingEvents();  // the window becomes the active one
    }
    // Poner parents and places the control, then hands the same pointer back to be stored in its
    // member.
    template <class Control>
    std::unique_ptr<Control> Poner(std::unique_ptr<Control> control, int top, int height = 24) {
        control->SetParent(this);
        control->SetBounds(10, top, 200, height);
        return control;
    }
    std::unique_ptr<TEdit> campo, numeros;
    std::unique_ptr<TMemo> memo;
    std::unique_ptr<TComboBox> lista;
    std::unique_ptr<TButton> boton;
    int cambios = 0, pulsado = 0;
};

// respondedor is declared before the window, so it is built first and destroyed last.
class CaracteresConAlt : public ::testing::Test {
protected:
    Respondedor respondedor;
    Ventana ventana;
};

// Only the button's A is marked, so none of q, z, 2, d or t is taken and every Alt press must
// leave text and counters as they were.
TEST_F(CaracteresConAlt, ALetterOrDigitThatNothingTakesIsDropped) {
    const struct {
        const char* control;
        TWinControl* enfocado;
        std::function<std::wstring()> texto;
    } casos[] = {
        {"edit", ventana.campo.get(), [&] { return ventana.campo->Text(); }},
        {"numbers-only edit", ventana.numeros.get(), [&] { return ventana.numeros->Text(); }},
        {"memo", ventana.memo.get(), [&] { return ventana.memo->Text(); }},
        {"drop-down list", ventana.lista.get(), [&] { return ventana.lista->Text(); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.control);
        caso.enfocado->SetFocus();
        // The edits and memo first get a typed 1 so the check sees existing text kept; the list
        // already shows its first item.
        if (caso.enfocado != ventana.lista.get()) TypeText(*caso.enfocado, L"1");
        const std::wstring antes = caso.texto();
        const int cambiosAntes = ventana.cambios;
        for (const wchar_t letra : {L'q', L'z', L'2', L'd', L't'}) PressWith(ventana, Held::Alt, letra);
        EXPECT_EQ(caso.texto(), antes);
        EXPECT_EQ(ventana.cambios, cambiosAntes) << "no change handler runs";
        EXPECT_EQ(ventana.pulsado, 0);
    }
}

// AltGr characters reach the focused edit after the typed 20, and reach the memo as well.
TEST_F(CaracteresConAlt, AltGrTypesItsCharacters) {
    ventana.campo->SetFocus();
    TypeText(*ventana.campo, L"20");
    for (const wchar_t caracter : std::wstring(L"@#€\\|[]{}~")) PressWith(ventana, Held::AltGr, caracter);
    EXPECT_EQ(ventana.campo->Text(), L"20@#€\\|[]{}~");
    ventana.memo->SetFocus();
    PressWith(ventana, Held::AltGr, L'@');
    EXPECT_EQ(ventana.memo->Text(), L"@");
}

TEST_F(CaracteresConAlt, AnAccessLetterRunsItsControlAndTypesNothing) {
    ventana.campo->SetFocus();
    TypeText(*ventana.campo, L"20");
    // Alt+A clicks the button, which runs after a delay; the a must not land in the focused edit.
    PressWith(ventana, Held::Alt, L'a');
    // The button shows itself pressed for a moment before it runs.
    QElapsedTimer esperado;
    esperado.start();
    // Events are pumped for up to 5 seconds, waking at least every 50 ms, until the click handler
    // has run; a click that never comes fails the count check instead of hanging.
    while (ventana.pulsado == 0 && esperado.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ventana.pulsado, 1);
    EXPECT_EQ(ventana.campo->Text(), L"20");
}
}  // namespace
