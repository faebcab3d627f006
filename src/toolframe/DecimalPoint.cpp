#include "DecimalPoint.h"

#include <QLocale>

#include <clocale>

namespace quorbel {

void UseDecimalPoint()
{
    // QApplication has set every category from the environment; a German
    // locale would make printf write "1,5" and strtod stop at the point.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

} // namespace quorbel
