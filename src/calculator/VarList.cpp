#include "VarList.h"

#include "FunkStore.h"
#include "ListFiles.h"
#include "ListSaving.h"

namespace quorbel {

namespace {

TListKind VariablesKind()
{
    TListKind kind;
    kind.caption = QStringLiteral("variables");
    kind.saveHint = QStringLiteral("save all variables");
    kind.closeHint = QStringLiteral("close variable window");
    kind.editPrefix = QStringLiteral("set ");
    kind.nameEnd = QLatin1Char(':');
    kind.lines = [] {
        std::vector<std::string> lines;
        for (const TVariable& variable : Variables)
            lines.push_back(VariableListLine(variable));
        return lines;
    };
    kind.line = [](std::string_view name) -> std::optional<std::string> {
        if (const auto* variable = Variables.FindVariable(name))
            return VariableListLine(*variable);
        return std::nullopt;
    };
    kind.takeChanges = [](std::vector<std::string>& names) { return Variables.TakeChanges(names); };
    kind.remove = [](std::string_view name) { Variables.DeleteVariable(name); };
    kind.save = SaveVariableList;
    return kind;
}

} // namespace

TForm4::TForm4(TCalculatorInput& calculator, QWidget* parent) : TListWindow(VariablesKind(), calculator, parent)
{
    setObjectName(QStringLiteral("Form4"));
}

} // namespace quorbel
