// A disabled control is drawn in the desktop's disabled text colour whatever its font's
// colour, so that a user sees it does nothing; enabled again, it shows its font's colour.
// Read from the pictures the real widgets paint of themselves.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

#include <memory>

#include "platform/windows/Controls.h"
#include "support/Respondedor.h"
#include "support/TintaDePrueba.h"

namespace {

constexpr TColor kRojo = 0x0000FF;

TFont Roja() {
    TFont fuente;
    fuente.Height = -13;
    fuente.Color = kRojo;
    return fuente;
}

struct Formulario : TForm {
    Formulario() : TForm(nullptr) {
        SetClientSize(400, 200);
        Colocar(*boton, 10, 10, 100, 25);
        boton->SetCaption(L"Aplicar");
        Colocar(*campo, 10, 45, 100, 24);
        campo->SetText(L"20-12345678");
        Colocar(*etiqueta, 10, 80, 100, 20);
        etiqueta->SetCaption(L"Inicial:");
        Colocar(*casilla, 10, 110, 150, 20);
        casilla->SetCaption(L"Incluir el código");
        Show();
    }
    void Colocar(TControl& control, int left, int top, int width, int height) {
        control.SetParent(this);
        control.SetBounds(left, top, width, height);
        control.SetFont(Roja());
    }
    std::unique_ptr<TButton> boton = std::make_unique<TButton>(this);
    std::unique_ptr<TEdit> campo = std::make_unique<TEdit>(this);
    std::unique_ptr<TLabel> etiqueta = std::make_unique<TLabel>(this);
    std::unique_ptr<TCheckBox> casilla = std::make_unique<TCheckBox>(this);
};

// The desktop's disabled colour of the role, as the toolkit gives it to the widget's kind.
QColor Deshabilitado(const QWidget* widget, QPalette::ColorRole papel) {
    return QApplication::palette(widget).color(QPalette::Disabled, papel);
}

// The ink of the control's text: its frame left out, and what lies left of `izquierda` (a
// check box's square).
QColor TintaDe(const TControl& control, int izquierda) {
    const QImage foto = tinta_prueba::Foto(control.Widget());
    return tinta_prueba::ColorDeLaTinta(foto, foto.rect().adjusted(izquierda, 3, -3, -3));
}

class TextoDeshabilitado : public ::testing::Test {
protected:
    Respondedor respondedor;
    Formulario formulario;
};

}  // namespace

TEST_F(TextoDeshabilitado, EveryControlShowsTheDesktopsDisabledColourAndItsFontsColourOnceEnabled) {
    const struct {
        const char* caso;
        TControl* control;
        QPalette::ColorRole papel;  // the role the toolkit draws the control's text in
        int izquierda;
    } casos[] = {
        {"button", formulario.boton.get(), QPalette::ButtonText, 3},
        {"edit", formulario.campo.get(), QPalette::Text, 3},
        {"label", formulario.etiqueta.get(), QPalette::WindowText, 3},
        {"check box", formulario.casilla.get(), QPalette::WindowText, 24},
    };
    const QColor rojo(255, 0, 0);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_TRUE(tinta_prueba::TintaDelColor(TintaDe(*caso.control, caso.izquierda), rojo));
        caso.control->SetEnabled(false);
        const QColor gris = Deshabilitado(caso.control->Widget(), caso.papel);
        ASSERT_FALSE(tinta_prueba::TintaDelColor(gris, rojo));
        EXPECT_TRUE(tinta_prueba::TintaDelColor(TintaDe(*caso.control, caso.izquierda), gris));
        caso.control->SetEnabled(true);
        EXPECT_TRUE(tinta_prueba::TintaDelColor(TintaDe(*caso.control, caso.izquierda), rojo));
    }
}

// The menu bar stands in the form, whose font sets the colours its children inherit.
TEST_F(TextoDeshabilitado, ADisabledItemOfTheMenuBarShowsTheDesktopsDisabledColour) {
    TMainMenu menu(&formulario);
    TMenuItem& archivo = menu.Add(std::make_unique<TMenuItem>(&menu, L"Archivo"));
    archivo.Add(std::make_unique<TMenuItem>(&archivo, L"Salir"));
    formulario.SetMenu(&menu);
    auto* barra = formulario.Widget()->findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);

    const auto tinta = [&] {
        const QImage foto = tinta_prueba::Foto(barra);
        return tinta_prueba::ColorDeLaTinta(foto, barra->actionGeometry(archivo.Action()));
    };
    EXPECT_TRUE(tinta_prueba::TintaDelColor(tinta(), barra->palette().color(QPalette::Active, QPalette::ButtonText)));
    archivo.Action()->setEnabled(false);
    EXPECT_TRUE(tinta_prueba::TintaDelColor(tinta(), Deshabilitado(barra, QPalette::ButtonText)));
}
