#pragma once
// The viewers' tests: the fixture's screen, pictures and PDF files made on the spot, menu items
// found by name.
#include "fixture.h"
#include "widgettools.h"

#include "media/installviewers.h"
#include "suite/types.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QWidget>
#include <cmath>

// What GetScreenMetrics gives on the fixture's 15360 x 11520 screen.
inline ScreenMetrics fixtureMetrics() {
    ScreenMetrics sm;
    sm.Height = 11508;
    sm.Width = 15345;
    sm.HeightUnit = 115;
    sm.WidthUnit = 77;
    sm.ScrollBarHeight = 9206;
    sm.ScrollBarWidth = 270;
    sm.HScrollBarHeight = 345;
    return sm;
}

inline QAction* menuItem(QWidget* w, const QString& name) { return w->findChild<QAction*>(name); }

class ViewerTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));  // the error report's folder
        InstallPictureViewers(*context);
    }
    // A picture of the given size in pixels.
    void writePicture(const QString& windowsPath, int width, int height) const {
        makeDirs(windowsPath.section(u'\\', 0, -2));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(host(windowsPath), "PNG"));
    }
    // A PDF of the given number of pages, each saying its text.
    void writePdf(const QString& windowsPath, int pages, const QString& text) const {
        makeDirs(windowsPath.section(u'\\', 0, -2));
        QPdfWriter writer(host(windowsPath));
        QPainter p(&writer);
        for (int i = 0; i < pages; ++i) {
            if (i > 0) writer.newPage();
            QFont f = p.font();
            f.setPointSize(36);
            p.setFont(f);
            p.drawText(QRect(0, 0, writer.width(), writer.height() / 3), Qt::AlignCenter,
                       QStringLiteral("%1 - page %2").arg(text).arg(i + 1));
        }
    }
    QString notFound(const QString& path) const { return QStringLiteral("File Not Found: ( ") + path + QStringLiteral(" )"); }
};
