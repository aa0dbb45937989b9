/*
 * Builds the question paper's window: a title box, an instructions box, and menus that save either
 * text or print. The Save menu and the check on leaving both go through storeText, which writes
 * one text into the exam held in m_selection. m_shown holds the title record as last shown, for
 * telling whether another copy has saved since, and m_kept holds each box's text as last shown or
 * stored, so a difference means an unsaved edit. Until setSelection has supplied an exam, a save
 * only asks the user to generate the papers.
 */
#include "f0905qpa.h"

#include "f0906apa.h"
#include "formats/formatwidgets.h"
#include "formats/mtitles.h"
#include "m0905qpa.h"
#include "paperfiles.h"
#include "paperscreens.h"
#include "frmprint.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QMenuBar>

using namespace plat;

namespace {
QAction* named(QAction* a, const QString& name) {
    a->setObjectName(name);
    return a;
}

// Reads the last two characters of the trimmed class as a number: a class ending in "05" gives 5
// and passes, one ending in "00" gives 0 and is refused. A missing selection is refused before its
// class is read.
bool namesAnExam(const std::optional<SelectionRecord>& s) { return s && Val(rightStr(trimBlanks(s->Class), 2)) >= 1; }

// "Saved Successfully", and each text saved only in part: the file keeps 1000 characters of each.
QString savedMessage(const QList<int>& cut) {
    QString said = QStringLiteral("Saved Successfully");
    // Index 1 is the title, any other the instructions. One arg call fills both %1 marks, because
    // QString replaces every occurrence of the lowest-numbered marker.
    for (int index : cut)
        said += (index == 1 ? QStringLiteral("\n\nThe title is longer than the %1 characters a title keeps: only its first %1 "
                                             "were saved.")
                            : QStringLiteral("\n\nThe instructions are longer than the %1 characters they can keep: only their "
                                             "first %1 were saved."))
                    .arg(PaperTextRecord::wText);
    return said;
}
} // namespace

f0905qpa::f0905qpa(AppContext& ctx) : PaperScreen(ctx, QStringLiteral("f0905qpa"), QStringLiteral("QUESTION PAPER"), TitleBoxes::kQuestionPaper) {
    build();
    // Slot 0 stays null: 1 and 2 are also the numbers of the texts in PaperTextRecord.
    for (int i = 1; i <= 2; ++i) {
        auto* t = new plat::RichTextArea(body);
        t->setObjectName(controlName("txthdr1", i));
        t->setAcceptRichText(false);
        // Tab moves to the next control instead of putting a tab into the text.
        t->setTabChangesFocus(true);
        fmtui::setFontName(t, QStringLiteral("Times New Roman"));
        fmtui::setFontSize(t, i == 1 ? 14.25 : 9.75);
        setBackColor(t, QColor(Qt::white));
        setForeColor(t, QColor(Qt::blue));
        txthdr1[size_t(i)] = t;
    }
    txthdr1[1]->setAlignment(Qt::AlignCenter);
    txthdr1[1]->setAccessibleName(QStringLiteral("Question Paper Title"));
    txthdr1[2]->setAccessibleName(QStringLiteral("Instructions"));
    setBackColor(txt1, QColor(Qt::white));
    txtlang = hiddenBox(QStringLiteral("txtlang"), QString());
    new fmtui::WidgetTitleBox(m_ctx.forms(), TitleBoxes::kQuestionPaper, txthdr1[1]);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    QMenu* save = file->addMenu(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("mnusav"));
    mnusave[1] = named(save->addAction(QStringLiteral("&Title")), controlName("mnusave", 1));
    mnusave[2] = named(save->addAction(QStringLiteral("&Instuctions")), controlName("mnusave", 2));
    mnuback = named(file->addAction(QStringLiteral("&Close")), QStringLiteral("mnuback"));
    // Shown, unlike the design's hidden print menu: nothing else reaches printing.
    mnuprnt = menuBar()->addMenu(QStringLiteral("&Print"));
    mnuprnt->setObjectName(QStringLiteral("mnuprnt"));
    mnuptp[1] = named(mnuprnt->addAction(QStringLiteral("&PrintForm")), controlName("mnuptp", 1));
    mnuptp[2] = named(mnuprnt->addAction(QStringLiteral("&PrintPaper")), controlName("mnuptp", 2));
    mnuptp1 = named(mnuprnt->addAction(QStringLiteral("&PrintToFile")), QStringLiteral("mnuptp1"));

    // The lambdas copy i, since the loop variable is gone by the time a menu entry is chosen.
    for (int i = 1; i <= 2; ++i) {
        connect(mnusave[size_t(i)], &QAction::triggered, this, [this, i] { mnusave_Click(i); });
        connect(mnuptp[size_t(i)], &QAction::triggered, this, [this, i] { mnuptp_Click(i); });
    }
    connect(mnuptp1, &QAction::triggered, this, &f0905qpa::mnuptp1_Click);
    connect(mnuback, &QAction::triggered, this, &f0905qpa::mnuback_Click);
    load("905:01", m_ctx.forms(), m_ctx.fileAidTable());
    // Comes last, so that whatever the boxes hold once loaded counts as unedited. Otherwise m_kept
    // would still be empty and a filled box would look like an edit.
    keepTexts();
}

