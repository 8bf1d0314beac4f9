// Keys that reach the controls as a keyboard's do: Enter and Space on buttons, the
// default button, and pasting into a field with a length limit.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/windows/Controls.h"
#include "platform/windows/UserInput.h"
#include "support/PortapapelesDePrueba.h"

namespace {
// Dialogo is a shown form holding one edit and two buttons. Each click appends the button's
// caption and a ";" to pulsados, so a test sees which buttons were pressed, in what order and how
// often. Each change of the field adds one to cambios.
struct Dialogo : TForm {
    Dialogo() : TForm(nullptr) {
        SetClientSize(300, 120);
        campo = std::make_unique<TEdit>(this);
        campo->SetParent(this);
        campo->SetBounds(10, 10, 200, 24);
        // cambios also counts the changes made while typing the starting text, so the paste test
        // compares a before-and-after difference rather than the total.
        campo->OnChange = [this](TObject*) { ++cambios; };
        aceptar = Boton(L"Aceptar", 10);
        // Only Aceptar is the default. Enter reaches it unless another button has the focus, as
        // the EnterOnAnotherButton case shows.
        aceptar->SetDefault(true);
        otro = Boton(L"Otro", 100);
        Show();
        ProcessPendingEvents();  // the window becomes the active one
    }
    std::unique_ptr<TButton> Boton(const std::wstring& caption, int left) {
        auto boton = std::make_unique<TButton>(this);
        boton->SetParent(this);
        boton->SetBounds(left, 60, 75, 25);
        boton->SetCaption(caption);
        // caption is captured by value because the reference parameter dies when Boton returns. A
        // double press would show up as "Aceptar;Aceptar;".
        boton->OnClick = [this, caption](TObject*) { pulsados += caption + L";"; };
        return boton;
    }
    std::unique_ptr<TEdit> campo;
    std::unique_ptr<TButton> aceptar, otro;
    std::wstring pulsados;
    int cambios = 0;
};

enum class Foco { Campo, Aceptar, Otro };

struct Pulsacion {
    const char* nombre;
    Foco foco;
    Key tecla;
    const wchar_t* pulsados;
};

void PrintTo(const Pulsacion& caso, std::ostream* salida) { *salida << caso.nombre; }

class TeclasEnBotones : public ::testing::TestWithParam<Pulsacion> {};

TEST_P(TeclasEnBotones, TheFocusedButtonTakesEnterAndSpaceOtherwiseTheDefaultOneTakesEnter) {
    const Pulsacion& caso = GetParam();
    Dialogo dialogo;
    // The static_cast gives the conditional one common type, since TEdit and TButton are different
    // classes.
    TWinControl* enfocado = caso.foco == Foco::Campo     ? static_cast<TWinControl*>(dialogo.campo.get())
                            : caso.foco == Foco::Aceptar ? dialogo.aceptar.get()
                                                         : dialogo.otro.get();
    enfocado->SetFocus();
    PressKey(dialogo, caso.tecla);
    // The comparison is exact, so a press of both buttons or two presses of one fail. Enter on the
    // focused default button must give "Aceptar;" and not "Aceptar;Aceptar;".
    EXPECT_EQ(dialogo.pulsados, caso.pulsados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasEnBotones,
    ::testing::Values(Pulsacion{"EnterOnAnotherButton", Foco::Otro, Key::Enter, L"Otro;"},
                      Pulsacion{"SpaceOnAnotherButton", Foco::Otro, Key::Space, L"Otro;"},
                      Pulsacion{"EnterOnTheDefaultButtonPressesItOnce", Foco::Aceptar, Key::Enter, L"Aceptar;"},
                      Pulsacion{"EnterInAFieldPressesTheDefaultButton", Foco::Campo, Key::Enter, L"Aceptar;"}),
    [](const ::testing::TestParamInfo<Pulsacion>& info) { return std::string(info.param.nombre); });

struct Pegado {
    const char* nombre;
    int limite;  // 0: none
    bool soloNumeros;
    const wchar_t* antes;
    const wchar_t* portapapeles;
    const wchar_t* despues;
};

void PrintTo(const Pegado& caso, std::ostream* salida) { *salida << caso.nombre; }

class PegarEnUnCampo : public ::testing::TestWithParam<Pegado> {};

TEST_P(PegarEnUnCampo, KeepsWhatFitsAndRefusesANonDigitInANumbersOnlyField) {
    const Pegado& caso = GetParam();
    Dialogo dialogo;
    // A limit of 0 leaves the field unlimited, as in the WithoutALimitEverything case.
    dialogo.campo->SetMaxLength(caso.limite);
    dialogo.campo->SetNumbersOnly(caso.soloNumeros);
    TypeText(*dialogo.campo, caso.antes);
    const int cambiosAntes = dialogo.cambios;
    portapapeles_prueba::PonerTexto(caso.portapapeles);
    PasteInto(*dialogo.campo);
    EXPECT_EQ(dialogo.campo->Text(), caso.despues);
    // The expected count comes from the result. It is 0 when the text ended as it began, as with a
    // full field or a refused paste, and 1 otherwise. For example, "abcde" plus "x" with limit 5
    // stays "abcde", so 0 is expected.
    EXPECT_EQ(dialogo.cambios - cambiosAntes, dialogo.campo->Text() == caso.antes ? 0 : 1)
        << "the change handler runs once for a paste that changes the text, never for a refused one";
}

// With limit 5, "ab" plus "cdefgh" keeps only 3 pasted characters, giving "abcde". In a
// numbers-only field, "3a4" contains 'a', so the whole paste is refused and the text stays "12"
// rather than becoming "123".
INSTANTIATE_TEST_SUITE_P(
    Casos, PegarEnUnCampo,
    ::testing::Values(Pegado{"LongerThanTheLimit", 5, false, L"ab", L"cdefgh", L"abcde"},
                      Pegado{"DigitsLongerThanTheLimit", 5, true, L"12", L"345678", L"12345"},
                      Pegado{"AFullFieldTakesNothing", 5, false, L"abcde", L"x", L"abcde"},
                      Pegado{"ANonDigitRefusesThePasteWhole", 5, true, L"12", L"3a4", L"12"},
                      Pegado{"WithoutALimitEverything", 0, false, L"ab", L"cdefgh", L"abcdefgh"}),
    [](const ::testing::TestParamInfo<Pegado>& info) { return std::string(info.param.nombre); });

TEST(PegarEnUnCampo, AtTheCursorTheOldTextAfterItStays) {
    Dialogo dialogo;
    dialogo.campo->SetMaxLength(6);
    TypeText(*dialogo.campo, L"abcd");
    dialogo.campo->SetFocus();
    // Home puts the cursor before "abcd". With limit 6 and 4 characters there is room for 2, so
    // "XY" goes in front and none of the old text is dropped.
    PressKey(dialogo, Key::Home);
    portapapeles_prueba::PonerTexto(L"XYZ");
    PasteInto(*dialogo.campo);
    EXPECT_EQ(dialogo.campo->Text(), L"XYabcd");
}
}  // namespace
