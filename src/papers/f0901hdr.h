#pragma once
// HEADINGS OF THE QUESTIONS: the class's seven heading lists, an editor for one heading, and
// "&Copy", which gives a PO column of the exam paper menu its code and heading.
#include "paperviews.h"
#include "platform/shownrecord.h"
#include "platform/leaving.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class f0901hdr : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    // Over the window that opens it, and gone with it (Forms::showOver).
    static constexpr bool kOverOpener = true;
    // classItem: the exam paper menu's class, whose heading lists the form shows.
    explicit f0901hdr(const QString& classItem);
    ~f0901hdr() override;

    QWidget* body;
    QLineEdit* txthdr;
    std::array<QLabel*, 15> lbl{};
    std::array<QComboBox*, 11> cmb1{};  // 0 fonts, 1..7 heading lists, 8..10 hidden
    QComboBox* cmbfsize;
    QLineEdit* txtacode;
    QLineEdit* txtcmbno;
    QPlainTextEdit* txthdg;
    QCheckBox* chkok;
    std::array<QAction*, 3> mnuhdr{};   // 1 Save, 2 Back
    std::array<QAction*, 3> mnusort{};  // 1 by name, 2 by number

    // The exam paper menu's column the form copies onto; 0 for none.
    void setColumn(int n) { m_column = n; }
    int column() const { return m_column; }
    // The class's folder code ("c01"), where its heading files lie.
    const QString& classFolder() const { return m_classFolder; }
    // The heading list (1 to 7) the editor's heading came from, 0 before one is read or chosen,
    // and its number in that list, 0 for a new heading or none.
    int headingList() const { return m_headingList; }
    int32_t headingNumber() const { return m_headingNumber; }

    void cmb1_Click(int index);
    void cmbfsize_Click();
    void chkok_Click();
    void mnuhdr_Click(int index);
    void mnusort_Click(int index);
    // Chooses an entry as a user would, raising the list's Click.
    void choose(QComboBox* box, int index);

signals:
    // "&Copy" onto the exam paper menu's PO column n: the code and heading to take.
    void headingCopied(int column, const QString& code, const QString& heading);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override { return offerSave(); }

private:
    // A heading typed and not saved is asked about on every way out; false keeps the window.
    bool offerSave();
    // Whether the editor shows anything other than the heading as read or saved: its text, its
    // code, or (for a heading of a list) its font or size.
    bool edited() const;
    // What the editor shows now is the heading as stored (read, saved, or its edit dropped).
    void keepShown();
    void Form_Load(const QString& classItem);
    void selectEntry(QComboBox* box, const std::function<bool(const QString&)>& matches);
    std::unique_ptr<HeadingsView> m_view;
    QString m_classFolder;
    int m_column = 0;
    int m_headingList = 0;
    int32_t m_headingNumber = 0;
    plat::ShownRecord m_headingShown;  // the heading on show as its file gave it
    struct Look {
        QString code, font;
        double size = 0;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    Look m_kept;  // the code, font and size as the heading was read or saved
    // Each list's entry as last taken into the editor, which Cancel on leaving a typed heading
    // shows again.
    std::array<int, 11> m_listShown{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Each list's damage as last said, so that sorting again does not say it again.
    std::array<QString, 11> m_toldDamage{};
    // "Maths" for list 4: the list's caption.
    QString listName(int list) const;
};
