/*
 * Replaces the recorder with the real pop-up; call it after SetUp(), which installs the recorder,
 * and expect nothing more in `popup->shown`.
 */
#include "fixture.h"
#include "shell/fcomsav1.h"

void SuiteTest::useRealPopup() { plat::services().popup = std::make_shared<PopupService>(); }
