/*
 * Builds the window the FORMAT dialogs share and carries a pick from its list to the screen and
 * the settings file. A list's activated signal reaches cmb_Click, which calls the dialog's own
 * pick; pickRecord then reads the caller boxes, puts the one changed attribute in a record, runs
 * the screen's applier and stores the record. m_shown holds, by list, the entry that matches what
 * is stored, so that a failed store can put it back. fillLists has to run before showStoredLook,
 * which looks for the stored values among the entries.
 */
#include "formatdialog.h"

#include "formats/formatwidgets.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mtrap.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QKeySequence>
#include <cmath>

namespace {
constexpr int kMenuHeight = 300;  // the menu bar sits above the client layout
constexpr int kMargin = 240;
constexpr int kBoxHeight = 330;

const char* kCaptions[6] = {"Font Name:", "Style:", "Size:", "Color:", "Boarder Style:", "Visible:"};

bool oneRowPerList(FormatDialogKind k) { return k == FormatDialogKind::fformat1 || k == FormatDialogKind::f0908fmt; }

// Each pick changes the screen (a colour first asks fore or back), so a closed list never picks
// as keys or the wheel pass over it: they open it, and Enter or a click takes the entry.
class PickOnEnter : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the event before the combo box sees it, so the box's own key and
    // wheel handling, which would change the entry while the list is closed, does not run.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* box = static_cast<QComboBox*>(o);
        if (e->type() == QEvent::Wheel) return true;
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        // Combinations with Ctrl, Alt or Meta pass through to the box. Shift and the keypad flag
        // are let in because they come with capital letters and with the arrow keys of the number
        // pad.
        if (k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return QObject::eventFilter(o, e);
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            box->showPopup();
            return true;
        default: break;
        }
        const QString text = k->text();
        // Enter, Escape and Tab carry no printable text and the space bar gives a blank, so these
        // keep their usual handling.
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace()) return QObject::eventFilter(o, e);
        // A letter goes to the open list, whose entry it finds; Enter then takes it.
        box->showPopup();
        box->view()->keyboardSearch(text);
        return true;
    }
};
} // namespace

// All measures are twips. Two kinds have the fixed size 6000 by 4680, the other two follow the
// screen, and each window is centred: on a screen of 19200 by 10800 the fixed window starts at
// (6600, 3060).
FormatDialogLayout LayoutFormatDialog(FormatDialogKind kind, QSizeF screen) {
    FormatDialogLayout out;
    double w = 6000, h = 4680;
    if (kind == FormatDialogKind::f0602fmt) w = screen.width() / 2.0, h = screen.height() / 1.78;
    if (kind == FormatDialogKind::f1301fmt) w = screen.width() / 2.0, h = screen.height() / 2.0;
    const int wi = int(std::lround(w)), hi = int(std::lround(h));
    out.window = {int(std::lround((screen.width() - w) / 2.0)), int(std::lround((screen.height() - h) / 2.0)), wi, hi};
    out.menu = {0, 0, wi, kMenuHeight};

    const int top = kMenuHeight + kMargin;
    if (oneRowPerList(kind)) {
        // Label at the left, list to its right; the font list is the wide one.
        const int pitch = (hi - top - kMargin) / 6;
        // With the fixed size, pitch is (4680 - 540 - 240) / 6 = 650, so the rows start at 540,
        // 1190 and so on to 3790. The lists start at 1860, which leaves 3900 for the font list,
        // while the others stop at 2400.
        const int captionWidth = 1500, listLeft = kMargin + captionWidth + 120;
        // f0908fmt shows Size above Style. Only the rows are swapped; the list numbers stay,
        // because they are the change kinds.
        const int rowOf[6] = {0, kind == FormatDialogKind::f0908fmt ? 2 : 1, kind == FormatDialogKind::f0908fmt ? 1 : 2, 3, 4, 5};
        for (int k = 0; k < 6; ++k) {
            const int t = top + rowOf[k] * pitch;
            out.caption[k] = {kMargin, t, captionWidth, kBoxHeight};
            out.list[k] = {listLeft, t, k == 0 ? wi - listLeft - kMargin : std::min(2400, wi - listLeft - kMargin), kBoxHeight};
        }
    } else {
        // Two rows of three, each label above its list.
        const int colWidth = (wi - 4 * kMargin) / 3;
        // Four margins surround three columns: a window 9600 wide gives columns of 2880 that start
        // at 240, 3360 and 6480. Lists 0 to 2 fill the upper row and 3 to 5 the lower.
        const int pitch = (hi - top - kMargin) / 2;
        for (int k = 0; k < 6; ++k) {
            const int left = kMargin + (k % 3) * (colWidth + kMargin);
            const int t = top + (k / 3) * pitch;
            out.caption[k] = {left, t, colWidth, kBoxHeight};
            out.list[k] = {left, t + kBoxHeight + 60, colWidth, kBoxHeight};
        }
    }
    return out;
}

