// The entry function: its last handlers, and the close box ending the program.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/Entrada.h"
#include "app/VentanaPrincipal.h"
#include "platform/windows/Application.h"
#include "platform/windows/UserInput.h"
#include "support/Respondedor.h"

// EjecutarAplicacion runs the start-up function under its last handlers. A library Exception and
// an unknown throw end with 0, while a standard exception ends with 1. Messages are shown with a
// period added.
TEST(Entrada, LastHandlersShowTheFailureAndChooseTheExitCode) {
    const struct {
        std::function<void()> arranque;
        const wchar_t* texto;
        int codigo;
    } casos[] = {
        {[] { throw Exception(L"Falta la ventana"); }, L"Falta la ventana.", 0},
        {[] { throw std::runtime_error("bad_alloc del dise\xF1o"); }, L"bad_alloc del diseño.", 1},
        {[] { throw 7; }, L"", 0},
        {[] {}, nullptr, 0},
    };
    for (const auto& caso : casos) {
        // A new respondent for each pass, so its views start empty.
        Respondedor respondedor;
        EXPECT_EQ(EjecutarAplicacion(caso.arranque), caso.codigo);
        if (caso.texto == nullptr) {
            EXPECT_TRUE(respondedor.vistas.empty());
            continue;
        }
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].texto, caso.texto);
        EXPECT_EQ(respondedor.vistas[0].banderas, MB_OK | MB_ICONERROR);
    }
}

TEST(Entrada, ClosingTheMainWindowEndsTheProgramWithZero) {
    // The window is closed once the message loop runs, so WinMain returns.
    AfterLoopStarts([] { FZorvane->Close(); });
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(Application.Title(), L"Códigos de Barras AFIP de Velmora");
    EXPECT_TRUE(Application.MainFormOnTaskBar);
    // The main form is released and FZorvane is cleared, so these globals no longer point at this
    // test's window.
    Application.ReleaseMainForm();
    FZorvane = nullptr;
}
