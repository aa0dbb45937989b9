/*
 * Reads and changes the font, colours, style, border and text of widgets, and reports a missing or
 * unsuitable widget through fail. The colour, font and style setters first go through forColour or
 * forFont, which fix the look of a form's children so that they do not inherit the change.
 * WidgetTitleBox puts these functions behind one heading widget and is bound in the FormTable
 * under a form number until it is destroyed.
 */
#include "formatwidgets.h"

#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace fmtui {
namespace {
// Hands the pointer back, so the null test can stand inside another call's argument.
template <class W> W* need(W* w) {
    if (!w) fail(QStringLiteral("no control"));
    return w;
}

// A window, or a screen in the main window's work area.
bool isForm(const QWidget* w) {
    return w->isWindow() || plat::Forms::openForms().contains(const_cast<QWidget*>(w));
}

// Qt hands a widget's palette and font down to its children; a form's own look must not
// reach its controls, so they keep what they show now. (A control's inner parts, such as a
// text edit's viewport, follow their control as usual.)
void pinChildren(QWidget* w, bool palette, bool font) {
    // For an ordinary control nothing is pinned, so its inner parts still take over the change.
    if (!isForm(w)) return;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Qt does not normally pass a parent's palette or font on to a separate window, so such a
        // child needs no pinning.
        if (c->isWindow()) continue;
        if (palette) {
            QPalette p = c->palette();
            // With all bits set, Qt treats each colour as set on the child itself, and a later
            // change of the parent's palette no longer replaces it. The font mask below does the
            // same for font properties.
            p.setResolveMask(~QPalette::ResolveMask(0));
            c->setPalette(p);
        }
        if (font) {
            QFont f = c->font();
            f.setResolveMask(QFont::AllPropertiesResolved);
            c->setFont(f);
        }
    }
}

// Used as an argument of the plat setter, so the children are pinned before the form changes;
// afterwards they would already have inherited the new look.
QWidget* forColour(QWidget* w) {
    pinChildren(need(w), true, false);
    return w;
}

QWidget* forFont(QWidget* w) {
    pinChildren(need(w), false, true);
    return w;
}

// Faces to use for a name the system lacks, the nearest first.
struct Faces {
    const char* name;
    QStringList similar;
};
const QStringList kSerif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"),
                         QStringLiteral("DejaVu Serif"), QStringLiteral("FreeSerif"), QStringLiteral("Noto Serif")};
const QStringList kSans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                        QStringLiteral("DejaVu Sans"), QStringLiteral("FreeSans"), QStringLiteral("Noto Sans")};
const QStringList kMono{QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("Nimbus Mono PS"),
                        QStringLiteral("DejaVu Sans Mono"), QStringLiteral("FreeMono"), QStringLiteral("Noto Mono")};
} // namespace

void setForeColor(QWidget* w, int32_t value) { plat::setForeColor(forColour(w), value); }
void setBackColor(QWidget* w, int32_t value) {
    plat::setBackColor(forColour(w), value);
    plat::keepTextReadable(w);
    // A form's colour fills its window to the edge, the menu strip too, as one surface.
    auto* form = qobject_cast<QMainWindow*>(w);
    if (!form || !isForm(form)) return;
    for (QWidget* part : {form->menuWidget(), form->centralWidget()})
        if (part) plat::setBackColor(part, value);
    // The strip's entries are text on that colour; the work area's controls keep their own.
    if (form->menuWidget()) plat::keepTextReadable(form->menuWidget());
}
int32_t foreColor(const QWidget* w) { return plat::foreColor(need(w)); }
int32_t backColor(const QWidget* w) { return plat::backColor(need(w)); }

void setFontName(QWidget* w, const QString& name) {
    need(w);
    const QString family = plat::trimBlanks(name);
    if (family.isEmpty()) fail(QStringLiteral("invalid font name"));
    // The substitutions have to be known before the font is set, so that a family the system lacks
    // finds a similar face.
    InstallFontFaces();
    plat::setFontName(forFont(w), family);
}

void setFontSize(QWidget* w, double points) {
    need(w);
    // Written as a negated test so that NaN is refused as well as zero and negative sizes.
    if (!(points > 0)) fail(QStringLiteral("invalid font size"));
    plat::setFontSize(forFont(w), points);
}

bool hasStyle(const QWidget* w, int16_t subKind) { return plat::hasStyle(need(w), subKind); }

void setStyle(QWidget* w, int16_t subKind, bool on) {
    // A sub-kind outside 0 to 2, such as 99, changes nothing, but a null widget still fails.
    if (subKind < 0 || subKind > 2) {
        need(w);
        return;
    }
    plat::setStyle(forFont(w), subKind, on);
}

void ToggleStyleInto(QWidget* w, int16_t subKind, FormatRecord& r) {
    // Unlike setStyle, this returns before the null test, so an unknown sub-kind is ignored even
    // without a widget. The record is then left as it was.
    if (subKind < 0 || subKind > 2) return;
    plat::toggleStyleInto(forFont(w), subKind, r.Italic, r.Bold, r.Underline);
}

