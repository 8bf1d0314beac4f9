// The program's own message window.
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "code/Puntero.h"
#include "platform/windows/UserInput.h"
#include "support/Respondedor.h"
#include "support/TintaDePrueba.h"

// The handler queued with Luego runs while the message window is up, so the layout is read off the
// live TFPuntero. It then clicks Aceptar and returns the result that click set. The recorded vista
// shows that the text and caption reached the window unchanged, leading newline and quotes
// included.
TEST(MostrarMensaje, ShowsTheTextAndCaptionInItsLayoutAndClosesWithAceptar) {
    Respondedor respondedor;
    bool revisada = false;
    respondedor.Luego([&](ModalRequest& request) {
        auto& ventana = dynamic_cast<TFPuntero&>(*request.form);
        EXPECT_EQ(ventana.ClientWidth(), 428);
        EXPECT_EQ(ventana.ClientHeight(), 169);
        EXPECT_EQ(ventana.Image1->Left(), 8);
        EXPECT_EQ(ventana.Image1->Top(), 0);
        EXPECT_EQ(ventana.Image1->Width(), 150);
        EXPECT_EQ(ventana.Image1->Height(), 130);
        EXPECT_TRUE(ventana.Image1->HasPicture());
        EXPECT_EQ(ventana.Label1->Left(), 164);
        EXPECT_EQ(ventana.Label1->Top(), 8);
        EXPECT_EQ(ventana.Label1->Width(), 248);
        EXPECT_EQ(ventana.Label1->Height(), 105);
        EXPECT_EQ(ventana.Button1->Caption(), L"Aceptar");
        EXPECT_EQ(ventana.Button1->Left(), 337);
        EXPECT_EQ(ventana.Button1->Top(), 132);
        ventana.Button1->Click();
        revisada = true;
        return ventana.ModalResult();
    });
    MostrarMensaje(L"\nSeleccione el \"Tipo de Comprobante\".", L"Tipo de Comprobante inválido", nullptr);
    // All the layout checks live inside the handler, so without this flag a handler that never ran
    // would let the test pass with nothing checked.
    EXPECT_TRUE(revisada);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].texto, L"\nSeleccione el \"Tipo de Comprobante\".");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Tipo de Comprobante inválido");
}

TEST(MostrarMensaje, AceptarGivesOkAndEachCallIsAWindowOfItsOwn) {
    Respondedor respondedor;
    std::vector<int> resultados;
    // Watches the toolkit's window itself: a new window at the old address still shows.
    std::vector<QPointer<QWidget>> ventanas;
    // Two handlers are queued, one for each call below, and they are used in that order.
    for (int i = 0; i < 2; ++i) {
        respondedor.Luego([&](ModalRequest& request) {
            // QPointer turns null once its widget is destroyed, so every earlier window must be
            // gone by the time the next one is shown.
            for (const QPointer<QWidget>& anterior : ventanas) {
                EXPECT_TRUE(anterior.isNull()) << "an earlier message window is still there";
            }
            ventanas.emplace_back(request.form->Widget());
            EXPECT_TRUE(ventanas.back()->isVisible());
            auto& ventana = dynamic_cast<TFPuntero&>(*request.form);
            // A new window must start at mrNone, so a result left over from the previous window's
            // click would show up here.
            EXPECT_EQ(ventana.ModalResult(), mrNone) << "each window starts with no result";
            ventana.Button1->Click();
            resultados.push_back(ventana.ModalResult());
            return ventana.ModalResult();
        });
    }
    // Empty text and an empty caption still give a window that Aceptar closes with mrOk.
    MostrarMensaje(L"", L"", nullptr);
    MostrarMensaje(L"Segundo", L"Dos", nullptr);
    EXPECT_EQ(resultados, (std::vector<int>{mrOk, mrOk}));
    ASSERT_EQ(ventanas.size(), 2u);
    EXPECT_TRUE(ventanas[1].isNull()) << "the window is destroyed before MostrarMensaje returns";
    ASSERT_EQ(respondedor.vistas.size(), 2u);
    EXPECT_EQ(respondedor.vistas[0].texto, L"");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"");
    EXPECT_EQ(respondedor.vistas[1].texto, L"Segundo");
    EXPECT_EQ(respondedor.vistas[1].titulo, L"Dos");
}

