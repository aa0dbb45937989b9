// The E-DICTIONARY's Print > Form: the window as it stands, on a white ground with the media
// rows under the meanings, printed as a picture; the screen is put back however it ends.
#include "f0601dic.h"

#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/ui/look.h"
#include "platform/ui/printer.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QPainter>
#include <cmath>

using namespace plat;

namespace {
constexpr int32_t kPrintWhite = 0xFFFFFF;
constexpr int32_t kPrintBlack = 0x000000;
}

// The window's picture grown down to its lowest row: at a small screen's size the rows below
// the window's edge are printed too.
QImage f0601dic::wholeWordPicture() {
    QImage shown = grab().toImage();
    int lowest = 0;
    for (QWidget* w : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) lowest = std::max(lowest, w->geometry().bottom() + 1);
    const int margin = txt3[4]->height() / 2;
    const QSize whole(body->width(), std::max(body->height(), lowest + margin));
    if (whole.height() <= body->height()) return shown;
    const QPoint at = body->mapTo(this, QPoint(0, 0));
    const double ratio = shown.devicePixelRatio();
    QImage out(QSize(shown.width(), int(std::lround((at.y() + whole.height()) * ratio))), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(palette().color(backgroundRole()));
    QPainter p(&out);
    p.drawImage(QPoint(0, 0), shown);
    const QSize was = body->size();
    body->resize(whole);  // for its picture only; the window puts it back
    body->render(&p, at, QRegion(QRect(QPoint(0, 0), whole)));
    body->resize(was);
    p.end();
    return out;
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
    const int scrolled = vsc->value();
    // Where the user is in each box, a long text scrolled to the cursor.
    struct TypingPlace {
        int cursor, selectionStart, selectionLength;
    };
    const QList<QLineEdit*> allBoxes = body->findChildren<QLineEdit*>();
    std::vector<QLineEdit*> boxes(allBoxes.begin(), allBoxes.end());
    std::vector<TypingPlace> places;
    for (QLineEdit* e : boxes) places.push_back({e->cursorPosition(), e->selectionStart(), int(e->selectedText().size())});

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
        // The word from its first row, every box read from its start.
        vsc->setValue(vsc->minimum());
        placeRows();
        showModel();
        for (QLineEdit* e : boxes) e->setCursorPosition(0);
        // Printed into a file, the page is proposed as "<word>.pdf" beside the word pages in the
        // dictionary's documents folder, and titled after the word; a word that can be no file
        // name gives the window's name instead.
        const QString word = shownWord();
        const QString name = isSafeName(word) && !hasWildcards(word) ? word : QStringLiteral("E-DICTIONARY");
        std::unique_ptr<QPrinter> printer = plat::printer().choose(name, trimBlanks(m_ctx.fileAidTable().txt(31)) + name);
        if (!printer) return 1;
        if (!printImage(*printer, wholeWordPicture(), 70)) fail();
        return 0;
    });

    for (size_t k = 0; k < boxes.size(); ++k) {
        QLineEdit* e = boxes[k];
        const TypingPlace& t = places[k];
        if (t.selectionStart >= 0 && t.selectionLength > 0) {
            const bool cursorAtStart = t.cursor == t.selectionStart;
            e->setSelection(cursorAtStart ? t.selectionStart + t.selectionLength : t.selectionStart,
                            cursorAtStart ? -t.selectionLength : t.selectionLength);
        } else {
            e->setCursorPosition(t.cursor);
        }
    }
    vsc->setValue(scrolled);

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
