#pragma once
// Doubles of the windows the list routines fill, and a fixture with the data folder in place.
#include "fixture.h"
#include "lists/itemtext.h"
#include "lists/listviews.h"
#include "suite/mconfig.h"
#include "suite/mconfig.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The chk1 / txtwcnt rows of a list form or of the abbreviations form.
class FakeRows : public ListRowsView {
public:
    explicit FakeRows(int rows = 52)
        : captions(size_t(rows + 1)), tips(size_t(rows + 1)), texts(size_t(rows + 1)),
          visible(size_t(rows + 1), false), checks(size_t(rows + 1), 0) {
        for (int i = 1; i <= rows; ++i) captions[size_t(i)] = QStringLiteral("box%1").arg(i);
    }
    int rowCount() const override { return int(captions.size()) - 1; }
    QString caption(int r) const override { return captions.at(size_t(r)); }
    void setCaption(int r, const QString& t) override { captions.at(size_t(r)) = t; }
    void setToolTip(int r, const QString& t) override { tips.at(size_t(r)) = t; }
    int checkValue(int r) const override { return checks.at(size_t(r)); }
    QString editText(int r) const override { return texts.at(size_t(r)); }
    void setEditText(int r, const QString& t) override { texts.at(size_t(r)) = t; }
    void setEditVisible(int r, bool v) override { visible.at(size_t(r)) = v; }

    std::vector<QString> captions, tips, texts;
    std::vector<bool> visible;
    std::vector<int> checks;
};

class ListsTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));
    }
    // The item text of set `set` of row `row` with the configured 70 blanks (a fresh table's,
    // so that fixtures may name items before their context is made).
    static QString item(int set, const QString& name, int row) {
        return IndexedItem(int16_t(set), name, int16_t(row), FileAidTable().recordLength(34));
    }
    bool exists(const QString& windowsPath) const;
    bool isDir(const QString& windowsPath) const;
    // Every file and folder under the drives root with its size, to show that nothing moved.
    QStringList driveTree() const;
    // Text field of a record, untrimmed, as stored bytes.
    static QByteArray field(const QByteArray& rec, int offset, int width) { return rec.mid(offset, width); }
    static QByteArray padded(const char* text, int width) {
        QByteArray b(text);
        return b + QByteArray(width - b.size(), ' ');
    }
};
