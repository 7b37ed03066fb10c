#pragma once

#include "model/edit_snapshot.h"

#include <QObject>

class QUndoStack;

namespace k39 {

struct AppState;

// The undo history of the channels and the band. Every change of the channel table (a
// committed cell, New, a band change, a paste, an import) becomes one step when it is
// recorded; a step keeps the state before and after it, encoded, and undoing it puts
// back only what the step changed.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    explicit EditHistory(AppState& state, QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack* stack() const { return stack_; }

    // Records what changed since the last step as a new step; nothing when nothing did.
    void recordChange();
    // A whole new image arrived (a file, the radio): the history starts again from it.
    void reset();

Q_SIGNALS:
    // An undo or redo changed the channel table (and the band, when `bandChanged`);
    // the window redraws them.
    void restored(bool bandChanged);

private:
    class Step;
    void restore(const EditSnapshot& from, const EditSnapshot& to);

    AppState& state_;
    QUndoStack* stack_;
    EditSnapshot current_; // the state as of the last step, undo or redo
    bool restoring_ = false;
};

} // namespace k39
