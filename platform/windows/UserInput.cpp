#include "platform/windows/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "platform/windows/Controls.h"

namespace {
void SendKey(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}
}  // namespace

void TypeText(TWinControl& control, const std::wstring& text) {
    for (const wchar_t character : text) {
        const QString typed = QString::fromStdWString(std::wstring(1, character));
        SendKey(control.Widget(), typed.isEmpty() ? 0 : typed.at(0).toUpper().unicode(), typed);
    }
}

void PressBackspace(TWinControl& control, int times) {
    for (int i = 0; i < times; ++i) SendKey(control.Widget(), Qt::Key_Backspace, QString());
}

void ChooseItem(TComboBox& box, int index) {
    auto* combo = static_cast<QComboBox*>(box.Widget());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void ClickWithMouse(TControl& control) {
    QWidget* widget = control.Widget();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();  // wherever its face is, as a press and release on it
        return;
    }
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void MovePointerOver(TControl& control) {
    QWidget* widget = control.Widget();
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(centre, widget->mapTo(widget->window(), centre), widget->mapToGlobal(centre));
    QCoreApplication::sendEvent(widget, &enter);
}

void AfterLoopStarts(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

void ProcessPendingEvents() { QApplication::processEvents(); }
