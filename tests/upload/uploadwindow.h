#pragma once
// The UPLOAD DATA window opened through the context, as the e-books form opens it.
#include "uploadsupport.h"
#include "widgettools.h"

#include "platform/ui/forms.h"
#include "upload/fuploadd.h"

#include <QAction>
#include <gtest/gtest.h>

class UploadWindowTest : public UploadTest {
protected:
    fuploadd* open() {
        context->request(openerWindow(), AppContext::Application::Upload);
        return plat::Forms::find<fuploadd>();
    }
    static void trigger(fuploadd* w, const char* item) {
        QAction* a = w->findChild<QAction*>(QLatin1String(item));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    }
    static QString editor(fuploadd* w) { return w->txtmsg->toPlainText(); }
};
