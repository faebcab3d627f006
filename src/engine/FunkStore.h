#pragma once
// The stores of user variables and user functions. Variables are kept in the
// order of their first definition, functions newest first. Names are at most
// 10 characters and compared exactly.

#include "ChangeJournal.h"
#include "FunkObj.h"
#include "NamedList.h"
#include "NodeArena.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

struct TVariable {
    std::string name;
    double value = 0.0;

    double Evaluate() const { return value; }
    std::string Print() const { return name; }
};

class TVariableList {
public:
    using const_iterator = TNamedList<TVariable>::const_iterator;

    // Appends a variable of that name unless one exists; returns the entry,
    // counted as changed since the caller is about to set its value.
    TVariable& AddVariable(std::string_view name);
    TVariable* FindVariable(std::string_view name) { return entries_.Find(name); }
    const TVariable* FindVariable(std::string_view name) const { return entries_.Find(name); }
    void DeleteVariable(std::string_view name);
    void Clear();

    // The names changed since the last call (see TChangeJournal::Take).
    bool TakeChanges(std::vector<std::string>& names) { return changes_.Take(names); }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    TNamedList<TVariable> entries_;
    TChangeJournal changes_;
};

// The parameters of one definition in the order written.
class TParameterList {
public:
    // Appends a parameter unless one of that name exists; returns whether it did.
    bool AddParameter(std::string_view name);
    TParameter* FindParameter(std::string_view name) const;

    std::size_t size() const { return entries_.size(); }
    TParameter& operator[](std::size_t i) const { return *entries_[i]; }

private:
    std::vector<std::unique_ptr<TParameter>> entries_;
};

class TFunctionDef {
public:
    explicit TFunctionDef(std::string_view name) : name_(name) { }
    TFunctionDef(const TFunctionDef&) = delete;
    TFunctionDef& operator=(const TFunctionDef&) = delete;

    const std::string& Name() const { return name_; }
    TParameterList& Parameters() { return parameters_; }
    const TParameterList& Parameters() const { return parameters_; }
    const TExprNode* Body() const { return body_; }
    void SetBody(const TExprNode* body) { body_ = body; }
    // The nodes of the body live here, as long as the definition.
    TNodeArena& Arena() { return arena_; }

    // The body's value with the arguments currently bound to the parameters.
    double Evaluate() const;
    // name(p1;p2):=body, the form the functions window lists and saves.
    std::string Print() const;

private:
    // A body of a few dozen characters takes a few hundred bytes of nodes;
    // a larger one grows the arena block by block.
    static constexpr std::size_t FirstArenaBlock = 256;

    std::string name_;
    TParameterList parameters_;
    TNodeArena arena_ {FirstArenaBlock};
    const TExprNode* body_ = nullptr;
};

class TFunctionList {
public:
    // Walks the definitions themselves rather than their owning pointers.
    class const_iterator {
    public:
        using Base = TNamedList<std::unique_ptr<TFunctionDef>>::const_iterator;
        explicit const_iterator(Base it) : it_(it) { }
        const TFunctionDef& operator*() const { return **it_; }
        const TFunctionDef* operator->() const { return it_->get(); }
        const_iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return it_ == other.it_; }

    private:
        Base it_;
    };

    // Puts the definition at the front unless one of that name exists.
    void AddFunction(std::unique_ptr<TFunctionDef> def);
    TFunctionDef* FindFunction(std::string_view name) const;
    void DeleteFunction(std::string_view name);
    void Clear();

    // The names changed since the last call (see TChangeJournal::Take).
    bool TakeChanges(std::vector<std::string>& names) { return changes_.Take(names); }

    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    TNamedList<std::unique_ptr<TFunctionDef>> entries_;
    TChangeJournal changes_;
};

// The engine's two stores, filled by set and function statements.
extern TVariableList Variables;
extern TFunctionList Functions;

} // namespace quorbel
