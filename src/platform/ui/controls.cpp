#include "controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QTimer>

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
    explicit ListTakesEsc(QComboBox* list) : QObject(list), m_list(list) {
        setObjectName(QStringLiteral("kvListTakesEsc"));
        list->view()->installEventFilter(this);
    }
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
constexpr const char* kChosenName = "kvChosenNotStepped";

// Keys and the wheel in the closed list step from entry to entry: each goes to the list as
// usual, and an `activated` it brings is told as a step. Enter there chooses an entry that acts,
// as Enter in the open list does (a list one types into takes Enter in its edit part, which
// chooses the entry typed). A list whose entries only show as they are stepped onto
// (`showsChosen`) shows its chosen entry again when the keys leave it without a choice.
class ChosenNotStepped : public QObject {
public:
    ChosenNotStepped(QComboBox* list, std::function<void(ListEntry)> handler, std::function<bool(const QString&)> acts, bool showsChosen)
        : QObject(list), m_list(list), m_handler(std::move(handler)), m_acts(std::move(acts)), m_showsChosen(showsChosen) {
        // Named for `showChosen`, and for the tests that find the lists stepping only shows.
        setObjectName(QLatin1String(showsChosen ? kChosenName : "kvChosenWhenActing"));
        m_chosen = list->currentIndex();
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, [this] { take(m_inside ? ListEntry::SteppedOnto : ListEntry::Chosen); });
        // Whatever the window itself puts in the list (filled, emptied, set back) is its choice.
        connect(list, &QComboBox::currentIndexChanged, this, [this](int index) {
            // A screen reader reads the open list's selection as the list's entry: it follows
            // the entry shown, also one the window sets back (a No to its question).
            selectInView();
            if (m_inside) return;
            m_chosen = index;
        });
    }
    void showChosen() {
        if (m_showsChosen && m_list->currentIndex() != m_chosen && m_chosen < m_list->count()) m_list->setCurrentIndex(m_chosen);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_list && e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
            showChosen();
            return false;
        }
        // Asked first: the list's view is made on its first asking, which sends the list an event.
        if (watched != m_list || m_inside || (e->type() != QEvent::KeyPress && e->type() != QEvent::Wheel)) return false;
        if (m_list->view()->isVisible()) return false;
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !mods) {
                const int index = m_list->currentIndex();
                if (m_list->isEditable() || index < 0 || !m_acts(m_list->currentText())) return false;
                e->accept();
                take(ListEntry::Chosen);
                return true;
            }
            // The keys that step: the arrows and their kin, and a letter typed to find an entry.
            static const QList<int> steps = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const bool letter = !k->text().isEmpty() && k->text().at(0).isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (!(steps.contains(k->key()) && !(mods & Qt::AltModifier)) && !letter) return false;
        }
        // Delivered here and now, parents included where the list passes the event on, as it
        // would have been: only the telling is new.
        QPointer<ChosenNotStepped> self = this;
        m_inside = true;
        QCoreApplication::sendEvent(m_list, e);
        if (self) m_inside = false;
        e->accept();
        return true;
    }

private:
    void selectInView() {
        QItemSelectionModel* selection = m_list->view()->selectionModel();
        if (!selection) return;
        const QModelIndex shown = m_list->model()->index(m_list->currentIndex(), m_list->modelColumn(), m_list->rootModelIndex());
        if (shown.isValid()) selection->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect);
        else selection->clear();
    }
    void take(ListEntry how) {
        if (how == ListEntry::Chosen) m_chosen = m_list->currentIndex();
        m_handler(how);
    }
    QComboBox* m_list;
    std::function<void(ListEntry)> m_handler;
    std::function<bool(const QString&)> m_acts;
    bool m_showsChosen;
    bool m_inside = false;
    int m_chosen = -1;
};
} // namespace

void onChosen(QComboBox* list, std::function<void()> chosen) {
    new ChosenNotStepped(
        list, [chosen = std::move(chosen)](ListEntry how) {
            if (how == ListEntry::Chosen) chosen();
        },
        [](const QString&) { return true; }, true);
}

void onEntry(QComboBox* list, std::function<void(ListEntry)> handler, std::function<bool(const QString&)> acts) {
    new ChosenNotStepped(list, std::move(handler), std::move(acts), false);
}

