#include "fixture.h"
#include "shell/f10010mdi.h"
#include "platform/ui/forms.h"

TEST_F(SuiteTest, MainWindowHasItsCaptionAndWorkArea) {
    f10010mdi main;
    main.showMaximized();
    EXPECT_EQ(main.windowTitle(), " WELCOME TO TAVRIN");
    EXPECT_EQ(main.objectName(), "f10010mdi");
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(plat::Forms::mdiArea(), main.area());
}
