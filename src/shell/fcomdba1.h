#pragma once
// EBooks form: the configuration table of the book data folders and record lengths.
#include "ftables.h"
#include "platform/twips.h"
#include "suite/mconfig.h"
#include "suite/types.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizeF>
#include <array>
#include <map>

// Places of the EBooks table's controls in twips: the window at the usable screen size centred
// on the screen, the table's rows at their designed pitch, and the page and password boxes and
// the buttons under the last row.
struct EBooksTableLayout {
    using Rows = std::array<plat::TwipsRect, EBooksTable::kLastRow + 1>;  // index = row
    plat::TwipsRect window, lbltitle, lblcdate;
    std::array<plat::TwipsRect, 5> lblhdr;
    Rows txtdbfsno, txtdbffc, txtdbfpath, txtdbfrecl, txtdbfrecs;
    Rows txtdbcdate;  // rows 2..4
    plat::TwipsRect lblpage, txtpage, lblpwd, txtpwd, txtmsg;
    std::array<plat::TwipsRect, 4> cmd;  // cmdshow, cmdnext, cmdback, cmdupdate
};
EBooksTableLayout LayoutEBooksTable(const ScreenMetrics& sm, QSizeF screenTwips);

class fcomdba1 : public TableWindow {
    Q_OBJECT
public:
    explicit fcomdba1(AppContext& ctx);

    QLabel* lbltitle;
    std::map<int, QLabel*> lblhdr;  // 0..4, the column headings
    // Rows 1..14.
    std::map<int, QLineEdit*> txtdbfsno, txtdbffc, txtdbfpath, txtdbfrecl, txtdbfrecs;
    QLabel* lblcdate;
    std::map<int, QLineEdit*> txtdbcdate;  // 2..4
    QLabel *lblpage, *lblpwd;
    QLineEdit *txtpage, *txtpwd, *txtmsg;
    QPushButton *cmdshow, *cmdnext, *cmdback, *cmdupdate;

    void Form_Load();
    void showTable() override;

protected:
    void resetTable() override;
};
