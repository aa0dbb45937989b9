// E-DICTIONARY form: the word's model on the screen, the arrows that fold and unfold the rows,
// the scrolling, and each row's buttons (examples, removal, media and regional files).
#include "f0601dic.h"

#include "dictionary/f1310dsp.h"
#include "dictionary/m0602com.h"
#include "dictionary/mdatapages.h"
#include "dictionary/mdicfile.h"
#include "dictionary/mdicstore.h"
#include "dictionary/pronpictures.h"
#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QFileInfo>
#include <QPixmap>
#include <QSignalBlocker>
#include <cmath>

using namespace plat;
using DictWindow = AppContext::DictionaryWindow;

namespace {
// What toInt32 can't convert counts as 0, so callers need no check of their own.
int32_t number(const QString& s) { return toInt32(Val(s)).value_or(0); }
} // namespace

// --- the model on the screen ------------------------------------------------------------

void f0601dic::showModel() {
    // A call that arrives while the boxes are being filled is dropped, not queued: what it changed
    // in a row already passed shows at the next call.
    if (m_showing) return;
    m_showing = true;
    auto setText = [](QLineEdit* e, const QString& t) {
        if (e->text() != t) {
            // Blocked so that filling a box from the model doesn't reach its slots as a change of
            // text.
            const QSignalBlocker b(e);
            e->setText(t);
        }
    };
    for (int i = 1; i <= 24; ++i) {
        const DictRowBoxes& b = m_model.rows[size_t(i)];
        setText(txt0[size_t(i)], b.txt0);
        // The txt0 box stays hidden; the code it holds is read from the model by opt1_Click.
        txt0[size_t(i)]->setVisible(false);
        setText(txt1[size_t(i)], b.txt1);
        txt1[size_t(i)]->setToolTip(b.txt1Tip);
        txt1[size_t(i)]->setVisible(b.txt1Visible);
        setText(txt2[size_t(i)], b.txt2);
        txt2[size_t(i)]->setCursorPosition(0);  // a caption reads from its start, its trailing blanks out of sight
        // Only the meaning rows take their txt2 tip from the model; the tips of the other rows'
        // txt2 are left as they are.
        if (i >= 4 && i <= 20) txt2[size_t(i)]->setToolTip(b.txt2Tip);
        txt2[size_t(i)]->setVisible(b.txt2Visible);
        // A box whose text is as shown keeps its cursor: the user may be typing in it.
        if (txt3[size_t(i)]->text() != b.txt3) {
            setText(txt3[size_t(i)], b.txt3);
            txt3[size_t(i)]->setCursorPosition(0);
        }
        txt3[size_t(i)]->setToolTip(b.txt3Tip);
        txt3[size_t(i)]->setVisible(b.txt3Visible);
        chkline[size_t(i)]->setVisible(b.chklineVisible);
        opt1[size_t(i)]->setVisible(b.opt1Visible);
        {
            const QSignalBlocker o(opt1[size_t(i)]);
            opt1[size_t(i)]->setChecked(b.opt1Selected);
        }
    }
    setText(txtalp, leftStr(trimBlanks(m_model.txtalp), 1).toUpper());
    // No count yet leaves the box blank, which keeps it apart from a count of 0.
    setText(txttwords, m_model.wordCount ? QString::number(*m_model.wordCount) : QString());
    setText(txtyes, m_model.txtyes);
    setBackColor(txtyes, m_model.txtyesBackColor);
    setForeColor(txtyes, m_model.txtyesForeColor);
    const std::pair<QCheckBox*, bool> checks[] = {{chkaud, m_model.chkaud}, {chkdoc, m_model.chkdoc}, {chkpic, m_model.chkpic},
                                                  {chkvid, m_model.chkvid}, {chkasave, m_model.chkasave}, {chkabbrs, m_model.chkabbrs}};
    for (auto [c, on] : checks) {
        const QSignalBlocker b(c);
        c->setChecked(on);
    }
    // Items 0 and 21 are commands, not languages, so they keep the caption and state they were
    // built with.
    for (int k = 1; k <= 20; ++k) {
        const DictMenuItem& item = m_model.mnuregi[size_t(k)];
        mnuregi[size_t(k)]->setText(trimBlanks(item.caption));
        mnuregi[size_t(k)]->setChecked(item.checked);
        mnuregi[size_t(k)]->setVisible(item.visible);
    }
    // Done before m_showing is cleared, so a showModel that gets in while a refusal is being said
    // is turned away.
    showPictures();
    m_showing = false;
}

