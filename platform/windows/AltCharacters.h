#pragma once
// Platform-internal: a character typed with Alt held that no access letter, menu or
// shortcut takes is dropped, never typed into the control that has the focus. AltGr, the
// right Alt of Spanish and Latin American keyboards, is no Alt: its characters are typed.
class QObject;

// From now on for every window of the application, which owns what this sets up.
void DropUntakenAltCharacters(QObject* application);
