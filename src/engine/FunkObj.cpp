#include "FunkObj.h"

#include "ErrorCodes.h"
#include "FloatingPointFault.h"
#include "NumberFormat.h"

#include <cmath>
#include <vector>

namespace quorbel {

TCalcError EvalError;
bool Degrees = false;

namespace {

// The extended-precision value nearest pi, used in the angle conversions.
constexpr long double PiExtended = 3.14159265358979323851L;
// The x87 unit gives up on sine and cosine from this magnitude on and the
// calculator has always shown 0 there; tan(1e20) is therefore an error.
constexpr long double TrigLimit = 9223372036854775808.0L; // 2^63

// Records a domain error; the first one of an evaluation stands.
double Fail(std::int32_t code)
{
    // An evaluation error carries position 0. The returned 0 becomes the failing node's value, so
    // each caller can simply return Fail(...).
    if (EvalError.Code == 0)
        EvalError.Set(code, 0);
    return 0.0;
}

long double AngleInRadians(double x)
{
    // In degree mode 90 becomes 90 / 180 * pi, about 1.5708, with the division and the product
    // kept in long double.
    return Degrees ? static_cast<long double>(x) / 180 * PiExtended : static_cast<long double>(x);
}

long double SineOf(long double a)
{
    return std::fabs(a) >= TrigLimit ? 0.0L : std::sin(a);
}
long double CosineOf(long double a)
{
    return std::fabs(a) >= TrigLimit ? 0.0L : std::cos(a);
}

double Power(double l, double r)
{
    // Squaring is a plain product, so it works for any sign: (-3)^2 gives 9, and 0^2 gives 0
    // without reaching the logarithm.
    if (r == 2)
        return ToDoubleChecked(static_cast<long double>(l) * l);
    // A positive base uses exp(r * ln l): 2^0.5 is exp(0.5 * 0.6931...), about 1.4142.
    if (l > 0)
        return ToDoubleChecked(std::exp(static_cast<long double>(r) * std::log(static_cast<long double>(l))));
    // A zero or negative base allows only positive integer exponents; the magnitude then comes
    // from |l| and the sign from the exponent's parity.
    if (r > 0 && r == std::trunc(r)) {
        // ln 0 is a division by zero of the floating-point unit; 0^2 took the
        // branch above, so every other positive integer power of 0 ends here.
        if (l == 0)
            throw FloatingPointFault::DivisionByZero();
        // For (-2)^3, fmod(3, 2) is 1, so sign is -1 and the result is -exp(3 * ln 2), about -8.
        const long double sign = std::fmod(r, 2.0) == 0 ? 1.0L : -1.0L;
        return ToDoubleChecked(
            std::exp(static_cast<long double>(r) * std::log(std::fabs(static_cast<long double>(l)))) * sign);
    }
    // The remaining cases are domain errors, such as (-8)^0.5, 0^0 or (-2)^-1.
    return Fail(ErrPower);
}

double Binary(TNodeKind kind, double l, double r)
{
    const long double L = l;
    switch (kind) {
    case TNodeKind::Add:
        return ToDoubleChecked(L + r);
    case TNodeKind::Sub:
        return ToDoubleChecked(L - r);
    case TNodeKind::Mul:
        return ToDoubleChecked(L * r);
    case TNodeKind::Div:
        // A zero divisor does not reach this line from Evaluate, which tests the divisor before
        // the dividend is evaluated.
        return ToDoubleChecked(L / r);
    case TNodeKind::Power:
        return Power(l, r);
    default:
        return 0.0;
    }
}

double Unary(TNodeKind kind, double x)
{
    const long double X = x;
    switch (kind) {
    case TNodeKind::Neg:
        // Negation is exact and cannot overflow, so it needs no check.
        return -x;
    case TNodeKind::Sin:
        return ToDoubleChecked(SineOf(AngleInRadians(x)));
    case TNodeKind::Cos:
        return ToDoubleChecked(CosineOf(AngleInRadians(x)));
    case TNodeKind::Tan: {
        // The angle is rounded to double before the cosine is taken, and the same rounded angle
        // feeds the sine. Only an exactly zero cosine counts as division by zero.
        const double a = static_cast<double>(AngleInRadians(x));
        const double c = static_cast<double>(CosineOf(a));
        if (c == 0)
            return Fail(ErrDivisionByZero);
        return ToDoubleChecked(SineOf(a) / c);
    }
    case TNodeKind::Sqrt:
        return x < 0 ? Fail(ErrSquareRoot) : ToDoubleChecked(std::sqrt(X));
    case TNodeKind::ArcSin: {
        if (x < -1 || x > 1)
            return Fail(ErrTrigParameter);
        // atan2 with sqrt(1 - x^2) gives the arcsine in [-pi/2, pi/2] without a division. At x = 1
        // it is atan2(1, 0), which is pi/2.
        const double r = static_cast<double>(std::atan2(X, std::sqrt(1 - X * X)));
        // The radian result is rounded to double before the degree conversion, so arcSin(1) in
        // degrees is pi/2 * 180 / pi, about 90.
        return Degrees ? ToDoubleChecked(static_cast<long double>(r) * 180 / PiExtended) : r;
    }
    case TNodeKind::ArcCos: {
        if (x < -1 || x > 1)
            return Fail(ErrTrigParameter);
        // Swapping atan2's arguments gives the arccosine in [0, pi]; arcCos(-1) is atan2(0, -1),
        // which is pi.
        const double r = static_cast<double>(std::atan2(std::sqrt(1 - X * X), X));
        return Degrees ? ToDoubleChecked(static_cast<long double>(r) * 180 / PiExtended) : r;
    }
    case TNodeKind::ArcTan: {
        const long double r = std::atan(X);
        // Unlike arcSin and arcCos, arcTan converts to degrees before rounding to double.
        return ToDoubleChecked(Degrees ? r / PiExtended * 180 : r);
    }
    case TNodeKind::Exp:
        // An argument above about 709.78 exceeds the double range here and throws the overflow
        // fault.
        return ToDoubleChecked(std::exp(X));
    case TNodeKind::Ln:
        return x <= 0 ? Fail(ErrLogarithm) : ToDoubleChecked(std::log(X));
    case TNodeKind::Log:
        // The base-10 logarithm is ln x / ln 10, so Log(1000) is 6.9078 / 2.3026, about 3.
        return x <= 0 ? Fail(ErrLogarithm) : ToDoubleChecked(std::log(X) / std::log(10.0L));
    default:
        return 0.0;
    }
}

bool IsBinary(TNodeKind kind)
{
    // This relies on the enum order: Add through Power come first, so every binary kind compares
    // at most Power.
    return kind <= TNodeKind::Power;
}

// The value of a number or pi node, which needs no evaluation of its own.
bool LeafValue(const TExprNode* node, double& value)
{
    if (node->Kind() == TNodeKind::Number) {
        value = static_cast<const TNumberNode*>(node)->value;
        return true;
    }
    if (node->Kind() == TNodeKind::SymbolPi) {
        value = TSymbolPiNode::value;
        return true;
    }
    return false;
}
bool IsUnary(TNodeKind kind)
{
    // Neg through Log form one run in the enum, ahead of Number, SymbolPi and Parameter.
    return kind >= TNodeKind::Neg && kind <= TNodeKind::Log;
}

// One pending node of the iterative evaluation.
struct EvalFrame {
    const TExprNode* node;
    // Stage 0 means not started. Stage 1 means waiting for the first operand, or for a parameter's
    // argument. Stage 2 means a binary node is waiting for its second operand.
    std::uint8_t stage;
    double first; // the operand evaluated first, for binary nodes
};

// Every call of Evaluate shares this stack, and it is kept between calls so its capacity is
// reused. Each call works only above the size it found.
std::vector<EvalFrame> EvalStack;

} // namespace

void FreeEvaluationStack()
{
    // Swapping with an empty vector releases the capacity, which clear would keep.
    std::vector<EvalFrame>().swap(EvalStack);
}

unsigned TExprNode::Priority() const
{
    // Leaves, parameters and function calls get 0, so they are never put in parentheses as
    // operands. Negation shares 1 with power.
    switch (kind_) {
    case TNodeKind::Add:
    case TNodeKind::Sub:
        return 3;
    case TNodeKind::Mul:
    case TNodeKind::Div:
        return 2;
    case TNodeKind::Power:
    case TNodeKind::Neg:
        return 1;
    default:
        return 0;
    }
}

double TExprNode::Evaluate() const
{
    // Each node evaluates its operands in order (a division its divisor
    // first), then computes; as soon as an error stands, every node still to
    // finish yields 0. `result` holds the value of the node finished last.
    const std::size_t base = EvalStack.size();
    // With base recorded, the loop stops once this call's own frames are done, whatever frames lie
    // below them.
    EvalStack.push_back({this, 0, 0.0});
    double result = 0.0;
    try {
        while (EvalStack.size() > base) {
            const std::size_t top = EvalStack.size() - 1;
            const TExprNode* node = EvalStack[top].node;
            const std::uint8_t stage = EvalStack[top].stage;
            const TNodeKind kind = node->Kind();

            // An error recorded before this node started, or by one of its
            // operands, makes it yield 0 at once.
            if (EvalError.Code != 0) {
                // Evaluate never clears EvalError itself, so a code still set when it is called
                // makes the whole tree yield 0.
                result = 0.0;
                EvalStack.pop_back();
                continue;
            }

            if (kind == TNodeKind::Number) {
                result = static_cast<const TNumberNode*>(node)->value;
                EvalStack.pop_back();
            } else if (kind == TNodeKind::SymbolPi) {
                result = TSymbolPiNode::value;
                EvalStack.pop_back();
            } else if (kind == TNodeKind::Parameter) {
                const TExprNode* argument = static_cast<const TParameter*>(node)->argument;
                // At stage 1 the argument has just finished and result already holds its value,
                // which the parameter passes up unchanged.
                if (stage == 0 && argument != nullptr) {
                    EvalStack[top].stage = 1;
                    EvalStack.push_back({argument, 0, 0.0});
                } else {
                    if (argument == nullptr)
                        result = Fail(ErrMissingParameter);
                    EvalStack.pop_back();
                }
            } else if (IsUnary(kind)) {
                const TExprNode* operand = static_cast<const TUnaryNode*>(node)->operand;
                if (operand == nullptr) {
                    result = Fail(ErrMissingParameter);
                    EvalStack.pop_back();
                } else if (stage == 0 && !LeafValue(operand, result)) {
                    EvalStack[top].stage = 1;
                    EvalStack.push_back({operand, 0, 0.0});
                } else {
                    result = Unary(kind, result);
                    EvalStack.pop_back();
                }
            } else if (IsBinary(kind)) {
                const auto* binary = static_cast<const TBinaryNode*>(node);
                // The divisor goes first so that a zero divisor is reported before the dividend
                // runs. In Ln(-1)/0 the error is division by zero, and Ln is never evaluated.
                const bool divisorFirst = kind == TNodeKind::Div;
                const TExprNode* first = divisorFirst ? binary->right : binary->left;
                const TExprNode* second = divisorFirst ? binary->left : binary->right;
                if (first == nullptr || second == nullptr) {
                    result = Fail(ErrMissingParameter);
                    EvalStack.pop_back();
                    continue;
                }
                // A number or pi operand is read in place rather than pushed.
                if (stage == 0) {
                    if (!LeafValue(first, result)) {
                        EvalStack[top].stage = 1;
                        EvalStack.push_back({first, 0, 0.0});
                        continue;
                    }
                }
                // Two paths reach this block with the first operand's value in result: stage 0
                // with a leaf first operand, and stage 1 after that operand's frame finished.
                if (stage <= 1) {
                    if (divisorFirst && result == 0) {
                        result = Fail(ErrDivisionByZero);
                        EvalStack.pop_back();
                        continue;
                    }
                    double value = 0.0;
                    if (!LeafValue(second, value)) {
                        EvalStack[top].stage = 2;
                        // The first value is parked in the frame because evaluating the second
                        // operand overwrites result.
                        EvalStack[top].first = result;
                        EvalStack.push_back({second, 0, 0.0});
                        continue;
                    }
                    // The operands go back to left, right order, and for a division value is the
                    // dividend. 6/(1+2) pushes 1+2, gets 3, then reads 6 in place, so Binary(Div,
                    // 6, 3) gives 2.
                    result = divisorFirst ? Binary(kind, value, result) : Binary(kind, result, value);
                } else {
                    const double firstValue = EvalStack[top].first;
                    // At stage 2, result holds the second operand's value and the frame holds the
                    // first's.
                    result = divisorFirst ? Binary(kind, result, firstValue) : Binary(kind, firstValue, result);
                }
                EvalStack.pop_back();
            } else {
                EvalStack.pop_back();
            }
        }
    } catch (...) {
        // A FloatingPointFault from Binary or Unary leaves this call's frames behind. Cutting the
        // stack back to base lets the next Evaluate start from the depth it expects.
        EvalStack.resize(base);
        throw;
    }
    return result;
}

namespace {

// One piece of the printed text still to be written: a node or a literal.
struct PrintItem {
    const TExprNode* node;
    const char* literal;
};

const char* FunctionName(TNodeKind kind)
{
    switch (kind) {
    case TNodeKind::Sin:
        return "Sin(";
    case TNodeKind::Cos:
        return "Cos(";
    case TNodeKind::Tan:
        return "Tan(";
    case TNodeKind::Sqrt:
        return "Sqrt(";
    case TNodeKind::ArcSin:
        return "arcSin(";
    case TNodeKind::ArcCos:
        return "arcCos(";
    case TNodeKind::ArcTan:
        return "arcTan(";
    case TNodeKind::Exp:
        return "Exp(";
    case TNodeKind::Ln:
        return "Ln(";
    case TNodeKind::Log:
        return "Log(";
    default:
        return "";
    }
}

const char* OperatorText(TNodeKind kind)
{
    switch (kind) {
    case TNodeKind::Add:
        return "+";
    case TNodeKind::Sub:
        return "-";
    case TNodeKind::Mul:
        return "*";
    case TNodeKind::Div:
        return "/";
    default:
        return "^";
    }
}

// Whether an operand of a binary node is written in parentheses.
bool LeftNeedsParentheses(TNodeKind kind, unsigned childPriority)
{
    switch (kind) {
    case TNodeKind::Mul:
    case TNodeKind::Div:
        return childPriority > 2;
    case TNodeKind::Power:
        return childPriority > 1;
    default:
        return false;
    }
}

bool RightNeedsParentheses(TNodeKind kind, unsigned childPriority)
{
    switch (kind) {
    case TNodeKind::Sub:
        return childPriority >= 3;
    case TNodeKind::Mul:
        return childPriority > 2;
    case TNodeKind::Div:
        return childPriority >= 2;
    case TNodeKind::Power:
        return childPriority >= 1;
    default:
        return false;
    }
}

} // namespace

std::string TExprNode::Print() const
{
    std::string out;
    // An item with a null node is a literal written as it is; any other item is expanded when
    // popped.
    std::vector<PrintItem> pending {{this, nullptr}};
    // Items are pushed in reverse, so they come off the stack in reading order.
    auto push = [&pending](const TExprNode* node, const char* literal) { pending.push_back({node, literal}); };
    while (!pending.empty()) {
        const PrintItem item = pending.back();
        pending.pop_back();
        if (item.node == nullptr) {
            out += item.literal;
            continue;
        }
        const TExprNode* node = item.node;
        const TNodeKind kind = node->Kind();
        if (kind == TNodeKind::Number) {
            out += FormatResult(static_cast<const TNumberNode*>(node)->value);
        } else if (kind == TNodeKind::SymbolPi) {
            out += "Pi";
        } else if (kind == TNodeKind::Parameter) {
            // A parameter prints its name, not its bound argument.
            out += static_cast<const TParameter*>(node)->name;
        } else if (kind == TNodeKind::Neg) {
            const TExprNode* operand = static_cast<const TUnaryNode*>(node)->operand;
            if (operand == nullptr) {
                // A missing operand prints as a question mark rather than failing.
                out += "-?";
            } else if (operand->Priority() >= 1) {
                out += "-(";
                push(nullptr, ")");
                push(operand, nullptr);
            } else {
                out += "-";
                push(operand, nullptr);
            }
        } else if (IsUnary(kind)) {
            const TExprNode* operand = static_cast<const TUnaryNode*>(node)->operand;
            out += FunctionName(kind);
            if (operand == nullptr) {
                out += "?)";
            } else {
                push(nullptr, ")");
                push(operand, nullptr);
            }
        } else {
            const auto* binary = static_cast<const TBinaryNode*>(node);
            // If either operand is missing, the whole node becomes ?op?, and the operand that is
            // present is not printed.
            if (binary->left == nullptr || binary->right == nullptr) {
                out += "?";
                out += OperatorText(kind);
                out += "?";
                continue;
            }
            // A left operand of * or / is bracketed when it is a sum or difference, and a left
            // operand of ^ when its priority is 2 or 3, as in (a+b)*c and (a*b)^c. A left operand
            // of + or - never is.
            const bool leftParens = LeftNeedsParentheses(kind, binary->left->Priority());
            // Right operands are also bracketed at equal priority where regrouping would change
            // the value, as in a-(b-c), a/(b*c), a^(b^c) and a^(-b). Under *, only sums and
            // differences are; under +, nothing is.
            const bool rightParens = RightNeedsParentheses(kind, binary->right->Priority());
            // For a-(b+c) the pushes are ), right, (, - and left, so popping writes a, -, (, b+c
            // and ).
            if (rightParens)
                push(nullptr, ")");
            push(binary->right, nullptr);
            if (rightParens)
                push(nullptr, "(");
            push(nullptr, OperatorText(kind));
            if (leftParens)
                push(nullptr, ")");
            push(binary->left, nullptr);
            if (leftParens)
                push(nullptr, "(");
        }
    }
    return out;
}

} // namespace quorbel