// Brings the 30 slots in line with the model's codes. m_shownCodes remembers the code last drawn
// in each slot, so a call after a small edit loads only the pictures that changed.
void f0601dic::showPictures() {
    for (int k = 1; k <= 30; ++k) {
        // A slot holding "0" is drawn with picture p58, while its tip and spoken symbol below
        // still come from the "0" itself.
        const QString code = m_model.txtpicno[size_t(k)] == QLatin1String("0") ? QStringLiteral("p58") : m_model.txtpicno[size_t(k)];
        // The pixmap is tested too: a slot whose picture failed to load is tried again at the next
        // call even though its code is the same.
        if (m_shownCodes[size_t(k)] == code && !p[size_t(k)]->pixmap().isNull()) continue;  // the picture is on show already
        m_shownCodes[size_t(k)] = code;
        m_model.p[size_t(k)] = LoadPronunciationPicture(code);
        const LibraryFile file(m_model.p[size_t(k)]);
        // Stays null when no file can be loaded, and setting it then clears the picture of the
        // slot's previous code.
        QPixmap pm;
        if (file.isFile()) pm.load(file.libraryPath());
        // What stands where a picture should be is said, once while the window is open.
        else if (!file.refusal().isEmpty() && !m_saidPictures.contains(file.refusal())) {
            m_saidPictures.insert(file.refusal());
            say(file.refusal());
        }
        p[size_t(k)]->setPixmap(pm);
        p[size_t(k)]->setToolTip(trimBlanks(m_model.txtpicno[size_t(k)]));
        // A reader hears the symbol a slot holds, not its picture's code.
        const QString symbol = PronunciationSlotText(m_model.txtpicno[size_t(k)]);
        p[size_t(k)]->setAccessibleName(QStringLiteral("Pronunciation %1: %2").arg(k).arg(symbol));
        p[size_t(k)]->setAccessibleDescription(symbol);
    }
}

void f0601dic::showWordList() {
    // The list changes under the typed text, which stays as typed.
    const QString typed = cmbword->currentText();
    QLineEdit* edit = cmbword->lineEdit();
    const int cursor = edit->cursorPosition();
    // Read before clear() empties the box. With "apple", the cursor at 2 and "ple" selected, the
    // restore below is setSelection(5, -3), which puts the cursor back at 2; with the cursor at 5
    // it is setSelection(2, 3).
    const int selStart = edit->selectionStart(), selLength = int(edit->selectedText().size());
    {
        const QSignalBlocker b(cmbword);
        cmbword->clear();
        cmbword->addItems(m_model.cmbwordList);
        // Adding items to an empty list makes the first one current and puts it in the box; no
        // item is made current before the typed text goes back.
        cmbword->setCurrentIndex(-1);
        cmbword->setEditText(typed);
    }
    // A selection made with the keys (Shift+End) stays, its end where the cursor was.
    if (selStart >= 0 && selLength > 0)
        edit->setSelection(cursor == selStart ? selStart + selLength : selStart, cursor == selStart ? -selLength : selLength);
    else
        edit->setCursorPosition(cursor);
}

// --- arrows and scrolling -----------------------------------------------------------------

