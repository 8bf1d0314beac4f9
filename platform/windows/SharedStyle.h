#pragma once
// Platform-internal: one style object of a kind for every widget that uses it.
#include <QCoreApplication>
#include <QPointer>
#include <QStyle>

// The application owns it, so it outlives the widgets and goes with the application.
template <typename Style>
QStyle* SharedStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new Style;
        style->setParent(QCoreApplication::instance());
    }
    return style.data();
}
