// Every box the program shows draws its text whole: the accents over the capitals of the
// first line and the descenders of the last, each line one full line of its font below the
// one before, as the font draws them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <functional>
#include <string>

#include "code/Puntero.h"
#include "platform/graphics/FontLine.h"
#include "platform/system/Exceptions.h"
#include "platform/windows/Application.h"
#include "platform/windows/Dialogs.h"
#include "platform/windows/UserInput.h"
#include "support/TintaDePrueba.h"

namespace {

const QString kLinea = QStringLiteral("ÁÉÍÓÚ Ñandú gjpqy.");

// The label of the window in front that shows the text, whichever kind of window it is.
QLabel* EtiquetaConElTexto(const QString& texto) {
    QWidget* ventana = QApplication::activeModalWidget();
    if (ventana == nullptr) return nullptr;
    for (QLabel* etiqueta : ventana->findChildren<QLabel*>()) {
        if (etiqueta->isVisible() && etiqueta->text() == texto) return etiqueta;
    }
    return nullptr;
}

// Shows the two lines in a box of the kind, reads the ink of its text while the box is up
// and closes it as Escape would.
::testing::AssertionResult DosLineasEnteras(const std::function<void(const std::wstring&)>& mostrar) {
    const QString texto = kLinea + u'\n' + kLinea;
    ::testing::AssertionResult resultado = ::testing::AssertionFailure() << "no window showed the text";
    AfterLoopStarts([&] {
        ProcessPendingEvents();
        QWidget* ventana = QApplication::activeModalWidget();
        if (QLabel* etiqueta = EtiquetaConElTexto(texto)) {
            const tinta_prueba::Entorno entorno = tinta_prueba::EntornoDe(etiqueta);
            const tinta_prueba::Tinta una = tinta_prueba::TintaDelTexto(
                etiqueta->font(), kLinea, etiqueta->palette().color(QPalette::WindowText), entorno.Fondo());
            const tinta_prueba::Tinta vista = entorno.TintaDeLaZona();
            const int paso = FullLineOf(etiqueta->font()).Height();
            if (vista.pixeles == 2 * una.pixeles && vista.Filas() == una.Filas() + paso) {
                resultado = ::testing::AssertionSuccess();
            } else {
                resultado = ::testing::AssertionFailure()
                            << "shown: " << vista.Filas() << " rows, " << vista.pixeles << " pixels; two lines "
                            << paso << " rows apart: " << una.Filas() + paso << " rows, " << 2 * una.pixeles
                            << " pixels";
            }
        }
        if (ventana != nullptr) ventana->close();
    });
    mostrar(texto.toStdWString());
    return resultado;
}

TEST(MessageBoxText, EveryKindOfBoxDrawsItsLinesWhole) {
    const struct {
        const char* caso;
        std::function<void(const std::wstring&)> mostrar;
    } casos[] = {
        {"question", [](const std::wstring& t) { MessageBox(nullptr, t, L"Eliminar registro", MB_YESNO); }},
        {"question icon", [](const std::wstring& t) { MessageBox(nullptr, t, L"Pregunta", MB_YESNO | MB_ICONQUESTION); }},
        {"warning", [](const std::wstring& t) { MessageBox(nullptr, t, L"Confirmar Guardar como", MB_YESNO | MB_ICONWARNING); }},
        {"error", [](const std::wstring& t) { MessageBox(nullptr, t, L"Error", MB_OK | MB_ICONERROR); }},
        {"information", [](const std::wstring& t) { MessageBox(nullptr, t, L"Aviso", MB_OK | MB_ICONINFORMATION); }},
        {"plain", [](const std::wstring& t) { ShowMessage(t); }},
        {"exception", [](const std::wstring& t) { Dispatch([&] { throw Exception(t); }); }},
        {"own message window", [](const std::wstring& t) { MostrarMensaje(t, L"Mensaje", nullptr); }},
    };
    for (const auto& caso : casos) EXPECT_TRUE(DosLineasEnteras(caso.mostrar)) << caso.caso;
}

}  // namespace
