/*
 * Shared base of the configuration windows. Typing in a row box passes through the callback given
 * to rowBox, and closing runs mayUnload, then resetTable. The helpers in tables lay out the rows
 * and make the boxes.
 */
#include "ftables.h"

#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"

#include <QCloseEvent>

namespace tables {
using plat::TwipsRect;

std::vector<std::vector<TwipsRect>> rowBoxes(const ScreenMetrics& sm, const std::vector<int>& widthsInW) {
    constexpr int kRows = 47;
    const int H = sm.HeightUnit, W = sm.WidthUnit;
    std::vector<std::vector<TwipsRect>> cols(widthsInW.size(), std::vector<TwipsRect>(kRows));
    int blockStart = 4 * W;
    int y = kLabelTop;
    for (int r = 0; r < kRows; ++r) {
        if (r == 20 || r == 40) {
            // The block before begins 20 rows back. With widths 33 and 13, row 0 ends at 4 + 33 +
            // 1 + 13 = 51 W, so row 20 starts at 61 W.
            const TwipsRect& last = cols.back()[r - 20];
            blockStart = last.left + last.width + 10 * W;
        }
        if (r == 0 || r == 20 || r == 40) y = kLabelTop;
        // Added before placing, so a block's first row already stands one pitch below kLabelTop.
        y += 3 * H + W;
        int left = blockStart;
        for (size_t c = 0; c < widthsInW.size(); ++c) {
            cols[c][r] = {left, y, widthsInW[c] * W, 3 * H};
            left += widthsInW[c] * W + W;
        }
    }
    return cols;
}

QLineEdit* box(QWidget* parent, const QString& name, int maxLength) {
    QLineEdit* e = plat::textBox(parent, name);
    e->setMaxLength(maxLength);
    return e;
}

void fixedBorder(QWidget* w) {
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void showText(QLineEdit* e, const QString& text) {
    if (e->text() != text) e->setText(text);
}

} // namespace tables

using namespace tables;

TableWindow::TableWindow(AppContext& ctx, const QString& name, const QString& caption) : m_ctx(ctx) {
    setObjectName(name);
    setWindowTitle(caption);
    fixedBorder(this);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
}

QLineEdit* TableWindow::rowBox(const char* name, int row, int maxLength, std::function<void(int, const QString&)> typed) {
    QLineEdit* e = box(m_client, plat::controlName(name, row), maxLength);
    // textEdited fires for the user's typing only, not for setText, so showTable cannot call back
    // into the table.
    connect(e, &QLineEdit::textEdited, this, [row, typed = std::move(typed)](const QString& s) { typed(row, s); });
    return e;
}

void TableWindow::mnuclose_Click() { plat::Forms::unload(this); }

void TableWindow::closeEvent(QCloseEvent* e) {
    // The flag makes the question and the reset happen once, even if a second close event arrives.
    if (!m_unloaded) {
        if (!mayUnload()) {
            e->ignore();
            return;
        }
        m_unloaded = true;
        resetTable();
    }
    e->accept();
}
