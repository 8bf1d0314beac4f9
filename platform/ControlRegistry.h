#pragma once
// Platform-internal: finding the control that stands behind a widget.
class QWidget;
class TControl;

void RegisterControl(QWidget* widget, TControl* control);
TControl* ControlOf(const QWidget* widget);
// The nearest control at or above the widget.
TControl* NearestControl(const QWidget* widget);
