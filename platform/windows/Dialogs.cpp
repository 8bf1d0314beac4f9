#include <QFileDialog>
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

// The toolkit's own save dialog (not the desktop's, so that tests can drive it); nothing
// when the user cancels.
std::optional<SaveChoice> AskWithToolkitDialog(QWidget* owner, const std::vector<FileType>& types,
                                               const std::wstring& fileName, int filterIndex) {
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList names = NameFilters(types);
    dialog.setNameFilters(names);
    if (filterIndex >= 1 && filterIndex <= names.size()) dialog.selectNameFilter(names[filterIndex - 1]);
    dialog.selectFile(QString::fromStdWString(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return SaveChoice{dialog.selectedFiles().first().toStdWString(),
                      static_cast<int>(names.indexOf(dialog.selectedNameFilter())) + 1};
}
}  // namespace

void SetModalResponder(ModalResponder responder) { Responder() = std::move(responder); }
bool HasModalResponder() { return static_cast<bool>(Responder()); }
int AnswerModal(ModalRequest& request) { return Responder()(request); }

int MessageBox(TForm* owner, const std::wstring& text, const std::wstring& caption, unsigned flags) {
    if (HasModalResponder()) {
        ModalRequest request;
        request.kind = ModalRequest::Kind::MessageBox;
        request.text = text;
        request.caption = caption;
        request.flags = flags;
        return AnswerModal(request);
    }
    QMessageBox box(IconOf(flags), QString::fromStdWString(caption), QString::fromStdWString(text), QMessageBox::NoButton,
                    WindowOf(owner));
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

void ShowMessage(const std::wstring& text) { MessageBox(nullptr, text, Application.Title(), MB_OK); }

bool TSavePictureDialog::Execute(TForm* owner) {
    const std::vector<FileType> types = FileTypes(Filter);
    SaveChoice choice{FileName, FilterIndex};
    int answer = kRunTheRealDialog;
    if (HasModalResponder()) {
        ModalRequest request;
        request.kind = ModalRequest::Kind::SaveDialog;
        request.fileName = FileName;
        request.filterIndex = FilterIndex;
        answer = AnswerModal(request);
        if (answer != IDOK && answer != kRunTheRealDialog) return false;
        choice = {request.fileName, request.filterIndex};
    }
    if (answer == kRunTheRealDialog) {
        const std::optional<SaveChoice> asked = AskWithToolkitDialog(WindowOf(owner), types, FileName, FilterIndex);
        if (!asked) return false;
        choice = *asked;
    }
    std::wstring chosen = choice.fileName;
    const int filterIndex = choice.filterIndex;
    if (chosen.empty()) return false;
    const std::wstring extension = CompletingExtension(types, filterIndex, DefaultExt);
    if (ExtractFileExt(chosen).empty() && !extension.empty()) chosen += L"." + extension;
    if (OverwritePrompt && PathExists(chosen)) {
        const std::wstring question = ExtractFileName(chosen) + L" ya existe.\n¿Desea reemplazarlo?";
        if (MessageBox(owner, question, L"Confirmar Guardar como", MB_YESNO | MB_ICONWARNING) != IDYES) return false;
    }
    FileName = chosen;
    FilterIndex = filterIndex;
    return true;
}
