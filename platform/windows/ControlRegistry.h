#pragma once
// Platform-internal: finding the control that stands behind a widget.
class QWidget;
class TControl;

void RegisterControl(QWidget* widget, TControl* control);
TControl* ControlOf(const QWidget* widget);
// The nearest control at or above the widget.
TControl* NearestControl(const QWidget* widget);

class TForm;
#include <string>
// The application's hint changed to this text (the pointer is over a control or menu item
// of the form): a status bar with AutoHint shows it. Equal hints change nothing.
void ShowApplicationHint(TForm* form, const std::wstring& hint);
// The pointer is over the control: the hint of the control, or of its nearest parent
// that has one, becomes the application's hint.
void ShowHintUnder(const TControl& control);
