// A memo lays its lines one full line of its font apart however the text came in: set by
// the program, typed with Enter, or pasted (a pasted text brings paragraphs of its own).
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/FontLine.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Layout.h"
#include "platform/windows/UserInput.h"
#include "support/PortapapelesDePrueba.h"
#include "support/Respondedor.h"
#include "support/TintaDePrueba.h"

namespace {
struct Formulario : TForm {
    Formulario() : TForm(nullptr) {
        SetClientSize(220, 180);
        memo = std::make_unique<TMemo>(this);
        memo->SetParent(this);
        memo->SetBounds(10, 10, 185, 137);
        memo->SetFont(MakeFont(L"Tahoma", -11));
        Show();
    }
    std::unique_ptr<TMemo> memo;
};

// The tops of the lines' "H"s in the memo's viewport: the ink of their right halves, clear
// of the caret that stands before or after an "H".
std::vector<int> CimasDeLasLineas(const TMemo& memo) {
    ProcessPendingEvents();
    QWidget* vista = qobject_cast<QAbstractScrollArea*>(memo.Widget())->viewport();
    const QImage foto = tinta_prueba::Foto(vista);
    const int margen = static_cast<int>(memo.Widget()->findChild<QTextDocument*>()->documentMargin());
    const int ancho = QFontMetrics(memo.Widget()->font()).horizontalAdvance(QLatin1Char('H'));
    const QRect mitadDerecha(margen + ancho / 2, 0, ancho / 2 - 2, foto.height());
    std::vector<int> cimas;
    for (const auto& franja : tinta_prueba::FranjasEn(foto, mitadDerecha, vista->palette().color(QPalette::Base)))
        cimas.push_back(franja.primera);
    return cimas;
}
}  // namespace

TEST(FullLineMemo, EveryLineStandsOneFullLineBelowTheLastHoweverItCameIn) {
    Respondedor respondedor;
    const struct {
        const char* caso;
        std::function<void(Formulario&)> escribir;
    } casos[] = {
        {"set", [](Formulario& f) { f.memo->SetText(L"H\r\nH\r\nH"); }},
        {"typed",
         [](Formulario& f) {
             f.memo->SetFocus();
             for (int linea = 0; linea < 3; ++linea) {
                 if (linea > 0) PressKey(f, Key::Enter);
                 TypeText(*f.memo, L"H");
             }
         }},
        {"pasted after a typed line",
         [](Formulario& f) {
             f.memo->SetFocus();
             TypeText(*f.memo, L"H");
             portapapeles_prueba::PonerTexto(L"\nH\nH");
             PasteInto(*f.memo);
         }},
    };
    for (const auto& caso : casos) {
        Formulario formulario;
        caso.escribir(formulario);
        ASSERT_EQ(formulario.memo->Text(), L"H\r\nH\r\nH") << caso.caso;
        const int alto = FullLineOf(formulario.memo->Widget()->font()).Height();
        const std::vector<int> cimas = CimasDeLasLineas(*formulario.memo);
        ASSERT_EQ(cimas.size(), 3u) << caso.caso;
        EXPECT_EQ(cimas[1] - cimas[0], alto) << caso.caso;
        EXPECT_EQ(cimas[2] - cimas[1], alto) << caso.caso;
    }
}

// Laying the lines out is no edit of the user's: Ctrl+Z after a text set by the program has
// nothing to take back, and after a paste it takes back the paste and nothing else.
TEST(FullLineMemo, UndoTakesBackOnlyWhatTheUserDid) {
    Respondedor respondedor;
    const struct {
        const char* caso;
        bool pegar;
        std::wstring tras;
    } casos[] = {
        {"set by the program", false, L"H\r\nH\r\nH"},
        {"pasted", true, L"H"},
    };
    for (const auto& caso : casos) {
        Formulario formulario;
        formulario.memo->SetFocus();
        if (caso.pegar) {
            formulario.memo->SetText(L"H");
            PressEnd(*formulario.memo);
            portapapeles_prueba::PonerTexto(L"\nH\nH");
            PasteInto(*formulario.memo);
        } else {
            formulario.memo->SetText(L"H\r\nH\r\nH");
        }
        PressWith(formulario, Held::Ctrl, L'Z');
        EXPECT_EQ(formulario.memo->Text(), caso.tras) << caso.caso;
        if (!caso.pegar) {
            const int alto = FullLineOf(formulario.memo->Widget()->font()).Height();
            const std::vector<int> cimas = CimasDeLasLineas(*formulario.memo);
            ASSERT_EQ(cimas.size(), 3u) << caso.caso;
            EXPECT_EQ(cimas[2] - cimas[0], 2 * alto) << caso.caso;
        }
    }
}
