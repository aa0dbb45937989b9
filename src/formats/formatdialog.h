#pragma once
// What the four FORMAT dialogs share: six pick lists cmb(0) to cmb(5) whose numbers are the
// change kinds, their captions, the hidden FormatCaller boxes txt(3) to txt(5) that the opener
// fills with its form number, item and record number, and the "&Back" menu.
#include "formats/formatlists.h"
#include "platform/ui/twips.h"
#include "suite/formtable.h"
#include "suite/mconfig.h"
#include "suite/msettings.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

struct FormatDialogLayout {
    plat::TwipsRect window;
    plat::TwipsRect menu;  // the menu bar across the top
    std::array<plat::TwipsRect, 6> caption;  // by list number
    std::array<plat::TwipsRect, 6> list;
};
// The dialog's size and place on a screen of the given size (twips), and its captions and lists.
FormatDialogLayout LayoutFormatDialog(FormatDialogKind kind, QSizeF screen);

class AppContext;

class FormatDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;

    std::array<QLineEdit*, 6> txt{};     // FormatCaller boxes at 3, 4 and 5 (f0908fmt: 3 and 4)
    std::array<QComboBox*, 6> cmb{};     // by change kind
    std::array<QLineEdit*, 6> txtcap{};  // the captions over or beside the lists
    QMenuBar* menu = nullptr;
    QAction* mnuback = nullptr;

    // A pick in list k (the lists' shared click handler).
    void cmb_Click(int16_t index);
    void mnuback_Click();
    // The lists show the font, style, size and colour the settings file's record recNo holds
    // (each left empty where the record has none the list offers); a record not read shows none.
    void showStoredLook(int16_t recNo);
    FormatDialogKind kind() const { return m_kind; }

protected:
    // ctx: its form table takes the dialog's choices to their appliers; its FILE AID table says
    // where the settings file lies.
    FormatDialog(AppContext& ctx, FormatDialogKind kind, const QString& name, const QString& caption, const QStringList& boxTexts);
    virtual void pick(int16_t list) = 0;
    // The display's font names as this dialog lists them.
    void fillLists();
    // The chosen entry's position and text; -1 when nothing is chosen.
    int chosen(int list) const { return cmb[list]->currentIndex(); }
    QString chosenText(int list) const { return cmb[list]->currentText(); }
    // A caller box read as the value of its leading digits (0 when none); a value that does not
    // fit its field is a failure (RoutineFailure).
    int32_t callerLong(int box) const;
    int16_t callerInt(int box) const;
    // A colour pick: "Is It Fore Color?", and if not, "Is It Back Color?" (or the back colour
    // straight away where the dialog does not ask). Sets the colour, its kind and subKind;
    // false when the user wanted neither.
    enum class BackColour { Ask, Assume };
    bool takeColour(FormatRecord& r, int16_t& subKind, BackColour back) const;

    // A pick of a dialog that formats through a record (fformat1, f0602fmt, f1301fmt): the
    // record carries the one changed attribute to the screen joined under the caller's form
    // number and to the settings file. The dialogs differ only in these rules.
    enum class Dispatch {
        // The screen's entry decides: a record it does not serve ends the pick; its store rule
        // and follow-up hold.
        AsTheScreenSays,
        // Any record is stored; the applier runs for the records the screen serves. A form no
        // screen has joined under changes nothing.
        StoreWhenJoined,
        // As StoreWhenJoined, and stored even when no screen has joined.
        StoreAlways,
    };
    struct RecordPick {
        bool defaults = false;      // the record starts from InitFormatRecord's defaults, not blank
        bool trimFontName = false;
        bool boundedSize = false;   // sizes up to 20 only, and 12 for none
        BackColour back = BackColour::Ask;
        bool bordersApply = false;  // border and visibility picks are handed on, not dropped
        Dispatch dispatch = Dispatch::AsTheScreenSays;
    };
    void pickRecord(int16_t list, const RecordPick& how);
    // After a pick the settings file took: the list keeps showing it.
    void stored(int16_t list) { m_shown[size_t(list)] = chosen(list); }
    // A pick the settings file did not take (held by another copy, read-only, cut): the list
    // shows again what it showed before, `showStored` puts the stored look back on the screen,
    // and a box says why, once no lock is held (none for an empty `why`: said already).
    void notStored(int16_t list, const QString& why, const std::function<void()>& showStored);

    AppContext& m_ctx;

private:
    std::array<int, 6> m_shown{-1, -1, -1, -1, -1, -1};  // by list: the entry last stored
    FormatDialogKind m_kind;
    QPointer<FormTable> m_forms;
    QPointer<const FileAidTable> m_aid;
};

// 1 when the name, trimmed, is in the font list of the dialog that load() gives (loading it
// when it is not); an error in the scan also gives 1.
int16_t FontInDialogList(const std::function<FormatDialog*()>& load, const QString& name);
