#include "FunkList.h"

#include "FunkStore.h"
#include "ListFiles.h"
#include "ListSaving.h"

namespace quorbel {

namespace {

TListKind FunctionsKind()
{
    TListKind kind;
    kind.caption = QStringLiteral("userdefined functions");
    kind.saveHint = QStringLiteral("save all functions");
    kind.closeHint = QStringLiteral("close function window");
    kind.editPrefix = QStringLiteral("function ");
    kind.nameEnd = QLatin1Char('(');
    kind.lines = [] {
        std::vector<std::string> lines;
        for (const TFunctionDef& function : Functions)
            lines.push_back(FunctionListLine(function));
        return lines;
    };
    kind.line = [](std::string_view name) -> std::optional<std::string> {
        if (const auto* function = Functions.FindFunction(name))
            return FunctionListLine(*function);
        return std::nullopt;
    };
    kind.takeChanges = [](std::vector<std::string>& names) { return Functions.TakeChanges(names); };
    kind.remove = [](std::string_view name) { Functions.DeleteFunction(name); };
    kind.save = SaveFunctionList;
    return kind;
}

} // namespace

TForm3::TForm3(TCalculatorInput& calculator, QWidget* parent) : TListWindow(FunctionsKind(), calculator, parent)
{
    setObjectName(QStringLiteral("Form3"));
}

} // namespace quorbel
