#pragma once

// The value's undo and redo, compiled in frmMain.cpp.

#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"

namespace tallyvex {

template <typename L> void FrmMainOf<L>::RecordStep(std::string description)
{
    const Value now = BitsValue();
    if (now == Settled)
        return;
    History.Record(Settled, now, std::move(description));
    Settled = now;
}

template <typename L> void FrmMainOf<L>::EndEdit()
{
    RecordStep(std::string(LabelOf<L>(EditedView)));
}

// A command's bits are compared before and after: one that changes nothing is no step.
template <typename L>
void FrmMainOf<L>::AsOneStep(std::string description, const std::function<void()>& command)
{
    ++WritingBits;
    command();
    EndWrite();
    RecordStep(std::move(description));
}

// The field being edited is rewritten as well, and its caret goes to the end, as after Enter:
// what it showed was typed towards the value that is gone.
// The write and the refresh after it are one write: the expression's result follows once.
template <typename L> void FrmMainOf<L>::ShowFromHistory(Value value)
{
    ++WritingBits;
    WriteBits(0, L::bits, value);
    Settled = BitsValue();
    RewritingLocked = true;
    RecalcFromBits();
    RewritingLocked = false;
    EndWrite();
    if (EditedField)
        EditedField->SetSelStart(static_cast<int>(EditedField->Text().size()));
}

// An edit still in progress is a step of its own first, so that undo takes back that edit.
template <typename L> void FrmMainOf<L>::UndoValue()
{
    EndEdit();
    if (const auto value = History.Undo())
        ShowFromHistory(*value);
}

// An edit in progress is a new step, which leaves nothing to redo.
template <typename L> void FrmMainOf<L>::RedoValue()
{
    EndEdit();
    if (const auto value = History.Redo())
        ShowFromHistory(*value);
}

template <typename L> bool FrmMainOf<L>::CanUndo() const
{
    return History.CanUndo() || BitsValue() != Settled;
}

template <typename L> bool FrmMainOf<L>::CanRedo() const
{
    return History.CanRedo() && BitsValue() == Settled;
}

template <typename L> std::string FrmMainOf<L>::UndoDescription() const
{
    if (BitsValue() != Settled)
        return std::string(LabelOf<L>(EditedView));
    return History.UndoDescription();
}

template <typename L> std::string FrmMainOf<L>::RedoDescription() const
{
    return CanRedo() ? History.RedoDescription() : std::string();
}

} // namespace tallyvex
