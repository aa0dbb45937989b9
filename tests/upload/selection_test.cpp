// Choosing a class in UPLOAD DATA: a class without a name stops there and says where names come from.
#include "uploadsupport.h"

#include "platform/vbtext.h"
#include "suite/msettings.h"

using namespace plat;

class UploadSelectionTest : public UploadTest {
protected:
    // The class names of settings records 97 and 98, from the given names (blank past them).
    void nameClasses(const QStringList& names) {
        for (int rec : {97, 98}) {
            FormatRecord r;
            r.RecNo = int16_t(rec);
            ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), r), 0);
            QString text;
            for (int n = rec == 97 ? 1 : 14; n <= (rec == 97 ? 13 : 23); ++n) text += fixedWidth(names.value(n - 1), 15);
            r.Text = fixedWidth(text, 200);
            ASSERT_EQ(WriteFormatRecord(context->fileAidTable(), r), 0);
        }
        form = std::make_unique<UploadForm>();
        handlers = std::make_unique<UploadHandlers>(*form, *context);
        handlers->Form_Load();
    }
};

TEST_F(UploadSelectionTest, AClassWithoutANameStopsAtEnterClassSayingWhereNamesComeFrom) {
    const struct {
        const char* what;
        QStringList names;
        const char* says;
    } cases[] = {
        {"one class unnamed", {"Class 1", "", "Class 3"},
         "Enter Class\r\nClass 2 of the list has no name: choose a class that has one, or give it one in SpecialData > "
         "Classes (Open Classes, then Upload Classes)."},
        {"no class named", {},
         "Enter Class\r\nThe class list has no names yet: they come from SpecialData > Classes > Open Classes, a line for "
         "each class; type the names there and choose Upload Classes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nameClasses(c.names);
        dialogs->asked.clear();
        popup->shown.clear();
        form->cmbclass.choose(1);
        EXPECT_EQ(dialogs->messages(), QStringList{QLatin1String(c.says)});
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
        // Nothing goes on with subject 0: no subjects offered, no book looked for.
        EXPECT_TRUE(form->cmbsub.items.isEmpty());
        EXPECT_FALSE(form->cmbsub.enabled);
    }
}
