// The program's media module: nothing of it (nor Qt Multimedia) is loaded until a viewer, player
// or recording is wanted; then the viewers open in the program's own registry and the players
// come from Qt Multimedia. Linked as kolvatra is (kv_lean_program), so a routine the module calls
// but the program lacks shows here as a module that cannot load.
#include "fixture.h"
#include "widgettools.h"

#include "app/applications.h"
#include "app/mediamodule.h"
#include "platform/mediaplayer.h"
#include "platform/recorder.h"
#include "platform/ui/forms.h"

#include <QWidget>
#include <dlfcn.h>
#include <typeinfo>

namespace {
bool loaded(const char* file) {
    void* h = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);  // only the count NOLOAD added
    return h != nullptr;
}

QWidget* openForm(const char* className) {
    for (QWidget* w : plat::Forms::openForms())
        if (qstrcmp(w->metaObject()->className(), className) == 0) return w;
    return nullptr;
}

class MediaModuleTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));
        InstallModuleMedia();
        ConnectApplications(*context);
    }
};
} // namespace

TEST_F(MediaModuleTest, LoadedOnlyWhenAViewerIsAskedForThenItsWindowOpensInTheProgramsRegistry) {
    EXPECT_FALSE(loaded(KOLVATRA_MEDIA_MODULE_BUILT));
    EXPECT_FALSE(loaded("libQt6Multimedia.so.6"));
    EXPECT_FALSE(loaded("libQt6Pdf.so.6"));
    // A recorder asked only whether it records loads nothing either.
    EXPECT_FALSE(plat::soundRecorder().isRecording());
    EXPECT_FALSE(loaded(KOLVATRA_MEDIA_MODULE_BUILT));

    context->requestViewer(openerWindow(), AppContext::Viewer::Explorer);
    processEvents();
    QWidget* w = openForm("frmtest");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "EXPLORER");
    EXPECT_TRUE(loaded(KOLVATRA_MEDIA_MODULE_BUILT));
    EXPECT_TRUE(loaded("libQt6Multimedia.so.6"));
    QString why;
    EXPECT_NE(LoadMediaModule(&why), nullptr);
    EXPECT_EQ(why, "");

    // The program's own unload reaches the module's window.
    plat::Forms::unloadAll();
    processEvents();
    EXPECT_EQ(openForm("frmtest"), nullptr);
}
