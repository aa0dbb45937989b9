/*
 * Builds the home screen and turns presses on it into requests to the application context. A
 * picture button's click goes to picture_Click, which emits that button's signal, and the
 * constructor has tied each signal to a request on the context, so this window opens no
 * application itself. The name label runs its own dialogue: read the stored name, ask, save, then
 * offer to edit the format. Form_Load sets the geometry before it loads the label's stored format.
 */
#include "f10013hom.h"

#include "homeformat.h"
#include "mshell.h"
#include "platform/seams.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "unloadall.h"


using namespace plat;

namespace {
// The label type is a parameter so that the name can be a clickable label while the other two stay
// plain, all with the same look.
template <class Label = QLabel>
Label* homeLabel(QWidget* parent, int index, const QString& caption, int32_t fore, int32_t back,
                 const QString& family, double size, bool bold) {
    auto* l = new Label(caption, parent);
    l->setObjectName(controlName("lblsol", index));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    plat::setForeColor(l, fore);
    plat::setBackColor(l, back);
    QFont f(family);
    f.setPointSizeF(size);
    f.setBold(bold);
    l->setFont(f);
    return l;
}
}

// Sizes are multiples of the two screen units, so the screen keeps its proportions at other
// resolutions.
HomeLayout LayoutHomeScreen(const ScreenMetrics& sm, const QSizeF& screen) {
    HomeLayout out;
    out.window = centredIn(screen, sm.Width, sm.Height);
    const int H = sm.HeightUnit, W = sm.WidthUnit;
    // Centres a column 120 units wide: with Width 15000 and W 100, left is (15000 - 12000) / 2 =
    // 1500.
    const int left = roundToInt32((sm.Width - 120.0 * W) / 2.0);
    // The tops are measured in width units too. Each label is 8 units high and the next starts 9
    // further down, which leaves a gap of one.
    const int tops[3] = {2 * W, 11 * W, 20 * W};
    for (int i = 0; i < 3; ++i) out.lblsol[i] = {left, tops[i], 120 * W, 8 * W};
    // With W 100 and H 80 the labels end at 2800, so the first button is at 3200. Each step is 480
    // + 200 = 680, which puts the others at 3880, 4560 and 5240.
    int t = out.lblsol[2].top + out.lblsol[2].height + 5 * H;
    for (auto& b : out.buttons) {
        b = {left, t, 50 * W, 6 * H};
        t += 6 * H + 2 * W;
    }
    return out;
}

