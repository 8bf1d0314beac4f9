#pragma once
// Platform-internal: the program's pictures, kept as resources by name.
#include <QPixmap>
#include <string>

// The picture ":/pictures/<name>.png"; an empty pixmap when there is none.
QPixmap LoadPixmap(const std::wstring& name);
