#include "f0905qpa.h"

#include "f0906apa.h"
#include "formats/formatwidgets.h"
#include "formats/mtitles.h"
#include "paperfiles.h"
#include "paperscreens.h"
#include "frmprint.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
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

bool namesAnExam(const std::optional<SelectionRecord>& s) { return s && Val(rightStr(trimBlanks(s->Class), 2)) >= 1; }
} // namespace

f0905qpa::f0905qpa(AppContext& ctx) : PaperScreen(ctx, QStringLiteral("f0905qpa"), QStringLiteral("QUESTION PAPER"), TitleBoxes::kQuestionPaper) {
    build();
    for (int i = 1; i <= 2; ++i) {
        auto* t = new QTextEdit(body);
        t->setObjectName(controlName("txthdr1", i));
        t->setAcceptRichText(false);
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

    for (int i = 1; i <= 2; ++i) {
        connect(mnusave[size_t(i)], &QAction::triggered, this, [this, i] { mnusave_Click(i); });
        connect(mnuptp[size_t(i)], &QAction::triggered, this, [this, i] { mnuptp_Click(i); });
    }
    connect(mnuptp1, &QAction::triggered, this, &f0905qpa::mnuptp1_Click);
    connect(mnuback, &QAction::triggered, this, &f0905qpa::mnuback_Click);
    load("905:01", m_ctx.forms(), m_ctx.fileAidTable());
    keepTexts();
}

PaperLayout f0905qpa::layoutFor(int v) const {
    return LayoutQuestionPaper(metrics(), screenTwips(), v);
}

void f0905qpa::placeOwn(const PaperLayout& l) { placeTwips(txthdr1[2], l.instructions); }

bool f0905qpa::unloadOther() { return Forms::unload<f0906apa>(); }

void f0905qpa::mnusave_Click(int index) {
    if (askSave(QStringLiteral("Do You Want To Save?")) != SaveChoice::Save) return;
    if (storeText(index)) say(QStringLiteral("Saved Successfully"));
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

bool f0905qpa::leaveEdits() {
    QList<int> typed;
    for (int i = 1; i <= 2; ++i)
        if (txthdr1[size_t(i)]->toPlainText() != m_kept[size_t(i)]) typed << i;
    if (typed.isEmpty()) return true;
    switch (askSave(QStringLiteral("Do You Want To Save?"))) {
    case SaveChoice::Save:
        for (int i : typed)
            if (!storeText(i)) return false;
        say(QStringLiteral("Saved Successfully"));
        return true;
    case SaveChoice::Discard:
        keepTexts();
        return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

bool f0905qpa::storeText(int index) {
    bool stored = false;
    Trapped("905:02", trap::message(), [&]() -> int16_t {
        PaperTextRecord t;
        t.Texts[size_t(index)] = rtrimBlanks(txthdr1[size_t(index)]->toPlainText()).left(PaperTextRecord::wText);
        if (!namesAnExam(m_selection)) {
            say(QStringLiteral("No exam is on this paper yet: generate the papers from the exam paper menu, then save."));
            return 0;
        }
        SelectionRecord s = *m_selection;
        if (SaveHeadingText(s, t, int16_t(index)) != 0) return 0;
        m_kept[size_t(index)] = txthdr1[size_t(index)]->toPlainText();
        stored = true;
        return 0;
    });
    return stored;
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
    frmprint* f = Forms::get<frmprint>(m_ctx);
    f->showMarginsOnly();
    Forms::showForm(f);
}
