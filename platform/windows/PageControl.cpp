#include <QTabBar>
#include <QTabWidget>

#include "platform/windows/Application.h"
#include "platform/windows/Controls.h"

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new QTabWidget), tabs_(static_cast<QTabWidget*>(Widget())) {
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this] {
        if (fromCode_) return;
        Dispatch([this] {
            if (OnChange) OnChange(this);
        });
    });
}

int TPageControl::ActivePageIndex() const { return tabs_->currentIndex(); }

void TPageControl::SetActivePageIndex(int index) {
    fromCode_ = true;
    tabs_->setCurrentIndex(index);
    fromCode_ = false;
}

void TPageControl::SetActivePage(TTabSheet* page) { SetActivePageIndex(page->PageIndex()); }

int TPageControl::PageCount() const { return tabs_->count(); }

void TPageControl::SetTabWidth(int width) {
    tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }").arg(width));
}

void TPageControl::SelectTabByUser(int index) { tabs_->setCurrentIndex(index); }

TTabSheet::TTabSheet(TComponent* owner, TPageControl& pages, const std::wstring& caption)
    : TWinControl(owner, new QWidget), index_(pages.PageCount()) {
    pages.fromCode_ = true;
    pages.tabs_->addTab(Widget(), QString::fromStdWString(caption));
    pages.fromCode_ = false;
    AttachTo(&pages);
}
