#pragma once
// Where the E-BOOKS form puts its controls, in twips, as pure functions of the screen: the
// choice column, the lesson title with the page's dates and numbers, the test options, and the
// rows 0 to 2 below them, scrolled by the form's vertical scroll bar.
//
// Controls placed, by object name: shp1..shp3; lbl(0)..lbl(11); cmbclass, cmbsub, cmbuno,
// cmbmenu, cmbpno, cmblist; txtsol(0)..txtsol(2); txtdte, txttoday, txttpno, txttpages,
// txttclips, txttpclips; optwtest, optmtest, optexam; chk1(0)..chk1(5), chkasave, chkdel;
// txt1(0)..txt1(2), txt2(0), txt3(0)..txt3(2). Hidden: the frames, txtsol(1), txtsol(2),
// txt2(1), txt2(2) and txt1/txt2/txt3 of rows 3 to 24.
#include "platform/twips.h"
#include "suite/types.h"

#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The scroll bar's fixed settings; its maximum comes from the layout.
struct BookScroll {
    static constexpr int32_t kMin = 200, kStart = 200, kSmallChange = 100, kLargeChange = 4000;
    // The bar holds 16-bit values: twice a tall form's height is cut to this.
    static constexpr int32_t kMaxLimit = 32767;
};

// Sizes the layout leaves as the controls are designed (twips).
struct BookDesignSizes {
    double comboHeight = 315;
    double optWidth = 300, optHeight = 255;
    double checkWidth = 1700, checkHeight = 255;  // "  Examinations" whole
    // The least widths that show "CreationDate:", "TextBookPageNo.:", "Auto Save" and "TodayDate :" whole on a
    // small screen, where so many width units are too few.
    double dateCaptionWidth = 1275, pageCaptionWidth = 1650, autoSaveWidth = 1215, todayCaptionWidth = 1125;
    // The least width that shows the running clock "dd-mm-yyyy hh:nn:ss AM" whole.
    double todayWidth = 2400;
    // The least width that shows a new question's page code "Q.999 NotStudied" whole.
    double pageCodeWidth = 1845;
};

struct BookFormPlaces {
    plat::TwipsRect form;
    plat::TwipsRect vsc;
    int32_t vscMax = 0;
    QMap<QString, plat::TwipsRect> at;  // by object name
    QStringList hidden;                 // object names the layout hides
};

// The whole form with the rows placed for the scroll bar's starting value.
BookFormPlaces SizeBookForm(const ScreenMetrics& sm, const QSizeF& screenTwips, const BookDesignSizes& design = {});

// Sets every top for the scroll value; reads the heights of txtdte and txt3(0)..txt3(2) from
// the places, so it works on what SizeBookForm gave.
void PlaceBookRows(BookFormPlaces& places, const ScreenMetrics& sm, int32_t scroll);

// The tab stops in order, with their tab indexes: the boxes of the choice column and the page
// totals (1 to 8), then for rows 1 to 24 txt2, txt1 and txt3 of the row (3i+6 to 3i+8).
std::vector<std::pair<QString, int>> SetBookTabOrder();
