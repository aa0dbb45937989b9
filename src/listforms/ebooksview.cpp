/*
 * Keeps a pointer to the registered e-books view and reads the texts of its boxes for callers that
 * don't know the window. The pointer is not owned, so whoever registers a view must call
 * setCurrent(nullptr) before the view is destroyed.
 */
#include "ebooksview.h"

int SlotCount(TestSlots which) { return which == TestSlots::Monthly ? 48 : 52; }

QString EBooksView::cmbclassText() const { return classBox().text(); }
QString EBooksView::cmbsubText() const { return subjectBox().text(); }
QString EBooksView::cmbunoText() const { return lessonBox().text(); }
QString EBooksView::cmbmenuText() const { return menuBox().text(); }

// Any level other than 2, 3 or 4 gives the class box.
BookBox& EBooksView::levelBox(int level) const {
    switch (level) {
    case 2: return subjectBox();
    case 3: return lessonBox();
    case 4: return menuBox();
    default: return classBox();
    }
}

namespace ebooks {
namespace {
EBooksView*& slot() {
    static EBooksView* v = nullptr;
    return v;
}
class NoBoxes : public SelectionBoxes {
public:
    QString cmbclassText() const override { return {}; }
    QString cmbsubText() const override { return {}; }
    QString cmbunoText() const override { return {}; }
    QString cmbmenuText() const override { return {}; }
};
} // namespace

EBooksView* current() { return slot(); }
void setCurrent(EBooksView* view) { slot() = view; }

const SelectionBoxes& selectionBoxes() {
    // Static, so the returned reference stays valid when no view is registered.
    static NoBoxes none;
    if (EBooksView* v = current()) return *v;
    return none;
}
} // namespace ebooks
