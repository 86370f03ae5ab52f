#include "logic/expression/expression_evaluator.h"

#include "logic/expression/wrapping_operations.h"
#include "logic/reading/blanks_and_digits.h"
#include "logic/reading/command_line_value.h"
#include "logic/value/value_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace tallyvex {

namespace {

// A word is quoted in a reason only up to this length, so that the reason stays one line.
constexpr std::size_t kLongestQuotedWord = 16;

enum class BinaryOperator {
    Or,
    Xor,
    And,
    ShiftLeft,
    ShiftRight,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder
};

struct OperatorSpelling
{
    std::u32string_view text;
    BinaryOperator op;
};

// C's binary operators from the loosest binding to the tightest, all of them left
// associative.
constexpr std::array<std::array<OperatorSpelling, 3>, 6> kPrecedenceLevels { {
    { { { U"|", BinaryOperator::Or } } },
    { { { U"^", BinaryOperator::Xor } } },
    { { { U"&", BinaryOperator::And } } },
    { { { U"<<", BinaryOperator::ShiftLeft }, { U">>", BinaryOperator::ShiftRight } } },
    { { { U"+", BinaryOperator::Add }, { U"-", BinaryOperator::Subtract } } },
    { { { U"*", BinaryOperator::Multiply }, { U"/", BinaryOperator::Divide },
        { U"%", BinaryOperator::Remainder } } },
} };

enum class Function { Rol, Ror, Bswap, Popcount, Clz, Ctz };

struct FunctionRow
{
    std::string_view name;
    Function function;
    std::size_t arguments;
    std::string_view usage;
};

constexpr FunctionRow kFunctions[] = {
    { "rol", Function::Rol, 2, "rol(a, n)" },
    { "ror", Function::Ror, 2, "ror(a, n)" },
    { "bswap", Function::Bswap, 1, "bswap(a)" },
    { "popcount", Function::Popcount, 1, "popcount(a)" },
    { "clz", Function::Clz, 1, "clz(a)" },
    { "ctz", Function::Ctz, 1, "ctz(a)" },
};

constexpr std::string_view kFloatArithmetic = "float arithmetic is not supported";

bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The characters that may continue an operand already begun, where one is missing.
bool IsOperatorCharacter(char32_t c)
{
    return std::u32string_view(U"*/%<>&^|),").find(c) != std::u32string_view::npos;
}

std::string Ascii(std::u32string_view text)
{
    std::string ascii;
    for (const char32_t c : text)
        ascii += static_cast<char>(c);
    return ascii;
}

// " (write 0xFF00)", or nothing when the word is too long to quote.
std::string WriteHint(const std::string& word)
{
    return word.size() <= kLongestQuotedWord ? " (write " + word + ")" : std::string();
}

template <typename Layout> class Evaluator
{
public:
    using Value = typename Layout::Value;
    using Result = ExpressionResult<Value>;

    Evaluator(std::u32string_view text, std::optional<Value> x, bool isSigned)
        : text_(text)
        , x_(x)
        , isSigned_(isSigned)
    { }

    Result Run()
    {
        if (text_.size() > LongestExpression)
            return { 0, "text longer than " + std::to_string(LongestExpression) + " characters",
                LongestExpression };
        const std::optional<Operand> result = Expression(0);
        if (result) {
            pos_ = SkipBlanks(text_, pos_);
            if (pos_ < text_.size())
                FailAfterOperand();
        }
        if (!result || !error_.empty())
            return { 0, std::move(error_), errorPosition_ };
        return { result->bits, {}, 0 };
    }

private:
    struct Operand
    {
        Value bits;
        bool isFloat;
    };
    using Outcome = std::optional<Operand>;

    std::nullopt_t Fail(std::size_t position, std::string reason)
    {
        error_ = std::move(reason);
        errorPosition_ = position;
        return std::nullopt;
    }

    // What stands where an operator or the end should be.
    std::nullopt_t FailAfterOperand()
    {
        const char32_t c = text_[pos_];
        if (c == U')')
            return Fail(pos_, ") closes nothing");
        if (IsWordCharacter(c) || c == U'(' || c == U'\'' || c == U'.')
            return Fail(pos_, "missing operator");
        return UnexpectedCharacter();
    }

    std::nullopt_t UnexpectedCharacter()
    {
        const char32_t c = text_[pos_];
        const bool printable = c > U' ' && c < 0x7F;
        return Fail(pos_,
            printable ? "unexpected character " + std::string(1, static_cast<char>(c))
                      : std::string("unexpected character"));
    }

    // A binary operator of the level at pos_, which it passes.
    std::optional<BinaryOperator> OperatorAt(std::size_t level)
    {
        for (const OperatorSpelling& spelling : kPrecedenceLevels[level]) {
            if (!spelling.text.empty() && text_.substr(pos_).starts_with(spelling.text)) {
                pos_ += spelling.text.size();
                return spelling.op;
            }
        }
        return std::nullopt;
    }

    Outcome Expression(std::size_t level)
    {
        if (level == kPrecedenceLevels.size())
            return Unary();
        Outcome left = Expression(level + 1);
        while (left) {
            pos_ = SkipBlanks(text_, pos_);
            const std::size_t operatorPosition = pos_;
            const std::optional<BinaryOperator> op = OperatorAt(level);
            if (!op)
                break;
            const Outcome right = Expression(level + 1);
            if (!right)
                return std::nullopt;
            left = Apply(*op, *left, *right, operatorPosition);
        }
        return left;
    }

    Outcome Apply(BinaryOperator op, Operand left, Operand right, std::size_t position)
    {
        if (left.isFloat || right.isFloat)
            return Fail(position, std::string(kFloatArithmetic));
        const Value a = left.bits;
        const Value b = right.bits;
        switch (op) {
        case BinaryOperator::Or:
            return Integer(a | b);
        case BinaryOperator::Xor:
            return Integer(a ^ b);
        case BinaryOperator::And:
            return Integer(a & b);
        case BinaryOperator::ShiftLeft:
            return Integer(ShiftLeft(a, b));
        case BinaryOperator::ShiftRight:
            return Integer(ShiftRight(a, b, isSigned_));
        case BinaryOperator::Add:
            return Integer(a + b);
        case BinaryOperator::Subtract:
            return Integer(a - b);
        case BinaryOperator::Multiply:
            return Integer(a * b);
        case BinaryOperator::Divide:
        case BinaryOperator::Remainder:
            if (b == 0)
                return Fail(position, "division by zero");
            return Integer(op == BinaryOperator::Divide ? Divide(a, b, isSigned_)
                                                        : Remainder(a, b, isSigned_));
        }
        return Fail(position, "missing operator");
    }

    static Operand Integer(auto bits) { return { static_cast<Value>(bits), false }; }

    // The unary operators before an operand apply from the nearest outwards; they are read in
    // a loop, not by recursion, so that a long run of them cannot exhaust the stack.
    Outcome Unary()
    {
        std::vector<std::pair<char32_t, std::size_t>> operators;
        for (pos_ = SkipBlanks(text_, pos_); pos_ < text_.size(); pos_ = SkipBlanks(text_, pos_)) {
            const char32_t c = text_[pos_];
            if (c != U'+' && c != U'-' && c != U'~' && c != U'!')
                break;
            operators.emplace_back(c, pos_);
            ++pos_;
        }
        Outcome operand = Primary();
        for (auto it = operators.rbegin(); operand && it != operators.rend(); ++it)
            operand = ApplyUnary(it->first, *operand, it->second);
        return operand;
    }

    Outcome ApplyUnary(char32_t op, Operand operand, std::size_t position)
    {
        constexpr Value kSignBit = Layout::Format::signBit;
        if (operand.isFloat) {
            if (op == U'+')
                return operand;
            if (op == U'-')
                return Operand { static_cast<Value>(operand.bits ^ kSignBit), true };
            return Fail(position, std::string(kFloatArithmetic));
        }
        const Value a = operand.bits;
        if (op == U'-')
            return Integer(Value { 0 } - a);
        if (op == U'~')
            return Integer(~a);
        if (op == U'!')
            return Integer(a == 0 ? 1 : 0);
        return operand;
    }

    Outcome Primary()
    {
        if (pos_ == text_.size())
            return Fail(pos_, "missing operand");
        const char32_t c = text_[pos_];
        if (c == U'(')
            return Parenthesized();
        if (IsAsciiDigit(c)
            || (c == U'.' && pos_ + 1 < text_.size() && IsAsciiDigit(text_[pos_ + 1])))
            return Number();
        if (IsAsciiLetter(c) || c == U'_')
            return Name();
        if (c == U'\'')
            return Characters();
        if (IsOperatorCharacter(c))
            return Fail(pos_, "missing operand");
        return UnexpectedCharacter();
    }

    // Steps down one level of nesting at pos_, which holds its "(", or refuses to.
    bool Nest()
    {
        if (depth_ >= DeepestNesting) {
            Fail(pos_, "nests deeper than " + std::to_string(DeepestNesting));
            return false;
        }
        ++depth_;
        ++pos_;
        return true;
    }

    // The ")" that closes the "(" at `open`.
    bool Close(std::size_t open)
    {
        --depth_;
        pos_ = SkipBlanks(text_, pos_);
        if (pos_ == text_.size()) {
            Fail(open, "( is never closed");
            return false;
        }
        if (text_[pos_] != U')') {
            FailAfterOperand();
            return false;
        }
        ++pos_;
        return true;
    }

    Outcome Parenthesized()
    {
        const std::size_t open = pos_;
        if (!Nest())
            return std::nullopt;
        const Outcome inner = Expression(0);
        if (!inner || !Close(open))
            return std::nullopt;
        return inner;
    }

    // A run of the characters a number is written with, from pos_: digits and letters, a point,
    // a separator between two of them, and the sign of a decimal's exponent.
    std::size_t NumberEnd() const
    {
        const bool hex = pos_ + 1 < text_.size() && text_[pos_] == U'0'
            && (text_[pos_ + 1] == U'x' || text_[pos_ + 1] == U'X');
        std::size_t end = pos_;
        while (end < text_.size()) {
            const char32_t c = text_[end];
            const bool separator
                = c == U'\'' && end + 1 < text_.size() && IsWordCharacter(text_[end + 1]);
            const bool exponentSign = (c == U'+' || c == U'-') && !hex
                && (text_[end - 1] == U'e' || text_[end - 1] == U'E');
            if (!IsWordCharacter(c) && c != U'.' && !separator && !exponentSign)
                break;
            ++end;
        }
        return end;
    }

    Outcome Number()
    {
        const std::size_t start = pos_;
        pos_ = NumberEnd();
        const std::string word = Ascii(text_.substr(start, pos_ - start));
        const bool hex = word.starts_with("0x") || word.starts_with("0X");
        if (hex || word.starts_with("0b") || word.starts_with("0B")) {
            const int base = hex ? 16 : 2;
            const std::optional<std::string> digits
                = GroupedDigits(std::string_view(word).substr(2), base, CodeSeparators);
            if (!digits)
                return Fail(start, hex ? "not a hex number" : "not a binary number");
            return Integer(*digits, base, start);
        }
        if (FloatLiteralNumber(word))
            return Float(U"+" + std::u32string(text_.substr(start, pos_ - start)), start);
        const std::optional<std::string> digits = GroupedDigits(word, 10, CodeSeparators);
        if (!digits) {
            if (GroupedDigits(word, 16, CodeSeparators))
                return Fail(start, "not a decimal number" + WriteHint("0x" + word));
            return Fail(start, "not a number");
        }
        if (digits->size() > 1 && digits->front() == '0') {
            const std::size_t significant
                = std::min(digits->find_first_not_of('0'), digits->size() - 1);
            return Fail(start,
                "has a leading zero, and octal is not read"
                    + WriteHint(digits->substr(significant)));
        }
        return Integer(*digits, 10, start);
    }

    Outcome Integer(const std::string& digits, int base, std::size_t start)
    {
        Value bits = 0;
        const char* const end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, bits, base);
        if (error != std::errc {} || stop != end)
            return Fail(
                start, "literal out of range for " + std::to_string(Layout::bits) + " bits");
        return Operand { bits, false };
    }

