#pragma once
// Platform-internal: the class library's shortcut codes as the toolkit's key sequences.
#include <QKeySequence>

#include "platform/windows/Controls.h"

QKeySequence ToKeySequence(TShortCut shortcut);
