/*
 * Unloads the forms inside a trap, then ends the program only if none stayed open, even after a
 * trapped error.
 */
#include "unloadall.h"

#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "suite/mtrap.h"

namespace {
int16_t unloadEvery(const char* code) {
    Trapped(code, trap::message(0), [&]() -> int16_t {
        plat::Forms::unloadAll();
        return 0;
    });
    if (plat::Forms::openForms().isEmpty()) plat::endProgram(0);
    return 0;
}
}

int16_t UnloadAllForms() { return unloadEvery("501:25"); }
