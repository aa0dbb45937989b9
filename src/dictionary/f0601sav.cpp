// E-DICTIONARY form: the type-ahead and Search, Save and Auto Save, and what is asked before
// the word on show gives way.
#include "f0601dic.h"

#include "dictionary/mdicstore.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/shownrecord.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

#include <QCloseEvent>
#include <QSignalBlocker>

using namespace plat;

// --- search, save, auto-save ------------------------------------------------------------

void f0601dic::cmbword_KeyUp(int keyCode) {
    Trapped("601:02", trap::silent(), [&]() -> int16_t {
        if (chkasave->isChecked()) chkasave->setChecked(false);
        m_model.cmbword = cmbword->currentText();
        m_model.cmbwordList.clear();
        if (keyCode >= Qt::Key_A && keyCode <= Qt::Key_Z) {
            LookUpWord(m_model, 1, &m_words);
        } else {
            showWordList();
        }
        return 0;
    });
}

void f0601dic::cmbword_Click() { lblsearch_Click(); }

void f0601dic::lblsearch_Click() {
    std::optional<DictWordModel::Typed> carried;
    if (!wordMayGo(&carried)) return;
    bool made = false;
    Trapped("601:03", trap::silent(), [&]() -> int16_t {
        m_model.cmbword = cmbword->currentText();
        m_model.lookingUp = true;
        if (mediaRowsUnfolded()) foldMediaRows();
        for (int i = 21; i <= 24; ++i) {
            DictRowBoxes& b = m_model.rows[size_t(i)];
            b.txt2Visible = b.txt3Visible = b.opt1Visible = b.chklineVisible = false;
        }
        ResetDictEntry(m_model);
        m_autoSave->clearNote();
        LookUpWord(m_model, 2, &m_words, &made);
        m_model.lookingUp = false;
        showModel();
        return 0;
    });
    if (carried) carryTyped(*carried, made);
}

void f0601dic::carryTyped(const DictWordModel::Typed& typed, bool made) {
    const DictWordModel::Boxes stored = m_model.boxes();
    const QStringList changed = m_model.layOver(typed);
    showModel();
    const QString word = trimBlanks(m_model.rows[1].txt3);
    // No word taken: what was typed stays on show, for the next word searched.
    if (word.isEmpty() || !m_model.hasUnsavedEdits()) return;
    // A new word: what a Save of it typed afterwards would write, refusals included. A first
    // write that failed has said why; the text waits on show for the user's Save.
    if (made) {
        if (!m_model.unwritten) saveWord(true);
        return;
    }
    // A stored word: nothing is written before the user has seen what changes, Auto Save or not.
    if (changed.isEmpty()) return;
    const QString question = QStringLiteral("%1 is in the dictionary already. What you typed is shown in its boxes, changing %2.\r\n"
                                            "Do You Want To Save %1 with these changes?")
                                 .arg(word, changed.join(QStringLiteral(", ")));
    switch (askSave(question)) {
    case SaveChoice::Save: saveWord(true); break;
    case SaveChoice::Discard: m_model.restore(stored); break;  // the word as stored
    case SaveChoice::Cancel: break;                              // kept on show, unsaved
    }
}

void f0601dic::mnusave_Click() {
    // Save writes the word on show into its own record; another word typed in the word box and
    // not searched is not that word, so the user says which word is meant.
    const QString shown = trimBlanks(m_model.rows[1].txt3), typed = trimBlanks(cmbword->currentText());
    if (!shown.isEmpty() && !typed.isEmpty() && typed.toLower() != shown.toLower()) {
        if (!askYesNo(QStringLiteral("The word on show is %1, not %2.\r\nDo You Want To Save %1?").arg(shown, typed))) return;
        const QSignalBlocker b(cmbword);
        cmbword->setEditText(shown);
        m_model.cmbword = shown;
    }
    saveWord(true);
}