PaperLayout f0905qpa::layoutFor(int v) const {
    return LayoutQuestionPaper(metrics(), screenTwips(), v);
}

void f0905qpa::placeOwn(const PaperLayout& l) { placeTwips(txthdr1[2], l.instructions); }

bool f0905qpa::unloadOther() { return Forms::unload<f0906apa>(); }

// Stores only the chosen text; an edit in the other box stays pending until it is saved itself or
// the paper is left.
void f0905qpa::mnusave_Click(int index) {
    if (askSave(QStringLiteral("Do You Want To Save?")) != SaveChoice::Save) return;
    bool cut = false;
    if (storeText(index, &cut) == ShownSave::Saved) say(savedMessage(cut ? QList<int>{index} : QList<int>{}));
}

// Leaves the boxes and m_kept alone, so keepTexts has to be called separately once the boxes show
// the new texts.
void f0905qpa::setStoredTexts(const QString& examTitle, const ShownRecord& shown) {
    m_examTitle = examTitle;
    m_shown = shown;
}

void f0905qpa::setSelection(const SelectionRecord& s) {
    SelectionRecord kept;
    kept.Class = s.Class;
    kept.Subject = s.Subject;
    kept.TestType = s.TestType;
    kept.SetNo = s.SetNo;
    kept.PaperNo = s.PaperNo;
    m_selection = kept;
}

void f0905qpa::keepTexts() {
    for (size_t i = 1; i <= 2; ++i) m_kept[i] = txthdr1[i]->toPlainText();
}

