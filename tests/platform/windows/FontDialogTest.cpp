// The font dialog as the user meets it: Spanish names, the sixteen basic colours with the
// current one chosen, a colour of no name kept, the style, size and effects picked in the
// real controls, and what cannot be used refused with its reason.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/Text.h"
#include "platform/windows/Dialogs.h"
#include "support/DialogoFuenteDePrueba.h"
#include "support/Respondedor.h"
#include "support/TintaDePrueba.h"

namespace {

using namespace dialogo_fuente;
using tinta_prueba::MuestraEntero;
using tinta_prueba::TintaEn;

// The line's font as the main window starts with it.
TFont FuenteDeLaLinea() {
    TFont fuente;
    fuente.Name = L"Tahoma";
    fuente.Height = -16;
    fuente.Color = clBlack;
    fuente.Quality = TFontQuality::fqNonAntialiased;
    return fuente;
}

struct Corrida {
    bool aceptado = false;
    TFont fuente;
};

// The dialog opened on the font; the person acts in it.
Corrida Abrir(Respondedor& respondedor, const TFont& fuente, std::function<void(QDialog&)> accion) {
    EnElDialogoReal(respondedor, std::move(accion));
    TFontDialog dialogo;
    dialogo.Font = fuente;
    const bool aceptado = dialogo.Execute(nullptr);
    return {aceptado, dialogo.Font};
}

// The dialog opened on the font and read as it shows it; then the person acts and presses
// Enter.
Corrida LeerYAceptar(Respondedor& respondedor, const TFont& fuente, Vista& vista,
                     const std::function<void(QDialog&)>& accion = [](QDialog&) {}) {
    return Abrir(respondedor, fuente, [&](QDialog& dialogo) {
        vista = Leer(dialogo);
        accion(dialogo);
        Enter(dialogo);
    });
}

bool Contiene(const std::vector<std::wstring>& textos, const std::wstring& buscado) {
    return std::find(textos.begin(), textos.end(), buscado) != textos.end();
}

// The caption as the style draws it, its access letter underlined or not, on a canvas large
// enough for all of it.
tinta_prueba::Tinta TintaDelRotulo(const QLabel& etiqueta, const QString& rotulo, bool subrayada, QColor fondo) {
    const QFontMetrics medidas(etiqueta.font());
    const int alto = medidas.height() * 4;
    QImage lienzo(medidas.horizontalAdvance(rotulo) + 40, alto, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(fondo);
    {
        QPainter pintor(&lienzo);
        pintor.setFont(etiqueta.font());
        const int marcas = Qt::TextShowMnemonic | (subrayada ? 0 : Qt::TextHideMnemonic);
        etiqueta.style()->drawItemText(&pintor, QRect(20, alto / 4, lienzo.width() - 40, alto / 2),
                                       Qt::AlignLeft | Qt::AlignTop | marcas, etiqueta.palette(), true, rotulo,
                                       QPalette::WindowText);
    }
    return tinta_prueba::TintaEn(lienzo, lienzo.rect(), fondo);
}

const std::vector<std::wstring> kDieciseis{L"Negro", L"Granate", L"Verde", L"Verde oliva", L"Azul marino", L"Púrpura",
                                           L"Verde azulado", L"Gris", L"Plata", L"Rojo", L"Lima", L"Amarillo",
                                           L"Azul", L"Fucsia", L"Aguamarina", L"Blanco"};

TEST(DialogoDeFuente, SpeaksSpanishAndNamesEveryControlAsItsLabel) {
    Respondedor respondedor;
    Vista vista;
    std::vector<std::wstring> nombres;
    std::vector<std::wstring> etiquetasDelColor;
    const Corrida corrida = Abrir(respondedor, FuenteDeLaLinea(), [&](QDialog& dialogo) {
        vista = Leer(dialogo);
        // What a screen reader is told: each field and list by its label.
        for (const QString& nombre : {QStringLiteral("Fuente"), QStringLiteral("Estilo de fuente"), QStringLiteral("Tamaño")}) {
            for (QWidget* control : {static_cast<QWidget*>(Nombrado<QLineEdit>(dialogo, nombre)),
                                     static_cast<QWidget*>(Nombrado<QListWidget>(dialogo, nombre))}) {
                QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(control);
                nombres.push_back(interfaz != nullptr ? interfaz->text(QAccessible::Name).toStdWString() : L"");
            }
        }
        // A colour list's own name is the colour it shows: its label names it, as a relation.
        QComboBox* colores = Nombrado<QComboBox>(dialogo, QStringLiteral("Color"));
        EXPECT_EQ(colores->accessibleName(), QStringLiteral("Color"));
        for (const auto& [etiqueta, relacion] : QAccessible::queryAccessibleInterface(colores)->relations(QAccessible::Label))
            etiquetasDelColor.push_back(etiqueta->text(QAccessible::Name).toStdWString());
        Escape(dialogo);
    });
    EXPECT_FALSE(corrida.aceptado);
    EXPECT_EQ(vista.titulo, L"Fuente");
    for (const wchar_t* texto : {L"Fuente:", L"Estilo de fuente:", L"Tamaño:", L"Efectos", L"Tachado", L"Subrayado",
                                 L"Color:", L"Muestra", L"Aceptar", L"Cancelar"})
        EXPECT_TRUE(Contiene(vista.textos, texto)) << ToUtf8(texto);
    EXPECT_EQ(vista.estilos, (std::vector<std::wstring>{L"Normal", L"Cursiva", L"Negrita", L"Negrita cursiva"}));
    EXPECT_EQ(vista.colores, kDieciseis);
    EXPECT_EQ(nombres, (std::vector<std::wstring>{L"Fuente", L"Fuente", L"Estilo de fuente", L"Estilo de fuente",
                                                   L"Tamaño", L"Tamaño"}));
    EXPECT_TRUE(Contiene(etiquetasDelColor, L"Color:"));
}

TEST(DialogoDeFuente, OpensOnTheFontItIsGiven) {
    const struct {
        const char* caso;
        TFontStyles estilo;
        int alto;
        std::wstring estiloVisto, tamanoVisto;
        bool tachado, subrayado;
    } casos[] = {
        {"plain 12", 0, -16, L"Normal", L"12", false, false},
        {"italic 9", fsItalic, -12, L"Cursiva", L"9", false, true},
        {"bold 36", fsBold | fsStrikeOut, -48, L"Negrita", L"36", true, false},
        {"bold italic 13", fsBold | fsItalic | fsUnderline | fsStrikeOut, -17, L"Negrita cursiva", L"13", true, true},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TFont fuente = FuenteDeLaLinea();
        fuente.Style = caso.estilo | (caso.subrayado ? fsUnderline : 0);
        fuente.Height = caso.alto;
        Vista vista;
        bool tachado = false, subrayado = false;
        Abrir(respondedor, fuente, [&](QDialog& dialogo) {
            vista = Leer(dialogo);
            for (QCheckBox* casilla : dialogo.findChildren<QCheckBox*>()) {
                if (casilla->text() == QStringLiteral("Tac&hado")) tachado = casilla->isChecked();
                if (casilla->text() == QStringLiteral("&Subrayado")) subrayado = casilla->isChecked();
            }
            Escape(dialogo);
        });
        EXPECT_EQ(vista.fuente, L"Tahoma") << caso.caso;
        EXPECT_EQ(vista.estilo, caso.estiloVisto) << caso.caso;
        EXPECT_EQ(vista.tamano, caso.tamanoVisto) << caso.caso;
        EXPECT_EQ(tachado, caso.tachado) << caso.caso;
        EXPECT_EQ(subrayado, caso.subrayado) << caso.caso;
    }
}

// Each basic colour by its name gives its own TColor (0x00BBGGRR).
TEST(DialogoDeFuente, EachOfTheSixteenColoursIsChosenByItsName) {
    const struct {
        const wchar_t* nombre;
        TColor color;
    } casos[] = {
        {L"Negro", 0x000000},   {L"Granate", 0x000080}, {L"Verde", 0x008000},      {L"Verde oliva", 0x008080},
        {L"Azul marino", 0x800000}, {L"Púrpura", 0x800080}, {L"Verde azulado", 0x808000}, {L"Gris", 0x808080},
        {L"Plata", 0xC0C0C0},   {L"Rojo", 0x0000FF},    {L"Lima", 0x00FF00},       {L"Amarillo", 0x00FFFF},
        {L"Azul", 0xFF0000},    {L"Fucsia", 0xFF00FF},  {L"Aguamarina", 0xFFFF00}, {L"Blanco", 0xFFFFFF},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TFont fuente = FuenteDeLaLinea();
        fuente.Color = 0x123456;  // none of them, so that every pick is a change
        const Corrida corrida = Abrir(respondedor, fuente, [&](QDialog& dialogo) {
            ElegirColor(dialogo, QString::fromStdWString(caso.nombre));
            Enter(dialogo);
        });
        ASSERT_TRUE(corrida.aceptado) << ToUtf8(caso.nombre);
        EXPECT_EQ(corrida.fuente.Color, caso.color) << ToUtf8(caso.nombre);
        TFont esperada = fuente;
        esperada.Color = caso.color;
        EXPECT_EQ(corrida.fuente, esperada) << ToUtf8(caso.nombre) << ": the rest of the font as it was";
    }
}

// The colour the font has is the one chosen when the dialog opens; one that is none of the
// sixteen (a hand-written presets file) is shown as a seventeenth entry. "Aceptar" without
// another pick keeps the font's own value, palette entries included.
TEST(DialogoDeFuente, OpensWithTheFontsColourChosenAndKeepsItUnlessAnotherIsPicked) {
    const struct {
        const char* caso;
        TColor color;
        std::wstring elegido;
        bool agregado;
    } casos[] = {
        {"black", clBlack, L"Negro", false},
        {"red", 0x0000FF, L"Rojo", false},
        {"silver", 0xC0C0C0, L"Plata", false},
        {"the window text of the palette", clWindowText, L"Negro", false},
        {"a colour of no name", 0x123456, L"Personalizado", true},
        {"near red", 0x0000FE, L"Personalizado", true},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TFont fuente = FuenteDeLaLinea();
        fuente.Color = caso.color;
        Vista vista;
        const Corrida corrida = LeerYAceptar(respondedor, fuente, vista);
        EXPECT_EQ(vista.color, caso.elegido) << caso.caso;
        std::vector<std::wstring> lista = kDieciseis;
        if (caso.agregado) lista.push_back(L"Personalizado");
        EXPECT_EQ(vista.colores, lista) << caso.caso;
        ASSERT_TRUE(corrida.aceptado) << caso.caso;
        EXPECT_EQ(corrida.fuente, fuente) << caso.caso << ": nothing changed";
    }

    // Another pick replaces it; coming back to the entry gives the colour again.
    const struct {
        const char* caso;
        std::vector<std::wstring> elegidos;
        TColor color;
    } elecciones[] = {
        {"blue", {L"Azul"}, 0xFF0000},
        {"blue, then back", {L"Azul", L"Personalizado"}, 0x123456},
    };
    for (const auto& eleccion : elecciones) {
        Respondedor respondedor;
        TFont fuente = FuenteDeLaLinea();
        fuente.Color = 0x123456;
        const Corrida corrida = Abrir(respondedor, fuente, [&](QDialog& dialogo) {
            for (const std::wstring& nombre : eleccion.elegidos) ElegirColor(dialogo, QString::fromStdWString(nombre));
            Enter(dialogo);
        });
        ASSERT_TRUE(corrida.aceptado) << eleccion.caso;
        EXPECT_EQ(corrida.fuente.Color, eleccion.color) << eleccion.caso;
    }
}

// Style and size picked with the mouse or typed, the effects ticked: the font takes them and
// keeps what the dialog does not show (its quality).
TEST(DialogoDeFuente, StyleSizeAndEffectsAreTakenFromTheirControls) {
    const struct {
        const char* caso;
        std::function<void(QDialog&)> accion;
        TFontStyles estilo;
        int puntos;
    } casos[] = {
        {"bold clicked", [](QDialog& d) { ClicEnLista(*Nombrado<QListWidget>(d, QStringLiteral("Estilo de fuente")), QStringLiteral("Negrita")); },
         fsBold, 12},
        {"italic by its letter",
         [](QDialog& d) {
             Alt(d, 'e');
             Escribir(d, QStringLiteral("c"));
         },
         fsItalic, 12},
        {"bold italic clicked, 20 clicked",
         [](QDialog& d) {
             ClicEnLista(*Nombrado<QListWidget>(d, QStringLiteral("Estilo de fuente")), QStringLiteral("Negrita cursiva"));
             ClicEnLista(*Nombrado<QListWidget>(d, QStringLiteral("Tamaño")), QStringLiteral("20"));
         },
         fsBold | fsItalic, 20},
        {"a size typed that is not listed",
         [](QDialog& d) {
             Alt(d, 't');
             EscribirEncima(d, QStringLiteral("15"));
         },
         0, 15},
        {"the largest size",
         [](QDialog& d) {
             Alt(d, 't');
             EscribirEncima(d, QStringLiteral("1638"));
         },
         0, 1638},
        {"Down in the size field takes the next listed size",
         [](QDialog& d) {
             Alt(d, 't');
             Pulsar(d, Qt::Key_Down);
         },
         0, 14},
        {"both effects clicked",
         [](QDialog& d) {
             for (QCheckBox* casilla : d.findChildren<QCheckBox*>()) ClicEn(*casilla);
         },
         fsUnderline | fsStrikeOut, 12},
        {"underline by its letter, twice", [](QDialog& d) {
             Alt(d, 's');
             Pulsar(d, Qt::Key_Space, QStringLiteral(" "));
             Pulsar(d, Qt::Key_Space, QStringLiteral(" "));
         },
         0, 12},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        const TFont fuente = FuenteDeLaLinea();
        const Corrida corrida = Abrir(respondedor, fuente, [&](QDialog& dialogo) {
            caso.accion(dialogo);
            Enter(dialogo);
        });
        ASSERT_TRUE(corrida.aceptado) << caso.caso;
        EXPECT_EQ(corrida.fuente.Style, caso.estilo) << caso.caso;
        EXPECT_EQ(corrida.fuente.Size(), caso.puntos) << caso.caso;
        EXPECT_EQ(corrida.fuente.Name, L"Tahoma") << caso.caso;
        EXPECT_EQ(corrida.fuente.Color, clBlack) << caso.caso;
        EXPECT_EQ(corrida.fuente.Quality, TFontQuality::fqNonAntialiased) << caso.caso;
    }
}

// A face is picked in the list or typed in any case; one that is not installed (a
// hand-written presets file) is shown and kept while the field is left as it is.
TEST(DialogoDeFuente, TheFaceIsPickedOrTypedAndAnAbsentOneIsKept) {
    const struct {
        const char* caso;
        std::wstring abierta;
        std::function<void(QDialog&)> accion;
        std::wstring elegida;
    } casos[] = {
        {"clicked", L"Tahoma",
         [](QDialog& d) { ClicEnLista(*Nombrado<QListWidget>(d, QStringLiteral("Fuente")), QStringLiteral("DejaVu Serif")); },
         L"DejaVu Serif"},
        {"typed in small letters", L"Tahoma", [](QDialog& d) { EscribirEncima(d, QStringLiteral("dejavu sans mono")); },
         L"DejaVu Sans Mono"},
        // Typing points the list at the first face so named; a click on it fills the field.
        {"a part typed, then the face it points at clicked", L"DejaVu Serif",
         [](QDialog& d) {
             EscribirEncima(d, QStringLiteral("Taho"));
             ClicEnLista(*Nombrado<QListWidget>(d, QStringLiteral("Fuente")), QStringLiteral("Tahoma"));
         },
         L"Tahoma"},
        {"not installed, left as it is", L"Fuente Que No Existe", [](QDialog&) {}, L"Fuente Que No Existe"},
        {"not installed, then one picked", L"Fuente Que No Existe",
         [](QDialog& d) { ClicEnLista(*Nombrado<QListWidget>(d, QStringLiteral("Fuente")), QStringLiteral("Tahoma")); },
         L"Tahoma"},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TFont fuente = FuenteDeLaLinea();
        fuente.Name = caso.abierta;
        Vista vista;
        const Corrida corrida = LeerYAceptar(respondedor, fuente, vista, caso.accion);
        EXPECT_EQ(vista.fuente, caso.abierta) << caso.caso;
        ASSERT_TRUE(corrida.aceptado) << caso.caso;
        EXPECT_EQ(corrida.fuente.Name, caso.elegida) << caso.caso;
        EXPECT_TRUE(respondedor.vistas.size() == 1u) << caso.caso << ": no message";
    }
}

// "Aceptar" on a face or size that cannot be used says why and leaves the dialog open on
// the field, where the person can mend it.
TEST(DialogoDeFuente, AFaceOrSizeThatCannotBeUsedIsRefusedWithItsReason) {
    const struct {
        const char* caso;
        char letra;  // of the field's label
        QString escrito;
        std::wstring mensaje;
    } casos[] = {
        {"a face not listed", 'f', QStringLiteral("Taho"),
         L"No existe ninguna fuente con ese nombre.\nElija una fuente de la lista de fuentes."},
        {"letters for the size", 't', QStringLiteral("doce"), L"El tamaño debe ser un número."},
        {"no size", 't', QString(), L"El tamaño debe ser un número."},
        {"two decimal separators", 't', QStringLiteral("10,5,5"), L"El tamaño debe ser un número."},
        {"an exponent", 't', QStringLiteral("1e1"), L"El tamaño debe ser un número."},
        {"size 0", 't', QStringLiteral("0"), L"El tamaño debe estar entre 1 y 1638 puntos."},
        {"below half a point", 't', QStringLiteral("0,4"), L"El tamaño debe estar entre 1 y 1638 puntos."},
        {"a size too large", 't', QStringLiteral("1639"), L"El tamaño debe estar entre 1 y 1638 puntos."},
        {"rounded up above the largest", 't', QStringLiteral("1638.5"), L"El tamaño debe estar entre 1 y 1638 puntos."},
        {"a number beyond any integer", 't', QStringLiteral("99999999999"), L"El tamaño debe estar entre 1 y 1638 puntos."},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        bool abierto = false;
        QString seleccionado;
        const Corrida corrida = Abrir(respondedor, FuenteDeLaLinea(), [&](QDialog& dialogo) {
            Alt(dialogo, caso.letra);
            EscribirEncima(dialogo, caso.escrito);
            Enter(dialogo);
            abierto = dialogo.isVisible();
            if (auto* campo = qobject_cast<QLineEdit*>(dialogo.focusWidget())) seleccionado = campo->selectedText();
            Escape(dialogo);
        });
        EXPECT_TRUE(abierto) << caso.caso;
        EXPECT_EQ(seleccionado, caso.escrito) << caso.caso << ": back in the field, its text selected";
        EXPECT_FALSE(corrida.aceptado) << caso.caso;
        ASSERT_EQ(respondedor.vistas.size(), 2u) << caso.caso;
        EXPECT_EQ(respondedor.vistas[1].tipo, ModalRequest::Kind::MessageBox) << caso.caso;
        EXPECT_EQ(respondedor.vistas[1].texto, caso.mensaje) << caso.caso;
        EXPECT_EQ(respondedor.vistas[1].titulo, L"Fuente") << caso.caso;
    }
}

// A size with decimals, after a comma or a point, is a number: the font keeps whole points,
// so it takes the nearest one, a half away from zero.
TEST(DialogoDeFuente, ASizeWithDecimalsTakesTheNearestWholePoint) {
    const struct {
        QString escrito;
        int puntos;
    } casos[] = {
        {QStringLiteral("10,5"), 11},  {QStringLiteral("10.5"), 11},    {QStringLiteral("10,4"), 10},
        {QStringLiteral("10,49"), 10}, {QStringLiteral("9,5"), 10},     {QStringLiteral("15,75"), 16},
        {QStringLiteral("0,5"), 1},    {QStringLiteral("1638,4"), 1638}, {QStringLiteral("14,"), 14},
        {QStringLiteral(",6"), 1},     {QStringLiteral(" 20.5 "), 21},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        const Corrida corrida = Abrir(respondedor, FuenteDeLaLinea(), [&](QDialog& dialogo) {
            Alt(dialogo, 't');
            EscribirEncima(dialogo, caso.escrito);
            for (QAbstractButton* boton : dialogo.findChildren<QAbstractButton*>())
                if (boton->text() == QStringLiteral("Aceptar")) ClicEn(*boton);
        });
        ASSERT_TRUE(corrida.aceptado) << caso.escrito.toStdString();
        EXPECT_EQ(corrida.fuente.Size(), caso.puntos) << caso.escrito.toStdString();
        EXPECT_EQ(respondedor.vistas.size(), 1u) << caso.escrito.toStdString() << ": no message";
    }
}

// Each field and its list are one control: a click on an item of a list puts the keyboard in
// its field, wherever it was, and Down there takes the next item of that list and of no other.
TEST(DialogoDeFuente, AClickOnAnItemPutsTheKeyboardInItsListsField) {
    const struct {
        QString control;
        QString clicado;
        std::wstring Vista::*campo;
    } casos[] = {
        {QStringLiteral("Tamaño"), QStringLiteral("16"), &Vista::tamano},
        {QStringLiteral("Estilo de fuente"), QStringLiteral("Cursiva"), &Vista::estilo},
        {QStringLiteral("Fuente"), QStringLiteral("DejaVu Sans"), &Vista::fuente},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        bool enSuCampo = false;
        std::wstring siguiente;
        Vista antes, despues;
        Abrir(respondedor, FuenteDeLaLinea(), [&](QDialog& dialogo) {
            Alt(dialogo, 'c');  // the keyboard away from the three fields
            auto* lista = Nombrado<QListWidget>(dialogo, caso.control);
            ClicEnLista(*lista, caso.clicado);
            enSuCampo = dialogo.focusWidget() == Nombrado<QLineEdit>(dialogo, caso.control);
            siguiente = lista->item(lista->currentRow() + 1)->text().toStdWString();
            antes = Leer(dialogo);
            Pulsar(dialogo, Qt::Key_Down);
            despues = Leer(dialogo);
            Escape(dialogo);
        });
        const std::string nombre = caso.control.toStdString();
        EXPECT_TRUE(enSuCampo) << nombre;
        EXPECT_EQ(antes.*caso.campo, caso.clicado.toStdWString()) << nombre;
        EXPECT_EQ(despues.*caso.campo, siguiente) << nombre;
        for (std::wstring Vista::*otro : {&Vista::fuente, &Vista::estilo, &Vista::tamano}) {
            if (otro == caso.campo) continue;
            EXPECT_EQ(despues.*otro, antes.*otro) << nombre << ": another field moved";
        }
    }
}

// The labels show their access letters as the check boxes and the menus show theirs, whole
// with the underline (the style's one rule for all of them), and Alt with the letter takes
// the keyboard to the label's control.
TEST(DialogoDeFuente, EachLabelShowsItsAccessLetterAndAltWithItReachesItsControl) {
    const struct {
        QString rotulo;
        char letra;
        QString control;
    } casos[] = {
        {QStringLiteral("&Tamaño:"), 't', QStringLiteral("Tamaño")},
        {QStringLiteral("&Estilo de fuente:"), 'e', QStringLiteral("Estilo de fuente")},
        {QStringLiteral("&Color:"), 'c', QStringLiteral("Color")},
        {QStringLiteral("&Fuente:"), 'f', QStringLiteral("Fuente")},
    };
    Respondedor respondedor;
    Abrir(respondedor, FuenteDeLaLinea(), [&](QDialog& dialogo) {
        const QImage foto = dialogo.grab().toImage();
        const QCheckBox* casilla = dialogo.findChild<QCheckBox*>();
        const bool subrayaComoLasCasillas = casilla->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, casilla);
        for (const auto& caso : casos) {
            const std::string nombre = caso.rotulo.toStdString();
            QLabel* etiqueta = nullptr;
            for (QLabel* una : dialogo.findChildren<QLabel*>())
                if (una->text() == caso.rotulo) etiqueta = una;
            ASSERT_NE(etiqueta, nullptr) << nombre;
            const QRect zona(etiqueta->mapTo(&dialogo, QPoint()), etiqueta->size());
            const QColor fondo = foto.pixelColor(zona.topLeft());
            EXPECT_TRUE(MuestraEntero(TintaEn(foto, zona, fondo),
                                      TintaDelRotulo(*etiqueta, caso.rotulo, subrayaComoLasCasillas, fondo)))
                << nombre;
            Alt(dialogo, caso.letra);
            const QWidget* foco = dialogo.focusWidget();
            EXPECT_EQ(foco, etiqueta->buddy()) << nombre;
            EXPECT_TRUE(foco != nullptr && foco->accessibleName() == caso.control) << nombre;
        }
        Escape(dialogo);
    });
}

TEST(DialogoDeFuente, CancelarAndEscapeChangeNothing) {
    const struct {
        const char* caso;
        std::function<void(QDialog&)> cerrar;
    } casos[] = {
        {"Escape", [](QDialog& d) { Escape(d); }},
        {"Cancelar", [](QDialog& d) {
             for (QAbstractButton* boton : d.findChildren<QAbstractButton*>())
                 if (boton->text() == QStringLiteral("Cancelar")) ClicEn(*boton);
         }},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        TFontDialog dialogo;
        dialogo.Font = FuenteDeLaLinea();
        EnElDialogoReal(respondedor, [&](QDialog& d) {
            ElegirColor(d, QStringLiteral("Rojo"));
            ClicEnLista(*Nombrado<QListWidget>(d, QStringLiteral("Estilo de fuente")), QStringLiteral("Negrita"));
            caso.cerrar(d);
        });
        EXPECT_FALSE(dialogo.Execute(nullptr)) << caso.caso;
        EXPECT_EQ(dialogo.Font, FuenteDeLaLinea()) << caso.caso;
    }
}

}  // namespace
