#pragma once
// The e-books form's tests: the drives root with the form wired as main() wires it, and the list
// forms driven as a user takes classes and subjects into use.
#include "listsupport.h"
#include "widgettools.h"

#include "books/f1205bks.h"
#include "listforms/f1211cls.h"
#include "listforms/f1213add.h"
#include "listforms/f1214sub.h"
#include "listforms/f1215les.h"
#include "lists/itemtext.h"
#include "platform/ui/forms.h"

#include <QDirIterator>
#include <QTest>

class EBooksTest : public ListsTest {
protected:
    static constexpr const char* kClassList = "C:\\quenbar\\dba\\fat\\classv1.dat";
    void SetUp() override {
        ListsTest::SetUp();
        InstallEBooks(*context);
    }
    // Clicks row r of the list form and "Add" (0) or "Remove" (1) on the pop-up.
    template <class Form> void addRow(int r, int label = 0) {
        Form* f = plat::Forms::find<Form>();
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->chk1[size_t(r)], Qt::LeftButton, {}, clickedAt(f->chk1[size_t(r)]));
        f1213add* pop = plat::Forms::find<f1213add>();
        ASSERT_NE(pop, nullptr);
        QTest::mouseClick(pop->lbl1[size_t(label)], Qt::LeftButton);
        processEvents();
        EXPECT_FALSE(plat::Forms::isLoaded<Form>());
        EXPECT_FALSE(plat::Forms::isLoaded<f1213add>());
    }
    // The class -> subject -> lesson ladder as a user climbs it on the open form: each box's
    // "Add/Remove" takes its first entry into use (1st Class, English, Lesson 1), then the box
    // chooses it, up to the subject or the lesson.
    enum class Ladder { Subject, Lesson };
    void climbLadder(f1205bks* b, Ladder upTo) {
        choose(b->cmbclass, "Add/Remove");
        addRow<f1211cls>(6);
        choose(b->cmbclass, item(1, "1st Class", 6));
        choose(b->cmbsub, "Add/Remove");
        addRow<f1214sub>(1);
        choose(b->cmbsub, item(1, "English", 1));
        if (upTo == Ladder::Subject) return;
        choose(b->cmbuno, "Add/Remove");
        addRow<f1215les>(1);
        choose(b->cmbuno, item(1, "Lesson 1", 1));
    }
    QStringList filesUnder(const QString& windowsFolder, const QString& pattern) const {
        QStringList out;
        QDirIterator it(host(windowsFolder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next();
        return out;
    }
    static QString lessonSet() {
        return "C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga\\les01\\01les01";
    }
};
