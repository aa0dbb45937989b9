#include "f1206pic.h"

#include "media/viewerframe.h"
#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <limits>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>

using namespace plat;

namespace {
constexpr int32_t kLightYellow = 0xC0FFFF;  // &H00BBGGRR
constexpr int kBuiltInWidth = 843, kBuiltInHeight = 618;

// The most a picture may take in memory at its full size while it is read down to the window.
constexpr qint64 kLargestPictureMB = 1024;

// The size of a picture too large to show, or empty; otherwise the reader is set to read it
// scaled to `area` (keeping its shape) when its full size is beyond the image allocation limit,
// with the limit raised to the full size for that read, since the decoders allocate it whole.
QString prepareLargeRead(QImageReader& reader, const QSize& area, int& limitMB) {
    limitMB = QImageReader::allocationLimit();
    const QSize size = reader.size();
    if (!size.isValid() || limitMB <= 0) return {};
    const QImage::Format format = reader.imageFormat();
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 needMB = (qint64(size.width()) * size.height() * bits / 8 >> 20) + 1;
    if (needMB <= limitMB) return {};
    if (needMB > kLargestPictureMB)
        return QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
    reader.setScaledSize(size.scaled(area.boundedTo(size), Qt::KeepAspectRatio));
    QImageReader::setAllocationLimit(int(needMB));
    return {};
}

// Steps over a GIF's data sub-blocks from at; false when the file ends inside them.
bool skipGifSubBlocks(QByteArrayView b, qsizetype& at) {
    while (at < b.size()) {
        const int length = quint8(b[at]);
        at += 1 + length;
        if (length == 0) return true;
    }
    return false;
}

// True when the blocks after the header run to the trailer within the file.
bool gifReachesItsTrailer(QByteArrayView b) {
    if (b.size() < 13) return false;
    const auto colourTable = [](quint8 packed) { return packed & 0x80 ? 3 * (2 << (packed & 7)) : 0; };
    qsizetype at = 13 + colourTable(quint8(b[10]));
    while (at < b.size()) {
        switch (quint8(b[at])) {
        case 0x3B: return true;
        case 0x21:
            at += 2;
            if (!skipGifSubBlocks(b, at)) return false;
            break;
        case 0x2C:
            if (at + 10 > b.size()) return false;
            at += 10 + colourTable(quint8(b[at + 9])) + 1;  // the descriptor, its colours, the code size
            if (!skipGifSubBlocks(b, at)) return false;
            break;
        default: return false;
        }
    }
    return false;
}

// The damage of the picture file at a host path, read through a map: a large file is not copied.
QString damageOf(const QString& hostPath) {
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0) return {};
    const uchar* at = f.map(0, f.size());
    if (!at) return PictureFileDamage(f.readAll());
    const QString damage = PictureFileDamage(QByteArrayView(at, f.size()));
    f.unmap(const_cast<uchar*>(at));
    return damage;
}

// Shown until the first picture is loaded.
QPixmap builtInPicture() {
    QPixmap pm(kBuiltInWidth, kBuiltInHeight);
    QPainter p(&pm);
    QLinearGradient g(0, 0, kBuiltInWidth, kBuiltInHeight);
    g.setColorAt(0, QColor(0, 128, 192));
    g.setColorAt(1, QColor(200, 240, 255));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(36);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("PICTURES"));
    return pm;
}
} // namespace

QString PictureFileDamage(QByteArrayView b) {
    const QString cut = QStringLiteral("the file is damaged: it is cut short");
    if (b.startsWith("\xFF\xD8")) {
        // Inside a scan a 0xFF byte is followed by 0 or a restart mark, so the end mark found
        // after the last scan's start is the picture's own.
        const qsizetype scan = b.lastIndexOf(QByteArrayView("\xFF\xDA"));
        return scan >= 0 && b.indexOf(QByteArrayView("\xFF\xD9"), scan + 2) >= 0 ? QString() : cut;
    }
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return gifReachesItsTrailer(b) ? QString() : cut;
    if (b.startsWith("\x89PNG\r\n\x1A\n")) return b.indexOf(QByteArrayView("IEND")) >= 0 ? QString() : cut;
    return {};
}

