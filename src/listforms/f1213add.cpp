#include "f1213add.h"

#include "f1210mnu.h"
#include "f1211cls.h"
#include "f1214sub.h"
#include "f1215les.h"
#include "lists/listedit.h"
#include "m1201act.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"

#include <QApplication>

using namespace plat;

namespace {
void unloadListForm(int formNo) {
    switch (formNo) {
    case 1: Forms::unload<f1211cls>(); break;
    case 2: Forms::unload<f1214sub>(); break;
    case 3: Forms::unload<f1215les>(); break;
    case 4: Forms::unload<f1210mnu>(); break;
    default: break;
    }
}
} // namespace

f1213add::f1213add(AppContext& ctx) : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), m_ctx(ctx) {
    setObjectName(QStringLiteral("f1213add"));
    setWindowTitle(QStringLiteral("ADD / REMOVE"));
    plat::announceAsDialog(this);
    plat::setBackColor(this, QColor(255, 128, 128));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    const char* captions[] = {"Add", "Remove", "Cancel"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new ClickLabel(QLatin1String(captions[i]), this);
        l->setObjectName(controlName("lbl1", i));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setToolTip(QStringLiteral("Click Me"));
        plat::setBackColor(l, i == 2 ? QColor(Qt::white) : QApplication::palette().color(QPalette::Window));
        plat::setForeColor(l, QColor(255, 0, 0));
        QFont lf(QStringLiteral("Times New Roman"));
        lf.setPointSizeF(9.75);
        lf.setBold(true);
        l->setFont(lf);
        connect(l, &ClickLabel::clicked, this, [this, i] { lbl1_Click(i); });
        lbl1[i] = l;
    }
    // The pop-up's only ways on are its captions: keys reach them, and Esc is Cancel.
    answerCaptionKeys(this, {{lbl1[0], u'A'}, {lbl1[1], u'R'}, {lbl1[2], u'C'}});
    layOut();
}

void f1213add::layOut() {
    try {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const AddRemoveLayout L = LayoutAddRemove(sm);
        placeTwips(this, L.form);
        for (int i = 0; i < 3; ++i) placeTwips(lbl1[i], L.lbl1[i]);
    } catch (const std::exception&) {
        say(QStringLiteral("FNotResponding"));
    }
}

void f1213add::setCaller(int row, int formNo, const QString& name, const SelectionRecord& sel, ListForm* form) {
    m_row = row;
    m_callerNo = formNo;
    m_name = name;
    m_sel = sel;
    m_caller = form;
    // The list form's own small window: the window manager keeps it above the form and with it,
    // and it goes when the form is unloaded.
    if (form && parentWidget() != form) setParent(form, windowFlags());
}

void f1213add::lbl1_Click(int index) {
    const int16_t formNo = int16_t(m_callerNo);
    try {
        const int16_t row = int16_t(m_row);
        const QString& name = m_name;
        int16_t refused = 0;
        int16_t notAdded = 0;
        if (index == 0 || index == 1) {
            // The names of subjects, lessons and menus are the captions of the form that
            // opened the pop-up, and its selection names the list.
            if (formNo >= 2 && formNo <= 4 && !m_caller)
                throw std::runtime_error("the list form is gone");
            const BookPath path = BookPath::from(m_sel);
            AppContext& ctx = m_ctx;
            if (index == 0) {
                switch (formNo) {
                case 1:
                    if (ReAddClass(ctx, row, refused) != 0) notAdded = AddClass(ctx, row, name, refused);
                    break;
                case 2:
                    if (ReAddSubject(ctx, row, refused, path) != 0) notAdded = AddSubject(ctx, row, refused, path, *m_caller);
                    break;
                case 3:
                    if (ReAddLesson(ctx, row, refused, path) != 0) notAdded = AddLesson(ctx, row, refused, path, *m_caller);
                    break;
                case 4:
                    if (ReAddMenu(ctx, row, refused, path) != 0) notAdded = AddMenu(ctx, row, refused, path, *m_caller);
                    break;
                default: break;
                }
            } else {
                switch (formNo) {
                case 1: RemoveClass(ctx, row, name); break;
                case 2: RemoveSubject(ctx, row, path); break;
                case 3: RemoveLesson(ctx, row, path); break;
                case 4: RemoveMenu(ctx, row, path); break;
                default: break;
                }
            }
        }
        // An add that was refused or failed (said why: the list in use by another copy, a
        // name the list can't keep) leaves the list form and the pop-up up to try again.
        if (notAdded != 0) return;
    } catch (const std::exception&) {
        say(QStringLiteral("ItemNotAdded"));
        return;
    }
    unloadListForm(formNo);
    Forms::unload(this);
}
