#pragma once
// Platform-internal: a label whose text the user can select (a message box's, as the style
// wants it) lays its text out itself, in a text document of its own, outside the style's
// full-line drawing. That document spaces its lines by the font's strike metrics, shorter
// than the glyphs (FontLine.h): the accents over the capitals of the first line stood above
// the label and were cut. This keeps such a label's lines one full line of its font apart,
// whatever text or font it is given, and the label's size follows.
class QLabel;

// Does nothing for a label that draws its text through the style (no selectable text).
void KeepSelectableTextOnFullLines(QLabel& label);