TEST(MostrarMensaje, EnterClosesTheWindowThroughAceptar) {
    // No responder: the real modal run, the focus where showing the window puts it.
    int resultado = -1;
    std::wstring enfocado;
    // The callback runs from within the modal loop that MostrarMensaje starts, because the call
    // below does not return until the window closes.
    AfterLoopStarts([&] {
        TForm* ventana = FormInFront();
        ASSERT_NE(ventana, nullptr);
        // ActiveControl may be null or may not be a button; enfocado then stays empty and the
        // focus check below fails.
        if (const TWinControl* control = ventana->ActiveControl()) {
            if (auto* boton = dynamic_cast<const TButton*>(control)) enfocado = boton->Caption();
        }
        PressKey(*ventana, Key::Enter);
        resultado = ventana->ModalResult();
        if (resultado == mrNone) ventana->Close();  // so that a failing run still ends
    });
    MostrarMensaje(L"Un mensaje", L"Título", nullptr);
    EXPECT_EQ(enfocado, L"Aceptar");
    EXPECT_EQ(resultado, mrOk);
}

TEST(MostrarMensaje, TheWindowHasTheFixedSizeOfADialogBorder) {
    Respondedor respondedor;
    // The handler returns mrOk on every path so the modal run ends even when the window has no
    // native handle.
    respondedor.Luego([](ModalRequest& request) -> int {
        QWidget* ventana = request.form->Widget();
        const QSize tamanio = ventana->size();
        EXPECT_EQ(request.form->ClientWidth(), 428);
        EXPECT_EQ(request.form->ClientHeight(), 169);
        // What the window manager is told: one size, no range to drag in.
        if (ventana->windowHandle() == nullptr) {
            ADD_FAILURE() << "the window is not shown";
            return mrOk;
        }
        EXPECT_EQ(ventana->windowHandle()->minimumSize(), tamanio);
        EXPECT_EQ(ventana->windowHandle()->maximumSize(), tamanio);
        // Asking for a size 100 by 80 larger must leave the size as it was, because the minimum
        // and maximum both pin it.
        ventana->resize(tamanio + QSize(100, 80));
        EXPECT_EQ(ventana->size(), tamanio);
        return mrOk;
    });
    MostrarMensaje(L"texto", L"título", nullptr);
    EXPECT_EQ(respondedor.vistas.size(), 1u);
}

// Each line of a longer message on a full line of the font (11 rows above the baseline and
// 2 below for Tahoma at 11 pixels): accents and descenders of neighbouring lines keep apart.
TEST(MostrarMensaje, EachLineStandsOnAFullLineOfTheFont) {
    Respondedor respondedor;
    const QString linea = QStringLiteral("ÁÉÍÓÚ Ñ gjpqy");
    bool revisada = false;
    respondedor.Luego([&](ModalRequest& request) {
        auto& ventana = dynamic_cast<TFPuntero&>(*request.form);
        QWidget* etiqueta = ventana.Label1->Widget();
        // One line's ink is measured with the label's own font, its text colour and the background
        // around it, so it matches how the label draws.
        const tinta_prueba::Entorno entorno = tinta_prueba::EntornoDe(etiqueta);
        const auto una = tinta_prueba::TintaDelTexto(etiqueta->font(), linea,
                                                     etiqueta->palette().color(QPalette::WindowText), entorno.Fondo());
        const tinta_prueba::Tinta tres = entorno.TintaDeLaZona();
        // Each of the two extra lines adds one full line step of 13 rows (11 + 2) to the ink span
        // of a single line; a smaller step would bring the lines closer together.
        EXPECT_EQ(tres.Filas(), una.Filas() + 2 * 13);
        // Exactly three times one line's ink means no line is clipped and no two lines share
        // pixels, either of which would lower the count.
        EXPECT_EQ(tres.pixeles, 3 * una.pixeles);
        revisada = true;
        return int{mrOk};
    });
    // The three copies are joined by newlines and converted to the wide string that MostrarMensaje
    // takes.
    MostrarMensaje((linea + u'\n' + linea + u'\n' + linea).toStdWString(), L"Líneas", nullptr);
    EXPECT_TRUE(revisada);
}
