#pragma once
// FORMAT dialog of the e-book form, the READER and the home screen's user name.
#include "formats/formatdialog.h"

#include <optional>

class fformat1 : public FormatDialog {
    Q_OBJECT
public:
    explicit fformat1(AppContext& ctx);

protected:
    void pick(int16_t list) override;
};

// FormatCaller for fformat1: the record number goes in first (when the opener has one), then
// the dialog shows over `opener`, then the form number and the item. The dialog reads them at every pick.
fformat1* OpenFormatDialog(AppContext& ctx, QWidget& opener, int32_t formNo, int16_t item, std::optional<int16_t> recNo);

// 1 when the name, trimmed, is in fformat1's font list (FontInDialogList).
int16_t FontInFormatList(AppContext& ctx, const QString& name);
