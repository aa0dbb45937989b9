#pragma once
// What the E-DICTIONARY form shows, held without widgets: the routines of the word store read
// and write it, the form shows it and is told of changes by signals.
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct DictRowBoxes {
    QString txt0, txt0Tip = QStringLiteral("0");   // abbreviation code; tool tip: the row flag
    QString txt1, txt1Tip;                          // short abbreviation label
    QString txt2, txt2Tip;                          // caption
    QString txt3, txt3Tip;                          // the row's text
    bool txt1Visible = false, txt2Visible = true, txt3Visible = true;
    bool chklineVisible = true, opt1Visible = true, opt1Selected = false;
};

struct DictMenuItem {
    QString caption;
    bool checked = false;
    bool visible = false;
};

class DictWordModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 24, kPictures = 30, kRegional = 20;

    // Rows 1 to 24, pronunciation slots 1 to 30, Regional items 1 to 20 (index 0 unused).
    std::array<DictRowBoxes, kRows + 1> rows;
    std::array<QString, kPictures + 1> txtpicno;
    std::array<QString, kPictures + 1> p;          // path of the picture each slot shows
    std::array<DictMenuItem, kRegional + 1> mnuregi;

    QString cmbword;            // the search box's text
    QStringList cmbwordList;    // its drop-down list
    QString txtrecno = QStringLiteral("0");
    QString txttwords;
    QString txtlang = QStringLiteral("0");
    QString txtflag = QStringLiteral("0");
    QString txtalp;
    QString txtyes;
    int32_t txtyesBackColor = 16777215;
    int32_t txtyesForeColor = 0;
    bool chkaud = false, chkdoc = false, chkpic = false, chkvid = false;
    bool chkasave = false, chkabbrs = false;

    DictRowBoxes& row(int i) { return rows[i]; }

    // Routines call this once they are done with the boxes.
    void tellChanged() { emit changed(); }
    void tellWordListChanged() { emit wordListChanged(); }

signals:
    void changed();
    void wordListChanged();
};
