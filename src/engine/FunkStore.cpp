/*
 * Implements the variable and function stores and owns the two global instances. Each list keeps
 * its entries in a TNamedList and notes in a TChangeJournal the names it adds, deletes or clears;
 * TakeChanges later hands those names out. A function definition owns its parameter entries, and
 * evaluating it runs the body with whatever arguments are bound to them.
 */
#include "FunkStore.h"

namespace quorbel {

TVariableList Variables;
TFunctionList Functions;

TVariable& TVariableList::AddVariable(std::string_view name)
{
    changes_.Record(name);
    if (TVariable* existing = entries_.Find(name))
        return *existing;
    return entries_.Add(name, TVariable {std::string(name), 0.0}, false);
}

void TVariableList::DeleteVariable(std::string_view name)
{
    // Deleting a name that is not present records nothing.
    if (entries_.Erase(name))
        changes_.Record(name);
}

void TVariableList::Clear()
{
    entries_.Clear();
    changes_.RecordAll();
}

bool TParameterList::AddParameter(std::string_view name)
{
    // Duplicate names are refused, so f(x;x) cannot declare x twice.
    if (FindParameter(name) != nullptr)
        return false;
    entries_.push_back(std::make_unique<TParameter>(std::string(name)));
    return true;
}

TParameter* TParameterList::FindParameter(std::string_view name) const
{
    for (const auto& parameter : entries_)
        if (parameter->name == name)
            return parameter.get();
    return nullptr;
}

double TFunctionDef::Evaluate() const
{
    return body_ != nullptr ? body_->Evaluate() : 0.0;
}

std::string TFunctionDef::Print() const
{
    std::string text = name_ + "(";
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (i > 0)
            text += ';';
        text += parameters_[i].name;
    }
    text += "):=";
    text += body_ != nullptr ? body_->Print() : "?";
    return text;
}

void TFunctionList::AddFunction(std::unique_ptr<TFunctionDef> def)
{
    // An existing function of that name stays. The new definition is destroyed with def, and
    // nothing is recorded.
    if (entries_.Find(def->Name()) != nullptr)
        return;
    // The name is copied first because def is moved into the list on the next line.
    const std::string name = def->Name();
    entries_.Add(name, std::move(def), true);
    changes_.Record(name);
}

void TFunctionList::DeleteFunction(std::string_view name)
{
    if (entries_.Erase(name))
        changes_.Record(name);
}

void TFunctionList::Clear()
{
    entries_.Clear();
    changes_.RecordAll();
}

TFunctionDef* TFunctionList::FindFunction(std::string_view name) const
{
    const auto* found = entries_.Find(name);
    return found == nullptr ? nullptr : found->get();
}

} // namespace quorbel
