#include "platform/windows/AltCharacters.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

namespace {
// A printable character with Alt held. The window system reports AltGr as the group switch
// (and where a keyboard has no AltGr, Ctrl+Alt stands in for it): those characters are
// the user's text.
bool IsAltCharacter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    if (!held.testFlag(Qt::AltModifier) || (held & (Qt::ControlModifier | Qt::GroupSwitchModifier))) return false;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// An open menu, or the menu bar while it has the keys, runs its item by the letter with
// Alt held too.
bool IsMenu(const QObject* receiver) {
    return qobject_cast<const QMenu*>(receiver) != nullptr || qobject_cast<const QMenuBar*>(receiver) != nullptr;
}

// The shortcuts (access letters of menus, labels and buttons) have had the key before any
// widget sees it: what reaches a widget here is a key nothing took.
class AltCharacterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() && !IsMenu(watched) &&
            IsAltCharacter(*static_cast<const QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void DropUntakenAltCharacters(QObject* application) { application->installEventFilter(new AltCharacterFilter(application)); }
