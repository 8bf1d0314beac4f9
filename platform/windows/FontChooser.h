#pragma once
// Platform-internal: the font dialog that TFontDialog runs, as the class library shows it
// by default, in Spanish: the face, its style and size, the effects with the colour, and a
// sample of the choice.
#include <QDialog>
#include <QString>

#include <optional>
#include <string>

#include "platform/graphics/Graphics.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TForm;

class FontChooser : public QDialog {
public:
    // The dialog opens on the font; messages about what was typed are owned by owner.
    FontChooser(const TFont& font, TForm* owner);

    // The font as the dialog shows it now. What the user left as it was shown keeps the
    // font's own value (a face that is not installed, a colour that is none of the
    // sixteen, the height in pixels), and what the dialog does not show (the quality)
    // is kept too.
    TFont Chosen() const;

protected:
    // Closes only on a face of the list and a size that can be used; otherwise says why
    // and goes back to the field.
    void accept() override;
    // The keys that move through a list work in the field above it, as in one control.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();  // the controls and their places (FontChooserLayout.cpp)
    void Connect();
    void ShowFont();
    void ShowSample();
    // What the fields hold now, or nothing when they hold no usable face or size.
    std::optional<QString> TypedFace() const;
    std::optional<int> TypedSize() const;
    void Refuse(const std::wstring& message, QLineEdit* field);

    const TFont font_;
    TForm* const owner_;
    QString shownFace_;
    QString shownSize_;
    int shownColor_ = 0;

    QLineEdit* faceEdit_ = nullptr;
    QListWidget* faceList_ = nullptr;
    QLineEdit* styleEdit_ = nullptr;
    QListWidget* styleList_ = nullptr;
    QLineEdit* sizeEdit_ = nullptr;
    QListWidget* sizeList_ = nullptr;
    QCheckBox* strikeOut_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QComboBox* color_ = nullptr;
    QLabel* sample_ = nullptr;
};