void f0601dic::picrarrow_Click() {
    Trapped("601:06", trap::silent(), [&]() -> int16_t {
        // The meaning rows must be back on show before one of them is filled.
        if (mediaRowsUnfolded()) foldMediaRows();
        if (trimBlanks(cmbword->currentText()).isEmpty()) {
            say(QStringLiteral("Enter Word"));
            return 0;
        }
        // Without a part of speech row 4 counts as free, whatever its flag said, so the search
        // below stops there first.
        if (!m_model.partOfSpeechChosen()) m_model.rows[4].rowFlag = 0;
        // 21, one past the last meaning row, means that none is free. With rows 4 to 6 in use and
        // row 7 flagged 0, the loop leaves 7.
        int free = 21;
        for (int i = 4; i <= 20; ++i) {
            if (m_model.rows[size_t(i)].rowFlag == 0) {
                free = i;
                break;
            }
        }
        if (free == 21) {
            say(QStringLiteral("Congratulations You have Completed all lines"));
            return 0;
        }
        m_ctx.requestDictionaryWindow(*this, DictWindow::Abbreviations, free);
        return 0;
    });
}

// Undoes unfoldMediaRows, except for the abbreviations in txt1: those stay as they are until
// chkabbrs_Click shows them again.
void f0601dic::foldMediaRows() {
    for (int i = 21; i <= 24; ++i) {
        DictRowBoxes& b = m_model.rows[size_t(i)];
        b.txt2Visible = b.txt3Visible = b.opt1Visible = b.chklineVisible = false;
        m_slot[size_t(i)] = i;
        m_checkRaise[size_t(i)] = 0;
    }
    // Starts at 5 because unfolding leaves row 4's boxes on show, apart from its txt1. Only rows
    // in use come back; free ones stay hidden.
    for (int i = 5; i <= 20; ++i) {
        DictRowBoxes& b = m_model.rows[size_t(i)];
        if (b.rowFlag == 1) b.txt2Visible = b.txt3Visible = b.chklineVisible = b.opt1Visible = true;
    }
    placeRows();
    showModel();
}

// Lays the four media rows over the places of meaning rows and hides rows 5 to 20. Their rowFlag
// is not touched, since foldMediaRows relies on it to know which rows to bring back.
void f0601dic::unfoldMediaRows() {
    for (int i = 21; i <= 24; ++i) {
        DictRowBoxes& b = m_model.rows[size_t(i)];
        b.txt2Visible = b.txt3Visible = b.opt1Visible = b.chklineVisible = true;
        // Rows 21 to 24 take the places of rows 6 to 9, right under the part of speech and one
        // empty place.
        m_slot[size_t(i)] = i - 15;
        m_checkRaise[size_t(i)] = 115;
    }
    for (int i = 5; i <= 20; ++i) {
        DictRowBoxes& b = m_model.rows[size_t(i)];
        b.txt2Visible = b.txt3Visible = b.chklineVisible = b.opt1Visible = false;
    }
    for (int i = 4; i <= 20; ++i) m_model.rows[size_t(i)].txt1Visible = false;
    // The slots must be set before this call, as the rows are placed by them.
    placeRows();
    showModel();
}

void f0601dic::picdarrow_Click() {
    // The trap is silent, so a failure is told here, after it has returned.
    const int16_t failed = Trapped("601:07", trap::silent(), [&]() -> int16_t {
        if (mediaRowsUnfolded()) foldMediaRows();
        else unfoldMediaRows();
        return 0;
    });
    if (failed) say(QStringLiteral("Error:"));
}

