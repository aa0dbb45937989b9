// The E-BOOKS form as the view of one book page: its rows, clip slots, line formats, the View
// menu's text sizes and the line codes of the page on screen.
#include "f1205bks.h"

#include "books/bookpages.h"
#include "books/linecodes.h"
#include "platform/seams.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
// Zero bytes are what an unwritten field holds; they are not text to show.
QString shown(const QString& field) {
    QString t = field;
    t.remove(QChar(0));
    return t;
}

} // namespace

RowFormat f1205bks::rowLook(size_t row) const {
    const QFont f = txt3[row]->font();
    return RowFormat{f.family(), float(f.pointSizeF()), f.bold(), f.italic(), f.underline(), f.strikeOut(),
                     foreColor(txt3[row]), backColor(txt3[row])};
}

// An empty font name or a size of zero or less leaves the box's own; the four style flags and both
// colours are put on regardless.
void f1205bks::showRowLook(size_t row, const RowFormat& look) {
    QWidget* w = txt3[row];
    QFont font = w->font();
    if (!look.FontName.isEmpty()) font.setFamily(look.FontName);
    if (look.FontSize > 0) font.setPointSizeF(look.FontSize);
    font.setBold(look.Bold);
    font.setItalic(look.Italic);
    font.setUnderline(look.Underline);
    font.setStrikeOut(look.Strikethrough);
    w->setFont(font);
    setForeColor(w, look.ForeColor);
    setBackColor(w, look.BackColor);
}

// Takes the rows' present looks as the defaults, so it has to run before a page's formats are put
// on them, or that page's look would become the default.
void f1205bks::keepDefaultLooks() {
    for (size_t i = 0; i < m_defaultLooks.size(); ++i) m_defaultLooks[i] = rowLook(i);
}

// In book mode the kept defaults stand from page to page; outside it they are taken afresh here,
// before any row changes. Font defaults come from that kept set, but colour defaults from the row
// as it is now.
int16_t f1205bks::ApplyPageFormats(const BookPageRecord& r) {
    return Trapped("1205:31", trap::message(), [&]() -> int16_t {
        // Every page starts from the rows' looks before the book chain, never from the last page.
        if (!m_model.bookMode) keepDefaultLooks();
        const PageFormats rows = FormatsOf(r);
        for (size_t i = 0; i < rows.size(); ++i) {
            // A row stored without a look (a page past the end reads as zeros) would be black on
            // black: it keeps the colours it has.
            RowFormat byDefault = m_defaultLooks[i];
            const RowFormat now = rowLook(i);
            byDefault.ForeColor = now.ForeColor;
            byDefault.BackColor = now.BackColor;
            showRowLook(i, ShownRowLook(rows[i], byDefault));
        }
        return 0;
    });
}

// Reads the looks from the boxes themselves, so whatever changed there since the page was shown
// goes into the record.
int16_t f1205bks::StorePageFormats(BookPageRecord& r) const {
    PageFormats rows;
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = rowLook(i);
    // The leading :: is needed: inside the class the plain name finds this one-argument method,
    // not the free function.
    return ::StorePageFormats(r, rows);
}

// Puts the record on the form first and opens its book last, so a book that can't be opened still
// leaves the page shown and the result 0. The results of ApplyPageFormats and ShowPageClips are
// not looked at either: a failure there doesn't stop the rest.
int16_t f1205bks::ShowPage(BookPageRecord& r) {
    return Trapped("1200:03", trap::message(), [&]() -> int16_t {
        txttpno->setText(QString::number(r.TextBookPageNo));
        ApplyPageFormats(r);
        m_model.lineCount = r.LineCount;
        txt1[0]->setText(shown(r.TitleLabel));
        txt2[0]->setText(trimField(r.TitleCode));
        txt3[0]->setPlainText(rtrimBlanks(shown(r.Title)));
        // Boxes count from 1 because row 0 is the title, while the record's arrays count from 0:
        // box 24 shows element 23.
        for (size_t i = 1; i <= 24; ++i) {
            txt1[i]->setText(trimField(r.LineLabel[i - 1]));
            txt2[i]->setText(trimField(r.PageLineCode[i - 1]));
            txt3[i]->setPlainText(trimField(r.LineText[i - 1]));
        }
        ShowPageClips(r);
        txtdte->setText(shown(r.CreationDate));
        m_model.txtstatus = shown(r.PageStatus);
        m_model.pageClips = r.PageClips;
        m_model.shownPageClips = r.PageClips;
        m_model.txttotdur = shown(r.PageDuration);
        // The page count and clip total are read from r only after the open has filled them; if
        // naming or opening fails, the model keeps its earlier two numbers.
        if (m_model.nameBook(m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(), r)) {
            if (OpenSubjectFile({m_ctx.fileAidTable(), m_ctx.ebooksTable()}, r) == 0) {
                m_model.bookPages = r.pages();
                m_model.bookClips = r.TotalClips;
            }
        }
        // Told last, once the model's fields for this page are set.
        m_model.tellChanged();
        return 0;
    });
}

