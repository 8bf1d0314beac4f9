#pragma once
// The application object: title, main form, message loop and the exception box.
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "platform/system/Exceptions.h"

class TForm;
class QApplication;

class TApplication {
public:
    TApplication();
    ~TApplication();

    // Starts the toolkit; safe to call more than once.
    void Initialize(int& argc, char** argv);
    void Initialize();

    std::wstring Title() const { return title_; }
    void SetTitle(const std::wstring& title);
    bool MainFormOnTaskBar = false;

    // Allocates the form, stores it in the variable before its constructor runs (so
    // code that the constructor calls reaches it through the variable) and constructs it
    // with the application as owner. A constructor that raises leaves the variable null.
    // The form so created is the main form; the application owns it.
    template <class T>
    void CreateForm(T*& variable);

    TForm* MainForm() const { return mainForm_.get(); }
    // Shows the main form and runs the message loop until it closes; the loop's exit code.
    int Run();
    // The exception box: the message with a full stop added when its last character
    // sorts after ".", the title as caption, an error icon and an OK button.
    void ShowException(const Exception& failure);
    // Full path of the running executable.
    std::wstring ExeName() const;
    // Destroys the main form (tests build and drop several).
    void ReleaseMainForm();
    // Destroys the main form and the toolkit; the last call of the program.
    void Shutdown();

private:
    void AdoptMainForm(std::unique_ptr<TForm> form);

    std::wstring title_;
    std::unique_ptr<TForm> mainForm_;
    std::unique_ptr<QApplication> toolkit_;
};

extern TApplication Application;

// The single guarded dispatch through which every toolkit event reaches a handler:
// whatever escapes the handler is shown in the application's exception box and
// never unwinds through the toolkit's event loop.
void Dispatch(const std::function<void()>& handler);

// While one lives, a control's widget is being destroyed and Dispatch runs no handler.
class ControlTeardown {
public:
    ControlTeardown();
    ~ControlTeardown();
    ControlTeardown(const ControlTeardown&) = delete;
    ControlTeardown& operator=(const ControlTeardown&) = delete;
};

// The toolkit's Spanish translations, loaded when the toolkit starts.
std::wstring ToolkitTranslationFile();

// The text the exception box shows for a message.
std::wstring ExceptionBoxText(const std::wstring& message);

template <class T>
void TApplication::CreateForm(T*& variable) {
    struct Storage {
        void operator()(void* memory) const { ::operator delete(memory); }
    };
    std::unique_ptr<void, Storage> memory(::operator new(sizeof(T)));
    variable = static_cast<T*>(memory.get());
    try {
        ::new (memory.get()) T(nullptr);
    } catch (...) {
        variable = nullptr;
        throw;
    }
    AdoptMainForm(std::unique_ptr<TForm>(static_cast<T*>(memory.release())));
}
