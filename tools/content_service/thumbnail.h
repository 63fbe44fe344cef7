#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace drovank::http {

// A video thumbnail of our own as PNG bytes, `size` large: a gradient from `colour`, a play mark
// in a ring, `title` across its lower part and `corner` small at the top right. Needs a gui
// application (for the fonts).
QByteArray thumbnailPng(QSize size, const QColor& colour, const QString& title,
                        const QString& corner);

}  // namespace drovank::http
