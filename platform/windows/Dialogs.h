#pragma once
// System message boxes, the font and save-picture dialogs, and the one hook that lets
// tests answer every modal window instead of a person.
#include <functional>
#include <string>

#include "platform/graphics/Graphics.h"

class TForm;
class TComponent;

// Message box flags and answers, as the system codes them.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int kRunTheRealDialog = -1;

// A system message box owned by the form (null: no owner); returns the button pressed.
int MessageBox(TForm* owner, const std::wstring& text, const std::wstring& caption, unsigned flags);

// The class library's plain message box: the application's title as caption, an OK
// button, no icon.
void ShowMessage(const std::wstring& text);

// What a modal window asks of whoever answers it.
struct ModalRequest {
    enum class Kind { Form, MessageBox, FontDialog, SaveDialog };
    Kind kind = Kind::Form;
    TForm* form = nullptr;          // Form: the window, built and shown
    std::wstring text;              // MessageBox
    std::wstring caption;           // MessageBox and Form
    unsigned flags = 0;             // MessageBox
    TFont font;                     // FontDialog: edit it to change the font
    std::wstring fileName;          // SaveDialog: the name typed in the dialog
    int filterIndex = 1;            // SaveDialog: the file type chosen (from 1)
};

// Answers a modal request: the modal result for a form, the button for a message box,
// IDOK or IDCANCEL for the font and save dialogs, or kRunTheRealDialog for either of
// them, which then shows the real dialog for the test to drive as a person would.
// Production code never sets one.
using ModalResponder = std::function<int(ModalRequest& request)>;
void SetModalResponder(ModalResponder responder);
bool HasModalResponder();
int AnswerModal(ModalRequest& request);  // platform use only

class TFontDialog {
public:
    TFont Font;
    // True when the user accepted the dialog; Font then holds the choice.
    bool Execute(TForm* owner);
};

class TSavePictureDialog {
public:
    std::wstring DefaultExt;
    std::wstring FileName;
    std::wstring Filter;  // "description|pattern|description|pattern..."
    int FilterIndex = 1;
    bool OverwritePrompt = true;
    // Asks for a name; completes a name without extension with the extension of the chosen
    // file type (DefaultExt when the type names none) and asks before an existing file is
    // replaced. True when accepted.
    bool Execute(TForm* owner);
};
