#include "controls.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace plat {
namespace {
class EditPartName : public QObject {
public:
    explicit EditPartName(QComboBox* combo) : QObject(combo), m_combo(combo) {
        if (QLineEdit* e = combo->lineEdit()) {
            e->installEventFilter(this);
            follow();
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::FocusIn) follow();
        return false;
    }

private:
    void follow() {
        QLineEdit* e = m_combo->lineEdit();
        if (e && e->accessibleName() != m_combo->accessibleName()) e->setAccessibleName(m_combo->accessibleName());
    }
    QComboBox* m_combo;
};

class ListTakesEsc : public QObject {
public:
    explicit ListTakesEsc(QComboBox* list) : QObject(list), m_list(list) { list->view()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && m_list->view()->isVisible()) {
            e->accept();
            m_list->hidePopup();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QComboBox* m_list;
};
} // namespace

void nameEditPart(QComboBox* combo) { new EditPartName(combo); }

QLineEdit* hiddenBox(QWidget* parent, const QString& name, const QString& text, int maxLength) {
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(name);
    if (maxLength > 0) t->setMaxLength(maxLength);
    t->hide();
    return t;
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text) {
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(name);
    return t;
}

QComboBox* makeCombo(QWidget* parent, const QString& name, ComboKind kind, const QString& tip) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(kind == ComboKind::Editable);
    if (kind == ComboKind::Editable) nameEditPart(c);
    if (!tip.isEmpty()) c->setToolTip(tip);
    return c;
}

QAction* makeAction(QObject* parent, const QString& name, const QString& caption) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(name);
    return a;
}

QAction* menuAction(QWidget* menuOrBar, const QString& name, const QString& caption) {
    QAction* a = makeAction(menuOrBar, name, caption);
    menuOrBar->addAction(a);
    return a;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy, const QString& tip) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    if (buddy) l->setBuddy(buddy);
    if (!tip.isEmpty()) l->setToolTip(tip);
    return l;
}

QRadioButton* roundButton(QWidget* parent, const QString& name) {
    auto* b = new QRadioButton(parent);
    b->setObjectName(name);
    b->setCheckable(false);
    // Left in a group, the arrow keys would press the next round button of the window.
    b->setAutoExclusive(false);
    return b;
}

void listsTakeTheirEsc(QWidget* parent) {
    for (QComboBox* c : parent->findChildren<QComboBox*>()) new ListTakesEsc(c);
}

void escGoesBack(QWidget* window, QAction* back) {
    QList<QKeySequence> keys = back->shortcuts();
    keys << QKeySequence(Qt::Key_Escape);
    back->setShortcuts(keys);
    // Held by the window itself too: a menu standing in for another's entry (QAction::setMenu)
    // is on no bar, and the keys of its entries would reach nothing.
    if (!window->actions().contains(back)) window->addAction(back);
    listsTakeTheirEsc(window);
}

namespace {
// An Alt letter shared by entries of the bar goes to them in turn, hidden ones too: it goes to the
// one entry in sight that has it.
class LetterInSight : public QObject {
public:
    explicit LetterInSight(QMenuBar* bar) : QObject(bar), m_bar(bar) {
        setObjectName(QStringLiteral("kvLetterInSight"));
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != m_bar || e->type() != QEvent::Shortcut) return false;
        auto* se = static_cast<QShortcutEvent*>(e);
        if (!se->isAmbiguous()) return false;
        QList<QAction*> inSight;
        for (QAction* a : m_bar->actions())
            if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == se->key()) inSight << a;
        if (inSight.size() != 1) return false;
        m_bar->setActiveAction(inSight.front());
        // Opened by its letter, a menu has its first entry current, as Qt's own letter leaves it:
        // Enter runs that entry and Down goes on to the second.
        if (QMenu* menu = inSight.front()->menu())
            for (QAction* entry : menu->actions())
                if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                    menu->setActiveAction(entry);
                    break;
                }
        return true;
    }

private:
    QMenuBar* m_bar;
};
} // namespace

void hiddenEntriesTakeNoLetter(QWidget* menuBar) {
    auto* bar = qobject_cast<QMenuBar*>(menuBar);
    if (!bar || bar->findChild<LetterInSight*>(QStringLiteral("kvLetterInSight"), Qt::FindDirectChildrenOnly)) return;
    new LetterInSight(bar);
}

void nameAfter(QWidget* control, const QString& caption) {
    QString name = QString(caption).remove(u'&').trimmed();
    if (name.endsWith(u':')) name.chop(1);
    control->setAccessibleName(name.trimmed());
}
} // namespace plat
