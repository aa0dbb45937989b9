#pragma once
// What the list routines and the list forms need of the e-books form: its four selection boxes
// (class, subject, lesson, question menu), the question-number box, the three test-slot lists
// and its "Auto Save" box. The e-books form implements these and registers itself while it is
// open; the routines never name the window.
#include "lists/classtree.h"
#include "lists/listviews.h"

#include <QString>
#include <QStringList>

inline constexpr const char* kAddRemove = "Add/Remove";

// One selection box: its entries and the chosen one. A sorted box gives an added entry its
// place by text.
class BookBox {
public:
    virtual ~BookBox() = default;
    virtual QStringList items() const = 0;
    virtual QString text() const = 0;
    virtual void addItem(const QString& text) = 0;
    virtual void removeItem(int index) = 0;
    virtual void clear() = 0;
    virtual void setEnabled(bool enabled) = 0;
    int count() const { return int(items().size()); }
};

// A box that is not on screen: the entries a selection box would hold, for a list whose
// e-books box shows another class, subject or lesson by now.
class DetachedBox : public BookBox {
public:
    QStringList items() const override { return m_items; }
    QString text() const override { return QString(); }
    void addItem(const QString& text) override { m_items.append(text); }
    void removeItem(int index) override {
        if (index >= 0 && index < m_items.size()) m_items.removeAt(index);
    }
    void clear() override { m_items.clear(); }
    void setEnabled(bool) override {}
private:
    QStringList m_items;
};

enum class TestSlots { Weekly, Monthly, Exam };
// Entries of each slot list: 52 weekly tests, 48 monthly tests, 52 examinations.
int SlotCount(TestSlots which);

class EBooksView : public SelectionBoxes {
public:
    virtual BookBox& classBox() const = 0;    // cmbclass
    virtual BookBox& subjectBox() const = 0;  // cmbsub
    virtual BookBox& lessonBox() const = 0;   // cmbuno
    virtual BookBox& menuBox() const = 0;     // cmbmenu
    virtual BookBox& numberBox() const = 0;   // cmbpno
    virtual QStringList testSlots(TestSlots which) const = 0;
    virtual void setTestSlots(TestSlots which, const QStringList& values) = 0;
    virtual void tickAutoSave() = 0;

    QString cmbclassText() const override;
    QString cmbsubText() const override;
    QString cmbunoText() const override;
    QString cmbmenuText() const override;
    // The box of a list level: 1 classes, 2 subjects, 3 lessons, 4 question menus.
    BookBox& levelBox(int level) const;
};

namespace ebooks {
// The open e-books form, or nullptr.
EBooksView* current();
void setCurrent(EBooksView* view);
// The texts of the open form's boxes, or empty texts when it is not open.
const SelectionBoxes& selectionBoxes();
} // namespace ebooks
