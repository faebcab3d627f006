#pragma once
// The clipboard texts of the history list.

#include <QString>
#include <QStringList>

namespace quorbel {

// Every line followed by CR LF, the last one too.
QString AllLinesText(const QStringList& lines);

// The lines joined by CR LF, where a separator is written only once the text
// gathered so far is not empty: leading empty lines vanish, nothing trails.
QString SelectedLinesText(const QStringList& lines);

} // namespace quorbel
