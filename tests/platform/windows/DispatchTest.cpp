// Whatever escapes a handler reaches the application's exception box, never the
// toolkit's event loop.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/windows/Application.h"
#include "platform/windows/Controls.h"
#include "platform/system/Exceptions.h"
#include "support/Respondedor.h"

// The cases show the rule: a stop is added when the last character's code is above the stop's own
// (0x2E), so "2" (0x32) and "?" (0x3F) get one, while "!" (0x21), ")" (0x29) and "." itself do
// not, and an empty message stays empty.
TEST(ExceptionBox, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    const struct {
        const wchar_t* mensaje;
        const wchar_t* mostrado;
    } casos[] = {
        {L"Falta el dato", L"Falta el dato."},
        {L"Listo.", L"Listo."},
        {L"¿Seguro?", L"¿Seguro?."},
        {L"Hola!", L"Hola!"},
        {L"valor 12", L"valor 12."},
        {L"(a)", L"(a)"},
        {L"", L""},
    };
    // The streamed message names the case that failed.
    for (const auto& caso : casos) EXPECT_EQ(ExceptionBoxText(caso.mensaje), caso.mostrado) << caso.mensaje;
}

TEST(ExceptionBox, EveryFamilyEscapingAHandlerIsShownWithTheTitle) {
    Respondedor respondedor;
    Application.SetTitle(L"Códigos de Barras AFIP de Velmora");
    Dispatch([] { throw EConvertError(L"'12a' is not a valid integer value"); });
    Dispatch([] { throw std::runtime_error("Ca\xF1" "o roto"); });
    // Something that is no exception class still gets a box, but with empty text.
    Dispatch([] { throw 42; });
    // A handler that returns normally shows nothing, so four dispatches give three boxes.
    Dispatch([] {});
    ASSERT_EQ(respondedor.vistas.size(), 3u);
    EXPECT_EQ(respondedor.vistas[0].texto, L"'12a' is not a valid integer value.");
    EXPECT_EQ(respondedor.vistas[1].texto, L"Caño roto.");
    EXPECT_EQ(respondedor.vistas[2].texto, L"");
    for (const auto& vista : respondedor.vistas) {
        EXPECT_EQ(vista.tipo, ModalRequest::Kind::MessageBox);
        EXPECT_EQ(vista.titulo, L"Códigos de Barras AFIP de Velmora");
        EXPECT_EQ(vista.banderas, MB_OK | MB_ICONERROR);
    }
}

// The click's own dispatch catches the throw, so the test goes on and sees the box.
TEST(ExceptionBox, AButtonHandlerThatFailsLeavesTheStateItReached) {
    Respondedor respondedor;
    TForm formulario(nullptr);
    TButton boton(&formulario);
    boton.SetParent(&formulario);
    int pasos = 0;
    boton.OnClick = [&](TObject*) {
        ++pasos;
        throw Exception(L"Sin papel");
    };
    boton.Click();
    // The increment made before the throw stays; nothing is rolled back.
    EXPECT_EQ(pasos, 1);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].texto, L"Sin papel.");
}

namespace {
// The constructor copies the static pointer as it stands then, proving whether CreateForm stored
// the form before constructing it.
struct FormaQueSeMira : TForm {
    static inline FormaQueSeMira* variable = nullptr;
    static inline FormaQueSeMira* vistaDesdeElConstructor = nullptr;
    explicit FormaQueSeMira(TComponent* owner) : TForm(owner) { vistaDesdeElConstructor = variable; }
};
struct FormaQueFalla : TForm {
    explicit FormaQueFalla(TComponent* owner) : TForm(owner) { throw Exception(L"no"); }
};
}  // namespace

TEST(CreateForm, TheVariableHoldsTheFormBeforeItsConstructorRunsAndNullAfterAFailure) {
    Application.CreateForm(FormaQueSeMira::variable);
    EXPECT_NE(FormaQueSeMira::variable, nullptr);
    EXPECT_EQ(FormaQueSeMira::vistaDesdeElConstructor, FormaQueSeMira::variable);
    EXPECT_EQ(Application.MainForm(), FormaQueSeMira::variable);
    Application.ReleaseMainForm();

    // The pointer starts non-null so the check below shows that CreateForm nulls it when the
    // constructor throws.
    FormaQueFalla* fallida = reinterpret_cast<FormaQueFalla*>(0x1);
    EXPECT_THROW(Application.CreateForm(fallida), Exception);
    EXPECT_EQ(fallida, nullptr);
}