f10013hom::f10013hom(AppContext& ctx) : ShellForm(QStringLiteral("f10013hom"), QStringLiteral("HOME")), m_ctx(ctx) {
    setBackColor(0x00FFFF00);
    lblsol[0] = homeLabel(client(), 0, QStringLiteral("QUENBAR  "), 0x000000FF, 0x00C0C000, QStringLiteral("Times New Roman"), 12, true);
    auto* userName = homeLabel<ClickLabel>(client(), 1, QStringLiteral("STUDENTS "), 0x00008000, 0x00FFFFFF, QStringLiteral("Times New Roman"), 18, true);
    userName->setToolTip(QStringLiteral("Click Me"));
    userName->setCursor(Qt::PointingHandCursor);
    // Read as the name it shows, which a press changes.
    userName->setAccessibleDescription(QStringLiteral("Your name"));
    userName->setPressable(true);
    connect(userName, &ClickLabel::clicked, this, [this] { lblsol_Click(1); });
    lblsol[1] = userName;
    lblsol[2] = homeLabel(client(), 2, QStringLiteral("Click a picture to open the Dictionary, the E-Books, Timed Teaching or the Exam Papers"),
                          0x000000FF, 0x00C0C000, QStringLiteral("MS Serif"), 9.75, false);

    picdic = new PictureButton(QStringLiteral("picdic"), client());
    picbks = new PictureButton(QStringLiteral("picbks"), client());
    picorv = new PictureButton(QStringLiteral("picorv"), client());
    picpap = new PictureButton(QStringLiteral("picpap"), client());
    for (PictureButton* b : {picdic, picbks, picorv, picpap}) {
        // Captured by value, as the lambda runs long after this loop has ended.
        const QString name = b->objectName();
        connect(b, &QAbstractButton::clicked, this, [this, name] { picture_Click(name); });
    }
    // The applications are opened where the program puts them together, through the context.
    using App = AppContext::Application;
    // The context is the receiver, so Qt drops these connections when either it or this window is
    // destroyed, and the captured references are not used after that.
    connect(this, &f10013hom::picdicClicked, &ctx, [&ctx] { ctx.request(App::Dictionary); });
    connect(this, &f10013hom::picbksClicked, &ctx, [&ctx] { ctx.request(App::Books); });
    connect(this, &f10013hom::picorvClicked, &ctx, [&ctx] { ctx.request(App::Teaching); });
    connect(this, &f10013hom::picpapClicked, &ctx, [&ctx] { ctx.request(App::Papers); });
    connect(this, &f10013hom::userNameFormatWanted, &ctx, [this, &ctx] { ctx.requestUserNameFormat(*this); });

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    mnuback = file->addAction(QStringLiteral("&Back"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    connect(mnuback, &QAction::triggered, this, &f10013hom::mnuback_Click);
    mnuexit = file->addAction(QStringLiteral("&Exit"));
    mnuexit->setObjectName(QStringLiteral("mnuexit"));
    connect(mnuexit, &QAction::triggered, this, &f10013hom::mnuexit_Click);

    // Needs the labels and buttons above, which it places and formats.
    Form_Load();
}

void f10013hom::Form_Load() {
    Trapped("603:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        // The layout has a trap and an error number of its own. Its result is not looked at, so a
        // failure returned from it does not hold back the steps below.
        Trapped("601:23", trap::message(), [&]() -> int16_t {
            const HomeLayout lay = LayoutHomeScreen(sm, screenTwips());
            setFormRect(lay.window);
            for (int i = 0; i < 3; ++i) placeTwips(lblsol[i], lay.lblsol[i]);
            PictureButton* buttons[4] = {picdic, picbks, picorv, picpap};
            for (int i = 0; i < 4; ++i) placeTwips(buttons[i], lay.buttons[i]);
            return 0;
        });
        setMaximised(true);
        setFrame(Frame::None);
        LoadHomeFormat(lblsol[1]);
        return 0;
    });
}

// Asks for a new user name and saves it. The loop repeats while the user can still put the name
// right; every other outcome returns or breaks out.
void f10013hom::lblsol_Click(int index) {
    if (index != 1) return;
    Trapped("", trap::message(), [&]() -> int16_t {
        // The box shows the name as stored now (another copy may have renamed it since the
        // label was drawn), and its save writes over that name only.
        QString stored;
        // `shown` records what was read at this moment. It is passed to the save so that a name
        // stored by another copy in the meantime can be noticed.
        const ShownRecord shown = ReadUserName(stored);
        // An empty stored name leaves the label's present text, which then becomes the proposal.
        if (!stored.isEmpty()) lblsol[1]->setText(stored);
        // The name box comes back with what was typed whenever the name is not saved for a
        // reason the user can mend (too long, or Cancel on the two-copies question).
        QString proposed = lblsol[1]->text();
        std::optional<QString> answer;
        for (;;) {
            answer = dialogs().inputBox(QStringLiteral("Enter Your name"), QStringLiteral("QUENBAR"), proposed);
            // Cancel and an empty box both end here, so the name cannot be blanked by clearing the
            // box.
            if (!answer || answer->isEmpty()) return 0;
            // Keeps the text exactly as typed, so the next round offers it again.
            proposed = *answer;
            FormatRecord r;
            r.RecNo = kUserNameRecord;
            // Trailing blanks come off before the length is tested, so they can't make a name too
            // long.
            r.Text = rtrimBlanks(*answer);
            if (r.Text.size() > FormatRecord::kTextWidth) {
                say(QStringLiteral("Your name can't be longer than %1 characters; this one has %2.")
                        .arg(FormatRecord::kTextWidth)
                        .arg(r.Text.size()));
                continue;
            }
            QString why, theirs;
            // The first lambda does the save and is told whether it may write over another copy's
            // name; the second puts that other name on the label instead.
            const ShownSave saved = saveOverAnother(
                QStringLiteral("Your name"), [&](bool over) { return SaveUserName(r, shown, over, &why, &theirs); },
                [&] { lblsol[1]->setText(theirs); });
            if (saved == ShownSave::Cancelled) continue;
            // The user chose the other copy's name, which the label now shows, so there is nothing
            // left to save or edit.
            if (saved == ShownSave::TheirsShown) return 0;
            if (saved != ShownSave::Saved) {
                // The label keeps showing what is stored, and the box says why the new name is not.
                trap::sayLogged(QStringLiteral("Your name Can't be updated"), why);
                return 0;
            }
            break;
        }
        // Reached only after a successful save, so the label does not show a name that was
        // refused.
        lblsol[1]->setText(trimBlanks(*answer));
        if (!askYesNo(QStringLiteral("Do You Want To Edit?"))) return 0;
        // The context opens the format dialog for this window; see the connection in the
        // constructor.
        emit userNameFormatWanted();
        return 0;
    });
}

// Finds the signal by object name, so a button renamed in the constructor still matches. An
// unknown name emits nothing.
void f10013hom::picture_Click(const QString& button) {
    if (button == picdic->objectName()) emit picdicClicked();
    else if (button == picbks->objectName()) emit picbksClicked();
    else if (button == picorv->objectName()) emit picorvClicked();
    else if (button == picpap->objectName()) emit picpapClicked();
}

// Back closes this window alone, unlike Exit below.
void f10013hom::mnuback_Click() { Forms::unload(this); }

void f10013hom::mnuexit_Click() {
    Trapped("603:02", trap::message(QStringLiteral("Error:Unload all")), [&]() -> int16_t {
        UnloadAllForms();
        return 0;
    });
}