// Works in pixels of the body and moves only the scroll bar. A control already whole on show, or
// one that is hidden, scrolls nothing.
void f0601dic::bringIntoView(QWidget* w) {
    const QRect r(w->mapTo(body, QPoint(0, 0)), w->size());
    const int room = body->height();
    if (room <= 0 || !w->isVisible()) return;
    // At most 8 pixels of air, less for a control nearly as tall as the body: 90 in a room of 100
    // gets 5, and one taller than the room gets 0.
    const int margin = std::min(8, std::max(0, (room - r.height()) / 2));
    int by = 0;  // pixels to scroll the rows up
    // QRect's bottom is the last pixel inside, hence the + 1. In a room of 300, a control 20 high
    // at 310 ends at 330, so the rows go up by 30 + 8 = 38; one at -12 gives -20, down again.
    if (r.bottom() + 1 > room) by = r.bottom() + 1 - room + margin;
    else if (r.top() < 0) by = r.top() - margin;
    if (by == 0) return;
    // The bar counts in twips, so the pixels are converted, and the result is kept within its
    // range.
    vsc->setValue(std::clamp(vsc->value() + int(std::lround(by * double(kTwipsPerPixel))), vsc->minimum(), vsc->maximum()));
}

void f0601dic::vsc_Change() {
    Trapped("601:08", trap::message(), [&]() -> int16_t {
        placeRows();
        return 0;
    });
}

// --- rows ---------------------------------------------------------------------------------

void f0601dic::chkline_Click(int row) {
    Trapped("601:10", trap::silent(), [&]() -> int16_t {
        QCheckBox* c = chkline[size_t(row)];
        if (!c->isChecked()) return 0;
        // The box serves as a button and is unticked at once; a call that the unticking itself
        // brings about ends at the test above.
        c->setChecked(false);
        if (row >= 4 && row <= 20) {
            DictRowBoxes& b = m_model.rows[size_t(row)];
            // Row 5 in use means there is more than one meaning row, so this one can go. Otherwise
            // the part of speech is unset instead, without a question.
            if (m_model.rows[5].rowFlag != 0) {
                if (!askYesNo(QStringLiteral("Do You want to Delete : ") + trimBlanks(b.txt2) + QStringLiteral("?"))) return 0;
                // The flag is cleared before the rows are compacted, so the row already counts as
                // free by then.
                b.rowFlag = 0;
                CompactMeaningLines(m_model, int16_t(row));
            } else {
                m_model.unsetPartOfSpeech();
                m_model.rows[4].txt2Tip.clear();
                m_model.tellChanged();
            }
            return 0;
        }
        // Rows 1 to 3 have nothing to remove or open.
        if (row < 21) return 0;
        const std::optional<int> language = TickedRegionalLanguage(m_model);
        if (!m_model.regionalLanguage || !language) {
            say(QStringLiteral("Select Regional Language No."));
            return 0;
        }
        QString path = RegionalMediaPath(m_model, row, *language);
        // Only nothing there is not found: what stands there instead is said by the viewer.
        if (!ViewerTellsNotFound(row, path) && LibraryFile(path).missing()) say(QStringLiteral("File Not Found(") + path + QStringLiteral(")"));
        const QString minutes = RegionalMinutes(m_model.rows[size_t(row)].txt3Tip);
        // Row 23 is the picture and row 22 the document; 21 and 24, sound and video, are both
        // played. The last argument tells regional media from the English that opt1_Click plays.
        if (row == 23) OpenDictPicture(m_ctx, *this, path, minutes);
        else if (row == 22) OpenDictDocument(m_ctx, *this, path, minutes);
        else PlayDictMedia(m_ctx, *this, path, minutes, true);
        return 0;
    });
}

void f0601dic::opt1_Click(int row) {
    Trapped("601:11", trap::silent(), [&]() -> int16_t {
        // Cleared in the model, so the next showModel draws the button unselected, ready for
        // another click.
        m_model.rows[size_t(row)].opt1Selected = false;
        if (row >= 4 && row <= 20) {
            f1310dsp* data = Forms::showOver<f1310dsp>(*this);
            data->startPeriod(QStringLiteral("15"));
            int16_t letter = 1;  // no word shown: the listing starts at a
            QString l = leftStr(trimBlanks(m_model.txtalp), 1);
            AlphabetNo(letter, l);
            const int16_t code = int16_t(number(m_model.rows[size_t(row)].txt0));
            ShowExamplesFrom(data->model(), m_model.rows[size_t(row)].txt2, code, letter);
            return 0;
        }
        if (row < 21) return 0;
        // The English counterpart of chkline_Click: no language has to be ticked first.
        QString path = EnglishMediaPath(m_model, row);
        const QString minutes = EnglishMinutes(m_model.rows[size_t(row)].txt3Tip);
        if (row == 23) OpenDictPicture(m_ctx, *this, path, minutes);
        else if (row == 22) OpenDictDocument(m_ctx, *this, path, minutes);
        else PlayDictMedia(m_ctx, *this, path, minutes, false);
        return 0;
    });
}

