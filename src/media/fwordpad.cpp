#include "fwordpad.h"

#include "platform/savequestion.h"
#include "platform/ui/controls.h"
#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/qtdialogs.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "rtftext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>

using namespace plat;

fwordpad::fwordpad() {
    setObjectName(QStringLiteral("fwordpad"));
    plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow);
    setWindowTitle(QStringLiteral("DOCUMENTS"));
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    body->setAutoFillBackground(true);
    setBackColor(body, QColor(0, 255, 255));
    setFontName(body, QStringLiteral("Times New Roman"));
    setFontSize(body, 9.75);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    mnusave = file->addAction(QStringLiteral("&Save"));
    mnusave->setObjectName(QStringLiteral("mnusave"));
    mnuback = file->addAction(QStringLiteral("&Back"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    connect(mnusave, &QAction::triggered, this, &fwordpad::mnusave_Click);
    connect(mnuback, &QAction::triggered, this, &fwordpad::mnuback_Click);
    cd = new CountdownPanel(this, body);

    cmbdoc = new QComboBox(body);
    cmbdoc->setObjectName(QStringLiteral("cmbdoc"));
    cmbdoc->setAccessibleName(QStringLiteral("Documents"));
    cmbdoc->setEditable(true);
    nameEditPart(cmbdoc);
    cmbdoc->setInsertPolicy(QComboBox::NoInsert);
    setBackColor(cmbdoc, QColor(255, 255, 192));
    setFontName(cmbdoc, QStringLiteral("MS Sans Serif"));
    setFontSize(cmbdoc, 8.25);
    // Only a pick from the list opens a document, never Enter in the edit field.
    cmbdoc->lineEdit()->installEventFilter(this);
    onChosen(cmbdoc, [this] { cmbdoc_Click(); });

    lbl[2] = new QLabel(QStringLiteral("Double Click The Below Document"), body);
    lbl[2]->setObjectName(QStringLiteral("lbl(2)"));
    lbl[2]->setToolTip(QStringLiteral("Subject / Book"));
    setFontName(lbl[2], QStringLiteral("Times New Roman"));
    setFontSize(lbl[2], 12);

    olewpad = new plat::RichTextArea(body);
    olewpad->setObjectName(QStringLiteral("olewpad"));
    olewpad->setAccessibleName(QStringLiteral("Document"));
    olewpad->setAcceptRichText(true);
    setBackColor(olewpad, QColor(192, 255, 255));
    Form_Load();
    escGoesBack(this, mnuback);
    // The keys start in the text, not in the period's minutes that come first in the window.
    olewpad->setFocus();
}

bool fwordpad::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbdoc->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void fwordpad::Form_Load() {
    showDesignDocument();
    ScreenMetrics sm;
    SizeDocForm(sm);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The design document: one empty paragraph in 11-point Calibri.
void fwordpad::showDesignDocument() {
    QTextDocument* doc = olewpad->document();
    doc->clear();
    doc->setDefaultFont(QFont(QStringLiteral("Calibri"), 11));
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Calibri")});
    f.setFontPointSize(11);
    QTextCursor(doc).setCharFormat(f);
    olewpad->setCurrentCharFormat(f);
    doc->setModified(false);
}

void fwordpad::SizeDocForm(ScreenMetrics& sm) {
    Trapped("1211:1", trap::message(), [&]() -> int16_t {
        GetScreenMetrics(sm);
        const DocFormLayout L = LayoutDocForm(sm, screenTwips(), cd->sizes(), cmbdoc->sizeHint().height() * kTwipsPerPixel);
        placeTwips(this, L.window);
        placeTwips(cd->lblremtime, L.countdown.lblremtime);
        placeTwips(cd->txtorv, L.countdown.txtorv);
        placeTwips(cd->lblmin, L.countdown.lblmin);
        placeTwips(cmbdoc, L.cmbdoc);
        placeTwips(lbl[2], L.lbl2);
        placeTwips(olewpad, L.olewpad);
        return 0;
    });
}

void fwordpad::cmbdoc_Click() {
    if (!leaveDocument()) {
        cmbdoc->setCurrentIndex(m_shownDocument);
        return;
    }
    m_shownDocument = cmbdoc->currentIndex();
    OpenDocFile(trimBlanks(cmbdoc->currentText()));
}

bool fwordpad::leaveDocument() {
    if (!olewpad->document()->isModified()) return true;
    switch (askSave(QStringLiteral("Do You Want To Save?"))) {
    case SaveChoice::Save:
        mnusave_Click();
        return !olewpad->document()->isModified();  // not saved: the window stays with the text
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

bool fwordpad::mayLeave() {
    // At the period's end the close saves without a question.
    if (cd->countdown.ended() && !m_periodSaveFailed) return true;
    return leaveDocument();
}

void fwordpad::closeEvent(QCloseEvent* e) {
    // The period's end closes without a question: typed changes are kept as Save keeps them.
    // A save that fails there keeps the window and the text; from then on its ways out ask.
    if (cd->countdown.ended() && !m_periodSaveFailed) {
        if (olewpad->document()->isModified()) mnusave_Click();
        if (olewpad->document()->isModified()) {
            m_periodSaveFailed = true;
            e->ignore();
            return;
        }
    } else if (!leaveDocument()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

int16_t fwordpad::OpenDocFile(const QString& path) {
    const QString why = LoadDocFile(path);
    if (why.isEmpty()) return 0;
    // Another document is not left on show under this one's name.
    showNoDocument(why);
    const AskingAbout at(this);
    say(why);
    return 1;
}

QString fwordpad::LoadDocFile(const QString& path, QString* cause) {
    const QString p = trimBlanks(path);
    QString said, why;
    const int16_t result = Trapped("1211:2", trap::silent(), [&]() -> int16_t {
        // Only nothing there is not found: what stands there instead is said by the reader.
        if (LibraryFile(p).missing()) {
            said = QStringLiteral("File Not Found:") + QStringLiteral(" ( ") + p + QStringLiteral(" )");
            why = QStringLiteral("not found");
            fail();
        }
        QTextDocument read;
        read.setDefaultFont(olewpad->document()->defaultFont());
        if (!LoadDocumentFile(p, read, &why)) {
            said = QStringLiteral("Document Can Not Be Read: ( ") + p + QStringLiteral(" ) ") + why;
            fail();
        }
        // The edit's own first document goes with the swap; one of ours is deleted here.
        const QPointer<QTextDocument> shown = olewpad->document();
        olewpad->setDocument(read.clone(olewpad));
        olewpad->document()->setModified(false);
        if (shown && shown->parent() == olewpad) delete shown;
        olewpad->setPlaceholderText({});
        olewpad->setAccessibleDescription(QStringLiteral("Document ") + p);
        return 0;
    });
    if (result != 0 && said.isEmpty()) {
        why = QStringLiteral("the document can not be read");
        said = QStringLiteral("Document Can Not Be Read: ( ") + p + QStringLiteral(" )");
    }
    if (cause) *cause = result != 0 ? why : QString();
    return result != 0 ? said : QString();
}

void fwordpad::showNoDocument(const QString& why) {
    showDesignDocument();
    // The empty pane says why it is empty, on screen and to a screen reader.
    olewpad->setPlaceholderText(why);
    olewpad->setAccessibleDescription(why);
}

QString fwordpad::presentDocument(const QString& path, QString* cause) {
    const QString p = trimBlanks(path);
    // The document takes the pane without a question: typed changes are kept as Save keeps them.
    if (olewpad->document()->isModified()) mnusave_Click();
    if (olewpad->document()->isModified()) {
        const QString why = QStringLiteral("the typed text in DOCUMENTS could not be saved");
        if (cause) *cause = why;
        return QStringLiteral("Document Not Shown: ( ") + p + QStringLiteral(" ) ") + why;
    }
    const QString why = LoadDocFile(p, cause);
    if (!why.isEmpty()) return why;
    cmbdoc->addItem(p);
    cmbdoc->setCurrentIndex(cmbdoc->count() - 1);
    m_shownDocument = cmbdoc->currentIndex();
    return {};
}

int16_t fwordpad::SaveDocument(const QString& path) {
    const QString target = trimBlanks(path);
    if (target.isEmpty()) return 0;
    const QString said = QStringLiteral("Document Not Saved ( ") + target + QStringLiteral(" )");
    return Trapped("1211:3", trap::box(said), [&]() -> int16_t {
        const QString folder = target.left(target.lastIndexOf(u'\\'));
        if (const HostPath there = resolve(folder); !folder.isEmpty() && there.ok && !QFileInfo(there.path).isDir())
            fail(QStringLiteral("the folder ") + folder + QStringLiteral(" does not exist"));
        // Written beside the file and moved into place: no old tail stays, no link is followed.
        QString why;
        if (!writeWholeFile(Unshown::WholeFile, target, writeRtf(*olewpad->document()), &why)) {
            // The file is named once, before the cause.
            why = windowsNames(why).trimmed();
            if (why.startsWith(target, Qt::CaseInsensitive)) why = why.mid(target.size()).trimmed();
            why.replace(target, QStringLiteral("its place"), Qt::CaseInsensitive);
            fail(why.isEmpty() ? QStringLiteral("the file could not be written") : why);
        }
        return 0;
    });
}

void fwordpad::mnusave_Click() {
    if (SaveDocument(QLatin1String(kSaveFile)) != 0) return;
    olewpad->document()->setModified(false);
    m_periodSaveFailed = false;
    if (auto& popup = services().popup) popup->show(QStringLiteral("     Saved "));
}

void fwordpad::mnuback_Click() { Forms::unload(this); }
