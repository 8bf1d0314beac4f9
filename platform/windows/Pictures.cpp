/*
 * Loads the program's pictures by name from the application's compiled-in resources.
 */
#include "platform/windows/Pictures.h"

QPixmap LoadPixmap(const std::wstring& name) {
    return QPixmap(QStringLiteral(":/pictures/") + QString::fromStdWString(name) + QStringLiteral(".png"));
}