QCheckBox* f0601dic::mediaCheck(int row) const {
    switch (row) {
    case 21: return chkaud;
    case 22: return chkdoc;
    case 23: return chkpic;
    default: return chkvid;
    }
}

void f0601dic::chkmedia_Click(int row) {
    Trapped("601:12", trap::silent(), [&]() -> int16_t {
        QCheckBox* c = mediaCheck(row);
        // In the order of rows 21 to 24, as in mediaCheck; row indexes this array and kinds below,
        // so it must lie in that range.
        bool* state[] = {&m_model.chkaud, &m_model.chkdoc, &m_model.chkpic, &m_model.chkvid};
        *state[row - 21] = c->isChecked();
        // Durations are asked for only when the user unticks a box; a tick that changes during a
        // search asks nothing.
        if (c->isChecked() || m_model.lookingUp) return 0;
        const int16_t kinds[] = {2, 3, 3, 4};
        QString english, regional;
        // When no durations are given the old tip stays, but the box's new state is already in the
        // model.
        if (AskReadingDurations(english, regional, kinds[row - 21]) != 0) return 0;
        // The tip is also where the durations are kept: opt1_Click and chkline_Click read their
        // minutes back out of it.
        m_model.rows[size_t(row)].txt3Tip = DurationsTip(english, regional);
        showModel();
        return 0;
    });
}

void f0601dic::chkabbrs_Click() {
    Trapped("601:13", trap::silent(), [&]() -> int16_t {
        if (chkabbrs->isChecked()) {
            for (int i = 4; i <= 20; ++i) {
                DictRowBoxes& b = m_model.rows[size_t(i)];
                // Free rows have no abbreviation to show.
                if (b.rowFlag != 1) continue;
                b.txt1Visible = true;
                b.txt1Tip = b.txt1;
            }
            // The abbreviations stand beside meaning rows that unfolding hides. Folding doesn't
            // touch txt1Visible, so the flags set above survive it.
            if (mediaRowsUnfolded()) foldMediaRows();
        } else {
            for (int i = 4; i <= 20; ++i) {
                m_model.rows[size_t(i)].txt1Visible = false;
                m_model.rows[size_t(i)].txt1Tip.clear();
            }
        }
        showModel();
        return 0;
    });
}

void f0601dic::p_Click(int slot) {
    // Row 4's meaning box in screen coordinates, with this window's size; set before the request
    // so that it is there when the window opens.
    m_model.keyboardPlace = DictWordModel::KeyboardPlace{txt3[4]->mapToGlobal(QPoint(0, 0)), size()};
    m_ctx.requestDictionaryWindow(*this, DictWindow::Pronunciation, slot);
}

void f0601dic::mnuregi_Click(int index) {
    if (index == 21) {
        m_ctx.requestDictionaryWindow(*this, DictWindow::Languages);
        return;
    }
    if (index < 1 || index > 20) return;
    // Read before the loop clears every tick. Picking 5 while 3 is ticked leaves only 5; picking 5
    // again leaves none and no regional language, and chkline_Click then asks for one.
    const bool was = m_model.mnuregi[size_t(index)].checked;
    for (int k = 1; k <= 20; ++k) m_model.mnuregi[size_t(k)].checked = false;
    m_model.mnuregi[size_t(index)].checked = !was;
    m_model.regionalLanguage = was ? std::nullopt : std::optional<int>(index);
    showModel();
}
