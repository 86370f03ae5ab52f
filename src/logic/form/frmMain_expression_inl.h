#pragma once

// The line of expressions, compiled in frmMain.cpp.

#include "logic/expression/expression_evaluator.h"
#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tallyvex {

namespace {

// A hex result shows its unsigned decimal too, where that differs from the digits: small counts
// and offsets, such as popcount(x), are hard to read among the leading zeros.
template <typename Value> std::string DecimalAfterHex(Value value, DisplayMode mode)
{
    if (mode != DisplayMode::Hex || value < 10)
        return {};
    return " (" + std::to_string(value) + ")";
}

} // namespace

// The result is shown as the value field shows the value, with the prefix that makes it read
// back as the same value when pasted into the line: "= 0x0000FF00 (65280)", "= 65280", "= -1".
// An error points at a character of the text, the last one when it concerns the text's end.
template <typename L> void FrmMainOf<L>::ShowExpressionResult()
{
    if (ExpressionText.empty()) {
        ShowResult({});
        return;
    }
    const DisplayMode mode = GetOption();
    const auto result = EvaluateExpression<L>(ExpressionText, BitsValue(), mode);
    if (!result.ok()) {
        ShowResult({ "\u2014 " + ErrorAtCharacter(result), {},
            std::min(result.position, ExpressionText.size() - 1) });
        return;
    }
    std::string literal
        = std::string(TraitsOf(mode).cPrefix) + ViewCodes<L>(result.value, ValueView, mode);
    std::string text = "= " + literal + DecimalAfterHex(result.value, mode);
    ShowResult({ std::move(text), std::move(literal), std::nullopt });
}

template <typename L> void FrmMainOf<L>::ShowResult(LineResult result)
{
    if (result == ShownResult)
        return;
    ShownResult = std::move(result);
    txtExpression.SetResult(ShownResult);
}

template <typename L> void FrmMainOf<L>::txtExpression_Change()
{
    ExpressionText = txtExpression.Text();
    if (!ShowingRecalled)
        Recall.Reset();
    ShowExpressionResult();
}

template <typename L> void FrmMainOf<L>::txtExpression_KeyDown(KeyCode& key)
{
    switch (key) {
    case KeyCode::Enter:
        ApplyExpression();
        break;
    case KeyCode::Escape:
        txtExpression.SetText(U"");
        Recall.Reset();
        break;
    case KeyCode::Up:
    case KeyCode::Down:
        RecallExpression(key);
        break;
    case KeyCode::None:
        return;
    }
    key = KeyCode::None;
}

// The whole text is selected afterwards, so that Enter again applies it again to the value it
// made, and typing replaces it. An expression in error changes nothing: the result says why.
template <typename L> void FrmMainOf<L>::ApplyExpression()
{
    if (ExpressionText.empty())
        return;
    const auto result = EvaluateExpression<L>(ExpressionText, BitsValue(), GetOption());
    if (!result.ok())
        return;
    AsOneStep("Expression", [this, &result] { WriteBits(0, L::bits, result.value); });
    Recall.Remember(ExpressionText);
    txtExpression.SelectAll();
}

template <typename L> void FrmMainOf<L>::RecallExpression(KeyCode key)
{
    const auto recalled = key == KeyCode::Up ? Recall.Earlier(ExpressionText) : Recall.Later();
    if (!recalled)
        return;
    ShowingRecalled = true;
    txtExpression.SetText(*recalled);
    ShowingRecalled = false;
}

template <typename L> void FrmMainOf<L>::txtExpression_Refused()
{
    ShowResult({ "\u2014 nothing pasted: the expression would be longer than "
            + std::to_string(LongestExpression) + " characters",
        {}, std::nullopt });
}

} // namespace tallyvex
