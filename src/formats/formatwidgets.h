#pragma once
// The widget side of a format record: colours as &H00BBGGRR values, font names as stored,
// styles, sizes and the border of a text box or label, on the look every screen uses
// (platform/ui/look.h), with the refusals and the form rules of the stored formats.
#include "formats/mtitles.h"
#include "suite/msettings.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace fmtui {
// Fore and back colour of a control, or of a form (platform/ui/look.h): a form's own colours
// do not reach the controls on it, as each control keeps its own. No control is a failure
// (RoutineFailure), as the toolkit would report it.
void setForeColor(QWidget* w, int32_t value);
void setBackColor(QWidget* w, int32_t value);
int32_t foreColor(const QWidget* w);
int32_t backColor(const QWidget* w);

// The font of a control, or a form's own font (its controls keep theirs). The name is matched
// without its blanks; names the system lacks fall back to a similar face (InstallFontFaces).
// An empty name or a size of 0 or less is refused with RoutineFailure, as the toolkit would.
void setFontName(QWidget* w, const QString& name);
void setFontSize(QWidget* w, double points);
// Styles by sub-kind: 0 italic, 1 bold, 2 underline.
bool hasStyle(const QWidget* w, int16_t subKind);
void setStyle(QWidget* w, int16_t subKind, bool on);
// Inverts the style on the control and writes its new state (-1 or 0) into the record's Italic,
// Bold or Underline; another sub-kind changes nothing.
void ToggleStyleInto(QWidget* w, int16_t subKind, FormatRecord& r);

// Border style of a text box or label: 0 none, 1 fixed single. Other controls have none to set.
int16_t borderStyle(const QWidget* w);
void setBorderStyle(QWidget* w, int16_t style);

// The text of a line edit, text edit or label; another control has none (RoutineFailure).
QString controlText(const QWidget* w);
void setControlText(QWidget* w, const QString& s);

// Registers similar faces for the font names the stored formats use ("Times New Roman",
// "MS Sans Serif", ...) where the system lacks them. Safe to call more than once.
void InstallFontFaces();

// A heading box on a paper screen, bound under its form number in the given table while the
// widget lives. Works on line edits, text edits and labels.
class WidgetTitleBox : public QObject, public TitleBox {
public:
    WidgetTitleBox(FormTable& forms, int32_t formNo, QWidget* box);
    ~WidgetTitleBox() override;
    QString text() const override;
    void setText(const QString& s) override;
    QString fontName() const override;
    void setFontName(const QString& name) override;
    float fontSize() const override;
    void setFontSize(float points) override;
    bool italic() const override;
    void setItalic(bool on) override;
    bool bold() const override;
    void setBold(bool on) override;
    bool underline() const override;
    void setUnderline(bool on) override;
    int32_t foreColor() const override;
    void setForeColor(int32_t c) override;
    int32_t backColor() const override;
    void setBackColor(int32_t c) override;

private:
    QWidget* box() const;
    QPointer<QWidget> m_box;
    QPointer<FormTable> m_forms;
};
}
