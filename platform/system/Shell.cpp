#include "platform/system/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
ShellOpenRecorder& Recorder() {
    static ShellOpenRecorder recorder;
    return recorder;
}
}  // namespace

void SetShellOpenRecorderForTests(ShellOpenRecorder recorder) { Recorder() = std::move(recorder); }

void ShellOpen(const std::wstring& target) {
    if (Recorder()) {
        Recorder()(target);
        return;
    }
    const QString text = QString::fromStdWString(target);
    // A path is not an address: "#" or "?" in a file name must stay part of the name.
    const QUrl url = text.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(text) : QUrl(text);
    QDesktopServices::openUrl(url);
}

std::wstring UrlHost(const std::wstring& address) {
    return QUrl(QString::fromStdWString(address)).host().toStdWString();
}
