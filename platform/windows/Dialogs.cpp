#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <optional>
#include <vector>

#include "platform/windows/Application.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/system/SystemPaths.h"
#include "platform/system/Text.h"

namespace {
ModalResponder& Responder() {
    static ModalResponder responder;
    return responder;
}

QWidget* WindowOf(TForm* form) { return form != nullptr ? form->Widget() : nullptr; }

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A system message box over the window (null: none), or whoever answers in its place.
int AskWithMessageBox(QWidget* owner, const std::wstring& text, const std::wstring& caption, unsigned flags) {
    if (HasModalResponder()) {
        ModalRequest request;
        request.kind = ModalRequest::Kind::MessageBox;
        request.text = text;
        request.caption = caption;
        request.flags = flags;
        return AnswerModal(request);
    }
    QMessageBox box(IconOf(flags), QString::fromStdWString(caption), QString::fromStdWString(text), QMessageBox::NoButton,
                    owner);
    box.setTextFormat(Qt::PlainText);
    if ((flags & 0xF) == MB_YESNO) {
        box.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == no ? IDNO : IDYES;
    }
    box.addButton(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

// One file type of a "description|pattern|description|pattern..." filter.
struct FileType {
    std::wstring description;
    std::wstring pattern;
};

std::vector<FileType> FileTypes(const std::wstring& filter) {
    std::vector<std::wstring> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = filter.find(L'|', start);
        parts.push_back(filter.substr(start, bar - start));
        if (bar == std::wstring::npos) break;
        start = bar + 1;
    }
    std::vector<FileType> types;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) types.push_back({parts[i], parts[i + 1]});
    return types;
}

// The toolkit reads a type's pattern from the parentheses of its label, so the label is
// the description as the user should see it, with the pattern added only when the
// description does not already show it.
QStringList NameFilters(const std::vector<FileType>& types) {
    QStringList names;
    for (const FileType& type : types) {
        const std::wstring shown = L"(" + type.pattern + L")";
        const bool showsPattern = type.description.find(shown) != std::wstring::npos;
        names << QString::fromStdWString(showsPattern ? type.description : type.description + L" " + shown);
    }
    return names;
}

// The extension that completes a name typed without one: that of the chosen file type
// when its first pattern names one, as the system's own dialog does, else the default.
std::wstring CompletingExtension(const std::vector<FileType>& types, int filterIndex, const std::wstring& fallback) {
    if (filterIndex < 1 || filterIndex > static_cast<int>(types.size())) return fallback;
    const std::wstring& patterns = types[static_cast<std::size_t>(filterIndex - 1)].pattern;
    const std::wstring first = patterns.substr(0, patterns.find(L';'));
    if (!first.starts_with(L"*.")) return fallback;
    const std::wstring extension = first.substr(2);
    const bool concrete = !extension.empty() && extension.find_first_of(L"*?.") == std::wstring::npos;
    return concrete ? extension : fallback;
}
struct SaveChoice {
    std::wstring fileName;
    int filterIndex;
};

// What decides the name a save dialog accepts.
struct SaveRules {
    std::vector<FileType> types;
    std::wstring defaultExt;
    bool overwritePrompt;

    // The name typed, completed with the chosen type's extension when it has none.
    std::wstring Completed(const SaveChoice& typed) const {
        const std::wstring extension = CompletingExtension(types, typed.filterIndex, defaultExt);
        if (ExtractFileExt(typed.fileName).empty() && !extension.empty()) return typed.fileName + L"." + extension;
        return typed.fileName;
    }

    // Asks over the dialog before an existing file is replaced; true when the name may be used.
    bool MayUse(QWidget* dialog, const SaveChoice& typed) const {
        const std::wstring name = Completed(typed);
        if (!overwritePrompt || !PathExists(name)) return true;
        const std::wstring question = ExtractFileName(name) + L" ya existe.\n¿Desea reemplazarlo?";
        return AskWithMessageBox(dialog, question, L"Confirmar Guardar como", MB_YESNO | MB_ICONWARNING) == IDYES;
    }
};

// A save dialog that asks before it accepts a name: while the answer is no, it stays open.
class AskingFileDialog : public QFileDialog {
public:
    AskingFileDialog(QWidget* owner, const SaveRules& rules) : QFileDialog(owner), rules_(rules) {}

    int FilterIndex() const { return static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1; }

    void accept() override {
        const QStringList files = selectedFiles();
        // A folder typed as the name is opened by the dialog, not accepted.
        if (!files.isEmpty() && !QFileInfo(files.first()).isDir() &&
            !rules_.MayUse(this, {files.first().toStdWString(), FilterIndex()}))
            return;
        QFileDialog::accept();
    }

private:
    const SaveRules& rules_;
};

// The toolkit's own save dialog (not the desktop's, so that tests can drive it); nothing
// when the user cancels.
std::optional<SaveChoice> AskWithToolkitDialog(QWidget* owner, const SaveRules& rules, const SaveChoice& shown) {
    AskingFileDialog dialog(owner, rules);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog asks its own question, after the name is completed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList names = NameFilters(rules.types);
    dialog.setNameFilters(names);
    if (shown.filterIndex >= 1 && shown.filterIndex <= names.size()) dialog.selectNameFilter(names[shown.filterIndex - 1]);
    dialog.selectFile(QString::fromStdWString(shown.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return SaveChoice{dialog.selectedFiles().first().toStdWString(), dialog.FilterIndex()};
}

// Whoever answers modal windows in place of a person fills the dialog, or has the real one
// shown; a "no" to replacing a file brings the dialog back with what was typed.
std::optional<SaveChoice> AskTheResponder(QWidget* owner, const SaveRules& rules, SaveChoice shown) {
    for (;;) {
        ModalRequest request;
        request.kind = ModalRequest::Kind::SaveDialog;
        request.fileName = shown.fileName;
        request.filterIndex = shown.filterIndex;
        const int answer = AnswerModal(request);
        if (answer == kRunTheRealDialog) return AskWithToolkitDialog(owner, rules, shown);
        if (answer != IDOK || request.fileName.empty()) return std::nullopt;
        const SaveChoice typed{request.fileName, request.filterIndex};
        if (rules.MayUse(owner, typed)) return typed;
        shown = typed;
    }
}
}  // namespace

void SetModalResponder(ModalResponder responder) { Responder() = std::move(responder); }
bool HasModalResponder() { return static_cast<bool>(Responder()); }
int AnswerModal(ModalRequest& request) { return Responder()(request); }

int MessageBox(TForm* owner, const std::wstring& text, const std::wstring& caption, unsigned flags) {
    return AskWithMessageBox(WindowOf(owner), text, caption, flags);
}

void ShowMessage(const std::wstring& text) { MessageBox(nullptr, text, Application.Title(), MB_OK); }

bool TSavePictureDialog::Execute(TForm* owner) {
    const SaveRules rules{FileTypes(Filter), DefaultExt, OverwritePrompt};
    const SaveChoice shown{FileName, FilterIndex};
    const std::optional<SaveChoice> chosen = HasModalResponder() ? AskTheResponder(WindowOf(owner), rules, shown)
                                                                 : AskWithToolkitDialog(WindowOf(owner), rules, shown);
    if (!chosen) return false;
    FileName = rules.Completed(*chosen);
    FilterIndex = chosen->filterIndex;
    return true;
}
