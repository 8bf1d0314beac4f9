#pragma once
// Platform-internal: an action run whenever an object receives events of one kind. The
// event then goes on to the object as usual; the hook lives as long as the object.
#include <QEvent>
#include <functional>

class QObject;

void OnEvent(QObject* watched, QEvent::Type type, std::function<void(const QEvent&)> action);
