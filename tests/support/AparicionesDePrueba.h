#pragma once
// Counts the widgets shown or hidden inside windows while it lives. On X, a widget that
// appears or goes where the pointer rests makes the toolkit ask the server where the pointer
// is: a round trip the generation must not wait on.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class Apariciones : public QObject {
public:
    Apariciones() { qApp->installEventFilter(this); }
    ~Apariciones() override { qApp->removeEventFilter(this); }
    Apariciones(const Apariciones&) = delete;
    Apariciones& operator=(const Apariciones&) = delete;

    int veces = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if ((evento->type() == QEvent::Show || evento->type() == QEvent::Hide) && objeto->isWidgetType() &&
            !static_cast<QWidget*>(objeto)->isWindow())
            ++veces;
        return QObject::eventFilter(objeto, evento);
    }
};
