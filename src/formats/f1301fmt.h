#pragma once
// FORMAT dialog of the timed-teaching display screens (form numbers 1305 and 1309).
#include "formats/formatdialog.h"

class f1301fmt : public FormatDialog {
    Q_OBJECT
public:
    f1301fmt();

protected:
    void pick(int16_t list) override;
};
