/*
 * Accepts a paste or drop source offering plain, HTML or Markdown text.
 */
#include "textarea.h"

#include <QMimeData>

namespace plat {
bool carriesText(const QMimeData* source) {
    return source && (source->hasText() || source->hasHtml() || source->hasFormat(QStringLiteral("text/markdown")));
}
} // namespace plat