f1206pic::f1206pic(AppContext& ctx) : m_ctx(&ctx) {
    std::tie(body, mnuback) = SetUpViewer(this, QStringLiteral("f1206pic"), QStringLiteral("PICTURES"));
    connect(mnuback, &QAction::triggered, this, &f1206pic::mnuback_Click);
    mnulop = menuBar()->addAction(QStringLiteral("&List of Pictures"));
    mnulop->setObjectName(QStringLiteral("mnulop"));
    connect(mnulop, &QAction::triggered, this, &f1206pic::mnulop_Click);
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuview"));
    const char* modes[] = {"", "&Normal", "&Increase", "&Decrease", "&StretchWidth", "&ContractWidth", "&StretchHeight",
                           "&ContractHeight"};
    for (int16_t i = 1; i <= 7; ++i) {
        mnuv[size_t(i)] = view->addAction(QString::fromLatin1(modes[i]));
        mnuv[size_t(i)]->setObjectName(controlName("mnuv", i));
        connect(mnuv[size_t(i)], &QAction::triggered, this, [this, i] { mnuv_Click(i); });
    }
    mnustop = menuBar()->addAction(QStringLiteral("&Stop"));
    mnustop->setObjectName(QStringLiteral("mnustop"));
    connect(mnustop, &QAction::triggered, this, &f1206pic::mnustop_Click);
    mnuspeed = menuBar()->addAction(QStringLiteral("&Speed"));
    mnuspeed->setObjectName(QStringLiteral("mnuspeed"));
    connect(mnuspeed, &QAction::triggered, this, &f1206pic::mnuspeed_Click);

    cmbpic = AddFileList(body, QStringLiteral("cmbpic"), QStringLiteral("Pictures"));
    onChosen(cmbpic, [this] { cmbpic_Click(); });
    imgpic = new QLabel(body);
    imgpic->setObjectName(QStringLiteral("imgpic"));
    imgpic->setAccessibleName(QStringLiteral("Picture"));
    imgpic->setFrameShape(QFrame::Box);
    imgpic->setAlignment(Qt::AlignCenter);
    imgpic->setPixmap(builtInPicture());
    cmbspeed = new QComboBox(body);
    cmbspeed->setObjectName(QStringLiteral("cmbspeed"));
    cmbspeed->setAccessibleName(QStringLiteral("Zoom speed"));
    setBackColor(cmbspeed, kLightYellow);
    cmbspeed->hide();
    vsc = new QScrollBar(Qt::Vertical, body);
    vsc->setObjectName(QStringLiteral("vsc"));
    vsc->setAccessibleName(QStringLiteral("Move picture up or down"));
    vsc->setRange(1, 8000);
    vsc->setSingleStep(1000);
    vsc->setPageStep(2000);
    vsc->setValue(1);
    hsc = new QScrollBar(Qt::Horizontal, body);
    hsc->setObjectName(QStringLiteral("hsc"));
    hsc->setAccessibleName(QStringLiteral("Move picture left or right"));
    hsc->setRange(0, 32000);
    hsc->setSingleStep(1000);
    hsc->setPageStep(2000);
    hsc->setValue(1);
    connect(vsc, &QScrollBar::valueChanged, this, &f1206pic::vsc_Change);
    connect(hsc, &QScrollBar::valueChanged, this, &f1206pic::hsc_Change);

    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, &f1206pic::Timer1_Timer);
    cd.build(this, body, countdown, QStringLiteral("P.TIME"), QStringLiteral("Period Time"));
    Form_Load();
    escGoesBack(this, mnuback);
}

