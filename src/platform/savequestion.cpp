#include "savequestion.h"

#include "seams.h"

namespace plat {
SaveChoice askSave(const QString& text) {
    switch (dialogs().messageBox(text, Buttons::YesNoCancel, {})) {
    case vbYes: return SaveChoice::Save;
    case vbNo: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}
} // namespace plat
