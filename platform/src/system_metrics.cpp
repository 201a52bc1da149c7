/*
 * Answers metric questions in a fixed order: screen size and border width from the switch, then
 * the table of style metrics, then 0 for an index found in neither. The screen size is the one
 * tests set if its width is positive, else that of the primary screen, else 640 by 480.
 */
#include "platform/system.h"
#include "responders.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace {

struct MetricRow {
    int index;
    QStyle::PixelMetric metric;
};

constexpr MetricRow styleMetrics[] = {
    {SM_CXVSCROLL, QStyle::PM_ScrollBarExtent},
    {SM_CYHSCROLL, QStyle::PM_ScrollBarExtent},
    {SM_CYCAPTION, QStyle::PM_TitleBarHeight},
    {SM_CYMENU, QStyle::PM_MenuBarItemSpacing},
};

} // namespace

int GetSystemMetrics(int index) {
    auto [testWidth, testHeight] = platform::screenSizeForTesting();
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize size = testWidth > 0       ? QSize(testWidth, testHeight)
                 : screen != nullptr ? screen->geometry().size()
                                     : QSize(640, 480);
    switch (index) {
    case SM_CXSCREEN:
        return size.width();
    case SM_CYSCREEN:
        return size.height();
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    default:
        break;
    }
    for (const MetricRow& row : styleMetrics) {
        // Without a style, as before the application object exists, the answer falls through to 0.
        if (row.index == index && QApplication::style() != nullptr)
            return QApplication::style()->pixelMetric(row.metric);
    }
    return 0;
}
