/*
 * Runs an action whenever a watched object receives events of one type, through a filter parented
 * to that object so it is deleted with it; returning the base filter's answer lets each event go
 * on to the object.
 */
#include "platform/windows/EventHook.h"

#include <QObject>
#include <utility>

namespace {
class EventHook : public QObject {
public:
    EventHook(QObject* watched, QEvent::Type type, std::function<void(const QEvent&)> action)
        : QObject(watched), type_(type), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) action_(*event);
        return QObject::eventFilter(watched, event);
    }

private:
    const QEvent::Type type_;
    const std::function<void(const QEvent&)> action_;
};
}  // namespace

void OnEvent(QObject* watched, QEvent::Type type, std::function<void(const QEvent&)> action) {
    watched->installEventFilter(new EventHook(watched, type, std::move(action)));
}
