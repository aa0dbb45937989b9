#pragma once
// FORMAT dialog of the timed-teaching display screens (form numbers 1305 and 1309).
#include "formats/formatdialog.h"

class f1301fmt : public FormatDialog {
    Q_OBJECT
public:
    explicit f1301fmt(AppContext& ctx);

protected:
    void pick(int16_t list) override;
};
