// Where the font dialog's controls stand: the three lists side by side with their fields
// above them and the buttons at their right, the effects and the sample below.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/windows/FontChooser.h"
#include "platform/windows/FullLineStyle.h"

namespace {

constexpr int kFaceWidth = 160;
constexpr int kStyleWidth = 110;
constexpr int kSizeWidth = 50;
constexpr int kListHeight = 110;
constexpr int kSampleHeight = 62;

// The caption of a control, whose marked letter with Alt takes the keyboard to it. The style
// draws it on the font's full line, its access letter underlined as the check boxes' and the
// menus' are; the toolkit's own size for a label is a few rows shorter, and the underline
// would fall below it.
class CaptionLabel : public QLabel {
public:
    CaptionLabel(const QString& caption, QWidget* control, QWidget* parent) : QLabel(caption, parent) {
        setBuddy(control);
    }
    QSize sizeHint() const override { return OnFullLine(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return OnFullLine(QLabel::minimumSizeHint()); }

private:
    QSize OnFullLine(QSize size) const {
        size.setHeight(std::max(size.height(), FullLineTextSize(font(), text()).height()));
        return size;
    }
};

// A field with its list below it, both named for screen readers as the label that shows
// them, which also reaches the field by its access key.
struct FieldWithList {
    QLineEdit* field;
    QListWidget* list;
};

FieldWithList PlaceFieldWithList(QGridLayout& grid, int column, int width, const QString& caption, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    auto* list = new QListWidget(parent);
    auto* label = new CaptionLabel(caption, field, parent);
    const QString name = QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':'));
    field->setAccessibleName(name);
    list->setAccessibleName(name);
    field->setFixedWidth(width);
    list->setFixedSize(width, kListHeight);
    // The field and its list are one control: the keyboard stays in the field, which moves
    // through the list, and a click in the list takes it there. Tab never stops in a list.
    list->setFocusPolicy(Qt::ClickFocus);
    list->setFocusProxy(field);
    grid.addWidget(label, 0, column);
    grid.addWidget(field, 1, column);
    grid.addWidget(list, 2, column, Qt::AlignTop);
    return {field, list};
}

}  // namespace

void FontChooser::Build() {
    setWindowTitle(QStringLiteral("Fuente"));
    setFont(ToQFont(TFont{}));  // the design font of the program's windows
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);

    const FieldWithList face = PlaceFieldWithList(*grid, 0, kFaceWidth, QStringLiteral("&Fuente:"), this);
    const FieldWithList style = PlaceFieldWithList(*grid, 1, kStyleWidth, QStringLiteral("&Estilo de fuente:"), this);
    const FieldWithList size = PlaceFieldWithList(*grid, 2, kSizeWidth, QStringLiteral("&Tamaño:"), this);
    faceEdit_ = face.field;
    faceList_ = face.list;
    styleEdit_ = style.field;
    styleList_ = style.list;
    sizeEdit_ = size.field;
    sizeList_ = size.list;
    // The style is picked, never typed: its field shows the pick.
    styleEdit_->setReadOnly(true);

    auto* buttons = new QVBoxLayout;
    auto* accept = new QPushButton(QStringLiteral("Aceptar"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    accept->setDefault(true);
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 3, 2, 1);
    connect(accept, &QPushButton::clicked, this, &FontChooser::accept);
    connect(cancel, &QPushButton::clicked, this, &FontChooser::reject);

    auto* effects = new QGroupBox(QStringLiteral("Efectos"), this);
    auto* effectsColumn = new QVBoxLayout(effects);
    strikeOut_ = new QCheckBox(QStringLiteral("Tac&hado"), effects);
    underline_ = new QCheckBox(QStringLiteral("&Subrayado"), effects);
    color_ = new QComboBox(effects);
    auto* colorLabel = new CaptionLabel(QStringLiteral("&Color:"), color_, effects);
    color_->setAccessibleName(QStringLiteral("Color"));
    color_->setIconSize(QSize(24, 12));
    // The boxes as wide as their captions: a click beside the caption misses them.
    effectsColumn->addWidget(strikeOut_, 0, Qt::AlignLeft);
    effectsColumn->addWidget(underline_, 0, Qt::AlignLeft);
    effectsColumn->addWidget(colorLabel);
    effectsColumn->addWidget(color_);
    grid->addWidget(effects, 3, 0, Qt::AlignTop);

    auto* sampleBox = new QGroupBox(QStringLiteral("Muestra"), this);
    auto* sampleColumn = new QVBoxLayout(sampleBox);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    sample_->setAlignment(Qt::AlignCenter);
    // A large size shows what fits, as a sample does, and never grows the dialog.
    sample_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    sample_->setMinimumHeight(kSampleHeight);
    sampleColumn->addWidget(sample_);
    grid->addWidget(sampleBox, 3, 1, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(faceEdit_, styleEdit_);
    setTabOrder(styleEdit_, sizeEdit_);
    setTabOrder(sizeEdit_, accept);
    setTabOrder(accept, cancel);
    setTabOrder(cancel, strikeOut_);
    setTabOrder(strikeOut_, underline_);
    setTabOrder(underline_, color_);
}
