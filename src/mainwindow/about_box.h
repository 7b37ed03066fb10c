#pragma once

#include <QDialog>

namespace k39 {

struct AppState;

// The About box: the product title and version from the custom-names file, in the language
// in force when it opens, and one button that closes it. Built anew for every opening.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    AboutBox(const AppState& state, QWidget* parent);
};

} // namespace k39
