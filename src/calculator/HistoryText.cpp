#include "HistoryText.h"

namespace quorbel {

QString AllLinesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString SelectedLinesText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += line;
    }
    return text;
}

} // namespace quorbel