QSizeF f1206pic::windowTwips() const {
    return {double(width() * kTwipsPerPixel), double(height() * kTwipsPerPixel)};
}

void f1206pic::placeImage(const TwipsRect& r) {
    m_image = r;
    placeTwips(imgpic, r);
}

void f1206pic::setStretch(bool on) { imgpic->setScaledContents(on); }

// The bars as laid out, moved in where the window's frame or their width on a wide screen would
// push them past its edge.
void f1206pic::placeBars() {
    placeTwips(vsc, m_layout.vsc);
    placeTwips(hsc, m_layout.hsc);
    if (!isVisible()) return;  // the body has its size once the window shows
    vsc->move(std::min(vsc->x(), body->width() - vsc->width()), std::max(0, vsc->y()));
    hsc->move(hsc->x(), std::min(hsc->y(), body->height() - hsc->height()));
}

void f1206pic::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    placeBars();
}

void f1206pic::Form_Load() {
    m_zoom = {};
    Trapped("1206:02", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        m_layout = LayoutPictureForm(sm, screenTwips());
        placeTwips(this, m_layout.window);
        cd.place(m_layout.countdown);
        placeTwips(cmbpic, m_layout.cmbpic);
        placeTwips(cmbspeed, m_layout.cmbspeed);
        placeImage(m_layout.imgpic);
        placeBars();
        zoomBoxes.txth = m_image.height;
        zoomBoxes.txtw = m_image.width;
        vsc->setMaximum(m_layout.vscMax);
        return 0;
    });
    setWindowState(Qt::WindowMaximized);
    const char* speeds[] = {"5", "10", "20", "30", "40", "50", "100", "200", "300", "500", "1000"};
    for (const char* s : speeds) cmbspeed->addItem(QString::fromLatin1(s));
    cmbspeed->setCurrentText(QStringLiteral("300"));
    Timer1.stop();
}

int16_t f1206pic::ShowPictureFile(const QString& path) {
    const QString why = LoadPictureFile(path);
    if (why.isEmpty()) return 0;
    say(why);
    return 1;
}

QString f1206pic::LoadPictureFile(const QString& path, QString* cause) {
    ViewerLoadFailure failed;
    const QString p = trimBlanks(path);
    const auto unreadable = [&](const QString& reason) {
        failed.refuse(QStringLiteral("Picture Can Not Be Read: ( ") + p + QStringLiteral(" ) ") + reason, reason);
    };
    const int16_t result = Trapped("1206:01", trap::silent(), [&]() -> int16_t {
        // What stands where the file should be is said as such, never as a file not found.
        if (const QString unloadable = UnloadableFileCause(p); !unloadable.isEmpty()) unreadable(unloadable);
        const LibraryFile file(p);
        if (!file.isFile())
            failed.refuse(QStringLiteral("File Not Found:") + QStringLiteral(" ( ") + p + QStringLiteral(" )"), QStringLiteral("not found"));
        const QString host = file.libraryPath();
        QImageReader reader(file.libraryPath());
        int limitMB = 0;
        const QSize area(int(m_layout.imgpic.width / kTwipsPerPixel), int(m_layout.imgpic.height / kTwipsPerPixel));
        const QString tooLarge = prepareLargeRead(reader, area.expandedTo(QSize(1, 1)), limitMB);
        if (!tooLarge.isEmpty())
            failed.refuse(QStringLiteral("Picture Too Large To Show: ( ") + p + QStringLiteral(" ) ") + tooLarge,
                          QStringLiteral("the picture is too large to show: ") + tooLarge);
        const QImage image = reader.read();
        QImageReader::setAllocationLimit(limitMB);
        // A cut picture the reader drew in part would show as a strip with no word; one it could
        // not read at all is said damaged, or no picture, in the user's words, not the decoder's.
        const QString damage = damageOf(host);
        if (image.isNull()) {
            switch (reader.error()) {
            case QImageReader::UnsupportedFormatError: unreadable(QStringLiteral("the file is not a picture")); break;
            case QImageReader::InvalidDataError: unreadable(damage.isEmpty() ? QStringLiteral("the file is damaged") : damage); break;
            default: unreadable(damage.isEmpty() ? reader.errorString() : damage);
            }
        }
        if (!damage.isEmpty()) unreadable(damage);
        imgpic->setText({});
        imgpic->setPixmap(QPixmap::fromImage(image));
        // A screen reader hears which picture is shown.
        imgpic->setAccessibleName(QStringLiteral("Picture: ") + p.section(u'\\', -1));
        if (!stretching()) {
            m_image.width = image.width() * kTwipsPerPixel;
            m_image.height = image.height() * kTwipsPerPixel;
            placeImage(m_image);
        }
        m_pictureShown = true;
        return 0;
    });
    if (result != 0 && failed.text.isEmpty())
        failed = {QStringLiteral("Picture Can Not Be Read: ( ") + p + QStringLiteral(" )"), QStringLiteral("the picture can not be read")};
    if (cause) *cause = failed.cause;
    return failed.text;
}

