#pragma once
// What the DATA viewer holds, without widgets: the settings its openers fill, the position at
// which the next page of a listing continues, the page counters and the page on show. The
// page makers write it; the viewer shows it and is told of changes by a signal.
#include <QObject>
#include <QString>

class DataViewerModel : public QObject {
    Q_OBJECT
public:
    QString txtfno = QStringLiteral("1");       // 1 examples of an abbreviation, else words of a letter
    QString txtabbr = QStringLiteral("0");      // abbreviation code of the examples
    QString txtnalpno = QStringLiteral("0");    // letter (1-26, 27 all) at which the next page starts
    QString txtall = QStringLiteral("1");       // examples: 1 on through z, 0 one letter
    QString txtmaxl = QStringLiteral("5");      // lines a page
    QString txtnext = QStringLiteral("0");      // record of the next page, 0 none
    QString txtnlno = QStringLiteral("4");      // meaning row of the next page
    QString txttotlines = QStringLiteral("0");  // lines already on the page being made
    QString txtend = QStringLiteral("0");       // 1: the listing has no further page
    QString txtpno = QStringLiteral("0");       // page on show
    QString txttotpnos = QStringLiteral("0");   // pages made, each with its page file
    QString txtcnt = QStringLiteral("0");       // 1: another screen asks the viewer to close
    QString txtorv;                             // minutes of the count-down
    QString txttitle;
    QString txtmsg;

    void tellChanged() { emit changed(); }

signals:
    void changed();
};
