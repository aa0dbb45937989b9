// The E-DICTIONARY's Print > Form: the window as it stands, on a white ground with the media
// rows under the meanings, printed as a picture; the screen is put back however it ends.
#include "f0601dic.h"

#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/ui/look.h"
#include "platform/ui/printer.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
constexpr int32_t kPrintWhite = 0xFFFFFF;
constexpr int32_t kPrintBlack = 0x000000;
}

void f0601dic::PrintDictPage() {
    if (!askYesNo(QStringLiteral("Is Printer Ready?"))) return;
    // What printing changes, to be put back however it ends.
    QList<QWidget*> whitened = {this, chkabbrs, chkasave, lbl1, chkaud, chkpic, chkvid};
    for (int i = 4; i <= 20; ++i) whitened << chkline[size_t(i)] << opt1[size_t(i)];
    for (int i = 21; i <= 24; ++i) whitened << txt2[size_t(i)] << txt3[size_t(i)];
    QList<int32_t> colours, inks;
    for (QWidget* w : whitened) {
        colours << backColor(w);
        inks << foreColor(w);
    }
    const auto savedSlots = m_slot;
    const auto raise = m_checkRaise;
    std::array<DictRowBoxes, 5> media;
    for (int i = 21; i <= 24; ++i) media[size_t(i - 20)] = m_model.rows[size_t(i)];

    Trapped("601:15", trap::silent(), [&]() -> int16_t {
        for (QWidget* w : whitened) {
            setBackColor(w, kPrintWhite);
            // A caption made light to read on a dark ground would vanish on the white page.
            if (QColor::fromRgb(QRgb(foreColor(w))).lightness() > 160) setForeColor(w, kPrintBlack);
        }
        int hidden = 21;
        for (int i = 4; i <= 20; ++i) {
            if (m_model.rows[size_t(i)].rowFlag == 0) {
                hidden = i;
                break;
            }
        }
        for (int i = 21; i <= 24; ++i) {
            m_model.rows[size_t(i)].txt2Visible = m_model.rows[size_t(i)].txt3Visible = true;
            m_slot[size_t(i)] = hidden <= 20 ? hidden + (i - 20) : i;
            m_checkRaise[size_t(i)] = 0;
        }
        placeRows();
        showModel();
        // Printed into a file, the page is proposed as "<word>.pdf" beside the word pages in the
        // dictionary's documents folder, and titled after the word; a word that can be no file
        // name gives the window's name instead.
        const QString word = shownWord();
        const QString name = isSafeName(word) && !hasWildcards(word) ? word : QStringLiteral("E-DICTIONARY");
        std::unique_ptr<QPrinter> printer = plat::printer().choose(name, trimBlanks(m_ctx.fileAidTable().txt(31)) + name);
        if (!printer) return 1;
        if (!printImage(*printer, grab().toImage(), 70)) fail();
        return 0;
    });

    for (int k = 0; k < whitened.size(); ++k) {
        setBackColor(whitened[k], colours[k]);
        setForeColor(whitened[k], inks[k]);
    }
    m_slot = savedSlots;
    m_checkRaise = raise;
    for (int i = 21; i <= 24; ++i) {
        m_model.rows[size_t(i)].txt2Visible = media[size_t(i - 20)].txt2Visible;
        m_model.rows[size_t(i)].txt3Visible = media[size_t(i - 20)].txt3Visible;
    }
    placeRows();
    showModel();
}
