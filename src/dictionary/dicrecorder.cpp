// The E-DICTIONARY's sound recorder: the record button records the word's sound into the file
// its Audio row names, in the English audio folder, and stops on the next press.
#include "f0601dic.h"

#include "dictionary/m0602com.h"
#include "platform/drivepaths.h"
#include "platform/recorder.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QDir>
#include <QFileInfo>

using namespace plat;

void f0601dic::olesnd_Click() {
    Trapped("601:14", trap::silent(), [&]() -> int16_t {
        SoundRecorder& rec = soundRecorder();
        if (rec.isRecording()) {
            rec.stop();
            showRecorder(false);
            return 0;
        }
        const QString name = trimBlanks(m_model.rows[21].txt3);
        const QString letter = leftStr(trimBlanks(m_model.txtalp), 1);
        if (trimBlanks(cmbword->currentText()).isEmpty() || name.isEmpty() || letter == QLatin1String("?") || letter.isEmpty()) {
            say(QStringLiteral("Enter Word"));
            return 0;
        }
        if (!isSafeName(name) || hasWildcards(name)) {
            say(unsafeNameMessage(name));
            return 0;
        }
        const QString path = EnglishMediaPath(m_model, 21);
        const HostPath hp = resolve(path);
        if (!hp.ok || !QDir().mkpath(QFileInfo(hp.path).absolutePath())) {
            say(QStringLiteral("Can Not Record: ") + path);
            return 0;
        }
        if (!rec.start(hp.path)) {
            say(QStringLiteral("Can Not Record: ") + rec.error());
            return 0;
        }
        showRecorder(true);
        return 0;
    });
}

void f0601dic::showRecorder(bool recording) {
    txtexe->setText(recording ? QStringLiteral("Recording") : QStringLiteral("Record"));
    // A screen reader hears what the button does next, not its dot.
    const QString does = recording ? QStringLiteral("Stop recording") : QStringLiteral("Record the word's sound");
    olesnd->setAccessibleName(does);
    olesnd->setToolTip(does);
}
