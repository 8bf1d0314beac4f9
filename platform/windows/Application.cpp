#include "platform/windows/Application.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <exception>
#include <filesystem>

#include "platform/system/CodePage.h"
#include "platform/system/Text.h"
#include "platform/windows/AltCharacters.h"
#include "platform/windows/ControlRegistry.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/windows/FullLineStyle.h"

TApplication Application;

namespace {
// The hint of the control under the pointer, or of its nearest parent that has one.
std::wstring HintUnder(const TControl* control) {
    for (; control != nullptr; control = control->Parent()) {
        if (!control->Hint().empty()) return control->Hint();
    }
    return {};
}

// Shows hints in the status bar of the form whose control the pointer enters.
class HintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter && watched->isWidgetType()) {
            const TControl* control = NearestControl(static_cast<QWidget*>(watched));
            if (control != nullptr) ShowHintUnder(*control);
        }
        return QObject::eventFilter(watched, event);
    }
};

std::wstring& ApplicationHint() {
    static std::wstring hint;
    return hint;
}

// Only the regular face: the bold file that comes with it holds the regular outlines, so a
// bold Tahoma drawn from it would not look bold. Without it the toolkit emboldens the
// regular outlines.
void RegisterDesignFonts() {
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/fonts/truetype/wine/tahoma.ttf"}) {
        std::error_code error;
        if (std::filesystem::exists(file, error)) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

// Menus name a shortcut's modifier keys "Ctrl", "Alt" and "Shift" in every language, as
// the class library does; the toolkit's Spanish catalogue would spell out "Control".
class ShortcutKeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QShortcut") != 0) return {};
        for (const char* name : {"Ctrl", "Alt", "Shift"}) {
            if (qstrcmp(source, name) == 0) return QString::fromLatin1(name);
        }
        return {};
    }
};

// The toolkit's own dialogs and standard buttons speak the program's language, whatever
// the user's locale; the C library's texts (system errors) still follow that locale.
void LoadToolkitTranslations(QApplication& toolkit) {
    auto* translator = new QTranslator(&toolkit);
    if (!translator->load(QString::fromStdWString(ToolkitTranslationFile()))) return;
    QApplication::installTranslator(translator);
    QApplication::installTranslator(new ShortcutKeyNames(&toolkit));  // asked first
}

int defaultArgc = 1;
char defaultName[] = "zorvane";
char* defaultArgv[] = {defaultName, nullptr};
}  // namespace

void ShowApplicationHint(TForm* form, const std::wstring& hint) {
    if (hint == ApplicationHint()) return;
    ApplicationHint() = hint;
    if (form != nullptr && form->HintBar() != nullptr && form->HintBar()->AutoHint()) form->HintBar()->SetSimpleText(hint);
}

void ShowHintUnder(const TControl& control) { ShowApplicationHint(control.ParentForm(), HintUnder(&control)); }

TApplication::TApplication() = default;

TApplication::~TApplication() {
    // At exit the toolkit's own globals may be gone already: whoever ran the program
    // shuts it down before; what is left is only given up.
    (void)mainForm_.release();
    (void)toolkit_.release();
}

void TApplication::Shutdown() {
    mainForm_.reset();
    toolkit_.reset();
}

void TApplication::Initialize(int& argc, char** argv) {
    if (QApplication::instance() != nullptr) return;
    toolkit_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit_->installEventFilter(new HintWatcher(toolkit_.get()));
    DropUntakenAltCharacters(toolkit_.get());
    RegisterDesignFonts();
    QApplication::setStyle(NewFullLineStyle());
    LoadToolkitTranslations(*toolkit_);
    if (!title_.empty()) QApplication::setApplicationName(QString::fromStdWString(title_));
}

void TApplication::Initialize() { Initialize(defaultArgc, defaultArgv); }

void TApplication::SetTitle(const std::wstring& title) {
    title_ = title;
    if (QApplication::instance() != nullptr) QApplication::setApplicationName(QString::fromStdWString(title));
}

void TApplication::AdoptMainForm(std::unique_ptr<TForm> form) { mainForm_ = std::move(form); }

void TApplication::ReleaseMainForm() { mainForm_.reset(); }

int TApplication::Run() {
    if (!mainForm_) return 0;
    QWidget* window = mainForm_->Widget();
    // Closing the main window ends the message loop and so the program.
    QObject::connect(toolkit_.get(), &QApplication::lastWindowClosed, toolkit_.get(), &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(true);
    window->setAttribute(Qt::WA_QuitOnClose, true);
    mainForm_->Show();
    return QApplication::exec();
}

std::wstring ToolkitTranslationFile() {
    return (QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_es.qm")).toStdWString();
}

std::wstring ExceptionBoxText(const std::wstring& message) {
    if (!message.empty() && message.back() > L'.') return message + L".";
    return message;
}

void TApplication::ShowException(const Exception& failure) {
    MessageBox(mainForm_.get(), ExceptionBoxText(failure.Message()), title_, MB_OK | MB_ICONERROR);
}

std::wstring TApplication::ExeName() const {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::wstring() : FromFileName(path.native());
}

namespace {
int teardownDepth = 0;
}  // namespace

ControlTeardown::ControlTeardown() { ++teardownDepth; }
ControlTeardown::~ControlTeardown() { --teardownDepth; }

void Dispatch(const std::function<void()>& handler) {
    // What the toolkit reports while a control's widget is being destroyed (tabs removed,
    // focus moving on) is no action of the user, and its window may be half gone.
    if (teardownDepth > 0) return;
    try {
        try {
            handler();
        } catch (const Exception& failure) {
            Application.ShowException(failure);
        } catch (const std::exception& failure) {
            Application.ShowException(Exception(AnsiToWide(failure.what())));
        } catch (...) {
            Application.ShowException(Exception());
        }
    } catch (...) {
        // Showing the failure failed as well (out of memory): nothing more can be said.
    }
}
