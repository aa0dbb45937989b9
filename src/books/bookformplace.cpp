#include "bookformplace.h"

#include "platform/ui/twips.h"

#include <QScrollBar>

void PlaceBookControls(QWidget* form, const BookFormPlaces& p) {
    for (auto it = p.at.cbegin(); it != p.at.cend(); ++it)
        if (auto* w = form->findChild<QWidget*>(it.key())) plat::placeTwips(w, it.value());
    for (const QString& name : p.hidden)
        if (auto* w = form->findChild<QWidget*>(name)) w->hide();
    if (auto* vsc = form->findChild<QScrollBar*>(QStringLiteral("vsc"))) {
        plat::placeTwips(vsc, p.vsc);
        // The range first, so the value is never pushed by a smaller old maximum.
        vsc->setRange(BookScroll::kMin, std::max(BookScroll::kMin, p.vscMax));
        vsc->setSingleStep(BookScroll::kSmallChange);
        vsc->setPageStep(BookScroll::kLargeChange);
    }
}

void ApplyBookTabOrder(QWidget* form) {
    QWidget* previous = nullptr;
    for (const auto& [name, index] : SetBookTabOrder()) {
        auto* w = form->findChild<QWidget*>(name);
        if (!w) continue;
        // A row's label ("Q.5", "A.5") and page code are the program's: Tab passes them, going
        // from a question straight on to its answer.
        const bool rowsOwn = name.startsWith(QLatin1String("txt1(")) || name.startsWith(QLatin1String("txt2("));
        w->setFocusPolicy(rowsOwn ? Qt::ClickFocus : Qt::StrongFocus);
        w->setProperty("TabIndex", index);
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
