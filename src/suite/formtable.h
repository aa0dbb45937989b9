#pragma once
// The form-number table: what the format dialogs and the title routines reach of a screen,
// looked up by its form number. A screen joins while it is loaded; a number with no entry
// simply has nothing to format.
#include "msettings.h"
#include "platform/shownrecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

// One change: the item (which part of the element), the change kind (as UpdateFormatRecord
// stores it), the sub-kind (style 0 italic, 1 bold, 2 underline; colour 1 fore, 2 back; else 99)
// and the record carrying the one changed attribute. For a style change the applier writes the
// new state into the record's Italic, Bold or Underline.
using FormatApplier = std::function<int16_t(int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r)>;

struct FormatTarget {
    FormatApplier apply;
    // The records the screen formats. fformat1 ends a pick for any other record without
    // applying or storing; the other dialogs only skip the applier. Null: every record.
    std::function<bool(int16_t recNo)> accepts;
    // False: the change lasts on the screen only.
    bool store = true;
    // Runs after a successful store, with the record as stored.
    std::function<void(const FormatRecord& r)> afterStore;
};

// A heading box as the title routines see it. An implementation throws RoutineFailure when a
// property cannot be read or set (its control is gone, or the toolkit refuses the value).
class TitleBox {
public:
    virtual ~TitleBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& s) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual float fontSize() const = 0;
    virtual void setFontSize(float points) = 0;
    virtual bool italic() const = 0;
    virtual void setItalic(bool on) = 0;
    virtual bool bold() const = 0;
    virtual void setBold(bool on) = 0;
    virtual bool underline() const = 0;
    virtual void setUnderline(bool on) = 0;
    virtual int32_t foreColor() const = 0;  // &H00BBGGRR
    virtual void setForeColor(int32_t c) = 0;
    virtual int32_t backColor() const = 0;
    virtual void setBackColor(int32_t c) = 0;

    // The heading's title record as the box last showed or saved it: its save writes only over that.
    // Until a load fills it the box shows its designed text, nothing of the file.
    plat::ShownRecord shown = plat::ShownRecord::neverShown(0);
};

class FormTable : public QObject {
    Q_OBJECT
public:
    // The format applier of a form number; joining again replaces it.
    void setFormat(int32_t formNo, FormatTarget target);
    void removeFormat(int32_t formNo);
    // A copy, so an applier may change the table while it runs.
    std::optional<FormatTarget> format(int32_t formNo) const;

    // A screen's heading box, bound while the screen is loaded.
    void bindTitle(int32_t formNo, TitleBox* box);
    // Unbinds the box wherever it is bound.
    void unbindTitle(TitleBox* box);
    TitleBox* title(int32_t formNo) const;

    // The screen of a form number whose controls an applier finds by name; a screen that is
    // destroyed is unbound by itself. Null unbinds.
    void bindScreen(int32_t formNo, QObject* screen);
    QObject* screen(int32_t formNo) const;

private:
    std::map<int32_t, FormatTarget> m_formats;
    std::map<int32_t, TitleBox*> m_titles;
    std::map<int32_t, QPointer<QObject>> m_screens;
};
