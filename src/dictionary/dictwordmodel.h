#pragma once
// What the E-DICTIONARY form shows, held without widgets: the routines of the word store read
// and write it, the form shows it and is told of changes by signals.
#include "lettercount.h"
#include "platform/shownrecord.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <cstdint>
#include <optional>

struct DictRowBoxes {
    QString txt0;                                   // abbreviation code
    int16_t rowFlag = 0;                            // 1 while the row holds a meaning line
    QString txt1, txt1Tip;                          // short abbreviation label
    QString txt2, txt2Tip;                          // caption
    QString txt3, txt3Tip;                          // the row's text
    bool txt1Visible = false, txt2Visible = true, txt3Visible = true;
    bool chklineVisible = true, opt1Visible = true, opt1Selected = false;
};

struct DictMenuItem {
    QString caption;
    bool checked = false;
    bool visible = false;
};

class AppContext;

class DictWordModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 24, kPictures = 30, kRegional = 20;

    // Rows 1 to 24, pronunciation slots 1 to 30, Regional items 1 to 20 (index 0 unused).
    std::array<DictRowBoxes, kRows + 1> rows;
    std::array<QString, kPictures + 1> txtpicno;
    std::array<QString, kPictures + 1> p;          // path of the picture each slot shows
    std::array<DictMenuItem, kRegional + 1> mnuregi;

    QString cmbword;            // the search box's text
    QStringList cmbwordList;    // its drop-down list
    int32_t recordNo = 0;                       // txtrecno: the word's record in its letter file
    // A new word taken in whose first save failed: it has no record yet, and a save appends it.
    bool unwritten = false;
    // The letter files' states a Search offered to count: a No is not asked again until the
    // file changes.
    LetterCountOffers countOffered;
    plat::ShownRecord shown;                    // that record as it was read or last saved
    std::optional<int32_t> wordCount;           // txttwords (blank): words in the letter file, once counted
    std::optional<int> regionalLanguage;        // txtlang ("0": none): the Regional item ticked
    bool lookingUp = false;                     // txtflag: a search is filling the boxes
    QString txtalp;
    QString txtyes;
    int32_t txtyesBackColor = 16777215;
    int32_t txtyesForeColor = 0;
    // The Y/N box's back colour for a saved mark: a look that the window gives. A save stores the
    // one of its mark with the word; without them the box keeps the colour it has.
    struct MarkColours {
        int32_t learned = 0, notLearned = 0;
    };
    std::optional<MarkColours> markColours;
    bool chkaud = false, chkdoc = false, chkpic = false, chkvid = false;
    bool chkasave = false, chkabbrs = false;

    DictRowBoxes& row(int i) { return rows[i]; }

    // "?..." stands for the part of speech (row 3, and row 4's caption and text) until one is
    // chosen; a text that still begins with '?' holds no choice.
    static inline const QString kUnset = QStringLiteral("?...");
    static bool unchosen(const QString& text);
    bool partOfSpeechChosen() const { return !unchosen(rows[3].txt3); }
    void unsetPartOfSpeech() { rows[3].txt3 = rows[4].txt2 = rows[4].txt3 = kUnset; }

    // Where the PRONUNCIATION keyboard opens, on the screen in pixels: the top left of the
    // meaning row 4's text and the E-DICTIONARY's size, as they were when a slot was clicked.
    struct KeyboardPlace {
        QPoint rowText;
        QSize form;
    };
    std::optional<KeyboardPlace> keyboardPlace;

    // Unsaved edits of the word on show: what a save would write differs from what the word
    // was when it was last shown from its letter file, saved, or let go by the user. The
    // colours of the Y/N box and the Regional tick are a look and a choice, not the word's text.
    void markKept() {
        m_kept = image();
        m_keptBoxes = boxes();
        m_autoSaveEdits = false;
        m_toldRefusal.clear();
    }
    bool hasUnsavedEdits() const { return image() != m_kept; }
    // Auto Save ticked or unticked by the user or a routine. Edits made while it was ticked
    // stay the timer's to save, even when the box is unticked before the next tick.
    void setAutoSave(bool on) {
        if (chkasave && !on && hasUnsavedEdits()) m_autoSaveEdits = true;
        chkasave = on;
    }
    // What must happen before the word on show gives way (Search, a pick from the list, Back,
    // Exit, the window's close): nothing, a save first, or the user's answer.
    enum class Leaving { Free, SaveFirst, Ask };
    Leaving beforeLeaving() const {
        if (!hasUnsavedEdits()) return Leaving::Free;
        return chkasave || m_autoSaveEdits ? Leaving::SaveFirst : Leaving::Ask;
    }
    // The boxes as they stand. What the user typed or picked while no word was on show goes with
    // the word searched next: `typed()` holds the boxes as typed beside the boxes as they were
    // last kept (shown, saved or let go), so that a box the user never touched is never taken.
    struct Boxes {
        std::array<DictRowBoxes, kRows + 1> rows;
        std::array<QString, kPictures + 1> txtpicno, p;
        QString txtyes;
    };
    Boxes boxes() const { return {rows, txtpicno, p, txtyes}; }
    struct Typed {
        Boxes now, kept;
    };
    Typed typed() const { return {boxes(), m_keptBoxes}; }
    // Lays the boxes the user changed over the word on show: a text typed replaces the word's own
    // only where it holds something (a placeholder such as "?..." or "Write..." only over another
    // one), a row picked in ABBREVIATIONS comes whole, a pronunciation symbol by its slot. The
    // names of the boxes whose text changed, in the form's order, as the screen names them.
    QStringList layOver(const Typed& typed);
    // The word as it was before a lay-over, back on show.
    void restore(const Boxes& b);

    // The timer's save was refused because of this box's text: true the first time, so that
    // the user is told once, and again only after the text could be stored or another box is
    // refused.
    bool firstRefusal(const QString& box) {
        if (box == m_toldRefusal) return false;
        m_toldRefusal = box;
        return true;
    }
    void refusalCleared() { m_toldRefusal.clear(); }

    // Routines call this once they are done with the boxes.
    void tellChanged() { emit changed(); }
    void tellWordListChanged() { emit wordListChanged(); }

signals:
    void changed();
    void wordListChanged();

private:
    // Everything of the word on show that a save writes.
    QString image() const {
        QStringList parts;
        for (int i = 1; i <= kRows; ++i) {
            const DictRowBoxes& b = rows[i];
            parts << b.txt0 << QString::number(b.rowFlag) << b.txt1 << b.txt2 << b.txt3 << (i > 20 ? b.txt3Tip : QString());
        }
        for (int k = 1; k <= kPictures; ++k) parts << txtpicno[k];
        for (int k = 1; k <= kRegional; ++k) parts << mnuregi[k].caption << QString::number(mnuregi[k].visible);
        parts << txtyes;
        return parts.join(QChar(0));
    }

    QString m_kept = image();
    Boxes m_keptBoxes = boxes();
    bool m_autoSaveEdits = false;
    QString m_toldRefusal;
};

// The E-DICTIONARY's word in the context while the E-DICTIONARY is loaded: its side windows
// read and change it there. Null while the E-DICTIONARY is not loaded.
DictWordModel* dictionaryWord(AppContext& ctx);
// A fresh word for an E-DICTIONARY being made, held by it and by the context; and its end,
// when that window goes.
std::shared_ptr<DictWordModel> openDictionaryWord(AppContext& ctx);
void closeDictionaryWord(AppContext& ctx, const DictWordModel& word);
