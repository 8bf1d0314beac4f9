#include "platform/windows/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/windows/ControlRegistry.h"
#include "platform/windows/Controls.h"
#include "platform/windows/StringGrid.h"

namespace {
// A key event that does not come from the window system is offered to the shortcuts
// (after the focused widget's override) before it is delivered, as a real key is.
void SendKey(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Where the window system delivers a key pressed in the window: an open list or menu
// takes it, else the window's focus widget, else the window itself.
QWidget* KeyboardTarget(QWidget* window) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

QPointF CellCentre(TStringGrid& grid, int col, int row) {
    int x = 0, y = 0, width = 0, height = 0;
    grid.CellArea(col, row, x, y, width, height);
    return {x + width / 2.0, y + height / 2.0};
}

QWidget* GridArea(TStringGrid& grid) { return static_cast<QTableView*>(grid.Widget())->viewport(); }
}  // namespace

void PressKey(TForm& form, Key key) {
    QWidget* target = KeyboardTarget(form.Widget());
    switch (key) {
    case Key::Enter: SendKey(target, Qt::Key_Return, QStringLiteral("\r")); break;
    case Key::Space: SendKey(target, Qt::Key_Space, QStringLiteral(" ")); break;
    case Key::Down: SendKey(target, Qt::Key_Down, QString()); break;
    case Key::Escape: SendKey(target, Qt::Key_Escape, QStringLiteral("\x1b")); break;
    case Key::Home: SendKey(target, Qt::Key_Home, QString()); break;
    case Key::Tab: SendKey(target, Qt::Key_Tab, QStringLiteral("\t")); break;
    // The window system reports Shift+Tab as Backtab with Shift held.
    case Key::ShiftTab: SendKey(target, Qt::Key_Backtab, QString(), Qt::ShiftModifier); break;
    case Key::F10: SendKey(target, Qt::Key_F10, QString()); break;
    }
}

void PressWith(TForm& form, Held held, wchar_t letter) {
    const QString typed = QString::fromStdWString(std::wstring(1, letter));
    const int key = typed.at(0).toUpper().unicode();
    // The window system reports the letter with Alt, a control character with Ctrl, and
    // AltGr's character with the group switch held (no Alt).
    QWidget* target = KeyboardTarget(form.Widget());
    switch (held) {
    case Held::Alt: SendKey(target, key, typed, Qt::AltModifier); break;
    case Held::Ctrl: SendKey(target, key, QString(QChar(key & 0x1F)), Qt::ControlModifier); break;
    case Held::AltGr: SendKey(target, key, typed, Qt::GroupSwitchModifier); break;
    }
}

void PasteInto(TWinControl& control) { SendKey(control.Widget(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier); }

TForm* FormInFront() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) window = QApplication::activeWindow();
    return dynamic_cast<TForm*>(ControlOf(window));
}

void TypeText(TWinControl& control, const std::wstring& text) {
    for (const wchar_t character : text) {
        const QString typed = QString::fromStdWString(std::wstring(1, character));
        SendKey(control.Widget(), typed.isEmpty() ? 0 : typed.at(0).toUpper().unicode(), typed);
    }
}

void PressBackspace(TWinControl& control, int times) {
    for (int i = 0; i < times; ++i) SendKey(control.Widget(), Qt::Key_Backspace, QString());
}

void PressEnd(TWinControl& control) { SendKey(control.Widget(), Qt::Key_End, QString()); }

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
    SendMouse(widget, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

namespace {
QPoint CentreOnScreen(const QWidget& widget) { return widget.mapToGlobal(QPoint(widget.width() / 2, widget.height() / 2)); }
}  // namespace

// Delivered to the window as the window system reports a pointer that comes in (when it
// was not in yet) and moves: the toolkit then finds the control under it, leaves the one it
// was on and takes this one as the one the pointer is on.
void MovePointerOver(TControl& control) {
    QWindow* window = control.Widget()->window()->windowHandle();
    if (window == nullptr) return;
    const QPoint global = CentreOnScreen(*control.Widget());
    const QPointF local = window->mapFromGlobal(global);
    if (!control.Widget()->window()->underMouse()) {
        QEnterEvent entered(local, local, global);
        QCoreApplication::sendEvent(window, &entered);
    }
    QMouseEvent moved(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &moved);
}

bool BringSystemPointerTo(TControl& control) {
    QWidget* widget = control.Widget();
    widget->window()->activateWindow();
    QCursor::setPos(CentreOnScreen(*widget));
    // Sent here too, for window systems that have no pointer of their own to move.
    MovePointerOver(control);
    const auto reached = [widget] { return widget->underMouse() && widget->isActiveWindow(); };
    QElapsedTimer waited;
    waited.start();
    while (!reached() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return reached();
}

void AfterLoopStarts(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

void ProcessPendingEvents() { QApplication::processEvents(); }

void ClickGridCell(TStringGrid& grid, int col, int row) {
    const QPointF at = CellCentre(grid, col, row);
    SendMouse(GridArea(grid), QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(GridArea(grid), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void DoubleClickGridCell(TStringGrid& grid, int col, int row) {
    ClickGridCell(grid, col, row);
    const QPointF at = CellCentre(grid, col, row);
    SendMouse(GridArea(grid), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    SendMouse(GridArea(grid), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void DragColumnEdge(TStringGrid& grid, int col, int pixels) {
    grid.SyncView();
    QHeaderView* header = static_cast<QTableView*>(grid.Widget())->horizontalHeader();
    const QPointF from(header->sectionViewportPosition(col) + header->sectionSize(col) - 1, header->height() / 2.0);
    const QPointF to = from + QPointF(pixels, 0);
    QWidget* area = header->viewport();
    SendMouse(area, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(area, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(area, QEvent::MouseButtonRelease, to, Qt::NoButton);
}
