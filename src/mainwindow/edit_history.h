#pragma once

#include "model/edit_snapshot.h"

#include <QObject>
#include <QString>

#include <functional>

class QUndoStack;

namespace k39 {

class Document;

// The undo history of every change of the image: the channels, the band, the settings,
// the custom information, the tuning and the message windows. Each change becomes one
// step when it is recorded; a step keeps the state before and after it, encoded, and
// undoing it puts back only what the step changed. Recorded right after each change,
// the history is linear: an undo never reaches past a change it does not know.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    // A step's name for the Edit menu, asked for when shown so it follows the language.
    using StepName = std::function<QString()>;

    explicit EditHistory(Document& document, QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack* stack() const { return stack_; }

    // Records what changed since the last step as a new step named `name`; nothing when
    // nothing did.
    void recordChange(const StepName& name);
    // A whole new image arrived (a file, the radio): the history starts again from it.
    void reset();
    // The names of the steps Undo and Redo would take; empty when there is none.
    QString undoName() const;
    QString redoName() const;

Q_SIGNALS:
    // An undo or redo changed the image (and the band, when `bandChanged`); the window
    // redraws the grid and the settings from it.
    void restored(bool bandChanged);

private:
    class Step;
    void restore(const EditSnapshot& from, const EditSnapshot& to);
    QString nameAt(int index) const;

    Document& document_;
    QUndoStack* stack_;
    EditSnapshot current_; // the state as of the last step, undo or redo
    bool restoring_ = false;
};

} // namespace k39
