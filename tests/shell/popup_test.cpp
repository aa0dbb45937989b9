#include "fixture.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "shell/fcomsav1.h"
#include "suite/mcommod1.h"
#include "widgettools.h"

#include <QLabel>

namespace {
const char* kReport = "C:\\quenbar\\dba\\fat\\errrepv0.dat";
}

// ShowMessage with the real one-second pop-up instead of the recorder.
class PopupTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs("C:\\quenbar\\dba\\fat");
        plat::services().popup = std::make_shared<PopupService>();
    }
    static void say(const QString& text) {
        MessageRecord m;
        m.MessageText = text;
        ShowMessage(m);
    }
};

TEST_F(PopupTest, PopupIsOneWindowThatClosesASecondAfterItsLatestText) {
    say("one");
    fcomsav1* f = plat::Forms::find<fcomsav1>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->isWindow());
    EXPECT_EQ(f->lbl1->text(), "one");
    EXPECT_EQ(f->Timer1->interval(), 1000);
    EXPECT_TRUE(f->Timer1->isActive());
    // "one" has had nearly all its second when "two" comes (its timer stands at its last
    // millisecond, and no event runs before "two"): the same pop-up shows "two" for a whole
    // second of its own, its timer started anew at the second (no clock is read).
    f->Timer1->start(1);
    say("two");
    EXPECT_EQ(plat::Forms::find<fcomsav1>(), f);
    EXPECT_EQ(f->lbl1->text(), "two");
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 1000);
    // 15360 x 11520: 11508 / 6 high, 15345 * 1.8 / 3 wide, centred on the screen.
    const plat::TwipsRect r = plat::twipsOf(f);
    EXPECT_NEAR(r.width, 9207, 15);
    EXPECT_NEAR(r.height, 1918, 15);
    EXPECT_NEAR(r.left, 3076, 15);
    EXPECT_NEAR(r.top, 4801, 15);
    letTimePass(*clock, 1);
    processEvents();
    EXPECT_EQ(plat::Forms::find<fcomsav1>(), nullptr);
    EXPECT_EQ(record(kReport, 150, 1).left(4), QByteArray("\x02\0\0\0", 4));
}
