#include "f0608key.h"

#include "dictionary/extralayouts.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/m0605sit.h"
#include "dictionary/mdicstore.h"
#include "dictionary/pronpictures.h"
#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>

using namespace plat;

namespace {
constexpr int32_t kKeyTeal = 0xC0C000;
QString keyCode(int k) { return QStringLiteral("p") + twoDigits(k); }
} // namespace

f0608key::f0608key(AppContext& ctx)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint), m_ctx(ctx) {
    setObjectName(QStringLiteral("f0608key"));
    plat::Forms::keepWithOpener(this);  // the keyboard writes into the window it is opened from
    setWindowTitle(QStringLiteral("PRONUNCIATION"));
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setBackColor(body, kKeyTeal);
    setCentralWidget(body);
    for (int k = 1; k <= 67; ++k) {
        auto* key = new ClickLabel(body);
        key->setObjectName(controlName("p", k));
        key->setScaledContents(true);
        key->setFrameShape(QFrame::Box);
        key->setToolTip(k == 67 ? QStringLiteral("Back Space") : keyCode(k));
        // A key is read as the symbol it writes.
        const QString symbol = PronunciationSpokenSymbol(k);
        key->setAccessibleName(k == 67 ? QStringLiteral("Back Space") : symbol.isEmpty() ? QStringLiteral("Blank") : symbol);
        key->setPressable(true);
        key->hide();
        connect(key, &ClickLabel::clicked, this, [this, k] { p_Click(k); });
        p[size_t(k)] = key;
    }
    // Esc closes the keys, as their title bar does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { Forms::unload(this); });
    Form_Load();
}

void f0608key::Form_Load() {
    LayoutPronunciationKeys();
    const auto keys = ::LayoutPronunciationKeys();
    // Wide enough for the longest row with the first key's margin on the right, and the rows' margin below.
    resize(toPixels({0, 0, kPronunciationKeysWidth, PronunciationKeysHeight(keys)}).size());
}

int16_t f0608key::LayoutPronunciationKeys() {
    return Trapped("608:01", trap::silent(), [&]() -> int16_t {
        const auto keys = ::LayoutPronunciationKeys();
        m_placed = 0;
        for (int k = 1; k <= 67; ++k) {
            placeTwips(p[size_t(k)], keys[size_t(k)]);
            p[size_t(k)]->show();
            m_placed = k;
            const LibraryFile file(PronunciationPicture(keyCode(k)));
            // What stands where the picture should be is said; neither it nor a missing one is read.
            if (!file.refusal().isEmpty()) say(file.refusal());
            QPixmap picture;
            if (!file.isFile() || !picture.load(file.libraryPath())) fail(QStringLiteral("No picture"));
            p[size_t(k)]->setPixmap(picture);
        }
        return 0;
    });
}

void f0608key::placeKeys() {
    const auto keys = ::LayoutPronunciationKeys(body->width() * kTwipsPerPixel);
    for (int k = 1; k <= m_placed; ++k) placeTwips(p[size_t(k)], keys[size_t(k)]);
}

void f0608key::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    placeKeys();
}

void f0608key::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const auto at = std::find(p.begin() + 1, p.end(), focusWidget());
    if (!arrow || e->modifiers() & ~Qt::KeypadModifier || at == p.end()) return QMainWindow::keyPressEvent(e);
    const int from = int(at - p.begin());
    int to = from;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        to = std::clamp(from + (key == Qt::Key_Right ? 1 : -1), 1, m_placed);
    } else {
        // The nearest key of the next row up or down, by the middle of the one left.
        const QRect here = p[size_t(from)]->geometry();
        int best = -1;
        for (int k = 1; k <= m_placed; ++k) {
            const QRect r = p[size_t(k)]->geometry();
            const bool beyond = key == Qt::Key_Down ? r.top() > here.top() : r.top() < here.top();
            if (!beyond) continue;
            const auto score = [&](const QRect& c) {
                return std::pair(std::abs(c.top() - here.top()), std::abs(c.center().x() - here.center().x()));
            };
            if (best < 0 || score(r) < score(p[size_t(best)]->geometry())) best = k;
        }
        if (best > 0) to = best;
    }
    p[size_t(to)]->setFocus(Qt::OtherFocusReason);
    e->accept();
}

void f0608key::p_Click(int key) {
    DictWordModel* word = dictionaryWord(m_ctx);
    if (!word) return;
    m_nextSlot = PronunciationKeyClick(*word, m_nextSlot, key);
}

void f0608key::openAt(int slot) {
    setWindowTitle(QStringLiteral("PHONETIC SYMBOLS"));
    const DictWordModel* word = dictionaryWord(m_ctx);
    if (word && word->keyboardPlace) {
        const QPoint at = word->keyboardPlace->rowText;
        const int width = int(word->keyboardPlace->form.width() / 1.5);
        // Taller where the keys wrap to more rows than that height holds; kept on the screen.
        const double keys = PronunciationKeysHeight(::LayoutPronunciationKeys(width * kTwipsPerPixel));
        const int height = std::max(int(word->keyboardPlace->form.height() / 3.4), toPixels({0, 0, 0, keys}).height());
        placeWindowTwips(this, {at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel, width * kTwipsPerPixel, height * kTwipsPerPixel});
    }
    m_nextSlot = slot;
    // The keys are what a keyboard user goes on with.
    if (!isAncestorOf(focusWidget())) p[1]->setFocus(Qt::OtherFocusReason);
}
