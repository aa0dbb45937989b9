#pragma once
// What the DATA viewer holds, without widgets: the settings its openers fill, the position at
// which the next page of a listing continues, the page counters and the page on show. The
// page makers write it; the viewer shows it and is told of changes by a signal.
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <cstdint>
#include <memory>

class DataViewerModel : public QObject {
    Q_OBJECT
public:
    bool examples = true;         // txtfno ("1"; "2"): examples of an abbreviation, else words of a letter
    int16_t abbrCode = 0;         // txtabbr: abbreviation code of the examples
    int32_t nextLetter = 0;       // txtnalpno: letter (1-26, 27 all) at which the next page starts
    bool allLetters = true;       // txtall: examples on through z, else one letter
    int32_t maxLines = 5;         // txtmaxl: lines a page
    int32_t nextRecord = 0;       // txtnext: record of the next page, 0 none
    int16_t nextRow = 4;          // txtnlno: meaning row of the next page
    int32_t linesOnPage = 0;      // txttotlines: lines already on the page being made
    bool atEnd = false;           // txtend: the listing has no further page
    int32_t pageNo = 0;           // txtpno: page on show
    int32_t pagesMade = 0;        // txttotpnos: pages made, each with its page file
    bool closeAsked = false;      // txtcnt: another screen asks the viewer to close
    QString txtorv;                             // minutes of the count-down
    QString txttitle;
    QString txtmsg;
    // Names this viewer's page files apart from those of another copy on the same drive.
    const QString pageTag = QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
    // The mark, held while this model lives, that a running copy owns the pages of the tag.
    std::shared_ptr<void> pageOwner;

    void tellChanged() { emit changed(); }

signals:
    void changed();
};
