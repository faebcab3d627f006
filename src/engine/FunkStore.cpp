#include "FunkStore.h"

namespace quorbel {

TVariableList Variables;
TFunctionList Functions;

TVariable& TVariableList::AddVariable(std::string_view name)
{
    if (auto found = index_.find(name); found != index_.end())
        return *found->second;
    entries_.push_back(TVariable{std::string(name), 0.0});
    auto last = std::prev(entries_.end());
    index_.emplace(last->name, last);
    return *last;
}

TVariable* TVariableList::FindVariable(std::string_view name)
{
    auto found = index_.find(name);
    return found == index_.end() ? nullptr : &*found->second;
}

const TVariable* TVariableList::FindVariable(std::string_view name) const
{
    auto found = index_.find(name);
    return found == index_.end() ? nullptr : &*found->second;
}

void TVariableList::DeleteVariable(std::string_view name)
{
    auto found = index_.find(name);
    if (found == index_.end())
        return;
    auto entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
}

void TVariableList::Clear()
{
    index_.clear();
    entries_.clear();
}

bool TParameterList::AddParameter(std::string_view name)
{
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
    if (index_.contains(def->Name()))
        return;
    entries_.push_front(std::move(def));
    index_.emplace(entries_.front()->Name(), entries_.begin());
}

TFunctionDef* TFunctionList::FindFunction(std::string_view name) const
{
    auto found = index_.find(name);
    return found == index_.end() ? nullptr : found->second->get();
}

void TFunctionList::DeleteFunction(std::string_view name)
{
    auto found = index_.find(name);
    if (found == index_.end())
        return;
    auto entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
}

void TFunctionList::Clear()
{
    index_.clear();
    entries_.clear();
}

} // namespace quorbel