int16_t borderStyle(const QWidget* w) {
    need(w);
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->hasFrame() ? 1 : 0;
    // Any frame shape other than NoFrame counts as a border, and labels and text edits are judged
    // here too, since they are QFrames.
    if (auto* f = qobject_cast<const QFrame*>(w)) return f->frameShape() == QFrame::NoFrame ? 0 : 1;
    fail(QStringLiteral("no border style"));
}

void setBorderStyle(QWidget* w, int16_t style) {
    need(w);
    if (style != 0 && style != 1) fail(QStringLiteral("invalid border style"));
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setFrame(style == 1);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // The label test has to come before the QFrame one: a QLabel is also a QFrame and would
        // otherwise get the sunken panel instead of the plain box.
        l->setFrameShape(style == 1 ? QFrame::Box : QFrame::NoFrame);
    } else if (auto* f = qobject_cast<QFrame*>(w)) {
        f->setFrameShape(style == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
        if (style == 1) f->setFrameShadow(QFrame::Sunken);
    } else {
        fail(QStringLiteral("no border style"));
    }
}

void InstallFontFaces() {
    // Qt keeps the substitutions for the program's life; a name that has them was done by an
    // earlier call, so a second call changes nothing and no flag is needed.
    static const Faces kFaces[] = {
        {"Times New Roman", kSerif}, {"MS Serif", kSerif},     {"Times", kSerif},          {"Georgia", kSerif},
        {"Arial", kSans},            {"MS Sans Serif", kSans}, {"Microsoft Sans Serif", kSans},
        {"Tahoma", kSans},           {"Verdana", kSans},       {"Courier New", kMono},     {"Courier", kMono},
    };
    QStringList todo;
    for (const Faces& f : kFaces)
        if (QFont::substitutes(QString::fromLatin1(f.name)).isEmpty()) todo << QString::fromLatin1(f.name);
    // The list of installed families is fetched only when some name still has no substitutes.
    if (todo.isEmpty()) return;
    const QStringList have = QFontDatabase::families();
    for (const Faces& f : kFaces) {
        const QString name = QString::fromLatin1(f.name);
        // A family the system has keeps its own face and gets no substitute.
        if (!todo.contains(name) || have.contains(name, Qt::CaseInsensitive)) continue;
        // The order of preference is kept: with only DejaVu Sans and Noto Sans installed, a
        // missing Arial gets those two, DejaVu Sans first. With none installed, nothing is
        // entered.
        QStringList present;
        for (const QString& s : f.similar)
            if (have.contains(s, Qt::CaseInsensitive)) present << s;
        if (!present.isEmpty()) QFont::insertSubstitutions(name, present);
    }
}

// The box becomes the parent, so Qt deletes this object along with it, and the destructor then
// takes it out of the form table.
WidgetTitleBox::WidgetTitleBox(FormTable& forms, int32_t formNo, QWidget* box) : QObject(box), m_box(box), m_forms(&forms) {
    forms.bindTitle(formNo, this);
}

WidgetTitleBox::~WidgetTitleBox() {
    if (m_forms) m_forms->unbindTitle(this);
}

// The text edits give plain text, without their formatting. The QLineEdit, QTextEdit,
// QPlainTextEdit and QLabel accepted here are the same four that setControlText can write.
QString controlText(const QWidget* w) {
    need(w);
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    fail(QStringLiteral("not a text box"));
}

void setControlText(QWidget* w, const QString& s) {
    need(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(s);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(s);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(s);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(s);
    else fail(QStringLiteral("not a text box"));
}

// The accessors below reach the widget through here, so a call after it is gone ends in a failure
// instead of using a null pointer.
QWidget* WidgetTitleBox::box() const {
    if (!m_box) fail(QStringLiteral("heading box is gone"));
    return m_box;
}

QString WidgetTitleBox::text() const { return controlText(box()); }
void WidgetTitleBox::setText(const QString& s) { setControlText(box(), s); }

// QFont gives the family that was asked for, not the face used in its place, so a substituted
// Arial still reads as "Arial".
QString WidgetTitleBox::fontName() const { return box()->font().family(); }
void WidgetTitleBox::setFontName(const QString& name) { fmtui::setFontName(box(), name); }
// Qt returns -1 here when the font's size was set in pixels.
float WidgetTitleBox::fontSize() const { return float(box()->font().pointSizeF()); }
void WidgetTitleBox::setFontSize(float points) { fmtui::setFontSize(box(), points); }
bool WidgetTitleBox::italic() const { return hasStyle(box(), 0); }
void WidgetTitleBox::setItalic(bool on) { setStyle(box(), 0, on); }
bool WidgetTitleBox::bold() const { return hasStyle(box(), 1); }
void WidgetTitleBox::setBold(bool on) { setStyle(box(), 1, on); }
bool WidgetTitleBox::underline() const { return hasStyle(box(), 2); }
void WidgetTitleBox::setUnderline(bool on) { setStyle(box(), 2, on); }
int32_t WidgetTitleBox::foreColor() const { return fmtui::foreColor(box()); }
void WidgetTitleBox::setForeColor(int32_t c) { fmtui::setForeColor(box(), c); }
int32_t WidgetTitleBox::backColor() const { return fmtui::backColor(box()); }
void WidgetTitleBox::setBackColor(int32_t c) { fmtui::setBackColor(box(), c); }
}