// True lets the paper be left. One question covers both texts, and they are stored title first. If
// the instructions then fail, the title is already stored and kept, so the next attempt finds only
// the instructions edited.
bool f0905qpa::leaveEdits() {
    QList<int> typed;
    for (int i = 1; i <= 2; ++i)
        if (txthdr1[size_t(i)]->toPlainText() != m_kept[size_t(i)]) typed << i;
    if (typed.isEmpty()) return true;
    switch (askSave(QStringLiteral("Do You Want To Save?"))) {
    case SaveChoice::Save: {
        bool saved = false;
        QList<int> cut;
        for (int i : typed) {
            bool wasCut = false;
            const ShownSave done = storeText(i, &wasCut);
            // Another copy's text kept in place of the edit is no reason to stay.
            if (done != ShownSave::Saved && done != ShownSave::TheirsShown) return false;
            // Stays true once either text is stored, so one message after the loop reports both.
            saved = saved || done == ShownSave::Saved;
            if (done == ShownSave::Saved && wasCut) cut << i;
        }
        if (saved) say(savedMessage(cut));
        return true;
    }
    case SaveChoice::Discard:
        // The discarded text becomes the kept one, so a second call does not ask about it again.
        keepTexts();
        return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

ShownSave f0905qpa::storeText(int index, bool* cut) {
    // Holds unless saveOverAnother returns a result, so a body that ends early counts as not saved
    // and leaveEdits keeps the paper open.
    ShownSave done = ShownSave::Failed;
    Trapped("905:02", trap::message(), [&]() -> int16_t {
        PaperTextRecord t;
        // Blanks at the end go before the length is measured: 1003 characters of instructions
        // ending in three blanks fit the 1000 and are not reported as cut.
        QString text = rtrimBlanks(txthdr1[size_t(index)]->toPlainText());
        // The title is stored without the words the papers put in front of it.
        if (index == 1) text = StoredPaperTitle(text, m_examTitle);
        t.Texts[size_t(index)] = text.left(PaperTextRecord::wText);
        if (cut) *cut = text.size() > PaperTextRecord::wText;
        if (!namesAnExam(m_selection)) {
            say(QStringLiteral("No exam is on this paper yet: generate the papers from the exam paper menu, then save."));
            return 0;
        }
        // A copy, so m_selection still names the generated exam whatever the save does to its
        // record.
        SelectionRecord s = *m_selection;
        // Shared by the two lambdas: writeMine hands it to SaveHeadingText, and showStored
        // displays it if the other copy's text is kept.
        QByteArray theirs;
        const auto writeMine = [&](bool overAnother) {
            return SaveHeadingText(s, t, int16_t(index), &m_shown, overAnother, &theirs);
        };
        const QString exam = trimBlanks(examPath());
        const QString what = (index == 1 ? QStringLiteral("The title") : QStringLiteral("The instructions")) +
                             (exam.isEmpty() ? QString() : QStringLiteral(" of ") + exam);
        done = saveOverAnother(what, writeMine, [&] { showStored(index, theirs); }, index == 1 ? WhatIs::One : WhatIs::Many);
        // Taken from the box, not from the shortened record, because leaveEdits compares whole box
        // texts. A text that was cut therefore no longer counts as edited.
        if (done == ShownSave::Saved) m_kept[size_t(index)] = txthdr1[size_t(index)]->toPlainText();
        if (done == ShownSave::Saved && index == 1) answerTitleFollows(t.Texts[1]);
        return 0;
    });
    return done;
}

// Puts another copy's text into the box and into m_shown. Only this text's stretch of the shown
// bytes is replaced, text 2 starting 1000 after text 1, so a change to the other text is still
// noticed when that one is saved.
void f0905qpa::showStored(int index, const QByteArray& record) {
    const QString text = rtrimBlanks(PaperTextRecord::decode(record).Texts[size_t(index)]);
    QTextEdit* box = txthdr1[size_t(index)];
    if (index == 1) {
        // The leading words are stripped and put back, so they never appear twice: with "TERM
        // TESTS", a stored "Algebra" shows as "TERM TESTS:Question Paper: Algebra".
        box->setPlainText(trimBlanks(m_examTitle + u':' + QLatin1String(kQuestionPaperTitle) + StoredPaperTitle(text, m_examTitle)));
        // setAlignment acts on the selected paragraphs, so all are selected to centre a title of
        // several lines; moving the cursor then drops the selection.
        box->selectAll();
        box->setAlignment(Qt::AlignCenter);
        box->moveCursor(QTextCursor::Start);
        answerTitleFollows(StoredPaperTitle(text, m_examTitle));
    } else {
        box->setPlainText(text);
    }
    m_kept[size_t(index)] = box->toPlainText();
    // Theirs is what shows now: the next save goes over it, and over nothing newer unasked.
    if (m_shown.isShown())
        m_shown.bytes = fitted(m_shown.bytes, PaperTextRecord::kLength)
                            .replace(PaperTextRecord::oTexts + (index - 1) * PaperTextRecord::wText, PaperTextRecord::wText,
                                     HeadingTextBytes(record, int16_t(index)));
    else
        m_shown = ShownRecord::asRead(1, fitted(record, PaperTextRecord::kLength));
}

// Expects the title without its leading words and does nothing while the answer paper is not open.
// The inner trim keeps an empty title from leaving a blank at the end.
void f0905qpa::answerTitleFollows(const QString& stored) {
    if (!Forms::find<f0906apa>()) return;
    PaperScreensView(m_ctx).setAnswerTitle(trimBlanks(m_examTitle + u':' + trimBlanks(QLatin1String(kAnswerPaperTitle) + stored)));
}

void f0905qpa::mnuptp_Click(int index) {
    if (index == 1) {
        printForm();
        return;
    }
    m_ctx.setOpener(frmprint::kFormNo, TitleBoxes::kQuestionPaper);
    Forms::show<frmprint>(m_ctx)->setPaper(PrintedPaper::Question);
}

void f0905qpa::mnuptp1_Click() {
    m_ctx.setOpener(frmprint::kFormNo, TitleBoxes::kQuestionPaper);
    // Fetched first and shown last, so the form is already reduced to its margins when it appears.
    frmprint* f = Forms::get<frmprint>(m_ctx);
    f->showMarginsOnly();
    Forms::showForm(f);
}
