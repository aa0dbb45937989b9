#pragma once
// Stand-ins for the papers' windows and a fixture with 1st Class and its English subject in use.
#include "listformsupport.h"
#include "papers/papergrid.h"
#include "papers/paperviews.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"

#include <QMap>
#include <QStringList>

class FakeChain : public PaperChainView {
public:
    QString text(Box b) const override { return texts.value(b); }
    int listIndex(Box b) const override { return index.value(b, -1); }
    void addItem(Box b, const QString& item) override { items[b] << item; }

    QMap<Box, QString> texts;
    QMap<Box, int> index;
    QMap<Box, QStringList> items;
};

// The exam a paper was generated for.
inline SelectionRecord examSelection(const QString& classItem, const QString& subjectItem, int16_t type, int16_t set,
                                     int16_t paperNo) {
    SelectionRecord s;
    s.Class = classItem;
    s.Subject = subjectItem;
    s.TestType = type;
    s.SetNo = set;
    s.PaperNo = paperNo;
    return s;
}

class FakePaperForms : public PaperFormsView {
public:
    std::optional<SelectionRecord> paperSelection() const override { return selection; }
    void unloadQuestionPaper() override { unload(QStringLiteral("f0905qpa")); }
    void unloadAnswerPaper() override { unload(QStringLiteral("f0906apa")); }

    std::optional<SelectionRecord> selection;
    QStringList unloaded;
    QString refuses;  // the window that cannot be closed

private:
    void unload(const QString& name) {
        if (name == refuses) throw std::runtime_error("cannot close");
        unloaded << name;
    }
};

// Every box the grid told its window about, in order.
class GridWatch : public PaperGridObserver {
public:
    void boxChanged(const QString& control) override { changed << control; }
    QStringList changed;
};

class PapersTest : public ListOpsTest {
protected:
    void SetUp() override {
        ListOpsTest::SetUp();
        // The settings file is in place: its record 1 gives the data path (blank, the default).
        // Its password record holds its own number, as a sound one does: protection off, no password.
        QByteArray settings(300 * 130, '\0');
        plat::putI16(settings, 77 * 300, 78);
        settings[77 * 300 + MasterRecord::kFlagOffset] = '0';  // protection off, a sound flag
        writeFile(QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat"), settings);
        grid.addObserver(&watch);
    }
    // The paper chain set on set 1 of 1st Class's English, the weekly tests, set 1 and exam `exam`.
    void choose(int exam, int type = 0, int set = 1) {
        chain.texts[PaperChainView::cmbclass1] = class6();
        chain.texts[PaperChainView::cmbsub1] = english();
        chain.index[PaperChainView::cmbetype] = type;
        chain.texts[PaperChainView::cmbeset] = QString::number(set);
        chain.index[PaperChainView::cmbeno] = exam - 1;
        chain.texts[PaperChainView::cmbeno] = QStringLiteral("%1. Week %1").arg(exam);
    }
    static QString weekly() { return subjectSet() + QStringLiteral("\\wte"); }
    static QString qpaFile() { return QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01qpa14.dat"); }

    FakeChain chain;
    PaperGrid grid;
    GridWatch watch;
};
