/*
 * Reports the primary screen's size in pixels and whole millimetres, or all zeros when there is no
 * GUI application or no screen. While a size is set through SetScreenSizeForTests, that size is
 * returned instead.
 */
#include "platform/system/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Millimetres as whole numbers; anything the toolkit cannot vouch for counts as unknown.
int WholeMillimetres(qreal millimetres) { return millimetres > 0 ? qRound(millimetres) : 0; }

std::optional<ScreenSize>& StandIn() {
    static std::optional<ScreenSize> size;
    return size;
}

}  // namespace

ScreenSize PrimaryScreenSize() {
    if (StandIn()) return *StandIn();
    // Only a QGuiApplication has screens, so a core application or no application gives zeros.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QSize pixels = screen->size();
    const QSizeF millimetres = screen->physicalSize();
    return {pixels.width(), pixels.height(), WholeMillimetres(millimetres.width()),
            WholeMillimetres(millimetres.height())};
}

void SetScreenSizeForTests(std::optional<ScreenSize> size) { StandIn() = size; }