bool f1206pic::showUnreadable(const QString& why) {
    // Nothing stands in the pane as if it were the picture: it says why there is none.
    if (m_pictureShown) return false;
    imgpic->setPixmap(QPixmap());
    imgpic->setWordWrap(true);
    imgpic->setText(why);
    imgpic->setAccessibleName(QStringLiteral("Picture: none. ") + why);
    return true;
}

void f1206pic::showOwnSizeCentred() {
    const QSize own = imgpic->pixmap().size();
    placeImage(PictureOwnSizePlace(m_layout, QSizeF(own.width() * kTwipsPerPixel, own.height() * kTwipsPerPixel),
                                   windowTwips().width()));
}

void f1206pic::cmbpic_Click() {
    setStretch(false);
    ShowPictureFile(cmbpic->currentText());
    showOwnSizeCentred();
}

void f1206pic::mnulop_Click() { cmbpic->setVisible(!cmbpic->isVisible()); }

void f1206pic::mnuspeed_Click() {
    setStretch(true);
    cmbspeed->setVisible(!cmbspeed->isVisible());
}

void f1206pic::mnuv_Click(int16_t index) {
    if (index == 1) {
        setStretch(false);
        showOwnSizeCentred();
        return;
    }
    if (index < 2 || index > 7) return;
    setStretch(true);
    const QString speed = trimBlanks(cmbspeed->currentText());
    if (const std::optional<int32_t> ms = integerIn(speed, 0, std::numeric_limits<int32_t>::max())) Timer1.setInterval(*ms);
    zoomBoxes = {index, m_image.height, m_image.width, 0};
    Timer1.start();
}

void f1206pic::mnustop_Click() { Timer1.stop(); }

void f1206pic::Timer1_Timer() {
    Trapped("1206:03", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        TwipsRect r = m_image;
        PictureZoomTick(m_zoom, zoomBoxes, r, windowTwips(), sm.WidthUnit);
        placeImage(r);
        return 0;
    });
}

void f1206pic::vsc_Change() {
    Trapped("1206:04", trap::silent(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        m_image.top = ScrollPictureV(sm, windowTwips().height(), vsc->value());
        placeImage(m_image);
        return 0;
    });
}

void f1206pic::hsc_Change() {
    Trapped("1206:05", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        m_image.left = ScrollPictureH(sm, hsc->value());
        placeImage(m_image);
        return 0;
    });
}

void f1206pic::mnuback_Click() {
    if (m_ctx) m_ctx->requestReturn(kFormNo);
    Forms::unload(this);
}

void f1206pic::closeEvent(QCloseEvent* e) {
    // Closed any other way, the window forgets its opener: the next opener records itself anew.
    if (m_ctx) m_ctx->setOpener(kFormNo, 0);
    QMainWindow::closeEvent(e);
}