// Both failures come before the loop, so a subject that can't be resolved leaves the slots showing
// what they held. m is handed to Trapped so that the text set here goes with the failure.
int16_t f1205bks::ShowPageClips(const BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "1204:21", trap::message(), [&]() -> int16_t {
        QString name;
        if (GetSubjectFolder(m_ctx.fileAidTable(), name, r.SubjectNo) != 0) {
            m.MessageText = QStringLiteral("Subject/File Not found ");
            fail();
        }
        const QString trimmed = trimBlanks(name);
        // The folder is what follows the first four characters of the name, so a name of nine
        // characters gives its last five, and one of exactly four gives an empty folder.
        if (trimmed.size() < 4) fail();
        const QString subjectFolder = trimmed.mid(4);
        for (int i = 25; i <= 44; ++i) {
            // Slots 25 to 44 map to elements 0 to 19. They share the txt1 array with the line
            // labels, which take 1 to 24.
            const size_t k = size_t(i - 24 - 1);
            const QString code = trimField(r.ClipCode[k]);
            txt0[size_t(i)]->setText(code);
            txt1[size_t(i)]->setToolTip(ClipPath(code, r.ClassFolder, subjectFolder, r.ClipFile[k]));
            txt1[size_t(i)]->setText(trimField(r.ClipFile[k]));
            m_clipNo[size_t(i)]->setText(QString::number(i));
        }
        return 0;
    });
}

int16_t f1205bks::ClearPageClips() {
    return Trapped("1204:22", trap::message(), [&]() -> int16_t {
        // The tool tips keep their paths: only the boxes' texts go.
        for (size_t i = 25; i <= 44; ++i) {
            txt0[i]->clear();
            txt1[i]->clear();
            m_clipNo[i]->clear();
        }
        return 0;
    });
}

int16_t f1205bks::SetPageFontSize(int index) {
    return Trapped("01:22", trap::message(), [&]() -> int16_t {
        static const int sizes[] = {12, 16, 22, 28, 34, 40};
        // The lookup below relies on fail() not returning. Index 1 gives 12 and index 6 gives 40;
        // only text rows 1 and 2 change size.
        if (index < 1 || index > 6) fail();
        for (size_t row : {1u, 2u}) setFontSize(txt3[row], sizes[index - 1]);
        return 0;
    });
}

void f1205bks::mnufs_Click(int index) { SetPageFontSize(index); }

// The two questions stand apart: refusing the first still asks the second, which then colours from
// the codes already in the boxes.
void f1205bks::mnurcode_Click() {
    if (askYesNo(QStringLiteral("Do You Want to Reset Codes?"))) {
        PageLines labels, codes;
        for (size_t n = 1; n <= 24; ++n) {
            labels[n] = txt1[n]->text();
            codes[n] = txt2[n]->text();
        }
        // Element 0 was never filled from the form and isn't written back, so the title row keeps
        // its label and code.
        ResetPageCodes(labels, codes);
        for (size_t n = 1; n <= 24; ++n) {
            txt1[n]->setText(labels[n]);
            txt2[n]->setText(codes[n]);
            for (QWidget* w : std::initializer_list<QWidget*>{txt1[n], txt2[n], txt3[n]}) {
                // All 24 lines go back to black here, so colours of former blocks don't outlive
                // the codes they came from.
                setForeColor(w, 0);
                plat::setStyle(w, 1, false);
            }
        }
    }
    if (!askYesNo(QStringLiteral("Do You Want to Reset Colors?"))) return;
    PageLines labels, codes;
    // Read again from the boxes, since the reset above may have replaced the codes or been
    // declined.
    for (size_t n = 1; n <= 24; ++n) {
        labels[n] = txt1[n]->text();
        codes[n] = txt2[n]->text();
    }
    const BlockColours colours = ColourBlocks(labels, codes);
    for (size_t n = 1; n <= 24; ++n) {
        // A line outside any coloured block keeps the colour it has; it is not turned black here.
        if (!colours.colour[n]) continue;
        setForeColor(txt1[n], *colours.colour[n]);
        setForeColor(txt3[n], *colours.colour[n]);
    }
    // Reached after the colouring, so the lines before the block that ran off the page are already
    // coloured when the message appears.
    if (!colours.complete) {
        MessageRecord m;
        m.Result = ShowMessage(m);
    }
}