void showChosen(QComboBox* list) {
    if (auto* rule = list->findChild<ChosenNotStepped*>(QLatin1String(kChosenName), Qt::FindDirectChildrenOnly)) rule->showChosen();
}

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
    for (QComboBox* c : parent->findChildren<QComboBox*>())
        if (!c->findChild<QObject*>(QStringLiteral("kvListTakesEsc"), Qt::FindDirectChildrenOnly)) new ListTakesEsc(c);
}

void escGoesBack(QWidget* window, QAction* back) {
    QList<QKeySequence> keys = back->shortcuts();
    keys << QKeySequence(Qt::Key_Escape);
    back->setShortcuts(keys);
    // Held by the window itself too: a menu standing in for another's entry (QAction::setMenu)
    // is on no bar, and the keys of its entries would reach nothing.
    if (!window->actions().contains(back)) window->addAction(back);
    listsTakeTheirEsc(window);
    // A window is called here before the rest of its controls are made: the lists made after it
    // take their Esc too, or Esc closing an open list would leave the window.
    QTimer::singleShot(0, window, [window] { listsTakeTheirEsc(window); });
}

namespace {
// An Alt letter shared by entries of the bar goes to them in turn, hidden ones too: it goes to the
// one entry in sight that has it. Shared by several in sight, it highlights them in turn (opening
// and running none), the keys in the bar meanwhile; Enter then takes the one highlighted (its menu
// opened, or the entry run), Esc leaves it, the keys back where they were.
class LetterInSight : public QObject {
public:
    explicit LetterInSight(QMenuBar* bar) : QObject(bar), m_bar(bar) {
        setObjectName(QStringLiteral("kvLetterInSight"));
        bar->installEventFilter(this);
        for (QAction* a : bar->actions()) watchMenu(a->menu());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != m_bar) {
            // One of the bar's menus, opened by a shared letter: that letter again goes on.
            // (Alt pressed in it closes it before the letter comes: the letter goes on from it.)
            auto* menu = qobject_cast<QMenu*>(o);
            if (!menu || e->type() != QEvent::KeyPress) return false;
            const auto& k = *static_cast<QKeyEvent*>(e);
            m_altInOpened = m_opened && menu == m_opened->menu() && k.key() == Qt::Key_Alt;
            if (stepInMenu(menu, k)) return true;
            return m_bar->activeAction() == menu->menuAction() && fromOpenMenu(k);
        }
        if (m_stepping && e->type() == QEvent::KeyPress) return stepKey(*static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::KeyPress && fromOpenMenu(*static_cast<QKeyEvent*>(e))) return true;
        if (m_stepping && e->type() == QEvent::FocusOut) {
            m_stepping = false;
            m_keysWereAt = nullptr;
            return false;
        }
        if (e->type() != QEvent::Shortcut) return false;
        auto* se = static_cast<QShortcutEvent*>(e);
        const QList<QAction*> inSight = inSightWith(se->key());
        // A letter only entries out of sight have takes nothing: the keys stay where they were.
        if (inSight.isEmpty()) return true;
        if (!se->isAmbiguous()) return false;
        if (inSight.size() > 1) return highlightNext(se->key());
        // The one entry in sight: a menu opens, an entry that acts runs, as its letter alone does.
        if (inSight.front()->menu()) open(inSight.front());
        else inSight.front()->trigger();
        return true;
    }

private:
    void watchMenu(QMenu* menu) {
        if (!menu) return;
        menu->installEventFilter(this);
        for (QAction* a : menu->actions()) watchMenu(a->menu());
    }
    static bool isLetter(int key) { return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9); }
    // A letter in an open menu goes to the entries in sight that have it (hidden and disabled
    // ones do not count): one is taken as Enter takes it (a submenu opened); several are
    // highlighted in turn, a submenu among them not opened, until Enter.
    bool stepInMenu(QMenu* menu, const QKeyEvent& k) {
        if (!isLetter(k.key()) || (k.modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier))) return false;
        const QKeySequence alt(QKeyCombination(Qt::AltModifier, Qt::Key(k.key())));
        QList<QAction*> inSight;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && QKeySequence::mnemonic(a->text()) == alt) inSight << a;
        if (inSight.isEmpty()) return false;
        QAction* next = inSight.value((inSight.indexOf(menu->activeAction()) + 1) % inSight.size());
        const auto send = [menu](Qt::Key key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &press);
        };
        // Down, as the user would step: no submenu opens on the way.
        for (qsizetype steps = menu->actions().size(); steps > 0 && menu->activeAction() != next; --steps) send(Qt::Key_Down);
        if (inSight.size() == 1 && menu->activeAction() == next) send(Qt::Key_Return);
        return true;
    }
    QList<QAction*> inSightWith(const QKeySequence& alt) const {
        QList<QAction*> inSight;
        for (QAction* a : m_bar->actions())
            if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == alt) inSight << a;
        return inSight;
    }
    // Opened by its letter, a menu has its first entry current, as Qt's own letter leaves it:
    // Enter runs that entry and Down goes on to the second.
    void open(QAction* a) {
        if (a->menu()) a->menu()->installEventFilter(this);
        m_opened = a;
        m_bar->setActiveAction(a);
        // Down, as the user would press it: the first entry current, a submenu there not opened.
        if (QMenu* menu = a->menu(); menu && !menu->activeAction()) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &down);
        }
    }
    // The next entry that shares the letter after the one current: an entry that acts is only
    // highlighted, the keys in the bar until Enter or Esc; a menu opens with its first entry
    // current, and the letter pressed in it again goes on to the next (Qt hands the menu's
    // unused keys to its bar).
    bool highlightNext(const QKeySequence& alt) {
        const QList<QAction*> inSight = inSightWith(alt);
        // The menu this opened is current while it is open (or was, until Alt was pressed in it).
        QAction* current = m_bar->activeAction();
        if ((!current || !inSight.contains(current)) && m_opened && m_opened->menu() && (m_opened->menu()->isVisible() || m_altInOpened))
            current = m_opened;
        m_altInOpened = false;
        QAction* next = inSight.value((inSight.indexOf(current) + 1) % inSight.size());
        if (current && current->menu()) current->menu()->hide();
        if (next->menu()) {
            if (m_stepping) leave();
            open(next);
            return true;
        }
        if (!m_stepping) {
            m_keysWereAt = QApplication::focusWidget();
            m_bar->setFocus(Qt::MenuBarFocusReason);
            m_stepping = true;
        }
        m_bar->setActiveAction(next);
        return true;
    }
    // A letter with Alt that reached the bar from one of its open menus.
    bool fromOpenMenu(const QKeyEvent& k) {
        if (!(k.modifiers() & Qt::AltModifier) || !m_bar->activeAction() || !m_bar->activeAction()->menu()) return false;
        const QKeySequence alt(QKeyCombination(Qt::AltModifier, Qt::Key(k.key())));
        const QList<QAction*> inSight = inSightWith(alt);
        if (inSight.size() < 2 || !inSight.contains(m_bar->activeAction())) return false;
        return highlightNext(alt);
    }
    void leave() {
        m_stepping = false;
        QPointer<QWidget> back = m_keysWereAt;
        m_keysWereAt = nullptr;
        if (back) back->setFocus(Qt::MenuBarFocusReason);
        else m_bar->clearFocus();
    }
    bool stepKey(const QKeyEvent& k) {
        QAction* current = m_bar->activeAction();
        switch (k.key()) {
        case Qt::Key_Escape:
            leave();
            m_bar->setActiveAction(nullptr);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            leave();
            if (!current || !current->isEnabled()) return true;
            if (current->menu()) open(current);
            else {
                m_bar->setActiveAction(nullptr);
                current->trigger();
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Alt:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta: return false;
        default: break;
        }
        // A letter (with Alt or without) steps on among the entries sharing it, or takes the one
        // entry that has it; any other key leaves the bar to the window.
        if (isLetter(k.key()) && !(k.modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier))) {
            const QKeySequence alt(QKeyCombination(Qt::AltModifier, Qt::Key(k.key())));
            const QList<QAction*> inSight = inSightWith(alt);
            if (inSight.size() > 1) return highlightNext(alt);
            if (inSight.size() == 1) {
                leave();
                if (inSight.front()->menu()) open(inSight.front());
                else {
                    m_bar->setActiveAction(nullptr);
                    inSight.front()->trigger();
                }
            }
            return true;
        }
        leave();
        m_bar->setActiveAction(nullptr);
        return false;
    }

    bool m_stepping = false;
    QPointer<QWidget> m_keysWereAt;
    QPointer<QAction> m_opened;
    bool m_altInOpened = false;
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
