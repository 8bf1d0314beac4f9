/*
 * Checks that PrimaryScreenSize gives the primary screen's pixel size as Qt reports it, and its
 * physical size rounded to whole millimetres, so 344.6 mm gives 345.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/system/Screen.h"

namespace {

TEST(ScreenTest, PrimaryScreenSizeIsWhatTheToolkitReportsWithWholeMillimetres) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const ScreenSize size = PrimaryScreenSize();
    EXPECT_EQ(size.widthPx, screen->size().width());
    EXPECT_EQ(size.heightPx, screen->size().height());
    EXPECT_EQ(size.widthMm, qRound(screen->physicalSize().width()));
    EXPECT_EQ(size.heightMm, qRound(screen->physicalSize().height()));
    EXPECT_GT(size.widthPx, 0);
}

}  // namespace