// The form table and the FILE AID table are held by QPointer, which turns null when its object is
// destroyed; that is why later code tests both before use.
FormatDialog::FormatDialog(AppContext& ctx, FormatDialogKind kind, const QString& name, const QString& caption,
                           const QStringList& boxTexts)
    : QWidget(nullptr, Qt::Window), m_ctx(ctx), m_kind(kind), m_forms(&ctx.forms()), m_aid(&ctx.fileAidTable()) {
    setObjectName(name);
    setWindowTitle(caption);
    menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));
    mnuback = menu->addAction(QStringLiteral("&Back"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    connect(mnuback, &QAction::triggered, this, &FormatDialog::mnuback_Click);

    const FormatDialogLayout lay = LayoutFormatDialog(kind, plat::screenTwips());
    for (int k = 0; k < 6; ++k) {
        auto* c = new QLineEdit(QString::fromLatin1(kCaptions[k]), this);
        c->setObjectName(plat::controlName("txtcap", k));
        c->setReadOnly(true);
        c->setFrame(false);
        c->setFocusPolicy(Qt::NoFocus);
        fmtui::setForeColor(c, fmtlists::rgb(255, 0, 0));
        fmtui::setBackColor(c, fmtlists::rgb(0, 255, 255));
        plat::placeTwips(c, lay.caption[k]);
        txtcap[k] = c;

        auto* box = new QComboBox(this);  // a drop-down list: choose only
        box->setObjectName(plat::controlName("cmb", k));
        box->setEditable(false);
        plat::placeTwips(box, lay.list[k]);
        // The box is the filter's parent, so the filter is deleted together with it.
        box->installEventFilter(new PickOnEnter(box));
        // Qt emits activated for a user's choice only, so the setCurrentIndex calls in this class
        // start no pick. It also comes when the same entry is chosen again, which a style needs in
        // order to toggle back.
        connect(box, &QComboBox::activated, this, [this, k] { cmb_Click(int16_t(k)); });
        cmb[k] = box;
        plat::nameAfter(c, c->text());
        plat::nameAfter(box, c->text());
    }
    for (int i = 0; i < boxTexts.size(); ++i) {
        auto* b = new QLineEdit(boxTexts[i], this);
        // The first text goes to box 3, so three texts fill txt[3] to txt[5]; an index without a
        // text stays null and must not be read.
        b->setObjectName(plat::controlName("txt", i + 3));
        b->setReadOnly(true);
        b->hide();
        txt[i + 3] = b;
    }
    plat::escGoesBack(this, mnuback);
    plat::placeTwips(menu, lay.menu);
    plat::placeTwips(this, lay.window);
    plat::announceAsDialog(this);
    // The dialogs' cyan behind red captions; the lists keep their own colours.
    fmtui::setBackColor(this, fmtlists::rgb(0, 255, 255));
}

void FormatDialog::fillLists() {
    cmb[0]->addItems(fmtlists::fontList(m_kind, plat::fontFamilies()));
    cmb[1]->addItems(fmtlists::styles(m_kind));
    cmb[2]->addItems(fmtlists::sizes());
    cmb[3]->addItems(fmtlists::colourNames(m_kind));
    // For the other kinds lists 4 and 5 stay empty as well as disabled, so chosen gives -1 for
    // them.
    if (m_kind == FormatDialogKind::fformat1 || m_kind == FormatDialogKind::f0602fmt) {
        cmb[4]->addItems(fmtlists::borders());
        cmb[5]->addItems(fmtlists::visibility());
    } else {
        cmb[4]->setEnabled(false);
        cmb[5]->setEnabled(false);
    }
    // Qt selects the first entry when an empty box gets its items, so the selection has to be
    // cleared after filling.
    for (QComboBox* c : cmb) c->setCurrentIndex(-1);  // nothing preselected
    m_shown.fill(-1);
}

// Clears the font, style, size and colour lists, then selects the stored values, so a missing or
// unread record leaves them empty. The border and visibility lists are not touched. A dialog that
// toggles shows just one style: with bold and italic both on, it shows Italic.
void FormatDialog::showStoredLook(int16_t recNo) {
    for (QComboBox* c : cmb)
        if (c->isEnabled() && c != cmb[4] && c != cmb[5]) c->setCurrentIndex(-1);
    FormatRecord r;
    r.RecNo = recNo;
    QString unread;
    // A record never stored (no font, no size) has no look to show.
    if (recNo > 0 && m_aid && ReadFormatRecord(*m_aid, r, &unread) == 0 &&
        (!plat::trimBlanks(r.FontName).isEmpty() || r.FontSize > 0)) {
        const QString font = plat::trimBlanks(r.FontName);
        for (int i = 0; i < cmb[0]->count() && !font.isEmpty(); ++i)
            if (plat::trimBlanks(cmb[0]->itemText(i)) == font) {
                cmb[0]->setCurrentIndex(i);
                break;
            }
        // A stored font this computer lacks is still the stored one: shown by its name, first in
        // the list, where choosing it stores it as it is.
        if (!font.isEmpty() && cmb[0]->currentIndex() < 0) {
            // The added name stays in the list while the dialog lives, so the next record with
            // this font finds it in the search above.
            cmb[0]->insertItem(0, font);
            cmb[0]->setCurrentIndex(0);
        }
        // f0908fmt sets one of its styles; the others toggle one, shown here when it is on.
        if (m_kind == FormatDialogKind::f0908fmt)
            cmb[1]->setCurrentIndex(r.Bold && r.Italic ? 3 : r.Bold ? 2 : r.Italic ? 1 : r.Underline ? 4 : 0);
        else
            cmb[1]->setCurrentIndex(r.Italic ? 0 : r.Bold ? 1 : r.Underline ? 2 : -1);
        // The 'g' format drops trailing zeros, so 12.0 becomes "12" and matches the listed text.
        if (const float size = ShownFontSize(r.FontSize); size > 0) {
            const QString shown = QString::number(double(size), 'g', 4);
            // A size between the listed ones (9.75) is shown as it is stored, in its place.
            if (cmb[2]->findText(shown) < 0) {
                // The new size goes before the first entry that is not smaller: 9.75 passes "1" to
                // "9" and lands at position 9, ahead of "10".
                int at = 0;
                while (at < cmb[2]->count() && cmb[2]->itemText(at).toDouble() < double(size)) ++at;
                cmb[2]->insertItem(at, shown);
            }
            cmb[2]->setCurrentIndex(cmb[2]->findText(shown));
        }
        // Positions in this list equal those in cmb[3], as colourNames is made from it. The first
        // equal value wins, so in fformat1 a stored Pink is shown as Magenta.
        const QList<NamedColour>& colours = fmtlists::colours(m_kind);
        for (qsizetype i = 0; i < colours.size(); ++i)
            if (colours[i].value == r.ForeColor) {
                cmb[3]->setCurrentIndex(int(i));
                break;
            }
    }
    // From here on these entries count as the stored ones, and notStored returns to them.
    for (size_t k = 0; k < cmb.size(); ++k) m_shown[k] = cmb[k]->currentIndex();
}

// Stops a call without a chosen entry, so pick and takeColour can use chosen as an index without
// testing for -1.
void FormatDialog::cmb_Click(int16_t index) {
    if (index < 0 || index > 5 || chosen(index) < 0) return;
    pick(index);
}

// pickRecord reads the caller boxes before it changes anything, so a failure here ends the pick
// with the screen and the file as they were.
int32_t FormatDialog::callerLong(int box) const {
    const std::optional<int32_t> n = plat::toInt32(plat::Val(txt[box]->text()));
    if (!n) fail(QStringLiteral("caller value out of range"));
    return *n;
}

bool FormatDialog::takeColour(FormatRecord& r, int16_t& subKind, BackColour back) const {
    using namespace plat;
    // The position in the list is the index into the colour table; the entry's text is not looked
    // at.
    const int32_t value = fmtlists::colours(kind()).at(chosen(3)).value;
    if (askYesNo(QStringLiteral("Is It Fore Color?"))) {
        r.ForeColor = value;
        subKind = r.ColorKind = 1;
        return true;
    }
    // With BackColour::Assume the first test is false, so the second question is not asked and the
    // colour becomes the back colour.
    if (back == BackColour::Ask &&
        !askYesNo(QStringLiteral("Is It Back Color?")))
        return false;
    r.BackColor = value;
    subKind = r.ColorKind = 2;
    return true;
}

int16_t FormatDialog::callerInt(int box) const {
    const std::optional<int16_t> n = plat::toInt16(plat::Val(txt[box]->text()));
    if (!n) fail(QStringLiteral("caller value out of range"));
    return *n;
}

// The order matters: the applier runs before the store because it may write into the record, as it
// does with a style's new state, and the store has to save that. The list's mark in m_shown moves
// only once the pick is taken.
void FormatDialog::pickRecord(int16_t list, const RecordPick& how) {
    using namespace plat;
    MessageRecord m;
    // Any failure ends the pick quietly; what was applied before it stays, and the store reports
    // its own failures.
    Trapped(m, "", trap::silent(0), [&]() -> int16_t {
        const int32_t formNo = callerLong(3);
        int16_t item = callerInt(4);
        const int16_t recNo = callerInt(5);

        FormatRecord r;
        if (how.defaults) InitFormatRecord(r);
        r.RecNo = recNo;
        r.ChangeKind = list;
        int16_t changeKind = list;
        int16_t subKind = 99;
        switch (list) {
        case fcFontName:
            r.FontName = fixedWidth(how.trimFontName ? trimBlanks(chosenText(0)) : chosenText(0), FormatRecord::kFontNameWidth);
            break;
        // The list position is the sub-kind itself: 0 italic, 1 bold, 2 underline. Whether the
        // style goes on or off is not known yet; the applier settles it.
        case fcStyle: subKind = r.ColorKind = int16_t(chosen(1)); break;
        case fcSize: {
            float size = float(Val(chosenText(2)));
            if (how.boundedSize) size = RowFontSize(size);
            r.FontSize = size;
            break;
        }
        case fcColour:
            // When the user declines both colours the pick ends here, before anything is applied
            // or stored.
            if (!takeColour(r, subKind, how.back)) return 0;
            break;
        case fcBorder:
            if (!how.bordersApply) return 0;
            r.Border = int16_t(chosen(4));
            break;
        case fcVisible:
            if (!how.bordersApply) return 0;
            r.Visible = chosen(5) == 0 ? kTrue : kFalse;
            break;
        default: return 0;
        }

        const std::optional<FormatTarget> target = m_forms ? m_forms->format(formNo) : std::nullopt;
        // A target without an accepts test serves every record; one without an applier serves
        // none.
        const bool serves = target && target->apply && (!target->accepts || target->accepts(recNo));
        // An unserved record ends an AsTheScreenSays pick, so past this line target is known to be
        // set for that rule. StoreAlways passes both tests even with no target, and then only the
        // store runs.
        if (how.dispatch == Dispatch::AsTheScreenSays && !serves) return 0;
        if (!target && how.dispatch == Dispatch::StoreWhenJoined) return 0;
        // The applier takes these by reference and may change them, so the picked values are kept
        // for undoing the change.
        const int16_t pickedItem = item, pickedKind = changeKind, pickedSub = subKind;
        if (serves) target->apply(item, changeKind, subKind, r);
        // A screen that keeps its changes to itself, or a lost FILE AID table, leaves nothing to
        // save; the pick still counts as taken and the list keeps it.
        if ((how.dispatch == Dispatch::AsTheScreenSays && !target->store) || !m_aid) {
            stored(list);
            return 0;
        }
        QString why;
        if (UpdateFormatRecord(*m_aid, r, &why) != 0) {
            notStored(list, why, [&] {
                if (!serves) return;
                // A style toggles: applied again, it toggles back. Anything else is set from the
                // record as stored.
                FormatRecord back = r;
                // For a style, back stays a copy of the record the applier has just filled. For
                // the rest it is read again, under the picked number, since the applier could have
                // altered the one in r.
                if (pickedKind != fcStyle) {
                    back.RecNo = recNo;
                    QString unread;
                    if (ReadFormatRecord(*m_aid, back, &unread) != 0) return;
                }
                // Fresh copies, because this second call may change its arguments too.
                int16_t i = pickedItem, k = pickedKind, sub = pickedSub;
                target->apply(i, k, sub, back);
            });
            return 0;
        }
        stored(list);
        if (how.dispatch == Dispatch::AsTheScreenSays && target->afterStore) target->afterStore(r);
        return 0;
    });
}

// If the size list showed 12 and a pick of 14 fails, it goes back to 12 without starting a new
// pick. The screen is put right before the message, because the message says that the stored look
// is shown.
void FormatDialog::notStored(int16_t list, const QString& why, const std::function<void()>& showStored) {
    cmb[size_t(list)]->setCurrentIndex(m_shown[size_t(list)]);
    showStored();
    if (!why.isEmpty())
        trap::sayLogged(trap::withCause(QStringLiteral("Format Not Saved"), why) +
                    QStringLiteral(". What is stored is shown."));
}

void FormatDialog::mnuback_Click() { plat::Forms::unload(this); }

// The scan covers the list as it stands, so a font that showStoredLook added counts as present.
// The try block includes load(), so a dialog that cannot be loaded also gives 1.
int16_t FontInDialogList(const std::function<FormatDialog*()>& load, const QString& name) {
    try {
        const QComboBox* fonts = load()->cmb[0];
        QStringList names;
        for (int i = 0; i < fonts->count(); ++i) names << fonts->itemText(i);
        return fmtlists::NameInList(names, name);
    } catch (...) {
        return 1;
    }
}
