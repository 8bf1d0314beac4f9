#pragma once
// The toolkit's own save dialog, driven as a person would while it is open: what its file
// types read, which one is picked, the name typed and Enter pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/windows/Dialogs.h"
#include "support/Respondedor.h"

namespace dialogo_guardar {

// What a person sees in the open dialog and what they do there.
struct Persona {
    std::vector<std::wstring> tiposVistos;  // the file types listed, as labelled
    std::wstring nombreVisto;               // the name field when the dialog opened
    int tipo = 0;                           // pick this file type (from 1); 0: leave it
    std::wstring nombre;                    // type this name over the field's text
    bool cancelar = false;                  // Escape instead of Enter
    // When the dialog stays open after Enter (the person said "No" to replacing a file):
    bool esperaQueSigaAbierto = false;      // the test expects it to
    bool siguioAbierto = false;             // seen: it did
    std::wstring nombreAlSeguir;            // seen: the name field then
    std::wstring otroNombre;                // then type this name with Enter; empty: Escape
};

inline void Tecla(QWidget* destino, int tecla, const QString& texto, Qt::KeyboardModifiers modificadores = {}) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores, texto);
    QApplication::sendEvent(destino, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, modificadores, texto);
    QApplication::sendEvent(destino, &soltada);
}

inline QLineEdit* CampoNombre(QFileDialog& dialogo) { return dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// Types the name over the field's text and presses Enter, or Escape to cancel.
inline void Escribir(QFileDialog& dialogo, const std::wstring& escrito, bool cancelar) {
    QLineEdit* nombre = CampoNombre(dialogo);
    // The field follows what is typed only while it has the focus, as on a desktop.
    dialogo.activateWindow();
    QApplication::processEvents();
    nombre->setFocus();
    Tecla(nombre, Qt::Key_A, QString(), Qt::ControlModifier);
    Tecla(nombre, Qt::Key_Backspace, QString());
    for (const wchar_t letra : escrito) {
        const QString texto = QString::fromStdWString(std::wstring(1, letra));
        Tecla(nombre, texto.at(0).toUpper().unicode(), texto);
    }
    if (cancelar) {
        Tecla(nombre, Qt::Key_Escape, QString());
    } else {
        Tecla(nombre, Qt::Key_Return, QString());
    }
}

inline void Actuar(QFileDialog& dialogo, Persona& persona) {
    auto* tipos = dialogo.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(tipos, nullptr);
    ASSERT_NE(CampoNombre(dialogo), nullptr);
    for (int i = 0; i < tipos->count(); ++i) persona.tiposVistos.push_back(tipos->itemText(i).toStdWString());
    persona.nombreVisto = CampoNombre(dialogo)->text().toStdWString();
    if (persona.tipo > 0) {
        // As a pick from the open list does: the item becomes current and is activated.
        tipos->setCurrentIndex(persona.tipo - 1);
        emit tipos->activated(persona.tipo - 1);
    }
    Escribir(dialogo, persona.nombre, persona.cancelar);
    if (dialogo.isVisible() && persona.esperaQueSigaAbierto) {
        persona.siguioAbierto = true;
        persona.nombreAlSeguir = CampoNombre(dialogo)->text().toStdWString();
        Escribir(dialogo, persona.otroNombre, persona.otroNombre.empty());
    }
}

// The next save dialog is the toolkit's own; the person acts in it once it is shown.
// Fails the test and closes the dialog when the window that opens is no save dialog.
inline void EnElDialogoReal(Respondedor& respondedor, Persona& persona) {
    respondedor.Luego([&persona](ModalRequest& request) {
        EXPECT_EQ(request.kind, ModalRequest::Kind::SaveDialog);
        QTimer::singleShot(0, qApp, [&persona] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialogo == nullptr) {
                ADD_FAILURE() << "no save dialog is open";
                if (QWidget* otra = QApplication::activeModalWidget()) otra->close();
                return;
            }
            Actuar(*dialogo, persona);
            // A dialog that did not take the keys must not hold the test forever.
            if (dialogo->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialogo->reject();
            }
        });
        return kRunTheRealDialog;
    });
}

}  // namespace dialogo_guardar
