#include "Parser.h"

#include "ErrorCodes.h"
#include "FunkStore.h"
#include "NodeArena.h"
#include "StackGuard.h"
#include "lexical.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quorbel {

namespace {

bool IsBinaryOperator(TTokenKind kind)
{
    return kind == tkPlus || kind == tkMinus || kind == tkTimes || kind == tkDivide || kind == tkPower;
}

// Lower binds tighter: the power, then multiplication and division, then
// addition and subtraction.
int BindingClass(TTokenKind op)
{
    switch (op) {
    case tkPower:
        return 1;
    case tkTimes:
    case tkDivide:
        return 2;
    default:
        return 3;
    }
}

std::string_view CutName(std::string_view name)
{
    return name.substr(0, NameLength);
}

void LowerCase(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

// The argument trees of calls under way; a call's arguments are bound only
// once all of them are parsed, so a nested call of the same function inside an
// argument cannot disturb the outer call's bindings.
std::vector<const TExprNode*> PendingArguments;

class TParser {
public:
    TParser(std::string& text, TNodeArena& arena) : text_(text.c_str()), statementArena_(arena), arena_(&arena) { }

    TParseOutcome Run();

private:
    bool Failed() const { return parseError_.Code != 0; }
    // Records an error unless one stands already.
    void Fail(std::int32_t code)
    {
        if (!Failed())
            parseError_.Set(code, static_cast<std::int64_t>(consumed_));
    }
    // Records an error over whatever stands.
    void Replace(std::int32_t code) { parseError_.Set(code, static_cast<std::int64_t>(consumed_)); }

    // Scans the next token into the lookahead; on failure the lookahead's
    // kind is unknown and nothing is consumed.
    bool ScanLookahead()
    {
        if (!ScanToken(text_ + cursor_, current_)) {
            current_.kind = tkUnknown;
            return false;
        }
        cursor_ += current_.length;
        consumed_ += current_.length;
        return true;
    }
    // Kept out of line, so that scanning stays off the stack of every
    // recursive rule.
    [[gnu::noinline]] bool Accept(TTokenKind kind);

    // Out of line as well: the arena's inlined fast path would otherwise
    // widen the frames of the recursive rules, most of all in sanitizer builds.
    template <class T, class... Args> [[gnu::noinline]] const TExprNode* Make(Args... args)
    {
        return arena_->Make<T>(args...);
    }

    const TExprNode* Statement();
    const TExprNode* SetDefinition();
    void FunctionDefinition();
    void ParameterList(TParameterList& parameters);
    const TExprNode* Expression();
    const TExprNode* MakeBinary(TTokenKind op, const TExprNode* left, const TExprNode* right);
    // Counts one level of nesting and checks the stack around Factor.
    const TExprNode* DepthGuardedFactor();
    // factor: a number, pi, a name or call, a parenthesised expression, or a
    // sign or function name before a factor.
    const TExprNode* Factor();
    const TExprNode* UnaryFactor();
    // Out of line for the same reason as Accept: its guards stay off the
    // stack of nesting levels that are not calls.
    [[gnu::noinline]] const TExprNode* Call(const TFunctionDef& function);
    void Commit();

    const char* text_;
    std::size_t cursor_ = 0;
    std::size_t consumed_ = 0;
    TToken current_; // the lookahead
    std::string_view previousText_;
    double previousValue_ = 0.0;
    TCalcError parseError_;
    const TParameterList* currentParams_ = nullptr;
    TNodeArena& statementArena_;
    TNodeArena* arena_;
    int depth_ = 0;
    TStackGuard stack_;

    // What a successful statement stores, applied only after its last check.
    std::string pendingVariable_;
    double pendingValue_ = 0.0;
    bool hasPendingVariable_ = false;
    std::unique_ptr<TFunctionDef> pendingFunction_;
};

bool TParser::Accept(TTokenKind kind)
{
    if (current_.kind != kind)
        return false;
    previousText_ = current_.tokenText;
    previousValue_ = current_.value;
    if (!ScanLookahead()) {
        Fail(ErrFactorExpected);
        return false;
    }
    return true;
}

TParseOutcome TParser::Run()
{
    EvalError.Clear();
    if (!ScanLookahead()) {
        parseError_.Set(ErrFactorExpected, static_cast<std::int64_t>(current_.length));
        return {nullptr, parseError_};
    }

    const TExprNode* tree = Statement();
    if ((parseError_.Code == 0 || parseError_.Code == DefinitionOk) && current_.kind != tkEnd)
        parseError_.Set(ErrEndExpected, static_cast<std::int64_t>(consumed_));
    if (parseError_.Code == 0 || parseError_.Code == DefinitionOk)
        Commit();
    return {tree, parseError_};
}

void TParser::Commit()
{
    if (hasPendingVariable_)
        Variables.AddVariable(pendingVariable_).value = pendingValue_;
    if (pendingFunction_) {
        Functions.DeleteFunction(pendingFunction_->Name());
        Functions.AddFunction(std::move(pendingFunction_));
    }
}

const TExprNode* TParser::Statement()
{
    switch (current_.kind) {
    case tkSet:
        Accept(tkSet);
        currentParams_ = nullptr;
        return Failed() ? nullptr : SetDefinition();
    case tkFunction:
        Accept(tkFunction);
        if (!Failed())
            FunctionDefinition();
        return nullptr;
    default:
        currentParams_ = nullptr;
        return Expression();
    }
}

const TExprNode* TParser::SetDefinition()
{
    if (current_.kind != tkIdent) {
        Fail(ErrIdentifierExpected);
        return nullptr;
    }
    Accept(tkIdent);
    const std::string_view name = CutName(previousText_);
    if (Failed()) {
        Replace(ErrAssignExpected);
        return nullptr;
    }
    if (current_.kind != tkAssign) {
        Fail(ErrAssignExpected);
        return nullptr;
    }
    Accept(tkAssign);
    if (Failed())
        return nullptr;
    const TExprNode* expression = Expression();
    if (Failed())
        return nullptr;
    const double value = expression->Evaluate();
    parseError_.Assign(EvalError);
    if (Failed())
        return nullptr;
    pendingVariable_.assign(name);
    pendingValue_ = value;
    hasPendingVariable_ = true;
    return Make<TNumberNode>(value);
}

void TParser::FunctionDefinition()
{
    if (current_.kind != tkIdent) {
        Fail(ErrIdentifierExpected);
        return;
    }
    Accept(tkIdent);
    auto definition = std::make_unique<TFunctionDef>(CutName(previousText_));
    // The rest of the header is read even after an error, so that the error
    // is reported where the header ends.
    Accept(tkLParen);
    ParameterList(definition->Parameters());
    Accept(tkRParen);
    if (Failed()) {
        if (parseError_.Code != ErrDuplicateIdentifier)
            Replace(ErrAssignExpected);
        return;
    }
    Accept(tkAssign);
    if (Failed())
        return;

    currentParams_ = &definition->Parameters();
    arena_ = &definition->Arena();
    const TExprNode* body = Expression();
    arena_ = &statementArena_;
    if (Failed())
        return;
    definition->SetBody(body);
    pendingFunction_ = std::move(definition);
    parseError_.Set(DefinitionOk, 0);
}

void TParser::ParameterList(TParameterList& parameters)
{
    if (current_.kind != tkIdent) {
        Fail(ErrIdentifierExpected);
        return;
    }
    Accept(tkIdent);
    parameters.AddParameter(CutName(previousText_));
    while (current_.kind == tkSemicolon) {
        Accept(tkSemicolon);
        if (Failed())
            return;
        if (current_.kind != tkIdent) {
            Fail(ErrIdentifierExpected);
            return;
        }
        if (parameters.FindParameter(CutName(current_.tokenText)) != nullptr) {
            Fail(ErrDuplicateIdentifier);
            return;
        }
        Accept(tkIdent);
        parameters.AddParameter(CutName(previousText_));
    }
}

const TExprNode* TParser::Expression()
{
    // expression: term {(+|-) term}; term: power {(*|/) power};
    // power: factor {^ factor}; all grouping to the left. The three rules run
    // in one loop over explicit stacks instead of three nested functions, so
    // a level of parentheses costs two stack frames rather than four.
    const TExprNode* operands[4];
    TTokenKind operators[3];
    int operandCount = 0;
    int operatorCount = 0;

    operands[operandCount++] = DepthGuardedFactor();
    if (Failed())
        return nullptr;
    while (IsBinaryOperator(current_.kind)) {
        const TTokenKind op = current_.kind;
        // What binds at least as tightly as the new operator is complete.
        while (operatorCount > 0 && BindingClass(operators[operatorCount - 1]) <= BindingClass(op)) {
            --operandCount;
            operands[operandCount - 1] =
                MakeBinary(operators[--operatorCount], operands[operandCount - 1], operands[operandCount]);
        }
        operators[operatorCount++] = op;
        if (!Accept(op))
            return nullptr;
        operands[operandCount++] = DepthGuardedFactor();
        if (Failed())
            return nullptr;
    }
    while (operatorCount > 0) {
        --operandCount;
        operands[operandCount - 1] =
            MakeBinary(operators[--operatorCount], operands[operandCount - 1], operands[operandCount]);
    }
    return operands[0];
}

const TExprNode* TParser::MakeBinary(TTokenKind op, const TExprNode* left, const TExprNode* right)
{
    switch (op) {
    case tkPlus:
        return Make<TAddNode>(left, right);
    case tkMinus:
        return Make<TSubNode>(left, right);
    case tkTimes:
        return Make<TMulNode>(left, right);
    case tkDivide:
        return Make<TDivNode>(left, right);
    default:
        return Make<TPowerNode>(left, right);
    }
}

const TExprNode* TParser::DepthGuardedFactor()
{
    // Every level of nesting passes through here once. An exception leaves
    // the count wrong, but the parser is discarded with it.
    // The innermost factor of MaxNestingDepth nested constructs is one deeper.
    if (++depth_ > MaxNestingDepth + 1 || stack_.NearlyExhausted()) {
        Fail(ErrInternal);
        return nullptr;
    }
    const TExprNode* factor = Factor();
    --depth_;
    return factor;
}

const TExprNode* TParser::Factor()
{
    switch (current_.kind) {
    case tkLParen: {
        if (!Accept(tkLParen))
            return nullptr;
        const TExprNode* inner = Expression();
        if (Failed())
            return nullptr;
        if (!Accept(tkRParen)) {
            Replace(ErrParenthesisExpected);
            return nullptr;
        }
        return inner;
    }
    case tkNumber:
        if (!Accept(tkNumber))
            return nullptr;
        return Make<TNumberNode>(previousValue_);
    case tkPi:
        if (!Accept(tkPi))
            return nullptr;
        return Make<TSymbolPiNode>();
    case tkPlus:
        if (!Accept(tkPlus))
            return nullptr;
        return DepthGuardedFactor();
    case tkMinus:
    case tkSin:
    case tkCos:
    case tkTan:
    case tkSqrt:
    case tkArcSin:
    case tkArcCos:
    case tkArcTan:
    case tkExp:
    case tkLn:
    case tkLog:
        return UnaryFactor();
    case tkIdent: {
        if (!Accept(tkIdent))
            return nullptr;
        const std::string_view name = CutName(previousText_);
        if (currentParams_ != nullptr) {
            // Inside a body only the parameters are visible.
            if (TParameter* parameter = currentParams_->FindParameter(name))
                return parameter;
            Fail(ErrUndefined);
            return nullptr;
        }
        if (const TFunctionDef* function = Functions.FindFunction(name))
            return Call(*function);
        if (const TVariable* variable = Variables.FindVariable(name))
            return Make<TNumberNode>(variable->value);
        Fail(ErrUndefined);
        return nullptr;
    }
    default:
        Fail(ErrFactorExpected);
        return nullptr;
    }
}

const TExprNode* TParser::UnaryFactor()
{
    const TTokenKind op = current_.kind;
    if (!Accept(op))
        return nullptr;
    const TExprNode* x = DepthGuardedFactor();
    if (Failed())
        return nullptr;
    switch (op) {
    case tkMinus:
        return Make<TNegNode>(x);
    case tkSin:
        return Make<TSinNode>(x);
    case tkCos:
        return Make<TCosNode>(x);
    case tkTan:
        return Make<TTanNode>(x);
    case tkSqrt:
        return Make<TSqrtNode>(x);
    case tkArcSin:
        return Make<TArcSinNode>(x);
    case tkArcCos:
        return Make<TArcCosNode>(x);
    case tkArcTan:
        return Make<TArcTanNode>(x);
    case tkExp:
        return Make<TExpNode>(x);
    case tkLn:
        return Make<TLnNode>(x);
    default:
        return Make<TLogNode>(x);
    }
}

const TExprNode* TParser::Call(const TFunctionDef& function)
{
    const std::size_t base = PendingArguments.size();
    struct ArgumentsGuard {
        std::size_t base;
        ~ArgumentsGuard() { PendingArguments.resize(base); }
    } arguments {base};

    // The parentheses around the arguments may be left out.
    Accept(tkLParen);
    if (Failed())
        return nullptr;
    const TExprNode* first = Expression();
    if (Failed())
        return nullptr;
    PendingArguments.push_back(first);

    const TParameterList& parameters = function.Parameters();
    for (std::size_t i = 1; i < parameters.size(); ++i) {
        // Any failure from the second argument on is a missing parameter.
        if (current_.kind != tkSemicolon || !Accept(tkSemicolon)) {
            Replace(ErrMissingParameter);
            return nullptr;
        }
        const TExprNode* argument = Expression();
        if (Failed()) {
            if (parseError_.Code != ErrInternal)
                Replace(ErrMissingParameter);
            return nullptr;
        }
        PendingArguments.push_back(argument);
    }
    Accept(tkRParen);
    if (Failed())
        return nullptr;

    struct BindingGuard {
        const TParameterList& parameters;
        ~BindingGuard()
        {
            for (std::size_t i = 0; i < parameters.size(); ++i)
                parameters[i].argument = nullptr;
        }
    } binding {parameters};
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i].argument = PendingArguments[base + i];

    const double value = function.Evaluate();
    parseError_.Assign(EvalError);
    if (Failed())
        return nullptr;
    return Make<TNumberNode>(value);
}

} // namespace

void FreeParserMemory()
{
    std::vector<const TExprNode*>().swap(PendingArguments);
}

TParseOutcome ParseStatement(std::string& text, TNodeArena& arena)
{
    LowerCase(text);
    text.push_back('@');
    TParser parser(text, arena);
    return parser.Run();
}

} // namespace quorbel
