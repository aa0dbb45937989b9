/*
 * Asks what to do with one language and applies the answer to the dictionary's word model or the
 * reader's model. The LANGUAGES MENU creates the pop-up and calls open, which only stores the
 * language, its opener and its caption. Nothing changes until a caption is chosen and lbl1_Click
 * acts on those stored values.
 */
#include "f0610add.h"

#include "dictionary/extralayouts.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/f0609lan.h"
#include "dictionary/m0609lan.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
constexpr int32_t kRose = 0x8080FF, kRed = 0x0000FF, kWhite = 0xFFFFFF;  // #FF8080, #FF0000
}

f0610add::f0610add(AppContext& ctx) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_ctx(ctx) {
    setObjectName(QStringLiteral("f0610add"));
    setWindowTitle(QStringLiteral("Language"));
    plat::announceAsDialog(this);  // a pop-up that asks what to do with the language
    setBackColor(this, kRose);
    const char* captions[] = {"Add", "Library", "Cancel"};
    // The index is the meaning of the answer in lbl1_Click, and Form_Load colours by it too, so
    // the captions must keep this order: 0 adds, 1 removes, 2 cancels.
    for (int k = 0; k < 3; ++k) {
        auto* l = new ClickLabel(QString::fromLatin1(captions[k]), this);
        l->setObjectName(controlName("lbl1", k));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setToolTip(QStringLiteral("Click Me"));
        connect(l, &ClickLabel::clicked, this, [this, k] { lbl1_Click(k); });
        lbl1[size_t(k)] = l;
    }
    // The pop-up's only ways on are its captions: keys reach them, and Esc is Cancel.
    answerCaptionKeys(this, {{lbl1[0], u'A'}, {lbl1[1], u'L'}, {lbl1[2], u'C'}});
    Form_Load();
}

void f0610add::Form_Load() {
    Trapped("610:01", trap::box(QStringLiteral("FNotResponding")), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const LanguagePopupLayout L = LayoutLanguagePopup(sm);
        placeTwips(this, L.form);
        for (int k = 0; k < 3; ++k) {
            ClickLabel* l = lbl1[size_t(k)];
            placeTwips(l, L.lbl1[size_t(k)]);
            setForeColor(l, kRed);
            setBackColor(l, k == 2 ? kWhite : kRose);
            setFontName(l, QStringLiteral("Times New Roman"));
            setFontSize(l, 9.75);
            plat::setStyle(l, 1, true);
        }
        return 0;
    });
}

// Must run before a caption is chosen: with the initial opener 0, lbl1_Click would match neither
// target and just close the pop-up.
void f0610add::open(int language, int opener, const QString& caption) {
    m_language = language;
    m_opener = opener;
    m_caption = caption;
}

void f0610add::lbl1_Click(int k) {
    // A failure is said in the box, with its cause (the dictionary closed meanwhile).
    Trapped("610:02", trap::box(QStringLiteral("ItemNotAdded")), [&]() -> int16_t {
        const int16_t n = int16_t(m_language);
        const int f = m_opener;
        const QString& caption = m_caption;
        if (k != 2 && f == 1) {
            DictWordModel* word = dictionaryWord(m_ctx);
            // fail leaves the lambda at once, so word is not used while null and the unloads below
            // are skipped.
            if (!word) fail(QStringLiteral("The E-DICTIONARY is closed"));
            if (k == 0) AddLanguageMenu(*word, n, caption);
            else RemoveLanguageMenu(*word, n, caption);
        } else if (k != 2 && f == 2) {
            ReaderModel& reader = m_ctx.reader();
            if (k == 0) SetReaderLanguage(reader, n, caption);
            else reader.setRegional(QString::fromLatin1(ReaderModel::kNoRegional), false);
        }
        // Add and Library close the LANGUAGES MENU as well, while Cancel leaves it open for
        // another choice. For example, k = 1 with f = 2 clears the reader's regional language and
        // closes both windows.
        if (k != 2 && (f == 1 || f == 2)) Forms::unload<f0609lan>();
        Forms::unload(this);
        return 0;
    });
}
