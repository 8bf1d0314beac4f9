#pragma once
// Platform-internal: one style object of a kind for every widget that uses it.
#include <QCoreApplication>
#include <QPointer>
#include <QStyle>

#include "platform/windows/FullLineStyle.h"

// The application owns it, so it outlives the widgets and goes with the application. It
// changes the application's own style, so its widgets still lay texts on full lines.
template <typename Style>
QStyle* SharedStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new Style(NewFullLineStyle());
        style->setParent(QCoreApplication::instance());
    }
    return style.data();
}
