#include "f1219pdf.h"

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

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>

using namespace plat;

namespace {
constexpr int32_t kPdfLightYellow = 0xC0FFFF;  // &H00BBGGRR
}

f1219pdf::f1219pdf() {
    std::tie(body, mnuback) = SetUpViewer(this, QStringLiteral("f1219pdf"), QStringLiteral("PDF Documents"));
    setFontName(this, QStringLiteral("Times New Roman"));
    setFontSize(this, 9.75);
    connect(mnuback, &QAction::triggered, this, &f1219pdf::mnuback_Click);

    cmbpdf = AddFileList(body, QStringLiteral("cmbpdf"), QStringLiteral("PDF files"));
    setFontName(cmbpdf, QStringLiteral("MS Sans Serif"));
    setFontSize(cmbpdf, 8.25);
    onChosen(cmbpdf, [this] { cmbpdf_Click(); });
    lbl[2] = new QLabel(QStringLiteral("Double Click The Below PDF"), body);
    lbl[2]->setObjectName(controlName("lbl", 2));
    lbl[2]->setToolTip(QStringLiteral("Subject / Book"));
    lbl[2]->setAlignment(Qt::AlignCenter);
    setFontSize(lbl[2], 12);
    olepdf = new QPdfView(body);
    olepdf->setObjectName(QStringLiteral("olepdf"));
    olepdf->setAccessibleName(QStringLiteral("PDF document"));
    olepdf->setPageMode(QPdfView::PageMode::MultiPage);
    olepdf->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    setBackColor(olepdf, kPdfLightYellow);
    olepdf->installEventFilter(this);
    // A reader hears the page shown with the view, and again as it changes.
    connect(olepdf->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &f1219pdf::tellPage);

    lblnotice = makeLabel(body, QStringLiteral("lblnotice"), QString());
    lblnotice->setAlignment(Qt::AlignCenter);
    lblnotice->setWordWrap(true);
    lblnotice->hide();
    cd.build(this, body, countdown, QStringLiteral("PERIOD TIME :"), QString());
    Form_Load();
    escGoesBack(this, mnuback);
}

f1219pdf::~f1219pdf() { olepdf->setDocument(nullptr); }

void f1219pdf::Form_Load() {
    setWindowState(Qt::WindowMaximized);
    Trapped("1219:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const PdfFormLayout L = SizePdfForm(sm, screenTwips());
        placeTwips(this, L.window);
        cd.place(L.countdown);
        placeTwips(cmbpdf, L.cmbpdf);
        placeTwips(lbl[2], L.lbl2);
        placeTwips(olepdf, L.olepdf);
        return 0;
    });
}

int16_t f1219pdf::OpenPdfFile(const QString& path) {
    const QString why = LoadPdfFile(path);
    if (why.isEmpty()) return 0;
    say(why);
    return 1;
}

QString f1219pdf::LoadPdfFile(const QString& path, QString* cause) {
    ViewerLoadFailure failed;
    const QString p = trimBlanks(path);
    const QString named = QStringLiteral("PDF Can Not Be Read: ( ") + p + QStringLiteral(" )");
    const int16_t result = Trapped("1219:02", trap::silent(), [&]() -> int16_t {
        // What stands where the file should be is said as such, never as a file not found.
        if (const QString unloadable = UnloadableFileCause(p); !unloadable.isEmpty()) failed.refuse(named + u' ' + unloadable, unloadable);
        const LibraryFile file(p);
        if (!file.isFile())
            failed.refuse(QStringLiteral("File Not Found:") + QStringLiteral(" ( ") + p + QStringLiteral(" )"), QStringLiteral("not found"));
        auto doc = std::make_unique<QPdfDocument>();
        if (doc->load(file.libraryPath()) != QPdfDocument::Error::None || doc->pageCount() < 1)
            failed.refuse(named, QStringLiteral("the file is not a PDF document, or is damaged"));
        olepdf->setDocument(doc.get());
        m_document = std::move(doc);
        lblnotice->hide();
        // A screen reader hears which file is shown, and the text of the page (tellPage).
        olepdf->setAccessibleName(QStringLiteral("PDF document: ") + p.section(u'\\', -1));
        tellPage();
        return 0;
    });
    // Another file's pages are not left on show under this one's name.
    if (result != 0) {
        olepdf->setDocument(nullptr);
        m_document.reset();
        olepdf->setAccessibleName(QStringLiteral("PDF document"));
        tellPage();
        if (failed.text.isEmpty()) failed = {named, QStringLiteral("the document can not be read")};
        // The empty pane says why it is empty.
        lblnotice->setText(failed.text);
        lblnotice->setAccessibleName(failed.text);
        lblnotice->setGeometry(olepdf->geometry());
        lblnotice->show();
        lblnotice->raise();
    }
    if (cause) *cause = failed.cause;
    return failed.text;
}

void f1219pdf::tellPage() {
    const int count = m_document ? m_document->pageCount() : 0;
    const int at = olepdf->pageNavigator()->currentPage();
    QString page = count > 0 ? QStringLiteral("Page %1 of %2").arg(at + 1).arg(count) : QStringLiteral("No document");
    // The page's own words where the document has them as text (not a scanned picture).
    if (count > 0)
        if (const QString words = m_document->getAllText(at).text().simplified(); !words.isEmpty())
            page += QStringLiteral(": ") + words;
    if (olepdf->accessibleDescription() != page) olepdf->setAccessibleDescription(page);
}

bool f1219pdf::eventFilter(QObject* watched, QEvent* e) {
    if (watched != olepdf || e->type() != QEvent::KeyPress || !m_document) return QMainWindow::eventFilter(watched, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier)) return false;
    // The keys of a document reader: Home and End (with Ctrl or without) the first and last
    // page, PgUp and PgDn a page back and on; the view's own steps go by a screenful.
    QPdfPageNavigator* pages = olepdf->pageNavigator();
    const int last = m_document->pageCount() - 1, now = pages->currentPage();
    int to = -1;
    switch (k->key()) {
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = last; break;
    case Qt::Key_PageUp: to = std::max(now - 1, 0); break;
    case Qt::Key_PageDown: to = std::min(now + 1, last); break;
    default: return false;
    }
    pages->jump(to, QPointF(), pages->currentZoom());
    return true;
}

QString f1219pdf::listAndLoad(const QString& path, QString* cause) {
    const QString p = trimBlanks(path);
    cmbpdf->addItem(p);
    cmbpdf->setCurrentIndex(cmbpdf->count() - 1);
    const QString why = LoadPdfFile(p, cause);
    // Opened for reading: the page keys work at once.
    if (why.isEmpty()) olepdf->setFocus();
    return why;
}

void f1219pdf::cmbpdf_Click() { OpenPdfFile(trimBlanks(cmbpdf->currentText())); }

void f1219pdf::mnuback_Click() { Forms::unload(this); }
