#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Millimetres as whole numbers; anything the toolkit cannot vouch for counts as unknown.
int WholeMillimetres(qreal millimetres) { return millimetres > 0 ? qRound(millimetres) : 0; }

}  // namespace

ScreenSize PrimaryScreenSize() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QSize pixels = screen->size();
    const QSizeF millimetres = screen->physicalSize();
    return {pixels.width(), pixels.height(), WholeMillimetres(millimetres.width()),
            WholeMillimetres(millimetres.height())};
}
