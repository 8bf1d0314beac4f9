/*
 * Shows one of two kinds of picture in a label: a private copy of a bitmap, which Refresh redraws
 * and shrinks to the label on every resize, or a named picture whose pixmap LoadPicture sets once.
 * The two exclude each other: each setter drops the other's state, and Refresh leaves a loaded
 * pixmap alone.
 */
#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include "platform/windows/Controls.h"
#include "platform/windows/EventHook.h"
#include "platform/windows/Pictures.h"

TImage::TImage(TComponent* owner) : TControl(owner, new QLabel) {
    auto* label = static_cast<QLabel*>(Widget());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Every resize redraws the copied picture, so proportional shrinking follows the label's new
    // size.
    OnEvent(label, QEvent::Resize, [this](const QEvent&) { Refresh(); });
}

TImage::~TImage() = default;

void TImage::SetPicture(const TBitmap* bitmap) {
    loaded_ = false;
    // A null or empty bitmap leaves neither kind of picture, so the Refresh below clears the
    // label.
    if (bitmap == nullptr || bitmap->Empty()) {
        picture_.reset();
    } else {
        auto copy = std::make_unique<TBitmap>();
        copy->Assign(*bitmap);
        picture_ = std::move(copy);
    }
    Refresh();
}

// A picture of the program's own, shown as it is (window pictures, not symbols).
void TImage::LoadPicture(const std::wstring& pictureName) {
    const QPixmap pixmap = LoadPixmap(pictureName);
    picture_.reset();
    // loaded_ keeps Refresh from clearing this pixmap, since picture_ is now null.
    loaded_ = !pixmap.isNull();
    static_cast<QLabel*>(Widget())->setPixmap(pixmap);
    // Without stretching, the widget takes the pixmap's own size.
    if (!stretch_ && loaded_) Widget()->resize(pixmap.size());
}

bool TImage::HasPicture() const { return picture_ != nullptr || loaded_; }

void TImage::SetCenter(bool center) {
    static_cast<QLabel*>(Widget())->setAlignment(center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetProportional(bool proportional) {
    proportional_ = proportional;
    Refresh();
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    static_cast<QLabel*>(Widget())->setScaledContents(stretch);
}

void TImage::Refresh() {
    auto* label = static_cast<QLabel*>(Widget());
    if (!picture_) {
        if (!loaded_) label->clear();
        return;
    }
    loaded_ = false;
    QPixmap pixmap = QPixmap::fromImage(picture_->Image());
    const QSize area = label->size();
    // The picture is only ever shrunk, never enlarged; for example 400 x 200 in a 100 x 100 label
    // becomes 100 x 50. An empty area is skipped, since there is nothing to fit.
    if (proportional_ && (pixmap.width() > area.width() || pixmap.height() > area.height()) && !area.isEmpty()) {
        pixmap = pixmap.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    label->setPixmap(pixmap);
}
