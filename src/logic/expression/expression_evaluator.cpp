/*
 * Evaluates a C-style integer expression over one layout's value, with an optional x and a set of
 * bit functions. Evaluator is a recursive-descent parser over UTF-32 text that reads and evaluates
 * in a single pass. Conditional handles ?:, Binary climbs the levels of kBinaryOperators, Unary
 * gathers prefix operators, and Primary reads parentheses, numbers, names, calls and quoted
 * characters. All the steps share pos_, depth_, evaluating_ and the recorded error. A failing step
 * stores its reason and position and returns nullopt, which every caller passes up. A float
 * literal may stand alone or under unary + and -, and nothing else may be done to it.
 */
#include "logic/expression/expression_evaluator.h"

#include "logic/charset/ascii.h"
#include "logic/expression/wrapping_operations.h"
#include "logic/reading/blanks_and_digits.h"
#include "logic/reading/command_line_value.h"
#include "logic/value/value_layout.h"

#include <algorithm>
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
    LogicalOr,
    LogicalAnd,
    Or,
    Xor,
    And,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    ShiftLeft,
    ShiftRight,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Power // not C's: refused with a hint
};

struct OperatorSpelling
{
    std::u32string_view text;
    BinaryOperator op;
    std::size_t level; // of binding, 0 the loosest
};

// C's binary operators, all of them left associative, by level from the loosest binding to the
// tightest (?: binds looser still). The longest spelling at a position is the operator there,
// so that && is never read as & and <= never as <.
constexpr OperatorSpelling kBinaryOperators[] = {
    { U"||", BinaryOperator::LogicalOr, 0 },
    { U"&&", BinaryOperator::LogicalAnd, 1 },
    { U"|", BinaryOperator::Or, 2 },
    { U"^", BinaryOperator::Xor, 3 },
    { U"&", BinaryOperator::And, 4 },
    { U"==", BinaryOperator::Equal, 5 },
    { U"!=", BinaryOperator::NotEqual, 5 },
    { U"<", BinaryOperator::Less, 6 },
    { U"<=", BinaryOperator::LessOrEqual, 6 },
    { U">", BinaryOperator::Greater, 6 },
    { U">=", BinaryOperator::GreaterOrEqual, 6 },
    { U"<<", BinaryOperator::ShiftLeft, 7 },
    { U">>", BinaryOperator::ShiftRight, 7 },
    { U"+", BinaryOperator::Add, 8 },
    { U"-", BinaryOperator::Subtract, 8 },
    { U"*", BinaryOperator::Multiply, 9 },
    { U"/", BinaryOperator::Divide, 9 },
    { U"%", BinaryOperator::Remainder, 9 },
    { U"**", BinaryOperator::Power, 9 },
};

enum class Function { Rol, Ror, Bswap, Popcount, Clz, Ctz, Sar, Sext };

struct FunctionRow
{
    std::string_view name;
    Function function;
    std::size_t arguments;
    std::string_view usage;
};

// Name looks a word up by name, Compute runs the function, Call checks the argument count, and the
// usage text is added to every reason Call gives.
constexpr FunctionRow kFunctions[] = {
    { "rol", Function::Rol, 2, "rol(a, n)" },
    { "ror", Function::Ror, 2, "ror(a, n)" },
    { "bswap", Function::Bswap, 1, "bswap(a)" },
    { "popcount", Function::Popcount, 1, "popcount(a)" },
    { "clz", Function::Clz, 1, "clz(a)" },
    { "ctz", Function::Ctz, 1, "ctz(a)" },
    { "sar", Function::Sar, 2, "sar(a, n)" },
    { "sext", Function::Sext, 2, "sext(a, n)" },
};

// This reason is given whenever an operator, a function argument or a ?: operand is a float.
constexpr std::string_view kFloatArithmetic = "float arithmetic is not supported";

// The characters that may continue an operand already begun, where one is missing.
bool IsOperatorCharacter(char32_t c)
{
    // Primary uses this to say "missing operand" instead of "unexpected character", as in "1 + *
    // 2". The characters + - ~ ! are absent because Unary takes them before Primary is reached.
    return std::u32string_view(U"*/%<>=&^|?:),").find(c) != std::u32string_view::npos;
}

