/*
 * Keeps the word open in the dictionary in a slot of the application context, and merges what a
 * user typed into a word whose boxes may have changed meanwhile. layOver carries over just the
 * differences between two snapshots of the boxes and names the rows that changed; restore puts a
 * whole snapshot back. Both work out the media check boxes again from rows 21 to 24 and end by
 * telling of the change.
 */
#include "dictwordmodel.h"

#include "platform/vbtext.h"
#include "suite/appcontext.h"

DictWordModel* dictionaryWord(AppContext& ctx) { return ctx.dictWordSlot().get(); }

std::shared_ptr<DictWordModel> openDictionaryWord(AppContext& ctx) {
    auto word = std::make_shared<DictWordModel>();
    ctx.dictWordSlot().set(word);
    return word;
}

// The slot is cleared only if it still holds this very word. Closing an older word after a newer
// was opened leaves the newer in place.
void closeDictionaryWord(AppContext& ctx, const DictWordModel& word) {
    if (ctx.dictWordSlot().get() == &word) ctx.dictWordSlot().set(nullptr);
}

bool DictWordModel::unchosen(const QString& text) { return plat::trimBlanks(text).startsWith(u'?'); }

namespace {
// A box that holds no text of the word: blank, "?..." or "Write..." waiting for a choice.
bool holdsNothing(const QString& text) {
    const QString t = plat::trimBlanks(text);
    return t.isEmpty() || DictWordModel::unchosen(t) || t == QLatin1String("Write...");
}
// A pronunciation slot's symbol; "0" (a fresh form's) and "p58" are both the blank one.
QString symbol(const QString& code) {
    const QString t = plat::trimBlanks(code);
    return t.isEmpty() || t == QLatin1String("0") ? QStringLiteral("p58") : t;
}
QString rowName(int row) {
    switch (row) {
    case 3: return QStringLiteral("Part of speech");
    case 21: return QStringLiteral("Audio file");
    case 22: return QStringLiteral("Document file");
    case 23: return QStringLiteral("Picture file");
    case 24: return QStringLiteral("Video file");
    default: return QStringLiteral("Meaning row %1").arg(row - 3);
    }
}
// The visible flags are not compared, so a row merely shown or hidden is not reported as changed.
bool sameRow(const DictRowBoxes& a, const DictRowBoxes& b) {
    return a.txt0 == b.txt0 && a.rowFlag == b.rowFlag && a.txt1 == b.txt1 && a.txt2 == b.txt2 && a.txt2Tip == b.txt2Tip &&
           a.txt3 == b.txt3 && a.txt3Tip == b.txt3Tip;
}
} // namespace

// typed.kept is the base and typed.now what the user made of it; a box equal in both leaves the
// word's own value alone.
QStringList DictWordModel::layOver(const Typed& typed) {
    const Boxes before = boxes();
    for (int i = 3; i <= kRows; ++i) {
        const DictRowBoxes &t = typed.now.rows[i], &k = typed.kept.rows[i];
        DictRowBoxes& r = rows[i];
        // A typed text wins, but an emptied box does not wipe out text: if "big" became "?", a row
        // now holding "huge" keeps it, while a blank row takes the "?".
        if (t.txt3 != k.txt3 && (!holdsNothing(t.txt3) || holdsNothing(r.txt3))) {
            r.txt3 = t.txt3;
            if (i == 3) r.txt3Tip = t.txt3Tip;  // the label of the part of speech picked
        }
        if (i >= 21 && t.txt3Tip != k.txt3Tip) r.txt3Tip = t.txt3Tip;  // the reading durations asked for
        // A meaning row picked in ABBREVIATIONS: its abbreviation, code, label and caption together.
        const bool picked = t.rowFlag != k.rowFlag || t.txt0 != k.txt0 || t.txt1 != k.txt1 || t.txt2 != k.txt2;
        // Only a row flagged 1 is carried over, so clearing a picked meaning row does not clear it
        // here.
        if (i >= 4 && i <= 20 && t.rowFlag == 1 && picked) {
            r.rowFlag = 1;
            r.txt0 = t.txt0, r.txt1 = t.txt1, r.txt2 = t.txt2, r.txt2Tip = t.txt2Tip;
            r.txt2Visible = r.txt3Visible = r.chklineVisible = r.opt1Visible = true;
        }
    }
    for (int k = 1; k <= kPictures; ++k) {
        const QString s = symbol(typed.now.txtpicno[k]);
        // A symbol set back to blank is not carried over. Comparing through symbol() keeps a
        // change from "0" to "p58" from counting as typing.
        if (s != symbol(typed.kept.txtpicno[k]) && s != QLatin1String("p58")) txtpicno[k] = typed.now.txtpicno[k], p[k] = typed.now.p[k];
    }
    if (typed.now.txtyes != typed.kept.txtyes && !plat::trimBlanks(typed.now.txtyes).isEmpty()) txtyes = typed.now.txtyes;
    const auto filled = [&](int i) { return !plat::trimBlanks(rows[i].txt3).isEmpty(); };
    chkaud = filled(21), chkdoc = filled(22), chkpic = filled(23), chkvid = filled(24);

    // The list is measured against the boxes before the merge, not against typed.kept, so typing
    // what the word already held is not reported.
    QStringList changed;
    for (int k = 1; k <= kPictures; ++k)
        if (symbol(txtpicno[k]) != symbol(before.txtpicno[k])) {
            changed << QStringLiteral("Pronunciation");
            break;
        }
    for (int i = 3; i <= kRows; ++i)
        if (!sameRow(rows[i], before.rows[i])) changed << rowName(i);
    if (txtyes != before.txtyes) changed << QStringLiteral("Learned Y/N");
    tellChanged();
    return changed;
}

void DictWordModel::restore(const Boxes& b) {
    rows = b.rows;
    txtpicno = b.txtpicno;
    p = b.p;
    txtyes = b.txtyes;
    const auto filled = [&](int i) { return !plat::trimBlanks(rows[i].txt3).isEmpty(); };
    chkaud = filled(21), chkdoc = filled(22), chkpic = filled(23), chkvid = filled(24);
    tellChanged();
}
