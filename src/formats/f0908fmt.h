#pragma once
// FORMAT dialog of the exam-paper headings: it formats the heading box itself and stores the
// whole heading in its title record after every pick.
#include "formats/formatdialog.h"

class f0908fmt : public FormatDialog {
    Q_OBJECT
public:
    explicit f0908fmt(AppContext& ctx);

protected:
    void pick(int16_t list) override;
};

// FormatCaller for f0908fmt: the dialog shows over `opener`, then the form number (904, 905, 906) goes in.
f0908fmt* OpenTitleFormatDialog(AppContext& ctx, QWidget& opener, int32_t formNo);

// 1 when the name, trimmed, is in f0908fmt's font list (FontInDialogList).
int16_t FontInList(AppContext& ctx, const QString& name);
