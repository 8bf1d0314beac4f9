#include <QTabBar>
#include <QTabWidget>

#include "platform/windows/Application.h"
#include "platform/windows/Controls.h"

namespace {
// Tabs of one fixed width. Set on the bar itself, not by a style sheet: a style sheet on
// the page control would also take the page control's font away from every control on
// its pages.
class FixedWidthTabBar : public QTabBar {
public:
    int tabWidth = 0;  // 0: as wide as the caption needs

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        if (tabWidth > 0) size.setWidth(tabWidth);
        return size;
    }
};

class PageWidget : public QTabWidget {
public:
    PageWidget() : bar(new FixedWidthTabBar) { setTabBar(bar); }
    FixedWidthTabBar* bar;
};
}  // namespace

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new PageWidget), tabs_(static_cast<QTabWidget*>(Widget())) {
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
    // The tabs are measured as they are added; the design sets the width before.
    static_cast<PageWidget*>(tabs_)->bar->tabWidth = width;
}

void TPageControl::SelectTabByUser(int index) { tabs_->setCurrentIndex(index); }

TTabSheet::TTabSheet(TComponent* owner, TPageControl& pages, const std::wstring& caption)
    : TWinControl(owner, new QWidget), index_(pages.PageCount()) {
    pages.fromCode_ = true;
    pages.tabs_->addTab(Widget(), QString::fromStdWString(caption));
    pages.fromCode_ = false;
    AttachTo(&pages);
}
