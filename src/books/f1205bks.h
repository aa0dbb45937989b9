#pragma once
// E-BOOKS form: the class, subject, lesson and question-menu boxes with their "Add/Remove"
// entries that open the list forms, the lesson title, the list of opened data files and the
// test selectors of the question on show.
#include "books/bookbox.h"
#include "platform/twips.h"
#include "suite/appcontext.h"
#include "suite/types.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QSizeF>
#include <array>
#include <memory>

// A combo box seen as a selection box. A sorted one keeps its entries in text order; choosing
// from code never counts as the user's choice, and a box that showed no entry keeps showing
// none when entries are added.
class ComboBoxView : public BookBox {
public:
    ComboBoxView(QComboBox* box, bool sorted) : m_box(box), m_sorted(sorted) {}
    QComboBox* box() const { return m_box; }
    QStringList items() const override;
    QString text() const override;
    void addItem(const QString& text) override;
    void removeItem(int index) override;
    void clear() override;
    void setEnabled(bool enabled) override;
private:
    QComboBox* m_box;
    bool m_sorted;
};

// Where the e-books form puts its controls, in twips, the scroll bar at its starting value: the
// window fills the usable screen, centred on the full one (screenTwips), and the choice column,
// the lesson title and the test selectors stand in bands a few height units apart.
struct EBooksLayout {
    plat::TwipsRect window;
    // The choice column, top to bottom: class, subject, lesson, menu, question.
    std::array<plat::TwipsRect, 5> lbl;    // lbl(0), lbl(2), lbl(4), lbl(6), lbl(10)
    std::array<plat::TwipsRect, 5> combo;  // cmbclass, cmbsub, cmbuno, cmbmenu, cmbpno
    plat::TwipsRect txtsol;                // the lesson title, txtsol(0)
    std::array<plat::TwipsRect, 3> opt;    // optwtest, optmtest, optexam
    std::array<plat::TwipsRect, 6> chk1;
    plat::TwipsRect chkasave, chkdel, cmbllen;
};
EBooksLayout LayoutEBooks(const ScreenMetrics& sm, const QSizeF& screenTwips);

class f1205bks : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    f1205bks();
    ~f1205bks() override;

    QWidget* body;
    QComboBox* cmbclass;
    QComboBox* cmbsub;
    QComboBox* cmbuno;
    QComboBox* cmbmenu;
    QComboBox* cmbpno;
    QComboBox* cmbllen;   // the opened data files (hidden until "&DataFlow")
    QComboBox* cmbwtest;  // test slots of the question on show: 52 weekly, 48 monthly, 52 examinations
    QComboBox* cmbmtest;
    QComboBox* cmbexm;
    std::array<QLineEdit*, 3> txtsol{};  // 0 is the lesson title
    QLineEdit* txtsavehdg;  // "1" when the lesson title changed since it was saved
    QLineEdit* txtpno;      // the number of the question on show
    std::array<QLabel*, 12> lbl{};
    std::array<QCheckBox*, 6> chk1{};
    QCheckBox* chkasave;
    QCheckBox* chkdel;
    QRadioButton* optwtest;
    QRadioButton* optmtest;
    QRadioButton* optexam;
    QMenu* mnubooks;
    QAction* mnusave;
    QAction* mnudflow;

    void cmbclass_Click();
    void cmbsub_Click();
    void cmbuno_Click();
    void cmbmenu_Click();
    void txtsol_Change(int index);
    void mnusave_Click();
    void mnudflow_Click();
    void optwtest_Click();
    void optmtest_Click();
    void optexam_Click();

    BookBox& classBox() const { return *m_views[0]; }
    BookBox& subjectBox() const { return *m_views[1]; }
    BookBox& lessonBox() const { return *m_views[2]; }
    BookBox& menuBox() const { return *m_views[3]; }
    BookBox& numberBox() const { return *m_views[4]; }
    QStringList testSlots(TestSlots which) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void layOut();
    void showFileList();
    QComboBox* slotBox(TestSlots which) const;
    void showTestSlots(TestSlots which);
    // Opens a test form for the question on show with its slots ticked; true when shown.
    void openTests(TestSlots which, int tickBox);
    std::array<std::unique_ptr<ComboBoxView>, 5> m_views;
    SelectionModel& m_selection;
};

// Lets the rest of the suite reach the e-books form through the context: the home screen's
// book picture shows it, and reaching the list of opened data files creates it when it is not open.
void InstallEBooks(AppContext& ctx);
