#pragma once
// The expression tree: node kinds with their evaluation and printing rules,
// the engine's error record and the angle mode.
//
// Nodes carry their kind and are dispatched on it. Evaluate and Print walk a
// tree with an explicit stack rather than by recursion, so a tree of any depth
// (a sum of a million terms, say) cannot exhaust the call stack.

#include <cstdint>
#include <string>

namespace quorbel {

struct TCalcError {
    std::int32_t Code = 0;
    // A character count into the input, 64 bits wide so that no line
    // length can wrap it.
    std::int64_t Position = 0;

    void Set(std::int32_t code, std::int64_t position)
    {
        Code = code;
        Position = position;
    }
    void Assign(const TCalcError& other) { *this = other; }
    // Only the code is cleared; the position keeps its last value.
    void Clear() { Code = 0; }
};

// Gives back the working memory of Evaluate, at the engine's end.
void FreeEvaluationStack();

// The error of the evaluation under way; the first error recorded stands.
extern TCalcError EvalError;
// Angle mode of the trigonometric functions: false is radians.
extern bool Degrees;

enum class TNodeKind : std::uint8_t {
    Add,
    Sub,
    Mul,
    Div,
    Power,
    Neg,
    Sin,
    Cos,
    Tan,
    Sqrt,
    ArcSin,
    ArcCos,
    ArcTan,
    Exp,
    Ln,
    Log,
    Number,
    SymbolPi,
    Parameter,
};

class TExprNode {
public:
    TNodeKind Kind() const { return kind_; }

    // Evaluates the tree below this node. Domain errors set EvalError and
    // yield 0; a result beyond the double range throws FloatingPointFault.
    double Evaluate() const;
    std::string Print() const;
    // Binding class for printing: lower binds tighter.
    unsigned Priority() const;
    // Parameter entries belong to their function, not to the trees that
    // refer to them.
    bool IsOwned() const { return kind_ != TNodeKind::Parameter; }

protected:
    explicit TExprNode(TNodeKind kind) : kind_(kind) { }

private:
    TNodeKind kind_;
};

class TBinaryNode : public TExprNode {
public:
    const TExprNode* left;
    const TExprNode* right;

protected:
    TBinaryNode(TNodeKind kind, const TExprNode* l, const TExprNode* r) : TExprNode(kind), left(l), right(r) { }
};

class TUnaryNode : public TExprNode {
public:
    const TExprNode* operand;

protected:
    TUnaryNode(TNodeKind kind, const TExprNode* x) : TExprNode(kind), operand(x) { }
};

template <TNodeKind K> class TBinaryOperation final : public TBinaryNode {
public:
    TBinaryOperation(const TExprNode* l, const TExprNode* r) : TBinaryNode(K, l, r) { }
};

template <TNodeKind K> class TUnaryOperation final : public TUnaryNode {
public:
    explicit TUnaryOperation(const TExprNode* x) : TUnaryNode(K, x) { }
};

using TAddNode = TBinaryOperation<TNodeKind::Add>;
using TSubNode = TBinaryOperation<TNodeKind::Sub>;
using TMulNode = TBinaryOperation<TNodeKind::Mul>;
using TDivNode = TBinaryOperation<TNodeKind::Div>;
using TPowerNode = TBinaryOperation<TNodeKind::Power>;
using TNegNode = TUnaryOperation<TNodeKind::Neg>;
using TSinNode = TUnaryOperation<TNodeKind::Sin>;
using TCosNode = TUnaryOperation<TNodeKind::Cos>;
using TTanNode = TUnaryOperation<TNodeKind::Tan>;
using TSqrtNode = TUnaryOperation<TNodeKind::Sqrt>;
using TArcSinNode = TUnaryOperation<TNodeKind::ArcSin>;
using TArcCosNode = TUnaryOperation<TNodeKind::ArcCos>;
using TArcTanNode = TUnaryOperation<TNodeKind::ArcTan>;
using TExpNode = TUnaryOperation<TNodeKind::Exp>;
using TLnNode = TUnaryOperation<TNodeKind::Ln>;
using TLogNode = TUnaryOperation<TNodeKind::Log>;

class TNumberNode final : public TExprNode {
public:
    explicit TNumberNode(double v) : TExprNode(TNodeKind::Number), value(v) { }
    double value;
};

class TSymbolPiNode final : public TExprNode {
public:
    TSymbolPiNode() : TExprNode(TNodeKind::SymbolPi) { }
    // The double nearest pi.
    static constexpr double value = 3.141592653589793;
};

// One parameter of a user function. A body refers to it; during a call it
// evaluates the argument tree bound to it.
class TParameter final : public TExprNode {
public:
    explicit TParameter(std::string n) : TExprNode(TNodeKind::Parameter), name(std::move(n)) { }
    std::string name;
    const TExprNode* argument = nullptr;
};

} // namespace quorbel
