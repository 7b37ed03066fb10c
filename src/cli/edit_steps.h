#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace k39 {
class Document;
}

namespace k39::cli {

// The changes `k39-cli edit` makes, in the order they were given:
//   --set RANGE:FIELD=VALUE[,FIELD=VALUE...]   RANGE: N, N-M or all
//       rx, tx (MHz; tx=off: receive only), rxtone, txtone (off, 88.5, D023N),
//       power (high, low), bandwidth (wide, narrow), busylock (on, off), scan (on, off),
//       scrambler (0 to 7)
//   --move N:TO or N-M:TO      the channels move as a block so that the first lands at TO
//   --insert N, --delete N, --sort
struct EditStep {
    enum class Kind { Set, Move, Insert, Delete, Sort };
    Kind kind = Kind::Sort;
    QString text; // the option's value as given, for messages
};

// The edit options of `arguments` in their order; other arguments are left out.
QList<EditStep> editStepsInOrder(const QStringList& arguments, const QStringList& setValues,
                                 const QStringList& moveValues, const QStringList& insertValues,
                                 const QStringList& deleteValues);

// Applies one step to the document; throws CliError naming the option and the bad part.
// Returns notes for the user (channels a --set left alone because they are empty).
QStringList applyEditStep(Document& document, const EditStep& step);

} // namespace k39::cli
