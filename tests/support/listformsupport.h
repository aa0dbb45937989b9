#pragma once
// A stand-in for the e-books form (its boxes in memory) and a fixture with the data folder,
// for the list routines and the list forms.
#include "books/booklists.h"
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/listrecords.h"
#include "listsupport.h"

#include <QMap>
#include <memory>

// A selection box in memory: sorted by text like the e-books boxes, with a chosen entry that
// it gives to the selection model as the e-books boxes do.
class FakeBox : public BookBox {
public:
    explicit FakeBox(bool sorted = true) : sorted(sorted) {}
    FakeBox(SelectionModel& model, int level, bool sorted = true) : sorted(sorted), m_model(&model), m_level(level) {}
    QStringList items() const override { return list; }
    QString text() const override { return current >= 0 && current < list.size() ? list[current] : QString(); }
    void addItem(const QString& t) override;
    void removeItem(int index) override;
    void clear() override {
        list.clear();
        current = -1;
        chosen();
    }
    void setEnabled(bool e) override { enabled = e; }
    void choose(const QString& t) {
        current = int(list.indexOf(t));
        chosen();
    }

    QStringList list;
    int current = -1;
    bool enabled = true;
    bool sorted;

private:
    void chosen() {
        if (m_model) m_model->setItem(m_level, text());
    }
    SelectionModel* m_model = nullptr;
    int m_level = 0;
};

// The e-books form as the list routines and forms reach it: through the selection model.
class FakeBooks {
public:
    explicit FakeBooks(SelectionModel& model);
    ~FakeBooks();

    FakeBox cls, sub, uno, menu, pno;
    QMap<int, QList<bool>> slotLists;
    bool autoSave = false;

private:
    SelectionModel& m_model;
    QObject m_listening;
    SelectionBoxes m_boxes;
};

class ListOpsTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        books = std::make_unique<FakeBooks>(context->selection());
    }
    void TearDown() override {
        books.reset();
        ListsTest::TearDown();
    }
    std::unique_ptr<FakeBooks> books;

    static constexpr const char* kClassList = "C:\\quenbar\\dba\\fat\\classv1.dat";
    // The class set folder of set `set` of 1st Class, and its lists further down.
    static QString classSet(int set) { return QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\%1c01").arg(set, 2, 10, QChar('0')); }
    static QString subjectSet() { return classSet(1) + QStringLiteral("\\enga\\01enga"); }
    static QString lessonSet() { return subjectSet() + QStringLiteral("\\les01\\01les01"); }

    void makeClassList();
    // The class list with 1st Class (row 6) in use as set 1, and its subject list copied.
    void classInUse();
    // ... and English (row 1) in use in it, with its lessons list.
    void subjectInUse();
    // ... and Lesson 1 (row 1) in use, with its menu list.
    void lessonInUse();

    ListRecord classRecord(int n) const { return ListRecord::decode(record(kClassList, 100, n)); }
    SubjectListRecord subjectRecord(const QString& list, int n) const {
        return SubjectListRecord::decode(record(list, 100, n));
    }
    int64_t records(const QString& path) const { return fileBytes(path).size() / 100; }
    // Sets the fields of record n of a list file.
    void patch(const QString& path, int n, int offset, int16_t value) const;

    QString class6() const { return item(1, "1st Class", 6); }
    QString english() const { return item(1, "English", 1); }
    QString lesson1() const { return item(1, "Lesson 1", 1); }
    SelectionRecord selection() const {
        SelectionRecord s;
        s.Class = class6();
        s.Subject = english();
        s.Lesson = lesson1();
        return s;
    }
    BookPath path() const { return BookPath::from(selection()); }
    QString subjectList() const { return classSet(1) + QStringLiteral("\\01c01subs.dat"); }
    QString lessonList() const { return subjectSet() + QStringLiteral("\\01engales.dat"); }
    QString menuList() const { return lessonSet() + QStringLiteral("\\01les01menu.dat"); }
};
