/*
 * Keeps a linear undo history by comparing whole snapshots of the document. recordChange captures
 * the present state and, when it differs from current_, pushes a Step holding both sides; undo and
 * redo come back from the QUndoStack through that Step into restore. restore applies the change,
 * moves current_ along and emits restored, and restoring_ keeps anything reported meanwhile from
 * becoming a step of its own.
 */
#include "edit_history.h"

#include "model/document.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace k39 {

namespace {
// Each step holds two images (16 KB); this many is more than a session needs.
constexpr int kUndoLimit = 200;
} // namespace

class EditHistory::Step : public QUndoCommand
{
public:
    Step(EditHistory& history, EditSnapshot before, EditSnapshot after, StepName name)
        : history_(history), before_(before), after_(after), name_(std::move(name))
    {}

    void undo() override { history_.restore(after_, before_); }
    void redo() override
    {
        // The first redo comes from the push: the change has been made already.
        if (pushed_)
            history_.restore(before_, after_);
        pushed_ = true;
    }
    QString name() const { return name_ ? name_() : QString(); }

private:
    EditHistory& history_;
    EditSnapshot before_;
    EditSnapshot after_;
    StepName name_;
    bool pushed_ = false;
};

EditHistory::EditHistory(Document& document, QObject* parent)
    : QObject(parent), document_(document), stack_(new QUndoStack(this)),
      current_(EditSnapshot::capture(document))
{
    // QUndoStack accepts a limit only while it is empty, so this belongs in the constructor.
    stack_->setUndoLimit(kUndoLimit);
}

EditHistory::~EditHistory() = default;

void EditHistory::recordChange(const StepName& name)
{
    if (restoring_)
        return;
    const EditSnapshot now = EditSnapshot::capture(document_);
    if (now == current_)
        return;
    const EditSnapshot before = current_;
    // Moved on before the push, since push emits the stack's signals: a slot that recorded again
    // would find no difference.
    current_ = now;
    stack_->push(new Step(*this, before, now, name));
}

void EditHistory::reset()
{
    stack_->clear();
    current_ = EditSnapshot::capture(document_);
}

QString EditHistory::nameAt(int index) const
{
    const auto* step = dynamic_cast<const Step*>(stack_->command(index));
    return step ? step->name() : QString();
}

QString EditHistory::undoName() const
{
    // index() is the step Redo would take. With three steps and one undone it is 2: Undo names
    // step 1, Redo step 2.
    return stack_->canUndo() ? nameAt(stack_->index() - 1) : QString();
}

QString EditHistory::redoName() const
{
    return stack_->canRedo() ? nameAt(stack_->index()) : QString();
}

void EditHistory::restore(const EditSnapshot& from, const EditSnapshot& to)
{
    restoring_ = true;
    EditSnapshot::apply(document_, from, to);
    current_ = to;
    Q_EMIT restored(!from.sameBand(to));
    restoring_ = false;
}

} // namespace k39