    // The float nearest to a literal written with its sign, as the command line reads it.
    Outcome Float(const std::u32string& signedLiteral, std::size_t start)
    {
        const auto read
            = ReadCommandLineValue<typename Layout::Format>(signedLiteral, std::nullopt);
        if (!read.ok())
            return Fail(start, "float literal " + read.error);
        return Operand { read.pattern, true };
    }

    Outcome Name()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsWordCharacter(text_[pos_]))
            ++pos_;
        const std::string word = Ascii(text_.substr(start, pos_ - start));
        if (word == "x" && x_)
            return Operand { *x_, false };
        const auto function = std::ranges::find(kFunctions, word, &FunctionRow::name);
        if (function != std::end(kFunctions))
            return Call(*function, start);
        if (FloatLiteralNumber(word))
            return Float(U"+" + std::u32string(text_.substr(start, pos_ - start)), start);
        if (word.size() > kLongestQuotedWord)
            return Fail(start, "unknown name");
        const bool hexDigits = std::ranges::all_of(word, [](char c) { return IsDigitOf(c, 16); });
        return Fail(start, "unknown name " + word + (hexDigits ? WriteHint("0x" + word) : ""));
    }

    Outcome Call(const FunctionRow& function, std::size_t start)
    {
        const std::string usage = " (" + std::string(function.usage) + ")";
        pos_ = SkipBlanks(text_, pos_);
        if (pos_ == text_.size() || text_[pos_] != U'(')
            return Fail(start, std::string(function.name) + " needs its arguments" + usage);
        const std::size_t open = pos_;
        if (!Nest())
            return std::nullopt;
        std::vector<Value> arguments;
        for (;;) {
            const Outcome argument = Expression(0);
            if (!argument)
                return std::nullopt;
            if (argument->isFloat)
                return Fail(start, std::string(kFloatArithmetic));
            arguments.push_back(argument->bits);
            pos_ = SkipBlanks(text_, pos_);
            if (pos_ == text_.size() || text_[pos_] != U',')
                break;
            ++pos_;
        }
        if (!Close(open))
            return std::nullopt;
        if (arguments.size() != function.arguments)
            return Fail(start,
                std::string(function.name)
                    + (function.arguments == 1 ? " takes one argument" : " takes two arguments")
                    + usage);
        return Integer(Compute(function.function, arguments));
    }

    static Value Compute(Function function, const std::vector<Value>& arguments)
    {
        const Value a = arguments.front();
        switch (function) {
        case Function::Rol:
            return RotateLeft(a, arguments.back());
        case Function::Ror:
            return RotateRight(a, arguments.back());
        case Function::Bswap:
            return ByteSwap(a);
        case Function::Popcount:
            return PopCount(a);
        case Function::Clz:
            return CountLeadingZeros(a);
        case Function::Ctz:
            return CountTrailingZeros(a);
        }
        return a;
    }

    // Characters in single quotes, read as the command line reads them.
    Outcome Characters()
    {
        const std::size_t start = pos_;
        const std::size_t close = text_.find(U'\'', start + 1);
        if (close == std::u32string_view::npos)
            return Fail(start, "' is never closed");
        pos_ = close + 1;
        const auto read = ReadCommandLineValue<typename Layout::Format>(
            text_.substr(start, pos_ - start), std::nullopt);
        if (!read.ok())
            return Fail(start, "quoted text " + read.error);
        return Operand { read.pattern, false };
    }

    std::u32string_view text_;
    std::optional<Value> x_;
    bool isSigned_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::string error_;
    std::size_t errorPosition_ = 0;
};

} // namespace

template <typename Layout>
ExpressionResult<typename Layout::Value> EvaluateExpression(
    std::u32string_view text, std::optional<typename Layout::Value> x, DisplayMode mode)
{
    return Evaluator<Layout>(text, x, TraitsOf(mode).isSigned).Run();
}

template ExpressionResult<Layout32::Value> EvaluateExpression<Layout32>(
    std::u32string_view, std::optional<Layout32::Value>, DisplayMode);
template ExpressionResult<Layout64::Value> EvaluateExpression<Layout64>(
    std::u32string_view, std::optional<Layout64::Value>, DisplayMode);

} // namespace tallyvex
