#pragma once
// FORMAT dialog of the dictionary form.
#include "formats/formatdialog.h"

class f0602fmt : public FormatDialog {
    Q_OBJECT
public:
    explicit f0602fmt(AppContext& ctx);

protected:
    void pick(int16_t list) override;
};
