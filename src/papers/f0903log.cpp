/*
 * Asks for the password kept in the master record before the papers menu opens, and lets the user
 * change it from the same window. OK and Edit both read the record afresh through readMaster and
 * compare it with the typed text, so no password is held between clicks. m_mode decides what a
 * click on Edit means: the first shows the box for the new password, the next checks and writes
 * it. Cancel and Esc share one way out, which also closes the welcome screen.
 */
#include "f0903log.h"

#include "f0902sta.h"
#include "f0904mnu.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/msettings.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"
#include "suite/passwords.h"

using namespace plat;

namespace {
constexpr int32_t kBack = 0x00FFFF80;

QLineEdit* passwordBox(QWidget* parent, const char* name) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QLatin1String(name));
    t->setEchoMode(QLineEdit::Password);
    // The box never hands its text to other programs.
    t->setContextMenuPolicy(Qt::NoContextMenu);
    t->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return t;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const TwipsRect& r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Without auto-default a focused button doesn't take over Enter, which stays with the one
    // button set as default.
    b->setAutoDefault(false);
    placeTwips(b, r);
    return b;
}

} // namespace

// Two fifths of the width and a quarter of the height, centred. With both sizes 20000 by 12000 the
// window is 8000 by 3000, at left 6000 and top 4500.
TwipsRect LayoutPapersPassword(const ScreenMetrics& sm, const QSizeF& screen) {
    const double height = sm.Height / 4.0, width = sm.Width / 5.0 * 2;
    return {(screen.width() - width) / 2, (screen.height() - height) / 2, width, height};
}

f0903log::f0903log(AppContext& ctx) : m_ctx(ctx) {
    setObjectName(QStringLiteral("f0903log"));
    setWindowTitle(QStringLiteral("PASSWORD"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setBackColor(this, kBack);
    txtPwd = passwordBox(this, "txtPwd");
    placeTwips(txtPwd, {1890, 105, 1695, 345});
    txtnpwd = passwordBox(this, "txtnpwd");
    placeTwips(txtnpwd, {1890, 525, 1695, 345});
    txtnpwd->hide();
    lblLabels[1] = new QLabel(QStringLiteral("&Enter Password:"), this);
    placeTwips(lblLabels[1], {105, 105, 1290, 270});
    lblLabels[1]->setBuddy(txtPwd);
    lblLabels[0] = new QLabel(QStringLiteral("&Enter New Password:"), this);
    placeTwips(lblLabels[0], {105, 525, 1605, 270});
    lblLabels[0]->setBuddy(txtnpwd);
    lblLabels[0]->hide();
    for (int i : {0, 1}) lblLabels[size_t(i)]->setObjectName(controlName("lblLabels", i));
    cmdupwd = button(this, "cmdupwd", QStringLiteral("Edit"), {840, 1050, 825, 390});
    cmdupwd->setDefault(true);
    cmdOK = button(this, "cmdOK", QStringLiteral("OK"), {1785, 1050, 825, 390});
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), {2760, 1050, 825, 390});
    connect(cmdupwd, &QPushButton::clicked, this, &f0903log::cmdupwd_Click);
    connect(cmdOK, &QPushButton::clicked, this, &f0903log::cmdok_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &f0903log::cmdCancel_Click);
    setFocusProxy(txtPwd);
    Form_Load();
}

void f0903log::Form_Load() {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    placeTwips(this, LayoutPapersPassword(sm, screenTwips()));
}

// Esc in a dialog arrives here; going through Cancel unloads the welcome screen too, where the
// plain reject would only hide this window.
void f0903log::reject() { cmdCancel_Click(); }

// On success fi holds the path as well, which the caller needs again to write the record back.
bool f0903log::readMaster(FileInfo& fi, MasterRecord& mr) {
    if (FormatFilePath(m_ctx.fileAidTable(), fi) != 0) return false;
    return ReadMasterRecord(fi, mr) == 0;
}

// The typed text is left in the box, so the user can correct it.
void f0903log::refuse(const QString& text) {
    PopUpMessage(text);
    txtPwd->setFocus();
}

void f0903log::cmdok_Click() {
    Trapped("903:02", trap::message(QStringLiteral("Path file () Not Found")), [&]() -> int16_t {
        // OK checks the password as Edit does; no file or no readable record, no entry.
        FileInfo fi;
        MasterRecord mr;
        // A failed read stops the test before the blank record's password is compared, and gives
        // the same message as a wrong password.
        if (!readMaster(fi, mr) || !PasswordMatches(mr.AccessPassword(), txtPwd->text())) {
            refuse(QStringLiteral("Invalid Password, try again."));
            return 0;
        }
        if (m_mode == Mode::OpenMenu) {
            Forms::show<f0904mnu>(m_ctx);
            Forms::unload<f0902sta>();
        }
        Forms::unload(this);
        return 0;
    });
}

void f0903log::cmdCancel_Click() {
    Trapped("903:03", trap::message(), [&]() -> int16_t {
        Forms::unload<f0902sta>();
        Forms::unload(this);
        return 0;
    });
}

void f0903log::cmdupwd_Click() {
    Trapped("903:04", trap::message(), [&]() -> int16_t {
        // The first click asks for nothing yet. OK stays hidden until the new password is written,
        // so only Edit or Cancel can follow.
        if (m_mode == Mode::OpenMenu) {
            m_mode = Mode::NewPassword;
            lblLabels[0]->show();
            txtnpwd->show();
            cmdOK->hide();
            return 0;
        }
        FileInfo fi;
        MasterRecord mr;
        if (!readMaster(fi, mr)) return 0;
        if (!PasswordMatches(mr.AccessPassword(), txtPwd->text())) {
            refuse(QStringLiteral("Invalid Password, try again"));
            return 0;
        }
        // An empty answer means the new password is acceptable; otherwise the answer is the
        // message to show.
        const QString problem = NewPasswordProblem(txtnpwd->text());
        if (!problem.isEmpty()) {
            PopUpMessage(problem);
            txtnpwd->setFocus();
            return 0;
        }
        mr.setAccessPassword(txtnpwd->text());
        // A failed write leaves the mode and both boxes as they are, so Edit can be pressed again.
        if (WriteMasterField(fi, mr, 0) != 0) {
            PopUpMessage(QStringLiteral("Unable to Write New Password"));
            return 0;
        }
        m_mode = Mode::OpenMenu;
        lblLabels[0]->hide();
        txtnpwd->hide();
        // Emptied so that the next change starts with a blank box.
        txtnpwd->clear();
        cmdOK->show();
        return 0;
    });
}
