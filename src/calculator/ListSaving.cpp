#include "ListSaving.h"

#include "FaultReport.h"
#include "ListFiles.h"

namespace quorbel {

namespace {

bool Reported(const TSaveResult& result, const char* file)
{
    if (!result)
        PresentFault(QStringLiteral("Could not save %1: %2")
                         .arg(QString::fromLatin1(file), QString::fromLocal8Bit(result.reason.c_str())));
    return result.ok;
}

} // namespace

bool SaveVariableList()
{
    return Reported(SaveVariables(), VariableListFile);
}

bool SaveFunctionList()
{
    return Reported(SaveFunctions(), FunctionListFile);
}

} // namespace quorbel
