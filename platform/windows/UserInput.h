#pragma once
// What a person does with the controls, delivered as the toolkit's own input events so
// that the same handlers run as with a real keyboard and mouse. Used by tests.
#include <functional>
#include <string>

class TWinControl;
class TComboBox;
class TControl;
class TForm;
class TStringGrid;

// Keys a person presses besides the characters typed.
enum class Key { Enter, Space, Down, Escape, Home, Tab, ShiftTab, F10 };

// Types the characters into the control, one key press each.
void TypeText(TWinControl& control, const std::wstring& text);
// Presses Backspace the given number of times.
void PressBackspace(TWinControl& control, int times);
// Presses End in the control: in an edit the caret goes after the text's last character.
void PressEnd(TWinControl& control);
// Presses the key in the form's window as a keyboard does: the window's shortcuts and
// default buttons get it first, then the control that has the focus (or the open list).
void PressKey(TForm& form, Key key);
// A letter pressed with Alt or Ctrl held, in the form's window as PressKey delivers keys:
// an access letter or a menu shortcut takes it before the control that has the focus.
// With AltGr, the character it gives on the keyboard (an "@", say).
enum class Held { Alt, Ctrl, AltGr };
void PressWith(TForm& form, Held held, wchar_t letter);
// Ctrl+V in the control: what the clipboard holds as text is pasted at the cursor.
void PasteInto(TWinControl& control);
// The form in front: the modal one while one is up, else the active window's; null when
// that window is none of ours (a message box, a toolkit dialog).
TForm* FormInFront();
// Picks the item from the open list, as a click on it would.
void ChooseItem(TComboBox& box, int index);
// A left click in the middle of the control.
void ClickWithMouse(TControl& control);
// The pointer comes to rest over the control.
void MovePointerOver(TControl& control);
// The window system moves its pointer over the control and gives the control's window the
// keyboard, as a person reaching for it does; waits until the toolkit has heard of both.
// False when it did not within a few seconds.
bool BringSystemPointerTo(TControl& control);
// A left click, and a double click, on a cell of the grid (rows from 1, below the header).
void ClickGridCell(TStringGrid& grid, int col, int row);
void DoubleClickGridCell(TStringGrid& grid, int col, int row);
// Drags the line at the right of the column's header by the given pixels.
void DragColumnEdge(TStringGrid& grid, int col, int pixels);
// Runs the action once the message loop has started.
void AfterLoopStarts(std::function<void()> action);
// Lets the toolkit deliver what is pending (paints, deferred events).
void ProcessPendingEvents();