bool f0601dic::saveWord(bool asked, bool* cancelled, AutoSaveTry* tried) {
    using Outcome = WordSave::Outcome;
    // The timer's try: why it saved nothing, for the form; true to say it now (once a cause).
    const auto autoSaveWaits = [&](AutoSaveTry::Result why, const QString& note, const QString& cause) {
        if (tried) *tried = AutoSaveTry::waits(why, note);
        else showAutoSaveWait(note);
        return m_model.firstRefusal(cause);
    };
    m_model.cmbword = cmbword->currentText();
    WordSave s;
    // Part by part: what another copy changed in parts left as shown is kept (and shown once
    // saved), and only a part both changed is asked about, by its name.
    ComparedParts parts;
    const auto writeMine = [&](bool overAnother) {
        // The timer's save never holds the window waiting for another copy: it tries once, and
        // never asks about a damaged letter file: the mend is the user's own Save's.
        s = asked ? SaveShownWordAsked(m_model, &m_words, overAnother, &parts)
                  : SaveShownWord(m_model, &m_words, overAnother, true, &parts);
        return s.shown();
    };
    const auto writeParts = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
        parts.chosen = chosen;
        const ShownSave saved = writeMine(false);
        found = parts.found;
        return saved;
    };
    // Another copy saved the word since it was shown: the user chooses; the timer never asks.
    if (!asked) {
        static_cast<void>(writeMine(false));  // `s` holds what became of it
    } else {
        // Yes to a part both changed: the word as written, theirs in that part, is on show.
        ShownSave saved = saveEntriesOverAnother(writeParts, [] {});
        // The word as a whole, made by another copy while this one's first save was pending.
        if (saved == ShownSave::ChangedByAnother)
            saved = saveOverAnother(QStringLiteral("The word ") + trimBlanks(m_model.rows[1].txt3), writeMine,
                                    [&] { ShowTheirWord(m_model, s); });
        switch (saved) {
        case ShownSave::TheirsShown:
            m_autoSave->clearNote();
            showModel();
            return true;
        case ShownSave::Cancelled:
            if (cancelled) *cancelled = true;
            return false;
        default: break;
        }
    }
    auto tell = [](const QString& text) {
        if (auto& popup = services().popup) popup->show(text);
    };
    // A save asked for says in a box why nothing was saved; the timer's never takes the keys
    // being typed: it says a refused box once, a failure in the pop-up, and tries again.
    switch (s.outcome) {
    case Outcome::Saved:
        if (tried) *tried = AutoSaveTry::saved();
        else m_autoSave->clearNote();
        tell(QStringLiteral("     Saved "));
        break;
    case Outcome::ChangedByAnother:
        if (asked) break;
        // Kept on the form while the tick stays: the pop-up is gone in a moment.
        if (autoSaveWaits(AutoSaveTry::Result::ChangedByAnother,
                          QStringLiteral("Auto Save waits: another copy saved this word; choose Save to decide."), QStringLiteral("another copy")))
            tell(s.message + QStringLiteral(". Auto Save waits: choose Save to decide."));
        break;
    case Outcome::InUse:
        if (autoSaveWaits(AutoSaveTry::Result::InUse,
                          QStringLiteral("Auto Save waits: this word's file is in use by another copy of the suite; it tries again."),
                          QStringLiteral("in use")))
            tell(QStringLiteral("Auto Save waits: ") + s.message);
        break;
    case Outcome::TextRefused:
        if (asked) {
            say(s.message);
            break;
        }
        if (autoSaveWaits(AutoSaveTry::Result::TextRefused, QStringLiteral("Auto Save waits: %1 can't be saved").arg(s.box), s.box))
            tell(s.message);
        break;
    case Outcome::Failed:
        if (asked) {
            say(s.message);
            MessageRecord m;  // noted in the error report, as the pop-up's are
            m.MessageText = s.message;
            LogMessage(m);
        } else {
            const QString note = s.damage.isEmpty() ? QStringLiteral("Auto Save waits: ") + s.message
                                                    : QStringLiteral("Auto Save waits: %1; choose Save to write the file anew.").arg(s.damage);
            if (autoSaveWaits(AutoSaveTry::Result::Failed, note, QStringLiteral("failed"))) PopUpMessage(s.message);
        }
        break;
    case Outcome::NoWord:
    case Outcome::NoPartOfSpeech:
    case Outcome::NoLearnedMark:
        if (!asked) break;
        if (const QString typed = trimBlanks(m_model.cmbword); s.outcome == Outcome::NoWord && !typed.isEmpty())
            say(QStringLiteral("Search for %1 before saving it").arg(typed));  // typed, never shown
        else
            say(s.message);
        if (s.outcome == Outcome::NoLearnedMark) txtyes->setFocus();  // the box to fill
        break;
    }
    if (!asked && s.outcome != Outcome::TextRefused && s.outcome != Outcome::ChangedByAnother && s.outcome != Outcome::InUse && s.outcome != Outcome::Failed)
        m_model.refusalCleared();
    showModel();
    return s.saved();
}