// Each code point is narrowed to char by keeping its low byte. Callers pass only the runs gathered
// by NumberEnd or Name.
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
    // The length checked includes any "0x" the caller put in front, so WriteHint("0xFF00") gives "
    // (write 0xFF00)", and a hint longer than 16 characters is dropped entirely.
    return word.size() <= kLongestQuotedWord ? " (write " + word + ")" : std::string();
}

// Holds the state of one evaluation. Construct it and call Run once: pos_, depth_ and the error
// are never reset.
template <typename Layout> class Evaluator
{
public:
    using Value = typename Layout::Value;
    using Result = ExpressionResult<Value>;

    // isSigned_ selects signed or unsigned comparison, right shift, division and remainder in
    // Apply.
    Evaluator(std::u32string_view text, std::optional<Value> x, bool isSigned)
        : text_(text)
        , x_(x)
        , isSigned_(isSigned)
    { }

    Result Run()
    {
        // Overlong text is refused before any parsing, with the error placed at that length.
        if (text_.size() > LongestExpression)
            return { 0, "text longer than " + std::to_string(LongestExpression) + " characters",
                LongestExpression };
        // After a complete expression only blanks may remain. Anything else is diagnosed by
        // FailAfterOperand, which records an error even though the parse itself returned a value.
        const std::optional<Operand> result = Conditional();
        if (result) {
            pos_ = SkipBlanks(text_, pos_);
            if (pos_ < text_.size())
                FailAfterOperand();
        }
        // Any recorded error wins over a value, and a failed result always carries 0 bits.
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

    // Returning nullopt lets callers write "return Fail(...)" as an Outcome. A later call
    // overwrites the reason, and Run reports the last one.
    std::nullopt_t Fail(std::size_t position, std::string reason)
    {
        error_ = std::move(reason);
        errorPosition_ = position;
        return std::nullopt;
    }

    // What stands where an operator or the end should be.
    std::nullopt_t FailAfterOperand()
    {
        // Callers reach this only with pos_ inside the text. "2 (3)" gives "missing operator" at
        // the "(", and a stray ")" or ":" gets a reason of its own.
        const char32_t c = text_[pos_];
        if (c == U')')
            return Fail(pos_, ") closes nothing");
        if (c == U':')
            return Fail(pos_, "unexpected character : (no ? before it)");
        if (IsWordCharacter(c) || c == U'(' || c == U'\'' || c == U'.')
            return Fail(pos_, "missing operator");
        return UnexpectedCharacter();
    }

    std::nullopt_t UnexpectedCharacter()
    {
        const char32_t c = text_[pos_];
        // The character is quoted only when it is printable ASCII other than a blank.
        const bool printable = c > U' ' && c < 0x7F;
        return Fail(pos_,
            printable ? "unexpected character " + std::string(1, static_cast<char>(c))
                      : std::string("unexpected character"));
    }

    // The binary operator at pos_ if it binds at `loosest` or tighter, which it then passes.
    const OperatorSpelling* OperatorAt(std::size_t loosest)
    {
        // Every spelling is tried and the longest match kept, so "<<" wins over "<" and "**" over
        // "*". An operator looser than `loosest` is left in place for an outer Binary, and pos_
        // moves only when the operator is taken.
        const OperatorSpelling* longest = nullptr;
        for (const OperatorSpelling& spelling : kBinaryOperators) {
            if (text_.substr(pos_).starts_with(spelling.text)
                && (!longest || spelling.text.size() > longest->text.size()))
                longest = &spelling;
        }
        if (!longest || longest->level < loosest)
            return nullptr;
        pos_ += longest->text.size();
        return longest;
    }

    // Reads an operand with `read`, evaluating it only where `evaluate` says so and the text
    // around it is evaluated too: C's && || and ?: leave an operand unevaluated.
    template <typename Read> Outcome EvaluatedIf(bool evaluate, Read read)
    {
        // The outer flag is saved and restored, so an operand skipped inside an already skipped
        // one stays skipped. Unevaluated operands are still parsed, and float and syntax errors
        // still fail; only division by zero and sext's range check depend on the flag.
        const bool outer = evaluating_;
        evaluating_ = outer && evaluate;
        const Outcome operand = read();
        evaluating_ = outer;
        return operand;
    }

    // C's a ? b : c, whose middle operand nests as a parenthesis does, and whose last may be
    // another ?: (it groups to the right).
    Outcome Conditional()
    {
        // A ? opens a nesting level through Nest, so a conditional counts against DeepestNesting
        // until its second branch is read.
        const Outcome condition = Binary(0);
        if (!condition)
            return std::nullopt;
        pos_ = SkipBlanks(text_, pos_);
        if (pos_ == text_.size() || text_[pos_] != U'?')
            return condition;
        const std::size_t question = pos_;
        if (!Nest())
            return std::nullopt;
        const bool chooseFirst = condition->bits != 0;
        // Both branches are parsed, but only the chosen one is evaluated: "0 ? 1/0 : 5" gives 5
        // without a division error.
        const Outcome first = EvaluatedIf(chooseFirst, [this] { return Conditional(); });
        if (!first)
            return std::nullopt;
        pos_ = SkipBlanks(text_, pos_);
        if (pos_ == text_.size() || text_[pos_] != U':')
            return Fail(question, "? has no :");
        ++pos_;
        // The second branch is a whole Conditional, so "a ? b : c ? d : e" groups as "a ? b : (c ?
        // d : e)".
        const Outcome second = EvaluatedIf(!chooseFirst, [this] { return Conditional(); });
        // This closes the level opened at the ?, and it does so after both branches, before any
        // result is checked.
        --depth_;
        if (!second)
            return std::nullopt;
        // Floats are refused only after both branches are parsed, so a syntax error in either
        // branch is reported first.
        if (condition->isFloat || first->isFloat || second->isFloat)
            return Fail(question, std::string(kFloatArithmetic));
        return chooseFirst ? first : second;
    }

    // Operands joined by the binary operators that bind at `loosest` or tighter; a right
    // operand takes only the operators that bind tighter than its own, so that those of one
    // level group to the left. It steps down only at an operator, never once for every level,
    // so that each parenthesis costs the stack little.
    Outcome Binary(std::size_t loosest)
    {
        // For "1 - 2 - 3", "-" (level 8) reads its right operand with Binary(9), which stops at
        // the second "-". The loop applies 1 - 2 and then takes "- 3", giving -4 and left
        // grouping. In "1 + 2 * 3", Binary(9) takes "2 * 3" whole.
        Outcome left = Unary();
        while (left) {
            pos_ = SkipBlanks(text_, pos_);
            const std::size_t operatorPosition = pos_;
            const OperatorSpelling* const op = OperatorAt(loosest);
            if (!op)
                break;
            // Matching "**" as an operator lets the reason name powers, instead of reporting a
            // missing operand after "*".
            if (op->op == BinaryOperator::Power)
                return Fail(operatorPosition, "no power operator; write 1 << n for powers of two");
            // An && with a zero left operand, or an || with a nonzero one, is already decided, so
            // its right operand is read unevaluated. Apply still combines both sides and gets the
            // same truth value.
            const bool decided = (op->op == BinaryOperator::LogicalAnd && left->bits == 0)
                || (op->op == BinaryOperator::LogicalOr && left->bits != 0);
            const Outcome right
                = EvaluatedIf(!decided, [this, op] { return Binary(op->level + 1); });
            if (!right)
                return std::nullopt;
            left = Apply(op->op, *left, *right, operatorPosition);
        }
        return left;
    }

    Outcome Apply(BinaryOperator op, Operand left, Operand right, std::size_t position)
    {
        // Any float operand is refused here, before the operator is looked at.
        if (left.isFloat || right.isFloat)
            return Fail(position, std::string(kFloatArithmetic));
        const Value a = left.bits;
        const Value b = right.bits;
        switch (op) {
        case BinaryOperator::LogicalOr:
            return Truth(a != 0 || b != 0);
        case BinaryOperator::LogicalAnd:
            return Truth(a != 0 && b != 0);
        case BinaryOperator::Equal:
            return Truth(a == b);
        case BinaryOperator::NotEqual:
            return Truth(a != b);
        case BinaryOperator::Less:
            return Truth(IsLess(a, b, isSigned_));
        case BinaryOperator::LessOrEqual:
            // <= is computed as !(b < a), and > and >= are likewise built from IsLess, so one
            // helper serves all four comparisons.
            return Truth(!IsLess(b, a, isSigned_));
        case BinaryOperator::Greater:
            return Truth(IsLess(b, a, isSigned_));
        case BinaryOperator::GreaterOrEqual:
            return Truth(!IsLess(a, b, isSigned_));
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
            // A zero divisor in an unevaluated operand gives 0 instead of failing, as in "0 &&
            // 1/0".
            if (b == 0 && evaluating_)
                return Fail(position, "division by zero");
            if (b == 0)
                return Integer(0);
            return Integer(op == BinaryOperator::Divide ? Divide(a, b, isSigned_)
                                                        : Remainder(a, b, isSigned_));
        case BinaryOperator::Power:
            break;
        }
        // Only Power reaches this line, and Binary refuses Power before it calls Apply.
        return Fail(position, "missing operator");
    }

    // Integer takes any type and casts it to Value, so counts from the bit helpers become operands
    // too.
    static Operand Integer(auto bits) { return { static_cast<Value>(bits), false }; }
    static Operand Truth(bool holds) { return Integer(holds ? 1 : 0); }

    // The unary operators before an operand apply from the nearest outwards; they are read in
    // a loop, not by recursion, so that a long run of them cannot exhaust the stack.
    Outcome Unary()
    {
        // For "-~5", '-' and then '~' are stored with their positions. After 5 is read, the list
        // is applied in reverse: ~5 first, then its negation, giving 6.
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
        // On a float only the signs apply. + returns the float unchanged, and - flips the format's
        // sign bit, so -0.0 gives negative zero; ~ and ! fail.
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
        // A point starts a number only when a digit follows it, so ".5" is a number and a lone "."
        // is an unexpected character.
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

    // Steps down one level of nesting at pos_, which holds its "(" or "?", or refuses to.
    bool Nest()
    {
        // DeepestNesting bounds parentheses, ?: and calls together, and so bounds the recursion
        // depth. On refusal pos_ is left on the ( or ?.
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
        // The level opened by Nest is left here whether or not the ) is found. When the text ends
        // instead, the reason points at the opening parenthesis.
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
        const Outcome inner = Conditional();
        if (!inner || !Close(open))
            return std::nullopt;
        return inner;
    }

    // A run of the characters a number is written with, from pos_: digits and letters, a point,
    // a separator between two of them, and the sign of a decimal's exponent.
    std::size_t NumberEnd() const
    {
        // Hex is known from a leading 0x, so in 0x1e+2 the + is an operator, while in 1e+2 it
        // belongs to the exponent.
        const bool hex = pos_ + 1 < text_.size() && text_[pos_] == U'0'
            && (text_[pos_ + 1] == U'x' || text_[pos_ + 1] == U'X');
        std::size_t end = pos_;
        while (end < text_.size()) {
            const char32_t c = text_[end];
            // A quote continues the number only before a word character, so 1'000 is one number.
            const bool separator
                = c == U'\'' && end + 1 < text_.size() && IsWordCharacter(text_[end + 1]);
            // text_[end - 1] is read only at a + or -, and neither can stand first because Primary
            // starts a number at a digit or a point.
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
        // GroupedDigits strips separators from the digits after the prefix, and the result goes
        // straight to Integer in base 16 or 2.
        if (hex || word.starts_with("0b") || word.starts_with("0B")) {
            const int base = hex ? 16 : 2;
            const std::optional<std::string> digits
                = GroupedDigits(std::string_view(word).substr(2), base, CodeSeparators);
            if (!digits)
                return Fail(start, hex ? "not a hex number" : "not a binary number");
            return Integer(*digits, base, start);
        }
        // A float literal is read with a "+" in front, as the command line reads a signed value.
        if (FloatLiteralNumber(word))
            return Float(U"+" + std::u32string(text_.substr(start, pos_ - start)), start);
        const std::optional<std::string> digits = GroupedDigits(word, 10, CodeSeparators);
        if (!digits) {
            // A word that fails as decimal but reads as hex, such as 1F, gets the hint "write
            // 0x1F".
            if (GroupedDigits(word, 16, CodeSeparators))
                return Fail(start, "not a decimal number" + WriteHint("0x" + word));
            return Fail(start, "not a number");
        }
        // For "007" the first nonzero digit is at index 2, so the hint is "write 7". For "00",
        // find_first_not_of gives npos, and the min with size - 1 makes the hint "write 0".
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
        // The literal counts as out of range when from_chars fails or leaves any digit unread.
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
        // The returned pattern is marked float, so any later arithmetic on it fails.
        return Operand { read.pattern, true };
    }

    Outcome Name()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsWordCharacter(text_[pos_]))
            ++pos_;
        const std::string word = Ascii(text_.substr(start, pos_ - start));
        // x stands for the given value only when one was passed. Otherwise "x" falls through and
        // is refused as an unknown name.
        if (word == "x" && x_)
            return Operand { *x_, false };
        const auto function = std::ranges::find(kFunctions, word, &FunctionRow::name);
        if (function != std::end(kFunctions))
            return Call(*function, start);
        if (FloatLiteralNumber(word))
            return Float(U"+" + std::u32string(text_.substr(start, pos_ - start)), start);
        if (word.size() > kLongestQuotedWord)
            return Fail(start, "unknown name");
        // A name made only of hex digits, such as ff, gets the hint "write 0xff".
        const bool hexDigits = std::ranges::all_of(word, [](char c) { return IsDigitOf(c, 16); });
        return Fail(start, "unknown name " + word + (hexDigits ? WriteHint("0x" + word) : ""));
    }

    Outcome Call(const FunctionRow& function, std::size_t start)
    {
        // The name must be followed by "(". Arguments are whole conditionals separated by commas,
        // and the start of each is kept so a reason can point at it.
        const std::string usage = " (" + std::string(function.usage) + ")";
        pos_ = SkipBlanks(text_, pos_);
        if (pos_ == text_.size() || text_[pos_] != U'(')
            return Fail(start, std::string(function.name) + " needs its arguments" + usage);
        const std::size_t open = pos_;
        if (!Nest())
            return std::nullopt;
        std::vector<Value> arguments;
        std::vector<std::size_t> argumentStarts;
        for (;;) {
            argumentStarts.push_back(SkipBlanks(text_, pos_));
            const Outcome argument = Conditional();
            if (!argument)
                return std::nullopt;
            // A float argument is refused at the function's name, not at the argument.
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
        // The count is checked only after the ")", so the whole call is parsed first.
        if (arguments.size() != function.arguments)
            return Fail(start,
                std::string(function.name)
                    + (function.arguments == 1 ? " takes one argument" : " takes two arguments")
                    + usage);
        // sext's n must lie from 1 to the layout's width, but only when the call is evaluated. The
        // n of rol, ror and sar goes to the helpers unchecked.
        if (function.function == Function::Sext && evaluating_
            && (arguments.back() == 0 || arguments.back() > Layout::bits))
            return Fail(argumentStarts.back(),
                "sext takes n from 1 to " + std::to_string(Layout::bits) + usage);
        return Integer(Compute(function.function, arguments));
    }

    static Value Compute(Function function, const std::vector<Value>& arguments)
    {
        // front() is a and back() is n. For the one-argument functions both are a, and only a is
        // used.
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
        case Function::Sar:
            return ShiftRightArithmetic(a, arguments.back());
        case Function::Sext:
            return SignExtend(a, arguments.back());
        }
        // Reached only when `function` holds none of the listed enumerators.
        return a;
    }

    // Characters in single quotes, read as the command line reads them.
    Outcome Characters()
    {
        const std::size_t start = pos_;
        // The literal runs to the next quote with no escapes looked for. Both quotes go to
        // ReadCommandLineValue, and its pattern becomes an integer operand.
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

    // text_ is a view, so the text given to the constructor must outlive the evaluator.
    std::u32string_view text_;
    std::optional<Value> x_;
    bool isSigned_;
    bool evaluating_ = true; // false in an operand that C would not evaluate
    // pos_ is the index of the next unread character, shared by every step.
    std::size_t pos_ = 0;
    // depth_ counts the open parentheses, ?: operators and calls.
    int depth_ = 0;
    // An empty error_ means no step has failed so far.
    std::string error_;
    std::size_t errorPosition_ = 0;
};

} // namespace

template <typename Layout>
ExpressionResult<typename Layout::Value> EvaluateExpression(
    std::u32string_view text, std::optional<typename Layout::Value> x, DisplayMode mode)
{
    // A fresh Evaluator is built for each call, and the mode contributes only whether values are
    // read as signed.
    return Evaluator<Layout>(text, x, TraitsOf(mode).isSigned).Run();
}

// Written for every layout of the list.
#define TALLYVEX_INSTANTIATE_EXPRESSION(L)                                                         \
    template ExpressionResult<L::Value> EvaluateExpression<L>(                                     \
        std::u32string_view, std::optional<L::Value>, DisplayMode);
TALLYVEX_FOR_EACH_LAYOUT(TALLYVEX_INSTANTIATE_EXPRESSION)
#undef TALLYVEX_INSTANTIATE_EXPRESSION

} // namespace tallyvex
