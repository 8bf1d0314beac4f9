#pragma once
// The real font dialog as a person meets it: what it shows, read while it is open, and what
// the person does there with the keyboard (keys go where the focus is) and the mouse.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/windows/Dialogs.h"
#include "support/Respondedor.h"

namespace dialogo_fuente {

// The control of the kind asked that carries the name screen readers are given.
template <class Control>
Control* Nombrado(QDialog& dialogo, const QString& nombre) {
    for (Control* control : dialogo.findChildren<Control*>()) {
        if (control->accessibleName() == nombre) return control;
    }
    ADD_FAILURE() << "no control named " << nombre.toStdString();
    return nullptr;
}

// What the dialog shows.
struct Vista {
    std::wstring titulo;
    std::vector<std::wstring> textos;  // labels, groups, check boxes and buttons, as they read
    std::wstring fuente, estilo, tamano;  // the three fields
    std::vector<std::wstring> estilos;    // the styles listed
    std::wstring color;                   // the colour chosen
    std::vector<std::wstring> colores;    // the colours listed
};

inline std::wstring SinAcceso(const QString& texto) { return QString(texto).remove(QLatin1Char('&')).toStdWString(); }

inline Vista Leer(QDialog& dialogo) {
    Vista vista;
    vista.titulo = dialogo.windowTitle().toStdWString();
    for (const QLabel* etiqueta : dialogo.findChildren<QLabel*>())
        if (etiqueta->isVisible()) vista.textos.push_back(SinAcceso(etiqueta->text()));
    for (const QGroupBox* grupo : dialogo.findChildren<QGroupBox*>())
        if (grupo->isVisible()) vista.textos.push_back(SinAcceso(grupo->title()));
    for (const QAbstractButton* boton : dialogo.findChildren<QAbstractButton*>())
        if (boton->isVisible()) vista.textos.push_back(SinAcceso(boton->text()));
    vista.fuente = Nombrado<QLineEdit>(dialogo, QStringLiteral("Fuente"))->text().toStdWString();
    vista.estilo = Nombrado<QLineEdit>(dialogo, QStringLiteral("Estilo de fuente"))->text().toStdWString();
    vista.tamano = Nombrado<QLineEdit>(dialogo, QStringLiteral("Tamaño"))->text().toStdWString();
    const QListWidget* estilos = Nombrado<QListWidget>(dialogo, QStringLiteral("Estilo de fuente"));
    for (int fila = 0; fila < estilos->count(); ++fila) vista.estilos.push_back(estilos->item(fila)->text().toStdWString());
    const QComboBox* colores = Nombrado<QComboBox>(dialogo, QStringLiteral("Color"));
    vista.color = colores->currentText().toStdWString();
    for (int fila = 0; fila < colores->count(); ++fila) vista.colores.push_back(colores->itemText(fila).toStdWString());
    return vista;
}

// A key pressed and released where the dialog's keyboard focus is.
inline void Pulsar(QDialog& dialogo, int tecla, const QString& texto = {}, Qt::KeyboardModifiers modificadores = {}) {
    QWidget* destino = dialogo.focusWidget() != nullptr ? dialogo.focusWidget() : &dialogo;
    QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores, texto);
    QApplication::sendEvent(destino, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, modificadores, texto);
    QApplication::sendEvent(destino, &soltada);
}

inline void Escribir(QDialog& dialogo, const QString& texto) {
    for (const QChar letra : texto) Pulsar(dialogo, letra.toUpper().unicode(), QString(letra));
}

// Alt with the letter that the label shows underlined.
inline void Alt(QDialog& dialogo, char letra) {
    Pulsar(dialogo, QChar(letra).toUpper().unicode(), QString(QChar(letra)), Qt::AltModifier);
}

inline void Enter(QDialog& dialogo) { Pulsar(dialogo, Qt::Key_Return, QStringLiteral("\r")); }
inline void Escape(QDialog& dialogo) { Pulsar(dialogo, Qt::Key_Escape, QStringLiteral("\x1b")); }

// The whole field selected and the text typed over it.
inline void EscribirEncima(QDialog& dialogo, const QString& texto) {
    Pulsar(dialogo, Qt::Key_A, QString(), Qt::ControlModifier);
    Pulsar(dialogo, Qt::Key_Backspace);
    Escribir(dialogo, texto);
}

// A click as the window system delivers it: the toolkit gives the keyboard to what is
// clicked, as its focus policy says, before the press arrives.
inline void Clic(QWidget& donde, const QPoint& punto) { QTest::mouseClick(&donde, Qt::LeftButton, Qt::NoModifier, punto); }

inline void ClicEn(QWidget& control) { Clic(control, control.rect().center()); }

// The list scrolled to the item, as a person does to see it, and the item clicked.
inline void ClicEnLista(QListWidget& lista, const QString& texto) {
    const QList<QListWidgetItem*> items = lista.findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << texto.toStdString() << " is listed once";
    lista.scrollToItem(items.first());
    Clic(*lista.viewport(), lista.visualItemRect(items.first()).center());
}

// The colour list reached by its label's letter and the name typed: the list goes to the
// first colour whose name starts so; Down then reaches a shorter name that a longer one
// hides ("Azul" after "Azul marino").
inline void ElegirColor(QDialog& dialogo, const QString& nombre) {
    Alt(dialogo, 'c');
    auto* colores = Nombrado<QComboBox>(dialogo, QStringLiteral("Color"));
    ASSERT_EQ(dialogo.focusWidget(), colores) << "Alt+C goes to the colour list";
    Escribir(dialogo, nombre);
    for (int vueltas = 0; colores->currentText() != nombre && vueltas < colores->count(); ++vueltas)
        Pulsar(dialogo, Qt::Key_Down);
    ASSERT_EQ(colores->currentText(), nombre);
}

// The next font dialog is the real one; the action works in it once it is shown and must
// leave it closed.
inline void EnElDialogoReal(Respondedor& respondedor, std::function<void(QDialog&)> accion) {
    respondedor.Luego([accion = std::move(accion)](ModalRequest& request) {
        EXPECT_EQ(request.kind, ModalRequest::Kind::FontDialog);
        QTimer::singleShot(0, qApp, [accion] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialogo == nullptr) {
                ADD_FAILURE() << "no font dialog is open";
                if (QWidget* otra = QApplication::activeModalWidget()) otra->close();
                return;
            }
            dialogo->activateWindow();
            QApplication::processEvents();
            accion(*dialogo);
            // A dialog that did not take the keys must not hold the test forever.
            if (dialogo->isVisible()) {
                ADD_FAILURE() << "the font dialog stayed open";
                dialogo->reject();
            }
        });
        return kRunTheRealDialog;
    });
}

}  // namespace dialogo_fuente