void f0601dic::showAutoSaveWait(const QString& note) {
    const bool waits = !note.isEmpty() && chkasave->isChecked();
    lblasave->setText(waits ? note : QString());
    lblasave->setToolTip(lblasave->text());
    lblasave->setAccessibleName(lblasave->text());
    lblasave->setVisible(waits);
}

QString f0601dic::shownWord() const {
    const QString shown = trimBlanks(m_model.rows[1].txt3);
    return shown.isEmpty() ? trimBlanks(cmbword->currentText()) : shown;
}

bool f0601dic::wordMayGo(std::optional<DictWordModel::Typed>* carried) {
    using Leaving = DictWordModel::Leaving;
    const Leaving step = m_model.beforeLeaving();
    if (step == Leaving::Free) return true;
    const QString word = shownWord();
    const QString question = QStringLiteral("Do You Want To Save") + (word.isEmpty() ? QString() : u' ' + word) + u'?';
    // No word on show: a save can only follow the search, so the typed text waits for its word.
    if (carried && trimBlanks(m_model.rows[1].txt3).isEmpty()) {
        if (step == Leaving::SaveFirst) {
            *carried = m_model.typed();
            return true;
        }
        switch (askSave(question)) {
        case SaveChoice::Save: *carried = m_model.typed(); return true;
        case SaveChoice::Discard: m_model.markKept(); return true;
        case SaveChoice::Cancel: return false;
        }
    }
    // A save that fails has said why; the user then decides. Cancel at the two-copies question
    // has decided already: back to the changes.
    bool cancelled = false;
    if (step == Leaving::SaveFirst && saveWord(true, &cancelled)) return true;
    if (!cancelled) {
        switch (askSave(question)) {
        case SaveChoice::Save:
            if (saveWord(true, &cancelled)) return true;
            break;
        case SaveChoice::Discard: m_model.markKept(); return true;
        case SaveChoice::Cancel: break;
        }
    }
    // The word on show stays, and so does its headword in the search box: a word typed or picked
    // meanwhile is not the one on show.
    if (const QString shown = trimBlanks(m_model.rows[1].txt3); !shown.isEmpty()) {
        const QSignalBlocker b(cmbword);
        cmbword->setEditText(shown);
        m_model.cmbword = shown;
    }
    return false;
}

void f0601dic::closeEvent(QCloseEvent* e) {
    if (!wordMayGo()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void f0601dic::Timer1_Timer() { (void)m_autoSave->tick(); }

AutoSaveTry f0601dic::autoSaveTry() {
    if (!chkasave->isChecked() || trimBlanks(m_model.rows[1].txt3).isEmpty()) return AutoSaveTry::nothing();
    AutoSaveTry tried;
    saveWord(false, nullptr, &tried);
    return tried;
}

void f0601dic::txt3_KeyUp(int row) {
    if (row < 4 || row > 20) return;
    QLineEdit* t = txt3[size_t(row)];
    if (t->text().size() < DictWordRecord::wRow) return;
    say(QStringLiteral("Enter New Line"));
    t->setText(t->text().left(DictWordRecord::wRow));
    m_model.rows[size_t(row)].txt3 = t->text();
}
